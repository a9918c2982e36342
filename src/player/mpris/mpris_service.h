#pragma once
// MprisService: the desktop's media-player interface on the session bus.
//
// While a page's session has something open, the program holds the name
// "org.mpris.MediaPlayer2.tavolin" and answers both interfaces at
// /org/mpris/MediaPlayer2, so media keys, the desktop's controls and
// command-line tools reach the player without the window having focus. The
// state is read from the session's player controller at every question; the
// commands are sent to it (or to the page, for next and previous). Without a
// session bus nothing is offered and nothing else changes.
#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariantMap>
#include <memory>

class MediaSession;
class MediaSessions;
class MprisPlayerAdaptor;
class QDBusObjectPath;

/// @brief Offers the current media session to the desktop through the MPRIS interfaces.
class MprisService : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kServiceName = "org.mpris.MediaPlayer2.tavolin";
    static constexpr const char *kObjectPath = "/org/mpris/MediaPlayer2";
    static constexpr const char *kRootInterface = "org.mpris.MediaPlayer2";
    static constexpr const char *kPlayerInterface = "org.mpris.MediaPlayer2.Player";
    static constexpr const char *kTrackPathBase = "/org/mpris/MediaPlayer2/tavolin/track/";
    /// How long the interface stays after the last item ended: switching channels or
    /// episodes, or going from the preview to the full-screen page, ends one item before
    /// the next opens, and the desktop's controls should not flicker away in between.
    static constexpr int kWithdrawDelayMs = 1500;

    explicit MprisService(MediaSessions &sessions, const QDBusConnection &bus = QDBusConnection::sessionBus(),
                          QObject *parent = nullptr);
    ~MprisService() override;

    /// The bus name is held and the object answers.
    bool isPublished() const { return m_published; }
    /// The name held while published ("org.mpris.MediaPlayer2.tavolin", or with
    /// ".instance<pid>" when another run of the program holds that one).
    QString serviceName() const { return m_serviceName; }

    // Read by the adaptors on every question.
    QString playbackStatus() const;
    QVariantMap metadata() const;
    double volume() const;
    qint64 position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canSeek() const;

    // Sent by the adaptors.
    void playPause();
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void seekBy(qint64 offsetUs);
    void setPosition(const QDBusObjectPath &track, qint64 positionUs);
    void setVolume(double volume);
    void raise();

Q_SIGNALS:
    /// The desktop asked for the window.
    void raiseRequested();
    void publishedChanged(bool published);

private:
    void onCurrentChanged();
    void follow(MediaSession *session);
    void publish();
    void withdraw();
    void changed(const QString &property);
    void sendChanges();
    QString trackPath() const;

    MediaSessions &m_sessions;
    QDBusConnection m_bus;
    std::unique_ptr<QObject> m_busObject; // carries the two adaptors
    MprisPlayerAdaptor *m_playerAdaptor = nullptr; // owned by m_busObject
    QPointer<MediaSession> m_session;
    QList<QMetaObject::Connection> m_connections;
    bool m_published = false;
    QString m_serviceName;
    quint64 m_track = 0;
    QSet<QString> m_changed;
    QTimer m_withdrawTimer;
};
