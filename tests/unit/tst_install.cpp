// The installed tree: `cmake --install` into a fresh prefix gives the program, a
// launcher entry that desktop-file-validate accepts, the icon in the hicolor
// theme at the usual sizes and the compiled translations.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The install runs once, in initTestCase, and the other slots just read the tree below m_prefix.
// When initTestCase fails, QtTest runs none of them. The temporary folder goes away with the test
// object.
class TstInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefix;

    // Returns standard output and error as one text and stores the exit code. A process that
    // crashed or had to be killed gives -1, and Qt's own error text is appended when one was
    // recorded, so a failed check can print the cause.
    static QString run(const QString &program, const QStringList &arguments, int *exitCode)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        // Two minutes at most, then the process is killed.
        if (!p.waitForFinished(120000)) {
            p.kill();
            // Waits for the kill to take effect, so that the exit status read below is that of the
            // ended process.
            p.waitForFinished();
        }
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        const QString out = QString::fromLocal8Bit(p.readAll());
        return p.error() == QProcess::UnknownError ? out : out + p.errorString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        int code = -1;
        const QString out = run(QStringLiteral("cmake"),
                                {QStringLiteral("--install"), QStringLiteral(TAVOLIN_BUILD_DIR),
                                 QStringLiteral("--prefix"), m_prefix.path()},
                                &code);
        QVERIFY2(code == 0, qPrintable(out));
    }

    void programIsInstalled()
    {
        const QFileInfo program(m_prefix.filePath(QStringLiteral("bin/tavolin")));
        QVERIFY(program.isFile());
        QVERIFY(program.isExecutable());
    }

    void desktopEntryIsValid()
    {
        const QString entry = m_prefix.filePath(QStringLiteral("share/applications/tavolin.desktop"));
        QVERIFY(QFileInfo::exists(entry));
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // A missing validator fails the test instead of skipping it.
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing (scripts/install-deps.sh installs it)");
        int code = -1;
        const QString out = run(validator, {entry}, &code);
        // The validator can print warnings and still exit with 0, so its output has to be empty
        // too.
        QVERIFY2(code == 0 && out.trimmed().isEmpty(), qPrintable(out));

        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QHash<QString, QString> keys;
        // A flat reading that ignores groups: lines without a key before "=" are dropped, a
        // repeated key keeps its last value, and only the first "=" splits, so values may contain
        // more of them.
        for (const QByteArray &line : file.readAll().split('\n')) {
            const int equals = line.indexOf('=');
            if (equals > 0)
                keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
        QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("Tavolin"));
        QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("tavolin"));
        QCOMPARE(keys.value(QStringLiteral("Icon")), QStringLiteral("tavolin"));
        QCOMPARE(keys.value(QStringLiteral("Categories")), QStringLiteral("AudioVideo;Video;TV;Player;"));
    }

    void iconAtTheUsualSizes_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%dx%d", size, size) << size;
    }
    void iconAtTheUsualSizes()
    {
        QFETCH(int, size);
        // Both %1 are replaced by the single arg call: 16 gives "16x16".
        const QString path = m_prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/tavolin.png").arg(size));
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        // The folder name proves nothing about the picture, so its real pixel size is compared.
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
    }

    void translationsAreInstalled()
    {
        const QDir folder(m_prefix.filePath(QStringLiteral("share/tavolin/translations")));
        for (const char *language : {"en", "fr", "tr", "es", "ar"}) {
            // The pattern gathers all catalogues of one language; home and firstrun are then
            // looked up by name, and a failure prints the language code.
            const QStringList files = folder.entryList({QStringLiteral("*_%1.qm").arg(QLatin1String(language))});
            QVERIFY2(files.contains(QStringLiteral("home_%1.qm").arg(QLatin1String(language))), language);
            QVERIFY2(files.contains(QStringLiteral("firstrun_%1.qm").arg(QLatin1String(language))), language);
        }
    }
};

QTEST_GUILESS_MAIN(TstInstall)
#include "tst_install.moc"
