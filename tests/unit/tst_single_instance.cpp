// One program per data folder: a second start on the same folder is refused
// and asks the first to show its window.
#include "app/single_instance.h"
#include "catalogue_fixture.h"
#include "repository/db/sql_db.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

    // A crash left a lock whose process number now belongs to another live instance, one
    // holding another data folder: that instance does not answer for this folder, so the
    // lock does not block the start.
    void lockNamingAnotherLiveInstanceIsTakenOver()
    {
        QTemporaryDir mine, theirs;
        SingleInstance other(theirs.path());
        QCOMPARE(other.claim(), Claim::First);
        // Its lock, as the lock file wrote it (a live process, its own program name), left in mine.
        QVERIFY(QFile::copy(other.lockPath(), QDir(mine.path()).filePath(SingleInstance::kLockName)));
        QSignalSpy otherRaised(&other, &SingleInstance::raiseRequested);

        SingleInstance next(mine.path());
        QCOMPARE(next.claim(1000), Claim::First);
        QCOMPARE(otherRaised.count(), 0);
        // It holds mine now: a later start on it is refused and raises it.
        QSignalSpy raised(&next, &SingleInstance::raiseRequested);
        SingleInstance later(mine.path());
        QCOMPARE(later.claim(1000), Claim::Running);
        QTRY_COMPARE(raised.count(), 1);
        QCOMPARE(otherRaised.count(), 0);
    }

    // The socket is in the user's runtime folder while the folder is held, the lock is the
    // owner's only, and both are gone once the holder is.
    void socketLivesInTheRuntimeFolderAndGoesAtExit()
    {
        const UsualMask mask;
        QTemporaryDir dir;
        QString socket;
        {
            SingleInstance holder(dir.path());
            QCOMPARE(holder.claim(), Claim::First);
            socket = holder.serverName();
            QCOMPARE(QFileInfo(socket).absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());
            QVERIFY(QFileInfo::exists(socket));
            QCOMPARE(modeOf(holder.lockPath()), 0600);
        }
        QVERIFY(!QFileInfo::exists(socket));
        QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath(SingleInstance::kLockName)));
    }

    // Sockets that crashed runs left (in the runtime folder, and in the temporary folder
    // where earlier versions made them) are removed at start; a live one, and files of
    // other names, are not.
    void staleSocketsAreRemovedAtStart()
    {
        const auto deadSocket = [](const QString &path) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray native = QFile::encodeName(path);
            std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
            const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
            ::close(fd); // the file stays: nobody listens on it
            return bound;
        };
        const QString runtime = SingleInstance::runtimeFolder();
        const QString crashed = runtime + QStringLiteral("/tavolin-00000000000000000001");
        const QString older = QDir::tempPath() + QStringLiteral("/tavolin-00000000000000000002");
        const QString foreign = runtime + QStringLiteral("/tavolin-other");
        QVERIFY(deadSocket(crashed));
        QVERIFY(deadSocket(older));
        QVERIFY(deadSocket(foreign));
        QLocalServer live;
        QVERIFY(live.listen(runtime + QStringLiteral("/tavolin-00000000000000000003")));

        QTemporaryDir dir;
        SingleInstance holder(dir.path());
        QCOMPARE(holder.claim(), Claim::First);
        QVERIFY(!QFileInfo::exists(crashed));
        QVERIFY(!QFileInfo::exists(older));
        QVERIFY(QFileInfo::exists(foreign));
        QVERIFY(QFileInfo::exists(live.fullServerName()));
        QVERIFY(QFileInfo::exists(holder.serverName()));
        QFile::remove(foreign);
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

    // A start with a playlist hands it to the program that holds the folder, which opens
    // it; the address arrives whole, whatever characters it holds.
    void aPlaylistIsHandedToTheFirst()
    {
        QTemporaryDir dir;
        SingleInstance first(dir.path());
        QCOMPARE(first.claim(), Claim::First);
        QSignalSpy handed(&first, &SingleInstance::playlistHanded);
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        const QString odd
            = QStringLiteral("http://lists.example/a b/\u00e9t\u00e9.m3u?token=x%41&y=1\nraise\nplaylist /etc");
        {
            SingleInstance second(dir.path());
            second.setHandOver(odd + QString(3000, QLatin1Char('q')));
            QCOMPARE(second.claim(1000), Claim::Running);
        }
        QTRY_COMPARE(raised.count(), 1);
        QCOMPARE(handed.count(), 1);
        QCOMPARE(handed.at(0).at(0).toString(), odd + QString(3000, QLatin1Char('q')));
        // A plain raise hands nothing over.
        {
            SingleInstance third(dir.path());
            QCOMPARE(third.claim(1000), Claim::Running);
        }
        QTRY_COMPARE(raised.count(), 2);
        QCOMPARE(handed.count(), 1);

        // The program itself, started on a file named relative to its own folder: the
        // holder is handed its absolute path.
        QTemporaryDir lists;
        QFile file(lists.filePath("news.m3u"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#EXTM3U\n#EXTINF:-1,News\nhttp://127.0.0.1:1/news.ts\n");
        file.close();
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVOLIN_DATA_DIR"), dir.path());
        env.insert(QStringLiteral("TAVOLIN_CONFIG_FILE"), dir.filePath("prefs.ini"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(lists.path());
        program.start(QStringLiteral(TAVOLIN_PROGRAM), {QStringLiteral("news.m3u")});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 30000);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardError().contains("The playlist was handed to it."));
        QTRY_COMPARE(handed.count(), 2);
        QCOMPARE(handed.at(1).at(0).toString(), QFileInfo(file).absoluteFilePath());
        QVERIFY(!QFile::exists(dir.filePath(SqlDb::kFileName)));
    }

    // Both programs for real: the one already running opens the playlist handed to it as
    // the active account, as a start with it would have.
    void theRunningProgramOpensAPlaylistHandedToIt()
    {
        QTemporaryDir dir;
        QTemporaryDir lists;
        QFile file(lists.filePath("evening news.m3u"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#EXTM3U\n#EXTINF:-1,News\nhttp://127.0.0.1:1/news.ts\n");
        file.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVOLIN_DATA_DIR"), dir.path());
        env.insert(QStringLiteral("TAVOLIN_CONFIG_FILE"), dir.filePath("prefs.ini"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(TAVOLIN_PROGRAM), {});
        QVERIFY(first.waitForStarted());
        const QString socket = SingleInstance::serverNameFor(dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 30000);

        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(lists.path());
        second.start(QStringLiteral(TAVOLIN_PROGRAM), {QStringLiteral("evening news.m3u")});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("The playlist was handed to it."));

        // The first saved it as its active account, named after the file.
        const auto active = [&dir] {
            SqlDb db(dir.path());
            const auto rows = awaitFuture(db.run(
                [](SqlConnection &c) { return c.query("SELECT account_name FROM users WHERE active = 1", {}); }));
            return rows.isEmpty() ? QString() : rows.first().value("account_name").toString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(active(), QStringLiteral("evening news"), 20000);
        QVERIFY(first.state() == QProcess::Running);
        first.terminate();
        QVERIFY(first.waitForFinished(20000));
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
