/*
 * Checks that many claims on the shared ScreenWakeLock become one Inhibit call on D-Bus, and that
 * the last release gives the cookie back. A fake service in the same process records the calls it
 * receives. The lock is a single instance shared by the tests, so a test must leave it with no
 * claims for the next one.
 */
#include "player/screen_wake_lock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

/// The desktop's screen-saver service, as far as the program uses it.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;
    // Raised before it is returned, so the first cookie is 42, the number the first test expects
    // back in UnInhibit.
    uint next = 41;

public Q_SLOTS:
    // The slot names are the method names seen on the bus, so renaming one would break the call.
    uint Inhibit(const QString &application, const QString &reason)
    {
        calls << QStringLiteral("Inhibit %1: %2").arg(application, reason);
        return ++next;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

// Runs against a private session bus of its own, so it needs no desktop.
class TstScreenWakeLock : public QObject {
    Q_OBJECT
    QProcess m_bus;
    FakeScreenSaver m_saver;

private Q_SLOTS:
    void initTestCase()
    {
        // The address is printed on standard output, where readLine() picks it up. Without
        // forking, the daemon stays our child and kill() can end it.
        m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY(m_bus.waitForStarted());
        QVERIFY(m_bus.waitForReadyRead(5000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Must come before the first use of sessionBus(), which connects once and keeps that
        // connection.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &m_saver,
                                   QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase()
    {
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void firstClaimInhibitsLastReleases()
    {
        ScreenWakeLock &lock = ScreenWakeLock::instance();
        QSignalSpy changed(&lock, &ScreenWakeLock::inhibitedChanged);
        lock.acquire();
        lock.acquire();
        QTRY_VERIFY(lock.inhibited());
        QCOMPARE(lock.claims(), 2);
        QCOMPARE(m_saver.calls.size(), 1);
        QVERIFY(m_saver.calls.first().startsWith("Inhibit "));
        lock.release();
        // Gives a wrongly sent UnInhibit time to arrive; the later count of two calls would then
        // fail.
        QTest::qWait(100);
        QVERIFY(lock.inhibited()); // one view still plays
        lock.release();
        QVERIFY(!lock.inhibited());
        QTRY_COMPARE(m_saver.calls.size(), 2);
        QCOMPARE(m_saver.calls.at(1), QStringLiteral("UnInhibit 42"));
        // One change when the lock took hold and one at the last release; the second claim and the
        // first release were silent.
        QCOMPARE(changed.count(), 2);
        // More releases than claims change nothing.
        lock.release();
        QCOMPARE(lock.claims(), 0);
    }

    void releasedBeforeTheDesktopAnswered()
    {
        ScreenWakeLock &lock = ScreenWakeLock::instance();
        m_saver.calls.clear();
        lock.acquire();
        lock.release(); // the Inhibit call is still on its way
        // No cookie is known at the release, so UnInhibit can follow only after the answer. Both
        // calls must still arrive, in that order.
        QTRY_COMPARE(m_saver.calls.size(), 2);
        QVERIFY(m_saver.calls.at(0).startsWith("Inhibit "));
        QVERIFY(m_saver.calls.at(1).startsWith("UnInhibit "));
        QVERIFY(!lock.inhibited());
    }
};

QTEST_GUILESS_MAIN(TstScreenWakeLock)
#include "tst_screen_wake_lock.moc"
