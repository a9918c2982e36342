#include "presentation/screens/live/catch_up_view_model.h"

#include "helpers/logging.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "player/player_controller.h"
#include "player/playlist_catchup.h"
#include "presentation/screens/holder_slot.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"

CatchUpViewModel::CatchUpViewModel(QObject *parent)
    : LiveBrowseViewModel(parent)
    , m_archive(new ArchiveGuide(this))
{
    column()->setPlain(true);
    connect(this, &LiveBrowseViewModel::selectionChanged, this, [this] {
        const auto &channel = selected();
        m_archive->setStoredChannel(selectedEpgChannelId(),
                                    channel ? channel->tvArchiveDuration.value_or(QString()).toInt() : 0);
        m_archive->setStreamId(selectedStreamId());
    });
}

CatchupCubit *CatchUpViewModel::catchup() const { return m_catchup; }
IpTvApi *CatchUpViewModel::iptv() const { return m_iptv; }

void CatchUpViewModel::setCatchup(CatchupCubit *catchup)
{
    if (!viewmodel::swapHolder(this, m_catchup, catchup))
        return;
    // The bar's refresh and a cleared catalogue redraw the column.
    if (m_catchup)
        connect(m_catchup, &CatchupCubit::stateChanged, this, &CatchUpViewModel::readCategories);
    // Read at once, since the signal reports only later changes; without a cubit this empties the
    // column.
    readCategories();
    Q_EMIT dependenciesChanged();
}

void CatchUpViewModel::setIptv(IpTvApi *api)
{
    if (api == m_iptv)
        return;
    m_iptv = api;
    m_archive->setApi(api);
    Q_EMIT dependenciesChanged();
}

void CatchUpViewModel::setGuideStore(GuideLocale *store)
{
    if (store == m_guideStore)
        return;
    m_guideStore = store;
    m_archive->setGuideStore(store);
    Q_EMIT dependenciesChanged();
}

void CatchUpViewModel::readCategories()
{
    column()->setCategories(m_catchup ? m_catchup->state().categories : QList<CategoryModel>{});
}

void CatchUpViewModel::openCategory(int row)
{
    if (enterNumber())
        return; // OK while a number is typed enters it
    showCategory(row, false);
}

void CatchUpViewModel::showCategory(int row, bool play)
{
    const auto category = column()->categoryAt(row);
    if (!category)
        return;
    column()->selectCategory(category->categoryId);
    if (liveLocale())
        load(liveLocale()->getCatchUpByCaty(category->categoryId), play);
}

void CatchUpViewModel::tuneNumber(int number)
{
    if (tuneInColumn(number))
        return;
    if (number <= 0 || !liveLocale()) {
        numberEntry()->notFound(number);
        return;
    }
    // A channel of another category: its category opens on it, when it has an archive.
    QPointer<CatchUpViewModel> self(this);
    liveLocale()->getLivesByNumber(number).then(this, [self, number](const QList<ChannelLive> &found) {
        if (!self || self->isClosed() || self->fullScreenOpen())
            return;
        if (found.isEmpty()) {
            self->numberEntry()->notFound(number);
            return;
        }
        CategoryColumn *column = self->column();
        for (const ChannelLive &channel : found) {
            if (channel.tvArchive.value_or(QString()) != QLatin1String("1") || !channel.streamId)
                continue;
            for (int row = 0; row < column->count(); ++row) {
                if (column->categoryIdAt(row) != channel.categoryId.value_or(QString()))
                    continue;
                self->openOnNumberedChannel(*channel.streamId);
                self->showCategory(row, true);
                column->setCatyFocus(false);
                return;
            }
        }
        self->numberEntry()->say(qtTrId("catchup_no_archive_number").arg(number));
    });
}

void CatchUpViewModel::startPreview(int index)
{
    if (index < 0 || index >= playingList().size())
        return;
    setProgrammeRow(-1);
    const ChannelLive channel = playingList().at(index);
    const QDateTime at = now();
    withAccount([this, channel, at](const StreamAccount &account) {
        // A playlist's channel plays its own address until a programme is chosen.
        if (account.directAddresses)
            play(account.direct(channel.directSource), account.password);
        else
            play(StreamAddresses::timeShift(account, channel.streamId.value_or(QString()),
                                            channel.tvArchiveDuration.value_or(QString()), at),
                 account.password);
    });
}

void CatchUpViewModel::chooseProgramme(int row)
{
    if (enterNumber() || !hasSelection() || fullScreenOpen() || isClosed())
        return;
    // OK on the programme that plays opens it over the whole window, as a channel does;
    // under a failure message it tries the programme again.
    if (row == m_programmeRow && player()) {
        if (player()->failed())
            player()->retry();
        else
            openFullScreen();
        return;
    }
    playProgramme(row, 0);
}

void CatchUpViewModel::playProgramme(int row, qint64 fromSeconds)
{
    const auto programme = m_archive->programmeAt(row);
    if (!programme)
        return;
    setProgrammeRow(row);
    const QString streamId = selectedStreamId();
    const ChannelLive channel = *selected();
    const QDateTime at = now();
    withAccount([this, streamId, channel, programme, at, fromSeconds](const StreamAccount &account) {
        if (account.directAddresses)
            playPast(account.direct(PlaylistCatchup::address(channel, programme->start, programme->end, at)),
                     account.password, fromSeconds);
        else
            play(StreamAddresses::timeShiftAt(account, streamId, programme->start, programme->minutes()),
                 account.password, fromSeconds);
    });
}

void CatchUpViewModel::playPast(const QString &address, const QString &password, qint64 fromSeconds)
{
    // A form that cannot reach the programme gives no address, which the player refuses
    // on the picture like any address it may not open.
    if (address.isEmpty())
        qCDebug(lcUi).noquote() << "Error catch-up: the playlist gives no address for this programme";
    play(address, password, fromSeconds);
}

std::optional<LiveBrowseViewModel::PreviewProgramme> CatchUpViewModel::previewProgramme() const
{
    const auto programme = m_archive->programmeAt(m_programmeRow);
    if (!programme || !hasSelection())
        return std::nullopt;
    return PreviewProgramme{programme->start, programme->minutes(), programme->title};
}

void CatchUpViewModel::resumeProgramme(int index, qint64 seconds)
{
    // Back on the programme's channel: the programme goes on where full screen left it.
    if (index == playIndex() && m_programmeRow >= 0)
        playProgramme(m_programmeRow, seconds);
    else
        startPreview(index);
}

void CatchUpViewModel::play(const QString &address, const QString &password, qint64 fromSeconds)
{
    qCDebug(lcUi).noquote() << "LOAD VIDEO: " + StreamAddresses::masked(address, password);
    if (!player())
        return;
    player()->stop();
    player()->setSecret(password);
    player()->openAddress(address);
    if (fromSeconds > 0)
        player()->seek(fromSeconds * 1000000);
    player()->play();
    Q_EMIT previewStarted();
}

void CatchUpViewModel::setProgrammeRow(int row)
{
    if (row == m_programmeRow)
        return;
    m_programmeRow = row;
    Q_EMIT programmeRowChanged();
}
