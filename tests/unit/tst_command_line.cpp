// The program's command line, read by the program itself: help and version answer
// without a display, a wrong command line prints the help and fails, and Qt's own
// options still reach Qt.
#include "app/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TstCommandLine : public QObject {
    Q_OBJECT

    struct Run {
        // Stays -1 when the program did not finish in time or crashed, so such a run can match
        // neither the 0 nor the 2 that the rows expect.
        int exitCode = -1;
        QString out;
        QString err;
    };
    // The real program, with no display at all: nothing here may need one.
    static Run runProgram(const QStringList &arguments)
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes as well as the display names: a value such as offscreen, inherited
        // from the shell running the tests, would let a window open without a display and hide
        // that one was tried.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        // TAVOLIN_PROGRAM has to be a string literal defined by the build, since QStringLiteral
        // accepts nothing else. start() only begins the launch; the wait below does the rest.
        program.start(QStringLiteral(TAVOLIN_PROGRAM), arguments);
        Run run;
        // A program that hangs, for example because it went on to open its window, is killed after
        // 30 seconds. The second wait lets the process really end before the QProcess is
        // destroyed, and the caller gets the untouched Run: -1 and two empty texts.
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            return run;
        }
        // exitCode() means something only after a normal exit, so a crash is mapped to -1 instead
        // of passing on a number that could look like success.
        run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(program.readAllStandardError());
        return run;
    }

private Q_SLOTS:
    void programAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stream"); // where the answer goes: "out" or "err"
        QTest::addColumn<QStringList>("mustContain");
        const QStringList help{"Usage: tavolin [options]", "--demo", "--data-dir <folder>",
                               "--interface-size <size>",  "--help", "--version"};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "out" << help;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "out" << help;
        QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << "out" << help;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "out" << QStringList{"Tavolin 1.0.0"};
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "err"
                                        << (QStringList{"Unknown option 'bogus'"} + help);
        QTest::newRow("unknown option after a good one") << QStringList{"--demo", "--frobnicate"} << 2 << "err"
                                                         << QStringList{"Unknown option 'frobnicate'", "--demo"};
        QTest::newRow("size out of the list") << QStringList{"--interface-size", "300"} << 2 << "err"
                                              << QStringList{"Unknown interface size: 300", "--interface-size"};
        QTest::newRow("data folder without a folder")
            << QStringList{"--data-dir"} << 2 << "err" << QStringList{"Missing value after '--data-dir'."};
        QTest::newRow("a playlist that is no file")
            << QStringList{"movies"} << 2 << "err" << QStringList{"Cannot open the playlist movies: no such file"};
        QTest::newRow("a playlist of another protocol")
            << QStringList{"ftp://host/list.m3u"} << 2 << "err"
            << QStringList{"Cannot open the playlist ftp://host/list.m3u: only http and https"};
        QTest::newRow("two playlists") << QStringList{"http://a/1.m3u", "http://a/2.m3u"} << 2 << "err"
                                       << QStringList{"Unexpected argument: http://a/2.m3u"};
    }
    void programAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stream);
        QFETCH(QStringList, mustContain);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, exitCode);
        const QString text = stream == "out" ? run.out : run.err;
        for (const QString &part : mustContain)
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        // The answer is all there is: nothing on the other stream (no window was tried).
        QVERIFY2((stream == "out" ? run.err : run.out).isEmpty(), qPrintable(run.out + run.err));
    }

    // What a start that runs is asked for, and that Qt's own options are not taken as unknown.
    void optionsThatRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QString>("size");
        // The defaults: no demo, and empty texts for a folder and a size that were not given.
        QTest::newRow("nothing") << QStringList{} << false << ""
                                 << "";
        QTest::newRow("demo") << QStringList{"--demo"} << true << ""
                              << "";
        QTest::newRow("data folder") << QStringList{"--data-dir", "/tmp/x"} << false << "/tmp/x"
                                     << "";
        QTest::newRow("data folder with =") << QStringList{"--data-dir=/tmp/y"} << false << "/tmp/y"
                                            << "";
        // The size is stored in one normal form whatever was typed: "150%" loses its sign and
        // becomes "150", and "Auto" in the next row becomes "auto".
        QTest::newRow("size in per cent") << QStringList{"--interface-size", "150%"} << false << ""
                                          << "150";
        QTest::newRow("size auto") << QStringList{"--interface-size=Auto"} << false << ""
                                   << "auto";
        // This option takes the following word as its value. If parse did not know that,
        // "offscreen" would be left over as a stray argument; --demo after it must still be seen.
        QTest::newRow("Qt's platform option") << QStringList{"-platform", "offscreen", "--demo"} << true << ""
                                              << "";
        QTest::newRow("Qt's reverse option") << QStringList{"-reverse"} << false << ""
                                             << "";
    }
    void optionsThatRun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, demo);
        QFETCH(QString, dataFolder);
        QFETCH(QString, size);
        StartOptions options;
        QString output;
        // The program name goes first, as in argv, so the row's arguments begin at the second
        // place.
        QCOMPARE(CommandLine::parse(QStringList{"tavolin"} + arguments, &options, &output), CommandLine::Outcome::Run);
        // A start that goes ahead has nothing to print, so any text here means parse complained
        // while still answering Run.
        QVERIFY2(output.isEmpty(), qPrintable(output));
        QCOMPARE(options.demo, demo);
        QCOMPARE(options.dataFolder, dataFolder);
        QCOMPARE(options.interfaceSize, size);
    }
};

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_command_line.moc"
