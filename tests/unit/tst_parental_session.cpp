// The parental session: the right code opens the locked categories until the idle
// time passes without a key or pointer event, the account changes or the viewer locks
// it again; the idle time is a setting kept in the preferences.
#include "catalogue_fixture.h"
#include "logic/cubits/parental/parental_session.h"
#include "repository/db/parental_lock.h"
#include "repository/db/shared_prefer_service.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TstParentalSession : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // A key press somewhere in the program, as the application delivers it.
    static void pressKey(QObject *receiver)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &press);
    }

private Q_SLOTS:
    void idleTimeLocksAgain()
    {
        ParentalLock lock;
        lock.setAccountsWithCode({"alpha"});
        SharedPreferService prefs(m_dir.filePath("idle.ini"), SharedPreferService::HashCost::Minimum);
        ParentalSession session(&lock, &prefs);
        QCOMPARE(session.idleMinutes(), SharedPreferService::kDefaultIdleMinutes);
        session.setMinuteMs(40); // a "minute" of 40 ms
        session.setIdleMinutes(5); // 200 ms without input
        QSignalSpy changed(&session, &ParentalSession::changed);

        session.unlockFor("alpha");
        QVERIFY(session.unlocked());
        QVERIFY(!lock.hidesLocked("alpha"));
        QCOMPARE(changed.count(), 1);

        // Keys keep it open well past the idle time.
        QObject somewhere;
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 600) {
            pressKey(&somewhere);
            QTest::qWait(40);
            QVERIFY2(session.unlocked(), "locked while keys were pressed");
        }
        // Then nobody touches anything: it locks after the idle time, not before.
        QElapsedTimer idle;
        idle.start();
        QTRY_VERIFY_WITH_TIMEOUT(!session.unlocked(), 2000);
        QVERIFY(idle.elapsed() >= 190);
        QVERIFY(lock.hidesLocked("alpha"));
        QCOMPARE(changed.count(), 2);

        // "never": no idle time locks it.
        session.setIdleMinutes(0);
        session.unlockFor("alpha");
        QTest::qWait(400);
        QVERIFY(session.unlocked());

        // The setting is kept for the next start.
        ParentalSession next(&lock, &prefs);
        QCOMPARE(next.idleMinutes(), 0);
    }

    void accountChangeAndPadlockLock()
    {
        ParentalLock lock;
        lock.setAccountsWithCode({"alpha", "beta"});
        ParentalSession session(&lock, nullptr);
        session.unlockFor("alpha");
        session.activeAccountChanged("alpha"); // the same account: stays open
        QVERIFY(session.unlocked());
        session.activeAccountChanged("beta");
        QVERIFY(!session.unlocked());
        QVERIFY(lock.hidesLocked("alpha"));
        QVERIFY(lock.hidesLocked("beta"));
        // Back on alpha, its session does not come back open.
        session.activeAccountChanged("alpha");
        QVERIFY(lock.hidesLocked("alpha"));

        session.unlockFor("alpha");
        QSignalSpy changed(&session, &ParentalSession::changed);
        session.lock();
        QVERIFY(!session.unlocked());
        QVERIFY(lock.hidesLocked("alpha"));
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(TstParentalSession)
#include "tst_parental_session.moc"
