// The program ends on a log-out, a shutdown, Ctrl+C or a closed terminal the way it
// ends when its window is closed: the real program, sent SIGTERM while a movie plays
// in its own window, has saved the position, closed the database (no journal left)
// and removed its lock and its socket; SIGINT and SIGHUP end it the same way.
#include "app/shutdown_signals.h"
#include "app/single_instance.h"
#include "demo/provider_streams.h"
#include "repository/db/sql_db.h"
#include "test_helpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {
/// The program on its own home, data folder and runtime folder, its output collected.
class Program {
public:
    Program(const QString &home, const QStringList &arguments)
        : m_home(home)
    {
        QDir(home).mkpath(QStringLiteral("run"));
        QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/share"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.remove(QStringLiteral("TAVOLIN_DATA_DIR"));
        env.remove(QStringLiteral("TAVOLIN_CONFIG_FILE"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyRead, [this] { m_log += m_process.readAll(); });
        m_process.start(QStringLiteral(TAVOLIN_PROGRAM), QStringList{QStringLiteral("--data-dir"), data()} + arguments);
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    QString data() const { return m_home + QStringLiteral("/data"); }
    QString runtime() const { return m_home + QStringLiteral("/run"); }
    QString log() const { return QString::fromUtf8(m_log); }
    int count(const QString &line) const { return int(log().count(line)); }
    QProcess &process() { return m_process; }
    /// The sockets of this program in its runtime folder.
    QStringList sockets() const
    {
        return QDir(runtime()).entryList({QStringLiteral("tavolin-*")}, QDir::System | QDir::Files | QDir::Hidden);
    }
    /// What the data folder holds besides the database and the preferences the test expects.
    QStringList leftovers() const
    {
        QStringList out;
        for (const QString &name : QDir(data()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm"))
                || name.endsWith(QLatin1String("-journal")) || name == QLatin1String(SingleInstance::kLockName))
                out << name;
        }
        return out;
    }
    bool endsWith(int signal)
    {
        ::kill(pid_t(m_process.processId()), signal);
        return m_process.waitForFinished(30000);
    }

private:
    QString m_home;
    QProcess m_process;
    QByteArray m_log;
};

QString xdotool(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
} // namespace

class TstGuiShutdown : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a display: the movie is drawn in a real window");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool to press the remote's keys");
    }

    void sigtermWhileAMoviePlaysSavesItsPosition()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // The demo's media, made here the way the demo makes them on its first start.
        QString error;
        QVERIFY2(
            ProviderStreams::makeMedia(home.filePath(QStringLiteral("cache/Tavolin/Tavolin/demo-media-1")), &error),
            qPrintable(error));
        Program program(home.path(), {QStringLiteral("--demo")});
        QTRY_VERIFY2_WITH_TIMEOUT(program.count(QStringLiteral("Batch save channels movies completed")) > 0,
                                  qPrintable(program.log()), 90000);
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(window = xdotool({"search", "--onlyvisible", "--pid", QString::number(program.process().processId())}))
                 .isEmpty(),
            10000);
        window = window.section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(program.sockets().size(), 1);
        xdotool({"windowfocus", "--sync", window});

        // As a viewer with a remote: Movies, the first movie, Watch.
        const int volumeLines = program.count(QStringLiteral("INITIAL PLAYER VOLUME"));
        xdotool({"key", "--delay", "300", "Right", "Return"});
        QTest::qWait(3000);
        xdotool({"key", "--delay", "300", "Right", "Return"});
        QTest::qWait(3000);
        xdotool({"key", "Return"});
        QTRY_VERIFY2_WITH_TIMEOUT(program.count(QStringLiteral("INITIAL PLAYER VOLUME")) > volumeLines
                                      && program.log().lastIndexOf(QStringLiteral("AUDIOS: 2"))
                                             > program.log().lastIndexOf(QStringLiteral("INITIAL PLAYER VOLUME")),
                                  qPrintable(program.log()), 20000);
        // Two seconds into the six of the demo's movies.
        QTest::qWait(2000);

        QVERIFY(program.endsWith(SIGTERM));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), ShutdownSignals::exitCodeFor(SIGTERM));
        QVERIFY2(program.log().contains(QStringLiteral("Signal 15: closing")), qPrintable(program.log()));
        QVERIFY2(program.log().contains(QStringLiteral("WATCHING CREATED.")), qPrintable(program.log()));
        QCOMPARE(program.leftovers(), QStringList());
        QCOMPARE(program.sockets(), QStringList());

        SqlDb db(program.data());
        const QList<SqlRow> watching = await(db.readDataQuery(QStringLiteral("watching")));
        QCOMPARE(watching.size(), 1);
        const double position = watching.first().value(QStringLiteral("slideValue")).toDouble();
        const double duration = watching.first().value(QStringLiteral("duration")).toDouble();
        QVERIFY2(position >= 1 && position < duration,
                 qPrintable(QStringLiteral("%1 of %2").arg(position).arg(duration)));
    }

    // A crash or a power cut gives the program no chance to save: killed outright while a
    // movie plays, what it saved on its own while playing is there (at most 15 s behind).
    void killedWhileAMoviePlaysKeepsAPlaceSavedWhilePlaying()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QString error;
        QVERIFY2(
            ProviderStreams::makeMedia(home.filePath(QStringLiteral("cache/Tavolin/Tavolin/demo-media-1")), &error),
            qPrintable(error));
        Program program(home.path(), {QStringLiteral("--demo")});
        QTRY_VERIFY2_WITH_TIMEOUT(program.count(QStringLiteral("Batch save channels movies completed")) > 0,
                                  qPrintable(program.log()), 90000);
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(window = xdotool({"search", "--onlyvisible", "--pid", QString::number(program.process().processId())}))
                 .isEmpty(),
            10000);
        window = window.section(QLatin1Char('\n'), 0, 0);
        xdotool({"windowfocus", "--sync", window});

        // Movies, the third movie (the demo's long one), Watch; then hands off the remote.
        const int volumeLines = program.count(QStringLiteral("INITIAL PLAYER VOLUME"));
        xdotool({"key", "--delay", "300", "Right", "Return"});
        QTest::qWait(3000);
        xdotool({"key", "--delay", "300", "Right", "Right", "Right", "Return"});
        QTest::qWait(3000);
        xdotool({"key", "Return"});
        QTRY_VERIFY2_WITH_TIMEOUT(program.count(QStringLiteral("INITIAL PLAYER VOLUME")) > volumeLines
                                      && program.log().lastIndexOf(QStringLiteral("AUDIOS: "))
                                             > program.log().lastIndexOf(QStringLiteral("INITIAL PLAYER VOLUME")),
                                  qPrintable(program.log()), 20000);
        QElapsedTimer playing;
        playing.start();
        // Nothing paused, sought or closed: the first save is the periodic one.
        QTRY_VERIFY2_WITH_TIMEOUT(program.log().contains(QStringLiteral("WATCHING CREATED.")),
                                  qPrintable(program.log()), 17000);
        const qint64 savedAfter = playing.elapsed();
        QVERIFY2(savedAfter > 10000, qPrintable(QString::number(savedAfter)));
        QTest::qWait(1000);

        QVERIFY(program.endsWith(SIGKILL));
        QCOMPARE(program.process().exitStatus(), QProcess::CrashExit);
        QVERIFY(!program.log().contains(QStringLiteral("closing")));

        SqlDb db(program.data());
        const QList<SqlRow> watching = await(db.readDataQuery(QStringLiteral("watching")));
        QCOMPARE(watching.size(), 1);
        QCOMPARE(watching.first().value(QStringLiteral("id")).toString(), QStringLiteral("500002"));
        const double position = watching.first().value(QStringLiteral("slideValue")).toDouble();
        const double duration = watching.first().value(QStringLiteral("duration")).toDouble();
        const double reached = double(playing.elapsed()) / 1000;
        QVERIFY2(position >= 10 && position >= reached - 16 && position < duration,
                 qPrintable(QStringLiteral("%1 of %2 after %3 s").arg(position).arg(duration).arg(reached)));
    }

    void otherSignalsEndItTheSameWay_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void otherSignalsEndItTheSameWay()
    {
        QFETCH(int, signal);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // No account: the sign-in screen, the database open.
        Program program(home.path(), {});
        QTRY_VERIFY_WITH_TIMEOUT(program.sockets().size() == 1 && QFile::exists(program.data() + "/kovel_db.db"),
                                 20000);
        QTest::qWait(500);
        QVERIFY(program.endsWith(signal));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), ShutdownSignals::exitCodeFor(signal));
        QCOMPARE(program.leftovers(), QStringList());
        QCOMPARE(program.sockets(), QStringList());
    }
};

QTEST_MAIN(TstGuiShutdown)
#include "tst_gui_shutdown.moc"
