#pragma once
// MediaSessions: the pages' sessions, and which one the desktop's controls act on.
//
// Several pages may hold a session at once (the live screen's preview stays under
// the full-screen player it opened); the one shown to the desktop is the latest
// to join whose player has something open.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class MediaSession;
Q_MOC_INCLUDE("player/mpris/media_session.h")

/// @brief Registry of the open media sessions; `current` is the one the desktop controls.
class MediaSessions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application root")
    Q_PROPERTY(MediaSession *current READ current NOTIFY currentChanged FINAL)

public:
    explicit MediaSessions(QObject *parent = nullptr);
    ~MediaSessions() override;

    MediaSession *current() const;

    // For MediaSession: joining, leaving, and its player changing.
    void add(MediaSession *session);
    void remove(MediaSession *session);
    void follow(MediaSession *session);

Q_SIGNALS:
    void currentChanged();

private:
    void update();

    QList<QPointer<MediaSession>> m_sessions; // in the order they joined
    QPointer<MediaSession> m_current;
};
