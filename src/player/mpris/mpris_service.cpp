#include "player/mpris/mpris_service.h"

#include "helpers/logging.h"
#include "player/mpris/media_session.h"
#include "player/mpris/media_sessions.h"
#include "player/mpris/mpris_adaptors.h"
#include "player/player_controller.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <algorithm>
#include <cmath>

namespace {
const QString kPlaying = QStringLiteral("Playing");
const QString kPaused = QStringLiteral("Paused");
const QString kStopped = QStringLiteral("Stopped");
} // namespace

MprisService::MprisService(MediaSessions &sessions, const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_sessions(sessions)
    , m_bus(bus)
{
    m_withdrawTimer.setSingleShot(true);
    m_withdrawTimer.setInterval(kWithdrawDelayMs);
    connect(&m_withdrawTimer, &QTimer::timeout, this, &MprisService::withdraw);
    // Without a session bus there is no one to tell: the program plays as it always did.
    if (!m_bus.isConnected())
        return;
    connect(&m_sessions, &MediaSessions::currentChanged, this, &MprisService::onCurrentChanged);
    onCurrentChanged();
}

MprisService::~MprisService() { withdraw(); }

void MprisService::onCurrentChanged()
{
    MediaSession *session = m_sessions.current();
    if (!session) {
        // The last session stays followed until the interface goes: a player between two
        // items comes back as the same session, and the desktop sees one track follow another.
        if (m_published)
            m_withdrawTimer.start();
        return;
    }
    m_withdrawTimer.stop();
    if (session == m_session && m_published)
        return;
    follow(session);
    ++m_track;
    publish();
    for (const char *p :
         {"PlaybackStatus", "Metadata", "Volume", "CanGoNext", "CanGoPrevious", "CanPlay", "CanPause", "CanSeek"})
        changed(QLatin1String(p));
}

void MprisService::follow(MediaSession *session)
{
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_session = session;
    if (!session)
        return;
    const auto notify = [this](std::initializer_list<const char *> properties) {
        return [this, names = QStringList(properties.begin(), properties.end())] {
            for (const QString &name : names)
                changed(name);
        };
    };
    m_connections << connect(session, &MediaSession::metadataChanged, this, notify({"Metadata"}));
    m_connections << connect(session, &MediaSession::capabilitiesChanged, this,
                             notify({"CanGoNext", "CanGoPrevious", "CanSeek", "Metadata"}));
    // Another player for the same page: follow that one instead.
    m_connections << connect(session, &MediaSession::playerChanged, this, [this] {
        follow(m_session);
        for (const char *p : {"PlaybackStatus", "Metadata", "Volume", "CanPlay", "CanPause", "CanSeek"})
            changed(QLatin1String(p));
    });
    PlayerController *player = session->player();
    if (!player)
        return;
    m_connections << connect(player, &PlayerController::playingChanged, this, notify({"PlaybackStatus"}));
    m_connections << connect(player, &PlayerController::volumeChanged, this, notify({"Volume"}));
    m_connections << connect(player, &PlayerController::durationChanged, this, notify({"Metadata"}));
    // Each item the player opens is a track of its own for the desktop.
    m_connections << connect(player, &PlayerController::fileStarted, this, [this] {
        ++m_track;
        changed(QStringLiteral("Metadata"));
    });
    // After every jump of the position (a seek here or from the window's own controls).
    m_connections << connect(player, &PlayerController::playbackRestarted, this, [this] {
        if (m_published && m_playerAdaptor && canSeek())
            Q_EMIT m_playerAdaptor->Seeked(position());
    });
}

void MprisService::publish()
{
    if (m_published)
        return;
    m_busObject = std::make_unique<QObject>();
    new MprisRootAdaptor(*this, m_busObject.get());
    m_playerAdaptor = new MprisPlayerAdaptor(*this, m_busObject.get());
    if (!m_bus.registerObject(QLatin1String(kObjectPath), m_busObject.get())) {
        qCWarning(lcPlayer).noquote() << "media controls: cannot register" << kObjectPath
                                      << m_bus.lastError().message();
        m_playerAdaptor = nullptr;
        m_busObject.reset();
        return;
    }
    // Another run of the program (on other data) may hold the plain name.
    const QString plain = QLatin1String(kServiceName);
    const QString instance = plain + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid());
    for (const QString &name : {plain, instance}) {
        const auto reply = m_bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                              QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_serviceName = name;
            break;
        }
    }
    if (m_serviceName.isEmpty()) {
        qCWarning(lcPlayer).noquote() << "media controls: cannot take the name" << plain;
        m_bus.unregisterObject(QLatin1String(kObjectPath));
        m_playerAdaptor = nullptr;
        m_busObject.reset();
        return;
    }
    m_published = true;
    m_changed.clear();
    Q_EMIT publishedChanged(true);
}

void MprisService::withdraw()
{
    m_withdrawTimer.stop();
    follow(nullptr);
    if (!m_published)
        return;
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(QLatin1String(kObjectPath));
    m_playerAdaptor = nullptr;
    m_busObject.reset();
    m_serviceName.clear();
    m_changed.clear();
    m_published = false;
    Q_EMIT publishedChanged(false);
}

void MprisService::changed(const QString &property)
{
    if (!m_published)
        return;
    // A burst of changes (a new item brings status, length and title together) goes out as one signal.
    if (m_changed.isEmpty())
        QMetaObject::invokeMethod(this, &MprisService::sendChanges, Qt::QueuedConnection);
    m_changed.insert(property);
}

void MprisService::sendChanges()
{
    if (!m_published || m_changed.isEmpty() || !m_playerAdaptor)
        return;
    QVariantMap values;
    for (const QString &name : std::as_const(m_changed))
        values.insert(name, m_playerAdaptor->property(name.toLatin1().constData()));
    m_changed.clear();
    QDBusMessage signal
        = QDBusMessage::createSignal(QLatin1String(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                     QStringLiteral("PropertiesChanged"));
    signal << QLatin1String(kPlayerInterface) << values << QStringList();
    m_bus.send(signal);
}

QString MprisService::trackPath() const { return QLatin1String(kTrackPathBase) + QString::number(m_track); }

QString MprisService::playbackStatus() const
{
    const PlayerController *player = m_session ? m_session->player() : nullptr;
    if (!player || !player->hasMedia())
        return kStopped;
    return player->playing() ? kPlaying : kPaused;
}

QVariantMap MprisService::metadata() const
{
    QVariantMap map;
    if (!m_session)
        return map;
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(trackPath())));
    if (!m_session->title().isEmpty())
        map.insert(QStringLiteral("xesam:title"), m_session->title());
    if (!m_session->subtitle().isEmpty()) {
        // Desktops show the artist line under the title: the programme, or the series.
        map.insert(QStringLiteral("xesam:artist"), QStringList{m_session->subtitle()});
        map.insert(QStringLiteral("xesam:album"), m_session->subtitle());
    }
    if (!m_session->artUrl().isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), m_session->artUrl());
    const PlayerController *player = m_session->player();
    if (m_session->onDemand() && player && player->duration() > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(player->duration()));
    return map;
}

double MprisService::volume() const
{
    const PlayerController *player = m_session ? m_session->player() : nullptr;
    return player ? player->volume() / 100.0 : 1.0;
}

qint64 MprisService::position() const
{
    const PlayerController *player = m_session ? m_session->player() : nullptr;
    // A live channel has no position the viewer could go back to.
    return player && m_session->onDemand() ? player->position() : 0;
}

bool MprisService::canGoNext() const { return m_session && m_session->canGoNext(); }

bool MprisService::canGoPrevious() const { return m_session && m_session->canGoPrevious(); }

bool MprisService::canPlay() const { return m_session && m_session->player(); }

bool MprisService::canSeek() const { return canPlay() && m_session->onDemand(); }

void MprisService::playPause()
{
    if (canPlay())
        m_session->player()->playOrPause();
}

void MprisService::play()
{
    if (canPlay())
        m_session->player()->play();
}

void MprisService::pause()
{
    if (canPlay())
        m_session->player()->pause();
}

void MprisService::stop()
{
    if (canPlay())
        m_session->player()->stop();
}

void MprisService::next()
{
    if (m_session)
        m_session->requestNext();
}

void MprisService::previous()
{
    if (m_session)
        m_session->requestPrevious();
}

void MprisService::seekBy(qint64 offsetUs)
{
    if (!canSeek())
        return;
    PlayerController *player = m_session->player();
    const qint64 target = std::max<qint64>(0, player->position() + offsetUs);
    // Past the end is the next episode where there is one; a movie stays where it is.
    if (player->duration() > 0 && target >= player->duration()) {
        next();
        return;
    }
    player->seek(target);
}

void MprisService::setPosition(const QDBusObjectPath &track, qint64 positionUs)
{
    if (!canSeek() || track.path() != trackPath())
        return; // a stale request, for an item no longer playing
    PlayerController *player = m_session->player();
    if (positionUs < 0 || (player->duration() > 0 && positionUs > player->duration()))
        return;
    player->seek(positionUs);
}

void MprisService::setVolume(double volume)
{
    if (!canPlay() || !std::isfinite(volume))
        return;
    m_session->player()->setVolume(int(std::lround(std::clamp(volume, 0.0, 1.0) * 100)));
}

void MprisService::raise() { Q_EMIT raiseRequested(); }
