#include "presentation/widgets/trailer_session.h"

TrailerSession::TrailerSession(QObject *parent)
    : QObject(parent)
{
}

TrailerSession::~TrailerSession() { release(); }

void TrailerSession::setTrailerId(const QString &id)
{
    if (id == m_trailerId)
        return;
    m_trailerId = id;
    Q_EMIT trailerIdChanged();
}

void TrailerSession::setNullOutputs(bool on)
{
    if (on == m_nullOutputs)
        return;
    m_nullOutputs = on;
    Q_EMIT nullOutputsChanged();
}

void TrailerSession::start()
{
    if (m_player)
        return;
    m_player = std::make_unique<PlayerController>();
    m_player->setNullOutputs(m_nullOutputs);
    connect(m_player.get(), &PlayerController::playingChanged, this, &TrailerSession::playingChanged);
    connect(m_player.get(), &PlayerController::playbackRestarted, this, [this] {
        setFailed(false);
        setVideoShown(true);
    });
    // Before its first frame a trailer that errors out never plays: the picture stays and
    // the dialog says so, instead of waiting in silence.
    connect(m_player.get(), &PlayerController::errorOccurred, this, [this] {
        if (!m_videoShown)
            setFailed(true);
    });
    // The video item attaches here, before the trailer is opened, so the player holds the
    // file until the item can draw it.
    Q_EMIT playerChanged();
    if (!m_player->openTrailer(m_trailerId))
        setFailed(true);
}

void TrailerSession::toggle()
{
    if (!m_player)
        return;
    if (m_player->playing())
        m_player->pause();
    else
        m_player->play();
}

void TrailerSession::release()
{
    if (!m_player)
        return;
    const bool wasPlaying = m_player->playing();
    m_player->disconnect(this);
    m_player->dispose();
    // The video item lets go of the player first (on playerChanged), then it goes.
    std::unique_ptr<PlayerController> gone = std::move(m_player);
    Q_EMIT playerChanged();
    gone.release()->deleteLater();
    setVideoShown(false);
    setFailed(false);
    if (wasPlaying)
        Q_EMIT playingChanged();
}

void TrailerSession::setFailed(bool failed)
{
    if (failed == m_failed)
        return;
    m_failed = failed;
    Q_EMIT failedChanged();
}

void TrailerSession::setVideoShown(bool shown)
{
    if (shown == m_videoShown)
        return;
    m_videoShown = shown;
    Q_EMIT videoShownChanged();
}
