#pragma once
// The player of the trailer dialog (DialogTrailerYoutube): made and started
// when the dialog opens, released when it closes, whatever closed it. The
// dialog shows the picture until the first frame is there; a trailer that
// cannot be resolved (no yt-dlp, no network) leaves the picture in place.
#include "player/player_controller.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

/// @brief One trailer playing in a dialog: start, play or pause, release.
class TrailerSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY trailerIdChanged FINAL)
    /// The player while the dialog is open; null before and after.
    Q_PROPERTY(PlayerController *player READ player NOTIFY playerChanged FINAL)
    /// The first frame has been shown: the picture can go.
    Q_PROPERTY(bool videoShown READ videoShown NOTIFY videoShownChanged FINAL)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged FINAL)
    /// The trailer could not be played (not found, no yt-dlp, no network): the dialog says so.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged FINAL)
    /// The translation key of the play/pause button: "pause" while playing, "play" otherwise.
    Q_PROPERTY(QString toggleKey READ toggleKey NOTIFY playingChanged FINAL)
    /// No picture or sound (tests without a window).
    Q_PROPERTY(bool nullOutputs READ nullOutputs WRITE setNullOutputs NOTIFY nullOutputsChanged FINAL)

public:
    explicit TrailerSession(QObject *parent = nullptr);
    ~TrailerSession() override;

    QString trailerId() const { return m_trailerId; }
    void setTrailerId(const QString &id);
    PlayerController *player() const { return m_player.get(); }
    bool videoShown() const { return m_videoShown; }
    bool failed() const { return m_failed; }
    bool playing() const { return m_player && m_player->playing(); }
    QString toggleKey() const { return playing() ? QStringLiteral("pause") : QStringLiteral("play"); }
    bool nullOutputs() const { return m_nullOutputs; }
    void setNullOutputs(bool on);

    /// Makes the player and starts the trailer (once; again only after release()).
    Q_INVOKABLE void start();
    /// Pauses a playing trailer, else plays it.
    Q_INVOKABLE void toggle();
    /// Stops the sound at once and lets the player go.
    Q_INVOKABLE void release();

Q_SIGNALS:
    void trailerIdChanged();
    void playerChanged();
    void videoShownChanged();
    void playingChanged();
    void failedChanged();
    void nullOutputsChanged();

private:
    void setVideoShown(bool shown);
    void setFailed(bool failed);

    QString m_trailerId;
    std::unique_ptr<PlayerController> m_player;
    bool m_videoShown = false;
    bool m_failed = false;
    bool m_nullOutputs = false;
};
