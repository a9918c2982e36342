#include "presentation/screens/live/live_browse_view_model.h"

#include "helpers/app_router.h"
#include "helpers/logging.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "player/player_controller.h"
#include "presentation/screens/holder_slot.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/models/video_live_model.h"

#include <QJSValue>
#include <algorithm>

namespace {

struct HandedBack {
    int position = -1;
    ChannelLive channel;
    std::optional<qint64> programmeSeconds; // still on the programme it opened on, there
};

// The page hands back [position, ChannelLive] (and the second of the programme it
// opened on, while that plays); through QML the record may arrive as a value of its
// own type or read into a map.
std::optional<HandedBack> handedBack(const QVariant &result)
{
    QVariant plain = result;
    if (plain.metaType() == QMetaType::fromType<QJSValue>())
        plain = plain.value<QJSValue>().toVariant();
    const QVariantList pair = plain.toList();
    if (pair.size() < 2)
        return std::nullopt;
    bool ok = false;
    const int position = pair.at(0).toInt(&ok);
    if (!ok)
        return std::nullopt;
    QVariant channel = pair.at(1);
    if (channel.metaType() == QMetaType::fromType<QJSValue>())
        channel = channel.value<QJSValue>().toVariant();
    HandedBack back{position, routeArgument<ChannelLive>(channel), std::nullopt};
    if (pair.size() > 2) {
        const qint64 seconds = pair.at(2).toLongLong(&ok);
        if (ok && seconds >= 0)
            back.programmeSeconds = seconds;
    }
    return back;
}

} // namespace

LiveBrowseViewModel::LiveBrowseViewModel(QObject *parent)
    : QObject(parent)
    , m_column(new CategoryColumn(this))
    , m_channels(new RecordList<ChannelLive>(this))
{
    connect(&m_numberEntry, &ChannelNumberEntry::entered, this, [this](int number) {
        if (!m_closed && !m_fullScreenOpen)
            tuneNumber(number);
    });
    // The list came with the typed number's channel in the preview.
    connect(this, &LiveBrowseViewModel::selectionChanged, this, [this] {
        if (!m_numberStream.isEmpty() && selectedStreamId() == m_numberStream && selectedRow() >= 0) {
            m_numberStream.clear();
            Q_EMIT tunedByNumber();
        }
    });
}

LiveBrowseViewModel::~LiveBrowseViewModel() = default;

LiveLocale *LiveBrowseViewModel::liveLocale() const { return m_liveLocale; }
AuthLocale *LiveBrowseViewModel::accounts() const { return m_accounts; }
FavoritesCubit *LiveBrowseViewModel::favorites() const { return m_favorites; }
PlayerController *LiveBrowseViewModel::player() const { return m_player; }
AppRouter *LiveBrowseViewModel::router() const { return m_router; }

void LiveBrowseViewModel::setLiveLocale(LiveLocale *store)
{
    if (store == m_liveLocale)
        return;
    m_liveLocale = store;
    Q_EMIT dependenciesChanged();
}

void LiveBrowseViewModel::setAccounts(AuthLocale *accounts)
{
    if (accounts == m_accounts)
        return;
    m_accounts = accounts;
    // The kept account was read from the previous store, so the next start must read again.
    m_account.reset();
    Q_EMIT dependenciesChanged();
}

void LiveBrowseViewModel::setFavorites(FavoritesCubit *favorites)
{
    if (!viewmodel::swapHolder(this, m_favorites, favorites))
        return;
    if (m_favorites)
        connect(m_favorites, &FavoritesCubit::stateChanged, this, &LiveBrowseViewModel::favouriteChanged);
    Q_EMIT dependenciesChanged();
    Q_EMIT favouriteChanged();
}

void LiveBrowseViewModel::setPlayer(PlayerController *player)
{
    if (player == m_player)
        return;
    m_player = player;
    Q_EMIT dependenciesChanged();
}

void LiveBrowseViewModel::setRouter(AppRouter *router)
{
    if (router == m_router)
        return;
    m_router = router;
    Q_EMIT dependenciesChanged();
}

QString LiveBrowseViewModel::selectedStreamId() const
{
    return m_selected ? m_selected->streamId.value_or(QString()) : QString();
}

QString LiveBrowseViewModel::selectedName() const
{
    return m_selected ? m_selected->name.value_or(QString()) : QString();
}

QVariant LiveBrowseViewModel::selectedChannel() const
{
    return QVariant::fromValue(m_selected.value_or(ChannelLive{}));
}

// List ids decide, not contents. A preview chosen at row 4 of list 1 gives 4 while list 1 is
// shown, and -1 once a search has put list 2 in the column, even if the same channel is in it.
int LiveBrowseViewModel::selectedRow() const { return playsShownList() ? m_playIndex : -1; }

bool LiveBrowseViewModel::isFavourite() const
{
    if (!m_selected || !m_favorites)
        return false;
    const QString id = selectedStreamId();
    const QList<ChannelLive> &lives = m_favorites->state().favLives;
    // Matched by stream id, so the mark holds whichever list the channel was chosen from.
    return std::any_of(lives.begin(), lives.end(),
                       [&id](const ChannelLive &live) { return live.streamId.value_or(QString()) == id; });
}

QString LiveBrowseViewModel::titleAt(int row) const
{
    const QList<ChannelLive> &shown = shownChannels();
    if (row < 0 || row >= shown.size())
        return QString();
    const std::optional<QString> &name = shown.at(row).name;
    return name && !name->isEmpty() ? *name : qtTrId("channel") + QLatin1Char(' ') + QString::number(row);
}

void LiveBrowseViewModel::load(QFuture<QList<ChannelLive>> request, bool play)
{
    const quint64 ticket = ++m_loadTicket;
    request.then(this, [this, ticket, play](const QList<ChannelLive> &list) {
        if (ticket != m_loadTicket || m_closed)
            return; // a later choice or search has been made, or the screen has gone
        m_shownListId = m_nextListId++;
        m_channels->setRecords(list);
        setLoaded();
        // Full screen is in front: what it hands back decides the preview, not this list.
        if (!play || m_fullScreenOpen)
            return;
        if (list.isEmpty()) {
            clearSelection();
            stopPreview();
            return;
        }
        int start = 0;
        if (!m_wantedStream.isEmpty()) {
            const auto found = std::find_if(list.begin(), list.end(), [this](const ChannelLive &c) {
                return c.streamId && *c.streamId == m_wantedStream;
            });
            start = found == list.end() ? 0 : int(found - list.begin());
            m_wantedStream.clear();
        }
        select(list, m_shownListId, start);
        startPreview(start);
    });
}

void LiveBrowseViewModel::loadMore(QFuture<QList<ChannelLive>> request)
{
    const quint64 ticket = ++m_loadTicket;
    request.then(this, [this, ticket](const QList<ChannelLive> &list) {
        if (ticket != m_loadTicket || m_closed)
            return;
        const QList<ChannelLive> &shown = m_channels->records();
        const bool grows
            = list.size() >= shown.size()
              && std::equal(shown.begin(), shown.end(), list.begin(),
                            [](const ChannelLive &a, const ChannelLive &b) { return a.streamId == b.streamId; });
        if (grows) {
            m_channels->growTo(list);
        } else {
            m_shownListId = m_nextListId++;
            m_channels->setRecords(list);
        }
        setLoaded();
    });
}

void LiveBrowseViewModel::withAccount(std::function<void(const StreamAccount &)> then)
{
    // Taken even when the account is already known, so that a start still waiting for an earlier
    // read is overtaken as well.
    const quint64 ticket = ++m_accountTicket;
    if (m_account) {
        // With a known account the callback runs before withAccount() returns; callers must have
        // their state ready by then.
        then(*m_account);
        return;
    }
    if (!m_accounts)
        return;
    m_accounts->getUser().then(this, [this, ticket, then = std::move(then)](const std::optional<UserModel> &user) {
        // Kept before the ticket is checked: an overtaken read still spares the next start a read
        // of its own.
        if (user)
            m_account = StreamAccount::fromUser(*user);
        if (ticket != m_accountTicket || m_closed || !user)
            return;
        then(*m_account);
    });
}

void LiveBrowseViewModel::stopPreview()
{
    // A start still waiting for the account must not play after this.
    ++m_accountTicket;
    if (m_player)
        m_player->stop();
}

// The index must be valid for the list. All four fields are set before the signals go out, because
// listeners read them back through the getters.
void LiveBrowseViewModel::select(const QList<ChannelLive> &playList, qint64 listId, int index)
{
    m_playList = playList;
    m_playListId = listId;
    m_playIndex = index;
    m_selected = playList.at(index);
    Q_EMIT selectionChanged();
    Q_EMIT favouriteChanged();
}

void LiveBrowseViewModel::moveSelection(int index)
{
    if (index < 0 || index >= m_playList.size())
        return;
    m_playIndex = index;
    m_selected = m_playList.at(index);
    Q_EMIT selectionChanged();
    Q_EMIT favouriteChanged();
}

void LiveBrowseViewModel::clearSelection()
{
    m_playList.clear();
    m_playListId = -1;
    m_playIndex = -1;
    m_selected.reset();
    Q_EMIT selectionChanged();
    Q_EMIT favouriteChanged();
}

void LiveBrowseViewModel::tuneNumber(int number)
{
    if (!tuneInColumn(number))
        m_numberEntry.notFound(number);
}

bool LiveBrowseViewModel::tuneInColumn(int number)
{
    const QList<ChannelLive> &shown = shownChannels();
    for (int row = 0; number > 0 && row < shown.size(); ++row) {
        if (shown.at(row).number() != number)
            continue;
        // The one already in the preview stays as it is (OK on it would open full screen).
        if (row != selectedRow())
            chooseChannel(row);
        Q_EMIT tunedByNumber();
        return true;
    }
    return false;
}

void LiveBrowseViewModel::openOnNumberedChannel(const QString &streamId)
{
    m_numberStream = streamId;
    wantStream(streamId);
}

void LiveBrowseViewModel::chooseChannel(int row)
{
    if (m_numberEntry.enter())
        return; // OK while a number is typed enters it
    const QList<ChannelLive> &shown = shownChannels();
    if (m_closed || m_fullScreenOpen || row < 0 || row >= shown.size())
        return;
    // The very record in the preview: same list, same place.
    if (playsShownList() && row == m_playIndex) {
        // Under a failure message, OK on the channel tries it again.
        if (m_player && m_player->failed())
            m_player->retry();
        else
            openFullScreen();
        return;
    }
    m_column->setCatyFocus(false);
    const bool sameList = playsShownList();
    select(shown, m_shownListId, row);
    if (sameList)
        moveTo(row);
    else
        startPreview(row);
}

void LiveBrowseViewModel::step(int delta)
{
    const int index = m_playIndex + delta;
    if (m_closed || m_fullScreenOpen || !m_selected || delta == 0 || index < 0 || index >= m_playList.size())
        return;
    moveSelection(index);
    moveTo(index);
}

void LiveBrowseViewModel::openFullScreen()
{
    if (m_closed || m_fullScreenOpen || !m_selected || m_playList.isEmpty() || !m_router)
        return;
    qCDebug(lcUi).noquote() << "OPEN FULL VIDEO";
    VideoLiveModel argument{m_playIndex, m_playList, catchUpMode()};
    // A past programme goes on in full screen where the preview is in it.
    if (const auto programme = previewProgramme()) {
        argument.programmeStart = programme->start;
        argument.programmeMinutes = programme->minutes;
        argument.programmeTitle = programme->title;
        argument.programmePosition = m_player ? m_player->positionSeconds() : 0;
    }
    QPointer<LiveBrowseViewModel> self(this);
    const int id
        = m_router->push(QStringLiteral("full-live"), QVariant::fromValue(argument), [self](const QVariant &result) {
              if (self)
                  self->fullScreenClosed(result);
          });
    if (id < 0)
        return; // the router is still bringing a page in: this press opens nothing
    setFullScreenOpen(true);
    stopPreview();
}

void LiveBrowseViewModel::fullScreenClosed(const QVariant &result)
{
    setFullScreenOpen(false);
    if (m_closed)
        return;
    const auto back = handedBack(result);
    // Without a result the preview stays stopped.
    if (!back || back->position < 0 || back->position >= m_playList.size())
        return;
    // The page played the list it was given: the preview resumes in that list.
    m_playIndex = back->position;
    m_selected = back->channel;
    Q_EMIT selectionChanged();
    Q_EMIT favouriteChanged();
    if (back->programmeSeconds && previewProgramme())
        resumeProgramme(m_playIndex, *back->programmeSeconds);
    else
        startPreview(m_playIndex);
}

void LiveBrowseViewModel::toggleFavourite()
{
    if (!m_selected || !m_favorites)
        return;
    // The wanted state is passed, not a toggle; the new mark reaches the screen through the
    // cubit's stateChanged signal.
    m_favorites->addLive(*m_selected, !isFavourite());
}

void LiveBrowseViewModel::closing()
{
    if (m_closed)
        return;
    m_closed = true;
    m_numberEntry.clear();
    ++m_loadTicket;
    ++m_accountTicket;
    if (m_player)
        m_player->dispose();
}

void LiveBrowseViewModel::setLoaded()
{
    // loadedChanged goes out once, with the first answer, while channelsShown follows each
    // accepted one.
    if (!m_loaded) {
        m_loaded = true;
        Q_EMIT loadedChanged();
    }
    Q_EMIT channelsShown();
}

void LiveBrowseViewModel::setFullScreenOpen(bool open)
{
    if (open == m_fullScreenOpen)
        return;
    m_fullScreenOpen = open;
    Q_EMIT fullScreenOpenChanged();
}
