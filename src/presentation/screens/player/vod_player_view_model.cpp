#include "presentation/screens/player/vod_player_view_model.h"

#include "helpers/app_router.h"
#include "helpers/logging.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "player/player_controller.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/watching_locale.h"
#include "presentation/screens/details/serie_seasons_view_model.h"
#include "repository/models/video_serie_model.h"

#include <algorithm>
#include <limits>

namespace {
// Stands in for a missing name or image, both on screen and in the saved entry.
const QString kNull = QStringLiteral("NULL");
// Indexed by m_aspectIndex together with kRatioNames, so the order of both must match. "Fit" has
// no number here because aspectRatio() works it out from the window.
constexpr double kRatios[] = {16.0 / 9.0, 4.0 / 3.0, 2.35};
const char *const kRatioNames[] = {"16:9", "4:3", "2.35:1", "Fit"};

void debugLine(const QString &text) { qCDebug(lcUi).noquote() << text; }
} // namespace

VodPlayerViewModel::VodPlayerViewModel(QObject *parent)
    : QObject(parent)
{
    m_periodic.setInterval(kSaveEveryMs);
    connect(&m_periodic, &QTimer::timeout, this, &VodPlayerViewModel::periodicSave);
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, [this] {
        if (--m_upNextLeft <= 0) {
            playUpNext();
            return;
        }
        Q_EMIT upNextChanged();
    });
}

void VodPlayerViewModel::setTimings(int saveEveryMs, int upNextSeconds)
{
    m_periodic.setInterval(saveEveryMs);
    m_upNextDelay = std::max(1, upNextSeconds);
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
            // An episode that fails to open never starts: the page is on it all the same,
            // and Next and Previous work again.
            if (m_switching && m_serie) {
                const bool otherSeason = m_switchTarget.season != m_seasonPos;
                m_seasonPos = m_switchTarget.season;
                m_index = m_switchTarget.index;
                m_episodes = m_seasons.value(m_seasonPos).second;
                setSwitching(false);
                if (otherSeason)
                    Q_EMIT argumentChanged();
                Q_EMIT itemChanged();
            }
        });
        // A seek has landed (the seek bar, the steps, a resume): the new place is kept.
        connect(player, &PlayerController::playbackRestarted, this, [this] {
            if (!m_left && !m_itemSaved && !m_switching && m_player && m_player->positionSeconds() > 0)
                save(snapshot());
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
        setSeries(model);
    } else {
        setMovie(routeArgument<ChannelMovie>(argument));
    }
}

void VodPlayerViewModel::setMovie(const ChannelMovie &movie)
{
    m_serie = false;
    m_movie = movie;
    m_seasons.clear();
    m_episodes.clear();
    m_index = 0;
    Q_EMIT argumentChanged();
    Q_EMIT itemChanged();
}

void VodPlayerViewModel::setSeries(const VideoSerieModel &model)
{
    m_seriesId = model.seriesId;
    m_seasons = model.serieDetails.episodes.value_or(QList<SeasonEpisodes>());
    m_seasonPos = -1;
    for (int i = 0; i < m_seasons.size(); ++i) {
        if (m_seasons.at(i).first == model.season)
            m_seasonPos = i;
    }
    if (m_seasonPos < 0) {
        // A season the list does not name as such (the details look it up more loosely).
        m_seasons = {{model.season, model.serieDetails.episodesOf(model.season)}};
        m_seasonPos = 0;
    }
    const QList<Episode> episodes = m_seasons.at(m_seasonPos).second;
    const QList<SeasonEpisodes> seasons = m_seasons;
    const int seasonPos = m_seasonPos;
    setSeason(episodes, model.episodeIndex);
    m_seasons = seasons;
    m_seasonPos = seasonPos;
    Q_EMIT itemChanged();
}

void VodPlayerViewModel::setSeason(const QList<Episode> &episodes, int episodeIndex)
{
    m_serie = true;
    m_seasons = {{QString(), episodes}};
    m_seasonPos = 0;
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
    // Counted from 1 for the viewer: index 2 reads "Episode: 3". record() builds the same fallback
    // for the saved title.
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
    // Has to equal the id that record() writes, or onPlaying() would not find the entry saved
    // earlier.
    if (!m_serie)
        return m_movie.streamId.value_or(QString());
    return m_index >= 0 && m_index < m_episodes.size() ? m_episodes.at(m_index).id : QString();
}

QString VodPlayerViewModel::aspectName() const { return QString::fromLatin1(kRatioNames[m_aspectIndex]); }

double VodPlayerViewModel::aspectRatio(double windowWidth, double windowHeight) const
{
    if (m_aspectIndex < 3)
        return kRatios[m_aspectIndex];
    // A 1200 by 800 window gives 1.5. A height of 0, as before the window is laid out, falls back
    // to 16:9 instead of dividing by zero.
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
    // Without accounts the call returns before m_started is set, so start() can be called again
    // once they are there.
    if (m_started || !m_accounts)
        return;
    m_started = true;
    m_accounts->getUser().then(this, [this](const std::optional<UserModel> &user) {
        // With no stored user the start goes on with an empty account.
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
        moveTo({m_seasonPos, m_index});
    } else {
        m_player->openAddress(movieAddress(account, m_movie));
    }
}

const Episode *VodPlayerViewModel::episodeAt(const Place &place) const
{
    if (place.season < 0 || place.season >= m_seasons.size())
        return nullptr;
    const QList<Episode> &episodes = m_seasons.at(place.season).second;
    return place.index >= 0 && place.index < episodes.size() ? &episodes.at(place.index) : nullptr;
}

std::optional<VodPlayerViewModel::Place> VodPlayerViewModel::neighbour(int delta) const
{
    if (!m_serie || m_seasons.isEmpty())
        return std::nullopt;
    const Place here{m_seasonPos, m_index};
    if (const Place same{here.season, here.index + delta}; episodeAt(same))
        return same;
    // Past the season's end: the first episode of the next season that has any (or
    // the last of the one before), so the series plays on.
    for (int s = here.season + delta; s >= 0 && s < m_seasons.size(); s += delta) {
        const qsizetype count = m_seasons.at(s).second.size();
        if (count > 0)
            return Place{s, delta > 0 ? 0 : int(count) - 1};
    }
    return std::nullopt;
}

void VodPlayerViewModel::moveTo(const Place &target)
{
    const Episode *episode = episodeAt(target);
    if (!episode || !m_player || !m_account)
        return;
    setUpNext(false);
    // One episode at a time goes to the player: at its end the page decides what
    // follows (the Up next card), not the player.
    m_switchTarget = target;
    setSwitching(true);
    m_player->openAddress(StreamAddresses::episode(*m_account, episode->id, episode->containerExtension));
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
    // At 5 s a step of -10 gives -5 and becomes 0; at 95 s of 100 a step of +10 stops at 100, but
    // with a duration of 0 it goes on to 105.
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
    // The step is worked out in whole seconds, while the player seeks in microseconds.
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
    if (entry->watched)
        return false;
    return !(entry->duration > 0 && entry->slideValue >= entry->duration - kFinishedMarginSeconds);
}

void VodPlayerViewModel::onPlaying(bool playing)
{
    if (!playing) {
        m_periodic.stop();
        // A pause keeps the place at once (not at the end, nor while another item opens).
        if (!m_left && !m_itemSaved && !m_switching && m_player && !m_player->completed())
            save(snapshot());
        return;
    }
    if (!m_periodic.isActive())
        m_periodic.start();
    lookUpResume();
}

void VodPlayerViewModel::periodicSave()
{
    if (m_left || m_itemSaved || m_switching || m_upNext || !m_player || !m_player->playing())
        return;
    save(snapshot());
}

void VodPlayerViewModel::lookUpResume()
{
    // Every item is offered its place once, however it was reached: opened, Next or
    // Previous, Up next, or a season's end.
    const QString key = itemKey();
    if (key.isEmpty() || key == m_lookedUpKey)
        return;
    m_lookedUpKey = key;
    if (!m_resumeLookupDone) {
        m_resumeLookupDone = true;
        Q_EMIT resumeLookupDoneChanged();
    }
    if (!m_watchingStore) {
        m_heldKey.clear();
        return;
    }
    // Until the saved place is known nothing may overwrite it.
    m_heldKey = key;
    m_heldBelow = std::numeric_limits<qint64>::max();
    const bool atOnce = m_watching && m_watching->takeResumeAtOnce(key);
    m_watchingStore->getWatchingModel(key).then(this, [this, key, atOnce](const std::optional<WatchingModel> &entry) {
        if (key != itemKey())
            return;
        if (!offersResume(entry)) {
            if (m_heldKey == key)
                m_heldKey.clear();
            return;
        }
        m_resumeSeconds = qint64(entry->slideValue);
        if (atOnce) {
            // Chosen from the home screen's row: straight to the place, no question.
            m_heldKey.clear();
            if (m_player)
                m_player->seek(m_resumeSeconds * 1000000);
            return;
        }
        // While the prompt waits for an answer, only a place past the saved one is kept.
        m_heldBelow = m_resumeSeconds;
        m_resumeKey = key;
        debugLine(QStringLiteral("!!!!!!!! SHOW WATCHING DIALOG !!!!!!!!"));
        Q_EMIT resumeOffered(m_resumeSeconds);
    });
}

void VodPlayerViewModel::answerResume(bool resume)
{
    // An answer that comes after the player moved on to another episode belongs to none.
    if (resume && m_player && !m_resumeKey.isEmpty() && m_resumeKey == itemKey())
        m_player->seek(m_resumeSeconds * 1000000);
    if (!m_resumeKey.isEmpty() && m_heldKey == m_resumeKey)
        m_heldKey.clear();
    m_resumeKey.clear();
}

QString VodPlayerViewModel::clockText(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds / 60) % 60;
    const qint64 sec = seconds % 60;
    const QString tail = QStringLiteral("%1").arg(sec, 2, 10, QLatin1Char('0'));
    if (h > 0)
        return QStringLiteral("%1:%2:").arg(h).arg(m, 2, 10, QLatin1Char('0')) + tail;
    return QString::number(m) + QLatin1Char(':') + tail;
}

QString VodPlayerViewModel::resumeText() const { return clockText(m_resumeSeconds); }

QString VodPlayerViewModel::seasonKey() const
{
    return m_serie && m_seasonPos >= 0 && m_seasonPos < m_seasons.size() ? m_seasons.at(m_seasonPos).first : QString();
}

QVariant VodPlayerViewModel::playedPlace() const
{
    if (!m_serie)
        return QVariant();
    return QVariant::fromValue(EpisodePlace{seasonKey(), m_index});
}

void VodPlayerViewModel::setUpNext(bool on)
{
    if (on)
        m_upNextLeft = m_upNextDelay;
    if (on == m_upNext && !on)
        return;
    m_upNext = on;
    if (on)
        m_countdown.start();
    else
        m_countdown.stop();
    Q_EMIT upNextChanged();
}

QString VodPlayerViewModel::upNextLabel() const
{
    const auto target = neighbour(+1);
    if (!target)
        return QString();
    return QStringLiteral("S") + SerieSeasonsViewModel::seasonLabel(m_seasons.at(target->season).first)
           + QStringLiteral(" E") + QString::number(target->index + 1);
}

QString VodPlayerViewModel::upNextTitle() const
{
    const auto target = neighbour(+1);
    const Episode *episode = target ? episodeAt(*target) : nullptr;
    if (!episode)
        return QString();
    if (episode->title && !episode->title->isEmpty())
        return *episode->title;
    return QStringLiteral("Episode: ") + QString::number(target->index + 1);
}

void VodPlayerViewModel::playUpNext()
{
    if (!m_upNext)
        return;
    const auto target = neighbour(+1);
    setUpNext(false);
    if (target)
        moveTo(*target);
}

void VodPlayerViewModel::cancelUpNext() { setUpNext(false); }

VodPlayerViewModel::Snapshot VodPlayerViewModel::snapshot() const
{
    // The live player is asked for the position and the cached value serves only when it is gone.
    // The duration comes from the cache in both cases.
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
        m.seriesId = m_seriesId;
        m.seriesName = m_seriesName;
        m.season = seasonKey();
        m.episodeIndex = index;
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

void VodPlayerViewModel::save(const Snapshot &s, bool finishedItem)
{
    // Nothing is kept for an item left within its first second.
    if (s.positionSeconds <= 0 || s.index < 0 || (m_serie && s.index >= m_episodes.size()))
        return;
    WatchingModel model = record(s.index, s.positionSeconds, s.durationSeconds);
    // Its saved place is still to be read or offered: a start at 0 must not replace it.
    if (!finishedItem && !m_heldKey.isEmpty() && model.id == m_heldKey && s.positionSeconds <= m_heldBelow)
        return;
    model.watched = finishedItem;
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
    m_periodic.stop();
    setUpNext(false);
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
    const auto target = neighbour(delta);
    if (!target)
        return;
    if (!m_itemSaved)
        save(snapshot()); // taken at the press, before anything waits
    m_itemSaved = true;
    moveTo(*target);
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
    Q_UNUSED(index) // one item at a time: the page knows which one it asked for
    m_positionUs = 0;
    m_durationUs = 0;
    m_itemSaved = false;
    bool otherSeason = false;
    if (m_serie && m_switching && episodeAt(m_switchTarget)) {
        otherSeason = m_switchTarget.season != m_seasonPos;
        m_seasonPos = m_switchTarget.season;
        m_index = m_switchTarget.index;
        m_episodes = m_seasons.at(m_seasonPos).second;
    }
    setSwitching(false);
    // The same item started again (a retry, or its start reported after its first
    // picture) keeps its lookup and what it holds back; another one is looked up afresh.
    if (itemKey() != m_lookedUpKey) {
        m_lookedUpKey.clear();
        m_heldKey.clear();
    }
    if (otherSeason)
        Q_EMIT argumentChanged();
    Q_EMIT itemChanged();
    lookUpResume();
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
    save(s, true);
    m_itemSaved = true;
    m_periodic.stop();
    // What follows the end: the next episode after the Up next card, or back to where
    // the viewer came from, instead of a black picture.
    if (m_serie && !m_left && neighbour(+1))
        setUpNext(true);
    else if (!m_left)
        Q_EMIT finished();
}
