#include "player/mpris/media_session.h"

#include "player/mpris/media_sessions.h"
#include "player/player_controller.h"

MediaSession::MediaSession(QObject *parent)
    : QObject(parent)
{
}

MediaSession::~MediaSession()
{
    if (m_sessions)
        m_sessions->remove(this);
}

void MediaSession::setSessions(MediaSessions *sessions)
{
    if (m_sessions == sessions)
        return;
    if (m_sessions)
        m_sessions->remove(this);
    m_sessions = sessions;
    if (m_sessions)
        m_sessions->add(this);
    Q_EMIT sessionsChanged();
}

void MediaSession::setPlayer(PlayerController *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        // Whether the player has something open decides which session the desktop sees.
        connect(m_player, &PlayerController::hasMediaChanged, this, [this] {
            if (m_sessions)
                m_sessions->follow(this);
        });
        connect(m_player, &QObject::destroyed, this, [this] {
            if (m_sessions)
                m_sessions->follow(this);
        });
    }
    Q_EMIT playerChanged();
    if (m_sessions)
        m_sessions->follow(this);
}

void MediaSession::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT metadataChanged();
}

void MediaSession::setSubtitle(const QString &subtitle)
{
    if (m_subtitle == subtitle)
        return;
    m_subtitle = subtitle;
    Q_EMIT metadataChanged();
}

void MediaSession::setArtUrl(const QString &address)
{
    if (m_artUrl == address)
        return;
    m_artUrl = address;
    Q_EMIT metadataChanged();
}

void MediaSession::setOnDemand(bool onDemand)
{
    if (m_onDemand == onDemand)
        return;
    m_onDemand = onDemand;
    Q_EMIT capabilitiesChanged();
}

void MediaSession::setCanGoNext(bool can)
{
    if (m_canGoNext == can)
        return;
    m_canGoNext = can;
    Q_EMIT capabilitiesChanged();
}

void MediaSession::setCanGoPrevious(bool can)
{
    if (m_canGoPrevious == can)
        return;
    m_canGoPrevious = can;
    Q_EMIT capabilitiesChanged();
}

void MediaSession::requestNext()
{
    if (m_canGoNext)
        Q_EMIT nextRequested();
}

void MediaSession::requestPrevious()
{
    if (m_canGoPrevious)
        Q_EMIT previousRequested();
}
