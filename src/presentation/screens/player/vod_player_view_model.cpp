#include "presentation/screens/player/vod_player_view_model.h"

#include "helpers/app_router.h"
#include "helpers/logging.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "player/player_controller.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/watching_locale.h"
#include "repository/models/video_serie_model.h"

#include <algorithm>

namespace {
const QString kNull = QStringLiteral("NULL");
constexpr double kRatios[] = {16.0 / 9.0, 4.0 / 3.0, 2.35};
const char *const kRatioNames[] = {"16:9", "4:3", "2.35:1", "Fit"};

void debugLine(const QString &text) { qCDebug(lcUi).noquote() << text; }
} // namespace

VodPlayerViewModel::VodPlayerViewModel(QObject *parent)
    : QObject(parent)
{
}

VodPlayerViewModel::~VodPlayerViewModel()
{
    // Closing the window does not pass through the page's back: the values are taken
    // here, on the spot, and the save is queued while the database still takes jobs
    // (it finishes them before it closes).
    if (!m_left && !m_itemSaved)
        save(snapshot());
}

void VodPlayerViewModel::setPlayer(PlayerController *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (player) {
        connect(player, &PlayerController::positionChanged, this, [this](qint64 us) {
            // The player reports 0 once an item is over; the last real position stays.
            if (us > 0)
                m_positionUs = us;
        });
        connect(player, &PlayerController::durationChanged, this, [this](qint64 us) {
            if (us > 0)
                m_durationUs = us;
        });
        connect(player, &PlayerController::fileStarted, this, &VodPlayerViewModel::onFileStarted);
        connect(player, &PlayerController::completedChanged, this, &VodPlayerViewModel::onCompleted);
        connect(player, &PlayerController::playingChanged, this, &VodPlayerViewModel::onPlaying);
        connect(player, &PlayerController::errorOccurred, this, [this] {
            // An episode that fails to open never starts: Next and Previous work again.
            if (m_switching && m_player && m_player->playlistIndex() == m_switchTarget) {
                m_index = m_switchTarget;
                setSwitching(false);
                Q_EMIT itemChanged();
            }
        });
        connect(player, &PlayerController::volumeChanged, this, [this](int v) {
            debugLine(QStringLiteral("PLAYER VOLUME LISTENER: ") + QString::number(v));
            if (m_volume != v) {
                m_volume = v;
                Q_EMIT volumeChanged();
            }
        });
    }
    Q_EMIT dependenciesChanged();
}

void VodPlayerViewModel::setPrefs(SharedPreferService *prefs)
{
    if (m_prefs == prefs)
        return;
    m_prefs = prefs;
    Q_EMIT dependenciesChanged();
}

void VodPlayerViewModel::setAccounts(AuthLocale *accounts)
{
    if (m_accounts == accounts)
        return;
    m_accounts = accounts;
    Q_EMIT dependenciesChanged();
}

void VodPlayerViewModel::setWatchingStore(WatchingLocale *store)
{
    if (m_watchingStore == store)
        return;
    m_watchingStore = store;
    Q_EMIT dependenciesChanged();
}

void VodPlayerViewModel::setWatching(WatchingCubit *watching)
{
    if (m_watching == watching)
        return;
    m_watching = watching;
    Q_EMIT dependenciesChanged();
}

void VodPlayerViewModel::setArgument(const QVariant &argument)
{
    m_argument = argument;
    if (argument.metaType() == QMetaType::fromType<VideoSerieModel>()) {
        const auto model = routeArgument<VideoSerieModel>(argument);
        const InfoSerie info = model.serieDetails.info.value_or(InfoSerie());
        m_seriesName = info.name;
        m_seriesCover = info.cover;
        setSeason(model.serieDetails.episodesOf(model.season), model.episodeIndex);
    } else {
        setMovie(routeArgument<ChannelMovie>(argument));
    }
}

void VodPlayerViewModel::setMovie(const ChannelMovie &movie)
{
    m_serie = false;
    m_movie = movie;
    m_episodes.clear();
    m_index = 0;
    Q_EMIT argumentChanged();
    Q_EMIT itemChanged();
}

void VodPlayerViewModel::setSeason(const QList<Episode> &episodes, int episodeIndex)
{
    m_serie = true;
    m_episodes = episodes;
    m_index = std::clamp(episodeIndex, 0, std::max(0, int(episodes.size()) - 1));
    Q_EMIT argumentChanged();
    Q_EMIT itemChanged();
}

QString VodPlayerViewModel::title() const
{
    if (!m_serie)
        return m_movie.name.value_or(kNull);
    if (m_index < 0 || m_index >= m_episodes.size())
        return QString();
    const Episode &episode = m_episodes.at(m_index);
    if (episode.title && !episode.title->isEmpty())
        return *episode.title;
    return QStringLiteral("Episode: ") + QString::number(m_index + 1);
}

QString VodPlayerViewModel::artwork() const
{
    if (!m_serie)
        return m_movie.streamIcon.value_or(QString());
    if (m_index >= 0 && m_index < m_episodes.size()) {
        const QString image = m_episodes.at(m_index).info.value_or(InfoEpisode()).movieImage;
        if (!image.isEmpty())
            return image;
    }
    return m_seriesCover;
}

QString VodPlayerViewModel::itemKey() const
{
    if (!m_serie)
        return m_movie.streamId.value_or(QString());
    return m_index >= 0 && m_index < m_episodes.size() ? m_episodes.at(m_index).id : QString();
}

QString VodPlayerViewModel::aspectName() const { return QString::fromLatin1(kRatioNames[m_aspectIndex]); }

double VodPlayerViewModel::aspectRatio(double windowWidth, double windowHeight) const
{
    if (m_aspectIndex < 3)
        return kRatios[m_aspectIndex];
    return windowHeight > 0 ? windowWidth / windowHeight : kRatios[0];
}

void VodPlayerViewModel::toggleAspectRatio(double windowWidth, double windowHeight)
{
    m_aspectIndex = (m_aspectIndex + 1) % kAspectCount;
    debugLine(QStringLiteral("ASPECT RATIO: ") + QString::number(aspectRatio(windowWidth, windowHeight)));
    Q_EMIT aspectChanged();
}

void VodPlayerViewModel::note(const QString &text) const { debugLine(text); }

QString VodPlayerViewModel::logPrefix() const { return m_serie ? QStringLiteral("SERIE ") : QStringLiteral("MOVIE "); }

void VodPlayerViewModel::start()
{
    if (m_started || !m_accounts)
        return;
    m_started = true;
    m_accounts->getUser().then(this, [this](const std::optional<UserModel> &user) {
        startWith(user ? StreamAccount::fromUser(*user) : StreamAccount{});
    });
}

void VodPlayerViewModel::startWith(const StreamAccount &account)
{
    if (m_account || !m_player)
        return;
    m_started = true; // a later start() has nothing left to do
    m_account = account;
    m_player->setSecret(account.password);
    // The volume the viewer left on any player page; without one kept, the movie
    // overlay starts at full volume and the episode overlay keeps the player's.
    if (m_prefs)
        m_player->setVolume(m_prefs->playerVolume());
    else if (!m_serie)
        m_player->setVolume(100);
    m_volume = m_player->volume();
    debugLine(QStringLiteral("INITIAL PLAYER VOLUME: ") + QString::number(m_volume));
    Q_EMIT volumeChanged();
    if (m_serie) {
        if (m_episodes.isEmpty())
            return;
        QStringList addresses;
        addresses.reserve(m_episodes.size());
        for (const Episode &e : std::as_const(m_episodes))
            addresses << StreamAddresses::episode(account, e.id, e.containerExtension);
        // The page is on the chosen episode until the player says otherwise.
        m_switchTarget = m_index;
        setSwitching(true);
        m_player->open(addresses, m_index);
    } else {
        m_player->openAddress(movieAddress(account, m_movie));
    }
}

QString VodPlayerViewModel::movieAddress(const StreamAccount &account, const ChannelMovie &movie)
{
    if (account.directAddresses)
        return account.direct(movie.directSource);
    return StreamAddresses::movie(account, movie.streamId.value_or(QString()),
                                  movie.containerExtension.value_or(QString()));
}

qint64 VodPlayerViewModel::stepTarget(qint64 positionSeconds, qint64 durationSeconds, qint64 seconds)
{
    const qint64 target = positionSeconds + seconds;
    if (target < 0)
        return 0;
    // With no duration reported there is no end to stop at.
    if (durationSeconds > 0 && target > durationSeconds)
        return durationSeconds;
    return target;
}

void VodPlayerViewModel::seekBy(int seconds)
{
    if (!m_player)
        return;
    m_player->seek(stepTarget(m_player->positionSeconds(), m_player->durationSeconds(), seconds) * 1000000);
}

void VodPlayerViewModel::seekToStart()
{
    if (m_player)
        m_player->seek(0);
}

void VodPlayerViewModel::changeVolume(int delta)
{
    const int v = std::clamp(m_volume + delta, 0, 100);
    if (v == m_volume)
        return;
    m_volume = v;
    Q_EMIT volumeChanged();
    if (m_prefs)
        m_prefs->setPlayerVolume(v);
    if (m_player)
        m_player->setVolume(v);
    debugLine(logPrefix() + QStringLiteral("TAP VOLUME CHANGE: ") + QString::number(v));
}

void VodPlayerViewModel::setSliderVolume(int volume)
{
    const int v = std::clamp(volume, 0, 100);
    const QString serie = m_serie ? QStringLiteral("SERIE ") : QString();
    debugLine(serie + QStringLiteral("SLIDER VOLUME: ") + QString::number(v));
    if (v != m_volume) {
        m_volume = v;
        Q_EMIT volumeChanged();
    }
    if (m_prefs)
        m_prefs->setPlayerVolume(v);
    if (m_player) {
        m_player->setVolume(v);
        debugLine(serie + QStringLiteral("PLAYER VOLUME STATE: ") + QString::number(m_player->volume()));
    }
}

void VodPlayerViewModel::togglePlaying()
{
    if (m_player)
        m_player->playOrPause();
}

void VodPlayerViewModel::mediaPlay(bool play, bool pause)
{
    if (!m_player || (play && m_player->playing()) || (pause && !m_player->playing()))
        return;
    m_player->playOrPause();
}

void VodPlayerViewModel::toggleMute()
{
    if (m_volume > 0) {
        m_unmutedVolume = m_volume;
        changeVolume(-m_volume);
    } else {
        changeVolume(m_unmutedVolume > 0 ? m_unmutedVolume : 100);
    }
}

bool VodPlayerViewModel::offersResume(const std::optional<WatchingModel> &entry)
{
    if (!entry || qint64(entry->slideValue) < 1)
        return false;
    // RESUME at the very end would end playback at once.
    return !(entry->duration > 0 && entry->slideValue >= entry->duration - kFinishedMarginSeconds);
}

void VodPlayerViewModel::onPlaying(bool playing)
{
    if (m_resumeLookupDone || !playing)
        return;
    m_resumeLookupDone = true;
    Q_EMIT resumeLookupDoneChanged();
    if (!m_watchingStore)
        return;
    const QString key = itemKey();
    m_watchingStore->getWatchingModel(key).then(this, [this, key](const std::optional<WatchingModel> &entry) {
        if (!offersResume(entry) || key != itemKey())
            return;
        m_resumeKey = key;
        m_resumeSeconds = qint64(entry->slideValue);
        debugLine(QStringLiteral("!!!!!!!! SHOW WATCHING DIALOG !!!!!!!!"));
        Q_EMIT resumeOffered(m_resumeSeconds);
    });
}

void VodPlayerViewModel::answerResume(bool resume)
{
    // An answer that comes after the player moved on to another episode belongs to none.
    if (resume && m_player && !m_resumeKey.isEmpty() && m_resumeKey == itemKey())
        m_player->seek(m_resumeSeconds * 1000000);
    m_resumeKey.clear();
}

VodPlayerViewModel::Snapshot VodPlayerViewModel::snapshot() const
{
    Snapshot s;
    s.index = m_index;
    // Whole seconds, the fraction cut off: 12:34.9 is 754.
    s.positionSeconds = (m_player ? m_player->position() : m_positionUs) / 1000000;
    s.durationSeconds = m_durationUs / 1000000;
    return s;
}

WatchingModel VodPlayerViewModel::record(int index, qint64 positionSeconds, qint64 durationSeconds) const
{
    WatchingModel m;
    const StreamAccount account = m_account.value_or(StreamAccount{});
    if (m_serie) {
        const Episode episode = m_episodes.value(index);
        m.id = episode.id;
        const QString name = episode.title && !episode.title->isEmpty()
                                 ? *episode.title
                                 : QStringLiteral("Episode: ") + QString::number(index + 1);
        m.title = name;
        m.url = StreamAddresses::masked(StreamAddresses::episode(account, episode.id, episode.containerExtension),
                                        account.password);
        m.image = episode.info ? episode.info->movieImage : kNull;
        m.typeVod = TypeVOD::serie;
    } else {
        m.id = m_movie.streamId.value_or(QString());
        m.title = m_movie.name.value_or(kNull);
        m.url = StreamAddresses::masked(movieAddress(account, m_movie), account.password);
        m.image = m_movie.streamIcon.value_or(kNull);
        m.typeVod = TypeVOD::movie;
    }
    m.duration = double(durationSeconds);
    m.slideValue = double(positionSeconds);
    return m;
}

void VodPlayerViewModel::save(const Snapshot &s)
{
    // Nothing is kept for an item left within its first second.
    if (s.positionSeconds <= 0 || s.index < 0 || (m_serie && s.index >= m_episodes.size()))
        return;
    const WatchingModel model = record(s.index, s.positionSeconds, s.durationSeconds);
    if (m_watching)
        m_watching->addWatching(model); // not awaited: the lists follow when the save is done
    else if (m_watchingStore)
        m_watchingStore->saveWatching(model);
    Q_EMIT saveQueued(model);
}

void VodPlayerViewModel::closePlayer()
{
    if (m_left)
        return;
    m_left = true;
    if (!m_itemSaved)
        save(snapshot());
}

void VodPlayerViewModel::next() { step(+1); }
void VodPlayerViewModel::previous() { step(-1); }

void VodPlayerViewModel::step(int delta)
{
    // One move at a time: until the player has started the episode asked for, the
    // page still shows the one before, and a second press would save and skip on
    // values that are no longer the viewer's.
    if (!m_serie || m_switching || !m_player)
        return;
    const int target = m_index + delta;
    if (target < 0 || target >= m_episodes.size())
        return;
    if (!m_itemSaved)
        save(snapshot()); // taken at the press, before anything waits
    m_itemSaved = true;
    m_switchTarget = target;
    setSwitching(true);
    m_player->jump(target);
}

void VodPlayerViewModel::setSwitching(bool switching)
{
    if (m_switching == switching)
        return;
    m_switching = switching;
    Q_EMIT switchingChanged();
}

void VodPlayerViewModel::onFileStarted(int index)
{
    // The page follows the entry the player is playing, whether it got there by a
    // button or on its own at the end of an episode.
    m_positionUs = 0;
    m_durationUs = 0;
    m_itemSaved = false;
    if (m_serie && index >= 0 && index < m_episodes.size())
        m_index = index;
    if (m_switching && (!m_serie || index == m_switchTarget))
        setSwitching(false);
    Q_EMIT itemChanged();
}

void VodPlayerViewModel::onCompleted(bool completed)
{
    if (!completed || m_itemSaved)
        return;
    // Watched to the end: saved at its full length, under the id of the item that ended.
    Snapshot s;
    s.index = m_index;
    s.durationSeconds = m_durationUs / 1000000;
    s.positionSeconds = s.durationSeconds > 0 ? s.durationSeconds : m_positionUs / 1000000;
    save(s);
    m_itemSaved = true;
}
