#include "player/mpris/media_sessions.h"

#include "player/mpris/media_session.h"
#include "player/player_controller.h"

MediaSessions::MediaSessions(QObject *parent)
    : QObject(parent)
{
}

MediaSession *MediaSessions::current() const { return m_current; }

// Sessions that outlive the registry find it gone through their QPointer.
MediaSessions::~MediaSessions() = default;

void MediaSessions::add(MediaSession *session)
{
    if (!session || m_sessions.contains(session))
        return;
    m_sessions.append(session);
    update();
}

void MediaSessions::remove(MediaSession *session)
{
    m_sessions.removeAll(session);
    m_sessions.removeAll(nullptr);
    update();
}

void MediaSessions::follow(MediaSession *) { update(); }

void MediaSessions::update()
{
    MediaSession *found = nullptr;
    for (auto it = m_sessions.crbegin(); it != m_sessions.crend(); ++it) {
        MediaSession *session = *it;
        if (session && session->player() && session->player()->hasMedia()) {
            found = session;
            break;
        }
    }
    if (m_current == found)
        return;
    m_current = found;
    Q_EMIT currentChanged();
}
