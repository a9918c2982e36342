#pragma once
// The state and rules of the two overlays drawn over live video: the
// full-screen page's (hidden 5 seconds after it was last shown, unless the
// picture is paused) and the live previews' (checked every 10 seconds, hidden
// when shown and playing; a tap on the picture flips it). Both drive the
// volume, play and pause of the player they are handed; neither makes nor
// ends a player. The QML overlays lay these out and forward keys, taps,
// pointer moves and the wheel.
#include "repository/models/channel_live.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class PlayerController;
class FavoritesCubit;
class SharedPreferService;
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")
Q_MOC_INCLUDE("player/player_controller.h")
Q_MOC_INCLUDE("logic/cubits/favorites/favorites_cubit.h")

/// @brief View-model of VlcPlayerLiveControls (full screen) and MainLiveControls (preview).
class LiveControlsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged FINAL)
    Q_PROPERTY(PlayerController *player READ player WRITE setPlayer NOTIFY playerChanged FINAL)
    Q_PROPERTY(FavoritesCubit *favorites READ favorites WRITE setFavorites NOTIFY favoritesChanged FINAL)
    /// Keeps the volume across channels, pages and starts; none: every start is at 100.
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY prefsChanged FINAL)
    /// The playing channel (a ChannelLive); a different `stream_id` shows the overlay again.
    Q_PROPERTY(QVariant channel READ channel WRITE setChannel NOTIFY channelChanged FINAL)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY controlsVisibleChanged FINAL)
    Q_PROPERTY(bool isBuffering READ isBuffering NOTIFY isBufferingChanged FINAL)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged FINAL)
    /// The volume shown, 0 to 100.
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged FINAL)
    Q_PROPERTY(bool isFavourite READ isFavourite NOTIFY favouriteChanged FINAL)
    /// A new channel shows a hidden overlay and focuses play/pause (the full-screen page,
    /// which zaps with the controls hidden and shows its banner instead, turns this off).
    Q_PROPERTY(
        bool showOnNewChannel READ showOnNewChannel WRITE setShowOnNewChannel NOTIFY showOnNewChannelChanged FINAL)
    /// The hide timer (full screen) or the periodic check (preview) is counting.
    Q_PROPERTY(bool timerRunning READ timerRunning NOTIFY timerRunningChanged FINAL)
public:
    enum Kind { FullScreen, Preview };
    Q_ENUM(Kind)

    static constexpr int kHideDelayMs = 5000;
    static constexpr int kCheckIntervalMs = 10000;
    /// Volume steps of the speaker icons.
    static constexpr double kVolumeStep = 10;

    explicit LiveControlsModel(QObject *parent = nullptr);
    ~LiveControlsModel() override;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    PlayerController *player() const { return m_player; }
    void setPlayer(PlayerController *player);
    FavoritesCubit *favorites() const { return m_favorites; }
    void setFavorites(FavoritesCubit *favorites);
    SharedPreferService *prefs() const { return m_prefs; }
    void setPrefs(SharedPreferService *prefs);
    QVariant channel() const { return QVariant::fromValue(m_channel); }
    void setChannel(const QVariant &channel);

    bool showOnNewChannel() const { return m_showOnNewChannel; }
    void setShowOnNewChannel(bool show);
    bool controlsVisible() const { return m_visible; }
    bool isBuffering() const { return m_buffering; }
    bool playing() const;
    double volume() const { return m_volume; }
    bool isFavourite() const;
    bool timerRunning() const;

    void classBegin() override { }
    /// Made: the full-screen overlay shows itself (starting its hide timer), the
    /// preview starts its periodic check.
    void componentComplete() override;

    /// After the overlay's first frame: volume to 100, then follow the player's volume.
    Q_INVOKABLE void start();
    /// Shows the overlay; full screen: (re)starts the 5-second hide timer.
    Q_INVOKABLE void showControls();
    /// A key reached the overlay's key listener (press, repeat or release). True when
    /// the overlay was shown by it and the play/pause button should take the focus.
    Q_INVOKABLE bool keyEvent(bool isOk);
    /// A tap on the picture that missed every control.
    Q_INVOKABLE void backgroundTap();
    /// The pointer moved over the page (full screen only).
    Q_INVOKABLE void pointerMoved();
    /// A key came while the focus is in the overlay: shown controls stay for another full
    /// wait, so they never leave the screen under a viewer moving through them.
    Q_INVOKABLE void keysUsed();
    Q_INVOKABLE void changeVolume(double delta);
    /// The speaker icons: a step down, a step up.
    Q_INVOKABLE void volumeDown() { changeVolume(-kVolumeStep); }
    Q_INVOKABLE void volumeUp() { changeVolume(kVolumeStep); }
    Q_INVOKABLE void setSliderVolume(double value);
    /// Mouse wheel over the preview; `downwards` is the scroll distance, positive down.
    Q_INVOKABLE void wheel(double downwards);
    Q_INVOKABLE void togglePlaying();
    /// The media keys: Play plays, Pause pauses, Play/Pause toggles.
    Q_INVOKABLE void mediaPlay(bool play, bool pause);
    /// Mute: the volume goes to 0, and back to where it was on the next press.
    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void toggleFavourite();

Q_SIGNALS:
    void kindChanged();
    void playerChanged();
    void favoritesChanged();
    void channelChanged();
    void controlsVisibleChanged();
    void isBufferingChanged();
    void playingChanged();
    void volumeChanged();
    void favouriteChanged();
    void timerRunningChanged();
    void showOnNewChannelChanged();
    void prefsChanged();
    /// The overlay is about to hide (its buttons still hold the focus they had).
    void hiding();
    /// The focus goes to the key listener and then to the play/pause button.
    void focusPlayRequested();

private:
    void setVisible(bool visible);
    void setVolumeShown(double volume);
    /// A volume the viewer set: the next channel, page and start begin there.
    void keep(double volume);
    void hideTimerFired();
    void checkTick();
    void restartTimers();
    QString line(const char *fullScreen, const char *preview) const;

    Kind m_kind = FullScreen;
    QPointer<PlayerController> m_player;
    QPointer<FavoritesCubit> m_favorites;
    QPointer<SharedPreferService> m_prefs;
    ChannelLive m_channel;
    bool m_hasChannel = false;
    bool m_visible = true;
    bool m_showOnNewChannel = true;
    double m_unmutedVolume = 100;
    bool m_buffering = false;
    double m_volume = 100;
    bool m_started = false;
    QTimer m_hideTimer;
    QTimer m_checkTimer;
};
