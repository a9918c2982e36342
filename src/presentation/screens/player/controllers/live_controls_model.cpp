#include "presentation/screens/player/controllers/live_controls_model.h"

#include "helpers/logging.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "player/player_controller.h"
#include "repository/db/shared_prefer_service.h"

#include <algorithm>

LiveControlsModel::LiveControlsModel(QObject *parent)
    : QObject(parent)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kHideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &LiveControlsModel::hideTimerFired);
    m_checkTimer.setInterval(kCheckIntervalMs);
    connect(&m_checkTimer, &QTimer::timeout, this, &LiveControlsModel::checkTick);
}

LiveControlsModel::~LiveControlsModel()
{
    // The timers go with the overlay: a tick after this point cannot reach it.
    m_hideTimer.stop();
    m_checkTimer.stop();
    if (m_kind == Preview)
        qCDebug(lcUi).noquote() << "Dispose Controller page";
}

QString LiveControlsModel::line(const char *fullScreen, const char *preview) const
{
    // Both strings are read as Latin-1, so callers pass plain ASCII literals. The kind is looked
    // up at each call, so a log line carries the prefix of the kind set at that moment.
    return QString::fromLatin1(m_kind == FullScreen ? fullScreen : preview);
}

void LiveControlsModel::componentComplete()
{
    // The kind is read here to choose the timer, so it has to be set before the component
    // completes. The controls start out visible, so for full screen showControls() changes no
    // visibility here and only starts the countdown.
    if (m_kind == FullScreen)
        showControls();
    else
        m_checkTimer.start();
    Q_EMIT timerRunningChanged();
}

void LiveControlsModel::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    Q_EMIT kindChanged();
}

void LiveControlsModel::setPlayer(PlayerController *player)
{
    if (m_player == player)
        return;
    // Drops every connection from the old player to this object, so its late reports cannot alter
    // the state shown for the new one.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        connect(m_player, &PlayerController::bufferingChanged, this, [this](bool buffering) {
            if (m_buffering == buffering)
                return;
            m_buffering = buffering;
            Q_EMIT isBufferingChanged();
        });
        connect(m_player, &PlayerController::playingChanged, this, &LiveControlsModel::playingChanged);
        // The signal reports only later changes, so the current buffering state is read once at
        // the switch.
        m_buffering = m_player->buffering();
    }
    Q_EMIT playerChanged();
    Q_EMIT playingChanged();
    Q_EMIT isBufferingChanged();
}

void LiveControlsModel::setFavorites(FavoritesCubit *favorites)
{
    if (m_favorites == favorites)
        return;
    if (m_favorites)
        disconnect(m_favorites, nullptr, this, nullptr);
    m_favorites = favorites;
    if (m_favorites)
        connect(m_favorites, &FavoritesCubit::stateChanged, this, &LiveControlsModel::favouriteChanged);
    Q_EMIT favoritesChanged();
    Q_EMIT favouriteChanged();
}

void LiveControlsModel::setPrefs(SharedPreferService *prefs)
{
    if (m_prefs == prefs)
        return;
    m_prefs = prefs;
    Q_EMIT prefsChanged();
}

void LiveControlsModel::keep(double volume)
{
    if (m_prefs)
        m_prefs->setPlayerVolume(qRound(volume));
}

void LiveControlsModel::setChannel(const QVariant &channel)
{
    if (channel.metaType() != QMetaType::fromType<ChannelLive>())
        return; // not given yet
    const ChannelLive next = channel.value<ChannelLive>();
    const bool changed = !m_hasChannel || next.streamId != m_channel.streamId;
    const bool wasSet = m_hasChannel;
    m_channel = next;
    m_hasChannel = true;
    Q_EMIT channelChanged();
    Q_EMIT favouriteChanged();
    if (!changed || !wasSet || !m_showOnNewChannel)
        return;
    // Another channel: the viewer sees what now plays, and the keys start from play/pause.
    if (!m_visible)
        setVisible(true);
    Q_EMIT focusPlayRequested();
}

bool LiveControlsModel::playing() const { return m_player && m_player->playing(); }

bool LiveControlsModel::isFavourite() const
{
    // A channel without an id is never a favourite. Without this test an empty optional would
    // equal the empty id of a stored entry and give a false match.
    if (!m_favorites || !m_hasChannel || !m_channel.streamId)
        return false;
    const QList<ChannelLive> &lives = m_favorites->state().favLives;
    return std::any_of(lives.begin(), lives.end(),
                       [this](const ChannelLive &live) { return live.streamId == m_channel.streamId; });
}

bool LiveControlsModel::timerRunning() const
{
    return m_kind == FullScreen ? m_hideTimer.isActive() : m_checkTimer.isActive();
}

void LiveControlsModel::setShowOnNewChannel(bool show)
{
    if (m_showOnNewChannel == show)
        return;
    m_showOnNewChannel = show;
    Q_EMIT showOnNewChannelChanged();
}

void LiveControlsModel::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    if (!visible)
        Q_EMIT hiding();
    m_visible = visible;
    Q_EMIT controlsVisibleChanged();
}

void LiveControlsModel::showControls()
{
    if (m_kind != FullScreen) {
        setVisible(true);
        return;
    }
    setVisible(true);
    // Starting a running QTimer begins its interval again. Controls shown at 0 s and again at 3 s
    // are therefore due to hide at 8 s, not at 5 s.
    m_hideTimer.start();
    Q_EMIT timerRunningChanged();
}

void LiveControlsModel::hideTimerFired()
{
    // A single-shot timer is already inactive when its timeout arrives, so timerRunning() now
    // gives false and its readers must be told, whether or not the controls hide.
    Q_EMIT timerRunningChanged();
    // A paused picture keeps its controls.
    if (playing())
        setVisible(false);
}

void LiveControlsModel::checkTick()
{
    // The check runs on its own beat and is not restarted when the controls appear. Controls shown
    // 7 s after one tick are hidden by the next, 3 s later, if the picture is playing.
    if (m_visible && playing()) {
        qCDebug(lcUi).noquote() << "Hide controllers";
        setVisible(false);
    }
}

bool LiveControlsModel::keyEvent(bool isOk)
{
    if (isOk)
        qCDebug(lcUi).noquote() << "OK key pressed!";
    // OK under a failure message tries the channel again; the focus stays where
    // it is, so zapping goes on working.
    if (isOk && m_player && m_player->failed()) {
        m_player->retry();
        return false;
    }
    if (m_visible && !isOk)
        return false;
    qCDebug(lcUi).noquote() << "Show Controllers";
    showControls();
    return true;
}

void LiveControlsModel::backgroundTap()
{
    if (m_kind == Preview) {
        qCDebug(lcUi).noquote() << "MAIN LIVE BACKGROUND TAP - TOGGLE CONTROLLERS";
        setVisible(!m_visible);
        return;
    }
    // Shown, the overlay's translucent layer takes the tap and does nothing with it.
    if (!m_visible)
        showControls();
}

void LiveControlsModel::pointerMoved()
{
    if (m_kind == FullScreen)
        showControls();
}

void LiveControlsModel::keysUsed()
{
    if (!m_visible)
        return;
    if (m_kind == FullScreen) {
        m_hideTimer.start();
        Q_EMIT timerRunningChanged();
    } else if (m_checkTimer.isActive()) {
        m_checkTimer.start();
    }
}

void LiveControlsModel::start()
{
    if (m_started || !m_player)
        return;
    m_started = true;
    // The volume the viewer left, on every page (full volume when none was kept).
    const int kept = m_prefs ? m_prefs->playerVolume() : 100;
    m_player->setVolume(kept);
    setVolumeShown(kept);
    qCDebug(lcUi).noquote() << line("INITIAL PLAYER VOLUME: ", "MAIN LIVE INITIAL PLAYER VOLUME: ")
                                   + QString::number(m_volume);
    connect(m_player, &PlayerController::volumeChanged, this, [this](int volume) {
        qCDebug(lcUi).noquote() << line("PLAYER VOLUME LISTENER: ", "MAIN LIVE PLAYER VOLUME LISTENER: ")
                                       + QString::number(volume);
        setVolumeShown(volume);
    });
}

void LiveControlsModel::setVolumeShown(double volume)
{
    const double v = std::clamp(volume, 0.0, 100.0);
    // Stops the echo: a volume set here and reported back unchanged by the player emits nothing
    // more.
    if (v == m_volume)
        return;
    m_volume = v;
    Q_EMIT volumeChanged();
}

void LiveControlsModel::changeVolume(double delta)
{
    const double next = std::clamp(m_volume + delta, 0.0, 100.0);
    if (next == m_volume)
        return;
    setVolumeShown(next);
    keep(next);
    if (m_player)
        m_player->setVolume(qRound(next));
    qCDebug(lcUi).noquote() << line("LIVE TAP VOLUME CHANGE: ", "MAIN LIVE TAP VOLUME CHANGE: ")
                                   + QString::number(next);
}

void LiveControlsModel::setSliderVolume(double value)
{
    const double v = std::clamp(value, 0.0, 100.0);
    if (m_kind == FullScreen)
        qCDebug(lcUi).noquote() << "LIVE SLIDER VOLUME: " + QString::number(v);
    setVolumeShown(v);
    keep(v);
    if (m_player) {
        m_player->setVolume(qRound(v));
        if (m_kind == FullScreen)
            qCDebug(lcUi).noquote() << "LIVE PLAYER VOLUME STATE: " + QString::number(m_player->volume());
    }
}

void LiveControlsModel::wheel(double downwards)
{
    const double next = std::clamp(m_volume - downwards / 2, 0.0, 100.0);
    if (next == m_volume)
        return;
    setVolumeShown(next);
    keep(next);
    if (m_player)
        m_player->setVolume(qRound(next));
    qCDebug(lcUi).noquote() << "MAIN LIVE MOUSE WHEEL VOLUME: " + QString::number(next);
}

void LiveControlsModel::togglePlaying()
{
    if (m_player)
        m_player->playOrPause();
}

void LiveControlsModel::mediaPlay(bool play, bool pause)
{
    if (!m_player || (play && playing()) || (pause && !playing()))
        return;
    m_player->playOrPause();
}

void LiveControlsModel::toggleMute()
{
    if (m_volume > 0) {
        m_unmutedVolume = m_volume;
        changeVolume(-m_volume);
    } else {
        changeVolume(m_unmutedVolume > 0 ? m_unmutedVolume : 100);
    }
}

void LiveControlsModel::toggleFavourite()
{
    if (!m_favorites || !m_hasChannel)
        return;
    // Asks for the opposite of the present membership. No flag is kept here: isFavourite() reads
    // the store, and its stateChanged signal makes the readers look again.
    m_favorites->addLive(m_channel, !isFavourite());
}
