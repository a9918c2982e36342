#pragma once
// MediaSession: what one page plays, told to the desktop's media controls.
//
// A page that owns a player declares one session beside it, binds what it shows
// (title, programme or episode, artwork) and answers the commands it can follow
// (next and previous channel or episode). The player controller stays the one
// source of the playing state: the session only names it, and commands for the
// transport go straight to it.
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class MediaSessions;
class PlayerController;
Q_MOC_INCLUDE("player/mpris/media_sessions.h")
Q_MOC_INCLUDE("player/player_controller.h")

/// @brief One page's playback as the desktop sees it: the player, what it plays, next and previous.
class MediaSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The registry the session joins (App.mediaSessions); none: the desktop never sees it.
    Q_PROPERTY(MediaSessions *sessions READ sessions WRITE setSessions NOTIFY sessionsChanged FINAL)
    Q_PROPERTY(PlayerController *player READ player WRITE setPlayer NOTIFY playerChanged FINAL)
    /// The channel, the movie or the episode.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY metadataChanged FINAL)
    /// The programme on the channel, or the series an episode belongs to.
    Q_PROPERTY(QString subtitle READ subtitle WRITE setSubtitle NOTIFY metadataChanged FINAL)
    /// Address of the channel logo or the poster.
    Q_PROPERTY(QString artUrl READ artUrl WRITE setArtUrl NOTIFY metadataChanged FINAL)
    /// Movies and episodes have a length and can be sought; live channels have neither.
    Q_PROPERTY(bool onDemand READ onDemand WRITE setOnDemand NOTIFY capabilitiesChanged FINAL)
    Q_PROPERTY(bool canGoNext READ canGoNext WRITE setCanGoNext NOTIFY capabilitiesChanged FINAL)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious WRITE setCanGoPrevious NOTIFY capabilitiesChanged FINAL)

public:
    explicit MediaSession(QObject *parent = nullptr);
    ~MediaSession() override;

    MediaSessions *sessions() const { return m_sessions; }
    void setSessions(MediaSessions *sessions);
    PlayerController *player() const { return m_player; }
    void setPlayer(PlayerController *player);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString subtitle() const { return m_subtitle; }
    void setSubtitle(const QString &subtitle);
    QString artUrl() const { return m_artUrl; }
    void setArtUrl(const QString &address);
    bool onDemand() const { return m_onDemand; }
    void setOnDemand(bool onDemand);
    bool canGoNext() const { return m_canGoNext; }
    void setCanGoNext(bool can);
    bool canGoPrevious() const { return m_canGoPrevious; }
    void setCanGoPrevious(bool can);

    /// From the desktop: passed on to the page when it offers them.
    void requestNext();
    void requestPrevious();

Q_SIGNALS:
    void sessionsChanged();
    void playerChanged();
    void metadataChanged();
    void capabilitiesChanged();
    /// The page moves to the next or previous channel or episode.
    void nextRequested();
    void previousRequested();

private:
    QPointer<MediaSessions> m_sessions;
    QPointer<PlayerController> m_player;
    QString m_title;
    QString m_subtitle;
    QString m_artUrl;
    bool m_onDemand = false;
    bool m_canGoNext = false;
    bool m_canGoPrevious = false;
};
