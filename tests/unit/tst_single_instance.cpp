// One program per data folder: a second start on the same folder is refused
// and asks the first to show its window.
#include "app/single_instance.h"
#include "repository/db/sql_db.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using Claim = SingleInstance::Claim;
Q_DECLARE_METATYPE(Qt::WindowStates)

class TstSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondStartIsRefusedAndRaisesTheFirst()
    {
        QTemporaryDir dir;
        SingleInstance first(dir.path());
        QCOMPARE(first.claim(), Claim::First);
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        {
            SingleInstance second(dir.path());
            QCOMPARE(second.claim(1000), Claim::Running);
        }
        QTRY_COMPARE(raised.count(), 1);
        // The same folder written another way is the same folder.
        SingleInstance third(dir.path() + "/./");
        QCOMPARE(third.claim(1000), Claim::Running);
        QTRY_COMPARE(raised.count(), 2);

        // Another data folder is another program's.
        QTemporaryDir other;
        SingleInstance elsewhere(other.path());
        QCOMPARE(elsewhere.claim(), Claim::First);
        QVERIFY(elsewhere.serverName() != first.serverName());
        QCOMPARE(raised.count(), 2);
    }

    void folderIsFreeOnceTheFirstHasGone()
    {
        QTemporaryDir dir;
        {
            SingleInstance first(dir.path());
            QCOMPARE(first.claim(), Claim::First);
        }
        SingleInstance next(dir.path());
        QCOMPARE(next.claim(), Claim::First);
        QSignalSpy raised(&next, &SingleInstance::raiseRequested);
        SingleInstance later(dir.path());
        QCOMPARE(later.claim(1000), Claim::Running);
        QTRY_COMPARE(raised.count(), 1); // the new holder answers on the same name
    }

    // A program that crashed leaves its lock and its socket behind: the next start takes both over.
    void crashedHolderIsTakenOver()
    {
        QTemporaryDir dir;
        SingleInstance probe(dir.path());
        // A lock written the way the lock file writes it, for a process that has ended.
        QByteArray lockText;
        {
            QLockFile lock(probe.lockPath());
            QVERIFY(lock.tryLock(0));
            QFile file(probe.lockPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            lockText = file.readAll();
        }
        QProcess gone;
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        const qsizetype firstLineEnd = lockText.indexOf('\n');
        QVERIFY(firstLineEnd > 0);
        lockText.replace(0, firstLineEnd, QByteArray::number(deadPid));
        {
            QFile file(probe.lockPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lockText);
        }
        QCOMPARE(probe.claim(1000), Claim::First);
        QSignalSpy raised(&probe, &SingleInstance::raiseRequested);
        SingleInstance second(dir.path());
        QCOMPARE(second.claim(1000), Claim::Running);
        QTRY_COMPARE(raised.count(), 1);
    }

    // The program itself, started a second time on a held folder: it says so,
    // leaves without touching the database, and the holder is asked for its window.
    void secondProgramLeavesAndRaisesTheFirst()
    {
        QTemporaryDir dir;
        SingleInstance first(dir.path());
        QCOMPARE(first.claim(), Claim::First);
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVOLIN_DATA_DIR"), dir.path());
        env.insert(QStringLiteral("TAVOLIN_CONFIG_FILE"), dir.filePath("prefs.ini"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVOLIN_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 30000);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(program.readAllStandardError().contains(SingleInstance::kRunningLine),
                 "no word of the running program");
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(!QFile::exists(dir.filePath(SqlDb::kFileName)));
        QVERIFY(!QFile::exists(dir.filePath("prefs.ini")));
    }

    void raiseBringsTheWindowBack_data()
    {
        QTest::addColumn<Qt::WindowStates>("before");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<Qt::WindowStates>("after");
        QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << true << Qt::WindowStates();
        QTest::newRow("minimised from full screen") << Qt::WindowStates(Qt::WindowMinimized | Qt::WindowFullScreen)
                                                    << true << Qt::WindowStates(Qt::WindowFullScreen);
        QTest::newRow("full screen stays")
            << Qt::WindowStates(Qt::WindowFullScreen) << true << Qt::WindowStates(Qt::WindowFullScreen);
        QTest::newRow("hidden") << Qt::WindowStates() << false << Qt::WindowStates();
    }
    void raiseBringsTheWindowBack()
    {
        QFETCH(Qt::WindowStates, before);
        QFETCH(bool, shown);
        QFETCH(Qt::WindowStates, after);
        QWindow window;
        window.resize(200, 100);
        if (shown)
            window.setVisible(true);
        window.setWindowStates(before);
        SingleInstance::raise(&window);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowStates(), after);
        SingleInstance::raise(nullptr); // no window yet: nothing to do, nothing breaks
    }
};

QTEST_MAIN(TstSingleInstance)
#include "tst_single_instance.moc"
