// The desktop's media controls on a private session bus (the test runs under
// dbus-run-session): a real player on the test provider's media, asked and
// driven from another bus connection and by dbus-send, as the desktop would.
#include "demo/provider_streams.h"
#include "player/mpris/media_session.h"
#include "player/mpris/media_sessions.h"
#include "player/mpris/mpris_service.h"
#include "player/player_controller.h"
#include "player/stream_addresses.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kWait = 15000;
const QString kService = QString::fromLatin1(MprisService::kServiceName);
const QString kPath = QString::fromLatin1(MprisService::kObjectPath);
const QString kPlayer = QString::fromLatin1(MprisService::kPlayerInterface);
const QString kRoot = QString::fromLatin1(MprisService::kRootInterface);

/// A second connection to the same bus: the desktop's side.
class Desktop : public QObject {
    Q_OBJECT
public:
    Desktop()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop")))
    {
        m_bus.connect(QString(), kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                      QStringLiteral("PropertiesChanged"), this, SLOT(onPropertiesChanged(QDBusMessage)));
    }
    ~Desktop() override { QDBusConnection::disconnectFromBus(QStringLiteral("desktop")); }

    bool connected() const { return m_bus.isConnected(); }
    bool nameOnBus() const { return m_bus.interface()->isServiceRegistered(kService).value(); }

    /// Calls a method and waits for the answer while the event loop runs (the
    /// service answers from this same thread).
    QDBusMessage call(const QString &interface, const QString &method, const QVariantList &args = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
        message.setArguments(args);
        QDBusPendingCall pending = m_bus.asyncCall(message);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, kWait))
            return QDBusMessage::createError(QStringLiteral("test.Timeout"), QStringLiteral("no answer"));
        return pending.reply();
    }
    QVariant get(const QString &interface, const QString &property)
    {
        const QDBusMessage reply
            = call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {interface, property});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return QVariant();
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }
    QVariantMap metadata()
    {
        return qdbus_cast<QVariantMap>(get(kPlayer, QStringLiteral("Metadata")).value<QDBusArgument>());
    }
    QString status() { return get(kPlayer, QStringLiteral("PlaybackStatus")).toString(); }
    qlonglong position() { return get(kPlayer, QStringLiteral("Position")).toLongLong(); }
    bool set(const QString &property, const QVariant &value)
    {
        const QDBusMessage reply = call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                                        {kPlayer, property, QVariant::fromValue(QDBusVariant(value))});
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    /// Every property of the player interface named in a PropertiesChanged signal, with its value.
    QList<QVariantMap> changes;

private Q_SLOTS:
    void onPropertiesChanged(const QDBusMessage &message)
    {
        if (message.arguments().value(0).toString() == kPlayer)
            changes << qdbus_cast<QVariantMap>(message.arguments().value(1).value<QDBusArgument>());
    }

private:
    QDBusConnection m_bus;
};

/// dbus-send, the command-line client: prints the reply, fails on an error.
QString dbusSend(const QStringList &arguments, int *exitCode)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("dbus-send"), QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                                     QStringLiteral("--dest=") + kService, kPath}
                                             + arguments);
    // Asynchronously: the service answers on this thread's event loop.
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, kWait)) {
        p.kill();
        p.waitForFinished();
    }
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}
} // namespace

class TstMpris : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    std::unique_ptr<ProviderStreams> m_streams;
    StreamAccount m_account;

    std::unique_ptr<PlayerController> makePlayer()
    {
        auto c = std::make_unique<PlayerController>();
        c->setNullOutputs(true);
        c->setHardwareDecoding(false);
        return c;
    }
    // A movie playing in a session that says what it is.
    void startMovie(PlayerController &player, MediaSession &session, MediaSessions &sessions)
    {
        session.setPlayer(&player);
        session.setTitle(QStringLiteral("The Long Night"));
        session.setArtUrl(QStringLiteral("http://127.0.0.1/pictures/night.png"));
        session.setOnDemand(true);
        session.setSessions(&sessions);
        QSignalSpy restarted(&player, &PlayerController::playbackRestarted);
        player.openAddress(StreamAddresses::movie(m_account, QStringLiteral("52"), QStringLiteral("mkv")));
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() > 0 && player.duration() > 0, kWait);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run under dbus-run-session");
        QVERIFY(m_provider.start());
        m_streams = std::make_unique<ProviderStreams>(m_provider);
        QString error;
        QVERIFY2(m_streams->prepare(&error), qPrintable(error));
        m_account = m_streams->account();
    }

    // What the desktop reads while a movie plays: the name, both interfaces, status,
    // metadata with its length, a position that moves, and the volume.
    void movieIsShownWhilePlaying()
    {
        Desktop desktop;
        QVERIFY(desktop.connected());
        MediaSessions sessions;
        MprisService service(sessions);
        QVERIFY(!desktop.nameOnBus());

        auto player = makePlayer();
        MediaSession session;
        startMovie(*player, session, sessions);
        QTRY_VERIFY(desktop.nameOnBus());
        QVERIFY(service.isPublished());

        QCOMPARE(desktop.get(kRoot, QStringLiteral("Identity")).toString(), QGuiApplication::applicationDisplayName());
        QCOMPARE(desktop.get(kRoot, QStringLiteral("CanRaise")).toBool(), true);
        QCOMPARE(desktop.get(kRoot, QStringLiteral("CanQuit")).toBool(), false);

        QTRY_COMPARE(desktop.status(), QStringLiteral("Playing"));
        QVariantMap meta = desktop.metadata();
        QCOMPARE(meta.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("The Long Night"));
        QCOMPARE(meta.value(QStringLiteral("mpris:artUrl")).toString(),
                 QStringLiteral("http://127.0.0.1/pictures/night.png"));
        const QString track = meta.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
        QVERIFY2(track.startsWith(QLatin1String(MprisService::kTrackPathBase)), qPrintable(track));
        // The generated movie is a few seconds long: its length in microseconds.
        const qlonglong length = meta.value(QStringLiteral("mpris:length")).toLongLong();
        QVERIFY2(length > (ProviderStreams::kMovieSeconds - 1) * 1000000LL
                     && length < (ProviderStreams::kMovieSeconds + 1) * 1000000LL,
                 qPrintable(QString::number(length)));
        QCOMPARE(desktop.get(kPlayer, QStringLiteral("CanSeek")).toBool(), true);
        QCOMPARE(desktop.get(kPlayer, QStringLiteral("CanGoNext")).toBool(), false);

        player->pause(); // the position is read while still, then while playing
        QTRY_COMPARE(desktop.status(), QStringLiteral("Paused"));
        const qlonglong still = desktop.position();
        QCOMPARE(still, player->position());
        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(desktop.position() > still + 300000, kWait);

        player->setVolume(40);
        QTRY_COMPARE(desktop.get(kPlayer, QStringLiteral("Volume")).toDouble(), 0.4);
        // Each change was told, not only answered when asked.
        const auto told = [&](const QString &property, const QVariant &value) {
            return std::any_of(desktop.changes.cbegin(), desktop.changes.cend(), [&](const QVariantMap &c) {
                return c.contains(property) && c.value(property) == value;
            });
        };
        QTRY_VERIFY(told(QStringLiteral("PlaybackStatus"), QStringLiteral("Paused")));
        QTRY_VERIFY(told(QStringLiteral("PlaybackStatus"), QStringLiteral("Playing")));
        QTRY_VERIFY(told(QStringLiteral("Volume"), 0.4));
    }

    // The desktop's commands reach the player: PlayPause both ways, Seek and SetPosition
    // (a stale track id changes nothing), Volume, and Stop, after which the name goes.
    void commandsDriveThePlayer()
    {
        Desktop desktop;
        MediaSessions sessions;
        MprisService service(sessions);
        auto player = makePlayer();
        MediaSession session;
        startMovie(*player, session, sessions);
        QTRY_VERIFY(desktop.nameOnBus());

        int code = -1;
        QString out = dbusSend({QStringLiteral("org.mpris.MediaPlayer2.Player.PlayPause")}, &code);
        QVERIFY2(code == 0, qPrintable(out));
        QTRY_VERIFY(!player->playing());
        QTRY_COMPARE(desktop.status(), QStringLiteral("Paused"));
        desktop.call(kPlayer, QStringLiteral("PlayPause"));
        QTRY_VERIFY(player->playing());

        // Paused, so the position stays where the seek put it.
        desktop.call(kPlayer, QStringLiteral("Pause"));
        QTRY_VERIFY(!player->playing());
        QSignalSpy restarted(player.get(), &PlayerController::playbackRestarted);
        const qint64 before = player->position();
        desktop.call(kPlayer, QStringLiteral("Seek"), {QVariant::fromValue(qlonglong(2000000))});
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() > 0, kWait);
        QTRY_VERIFY(std::llabs(player->position() - (before + 2000000)) < 300000);

        const QString track = desktop.metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
        desktop.call(kPlayer, QStringLiteral("SetPosition"),
                     {QVariant::fromValue(QDBusObjectPath(track + QStringLiteral("0"))),
                      QVariant::fromValue(qlonglong(500000))});
        QTest::qWait(300);
        QVERIFY(std::llabs(player->position() - (before + 2000000)) < 300000);
        out = dbusSend({QStringLiteral("org.mpris.MediaPlayer2.Player.SetPosition"), QStringLiteral("objpath:") + track,
                        QStringLiteral("int64:500000")},
                       &code);
        QVERIFY2(code == 0, qPrintable(out));
        QTRY_VERIFY_WITH_TIMEOUT(std::llabs(player->position() - 500000) < 300000, kWait);

        QVERIFY(desktop.set(QStringLiteral("Volume"), 0.25));
        QTRY_COMPARE(player->volume(), 25);

        desktop.call(kPlayer, QStringLiteral("Stop"));
        QTRY_VERIFY(!player->hasMedia());
        QTRY_COMPARE(desktop.status(), QStringLiteral("Stopped"));
        QTRY_VERIFY_WITH_TIMEOUT(!desktop.nameOnBus(), MprisService::kWithdrawDelayMs + 5000);
    }

    // Next and Previous go to the page, which zaps its playlist; each channel is a new track.
    // Where the page offers no next, Next changes nothing.
    void nextAndPreviousGoThroughThePage()
    {
        Desktop desktop;
        MediaSessions sessions;
        MprisService service(sessions);
        auto player = makePlayer();
        MediaSession session;
        session.setPlayer(player.get());
        session.setSessions(&sessions);
        const QStringList ids{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        const auto follow = [&] {
            const int index = player->playlistIndex();
            session.setTitle(QStringLiteral("Channel ") + ids.value(index));
            session.setCanGoNext(index + 1 < ids.size());
            session.setCanGoPrevious(index > 0);
        };
        connect(player.get(), &PlayerController::playlistIndexChanged, &session, follow);
        connect(&session, &MediaSession::nextRequested, player.get(), &PlayerController::next);
        connect(&session, &MediaSession::previousRequested, player.get(), &PlayerController::previous);
        player->open(StreamAddresses::livePlaylist(m_account, ids, QString()), 1);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.nameOnBus() && desktop.status() == QStringLiteral("Playing"), kWait);
        QCOMPARE(desktop.metadata().value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Channel 2"));
        // A live channel has neither a length nor a position to seek in.
        QVERIFY(!desktop.metadata().contains(QStringLiteral("mpris:length")));
        QCOMPARE(desktop.get(kPlayer, QStringLiteral("CanSeek")).toBool(), false);
        const QString firstTrack
            = desktop.metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();

        int code = -1;
        const QString out = dbusSend({QStringLiteral("org.mpris.MediaPlayer2.Player.Next")}, &code);
        QVERIFY2(code == 0, qPrintable(out));
        QTRY_COMPARE(player->playlistIndex(), 2);
        QTRY_COMPARE(desktop.metadata().value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Channel 3"));
        QVERIFY(desktop.metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path()
                != firstTrack);
        QCOMPARE(desktop.get(kPlayer, QStringLiteral("CanGoNext")).toBool(), false);
        // The last channel: nothing further.
        desktop.call(kPlayer, QStringLiteral("Next"));
        QTest::qWait(300);
        QCOMPARE(player->playlistIndex(), 2);
        // The switch never took the name off the bus.
        QVERIFY(desktop.nameOnBus());

        desktop.call(kPlayer, QStringLiteral("Previous"));
        QTRY_COMPARE(player->playlistIndex(), 1);
    }

    // The interface is there only while something plays: gone once the page's player
    // closes, and back with the next page that plays. Raise asks for the window.
    void goneAfterThePlayerCloses()
    {
        Desktop desktop;
        MediaSessions sessions;
        MprisService service(sessions);
        QSignalSpy raised(&service, &MprisService::raiseRequested);
        {
            auto player = makePlayer();
            MediaSession session;
            startMovie(*player, session, sessions);
            QTRY_VERIFY(desktop.nameOnBus());
            desktop.call(kRoot, QStringLiteral("Raise"));
            QTRY_COMPARE(raised.count(), 1);
            player->dispose();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!desktop.nameOnBus(), MprisService::kWithdrawDelayMs + 5000);
        QVERIFY(!service.isPublished());
        QCOMPARE(desktop.call(kPlayer, QStringLiteral("PlayPause")).type(), QDBusMessage::ErrorMessage);

        auto player = makePlayer();
        MediaSession session;
        startMovie(*player, session, sessions);
        QTRY_VERIFY(desktop.nameOnBus());
        QTRY_COMPARE(desktop.status(), QStringLiteral("Playing"));
    }

    // Without a session bus nothing is offered, and the player plays as ever.
    void noBusOffersNothing()
    {
        MediaSessions sessions;
        const QDBusConnection none
            = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
        QVERIFY(!none.isConnected());
        MprisService service(sessions, none);
        auto player = makePlayer();
        MediaSession session;
        startMovie(*player, session, sessions);
        QCOMPARE(sessions.current(), &session);
        QVERIFY(!service.isPublished());
        QVERIFY(player->playing());
        QDBusConnection::disconnectFromBus(QStringLiteral("none"));
    }
};

QTEST_MAIN(TstMpris)
#include "tst_mpris.moc"
