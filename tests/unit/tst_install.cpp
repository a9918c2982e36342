// The installed tree: `cmake --install` into a fresh prefix gives the program, a
// launcher entry that desktop-file-validate accepts, an AppStream description that
// appstreamcli accepts, the icon in the hicolor theme at the usual sizes and the
// compiled translations, which the installed program reads. The Debian package
// holds the same files, with its dependencies, and one version throughout.
#include "app/localisation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TstInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefix;

    static constexpr const char *kMetainfo = "share/metainfo/app.tavolin.Tavolin.metainfo.xml";
    static const QStringList &languages()
    {
        static const QStringList codes{QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("tr"),
                                       QStringLiteral("es"), QStringLiteral("ar")};
        return codes;
    }

    static QString run(const QString &program, const QStringList &arguments, int *exitCode,
                       const QString &workingDir = QString())
    {
        QProcess p;
        if (!workingDir.isEmpty())
            p.setWorkingDirectory(workingDir);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        if (!p.waitForFinished(120000)) {
            p.kill();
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
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing (scripts/install-deps.sh installs it)");
        int code = -1;
        const QString out = run(validator, {entry}, &code);
        QVERIFY2(code == 0 && out.trimmed().isEmpty(), qPrintable(out));

        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QHash<QString, QString> keys;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const int equals = line.indexOf('=');
            if (equals > 0)
                keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
        QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("Tavolin"));
        // A file manager hands the program the playlists it opens with (%U: addresses or files).
        QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("tavolin %U"));
        QCOMPARE(keys.value(QStringLiteral("MimeType")),
                 QStringLiteral("audio/x-mpegurl;audio/mpegurl;application/vnd.apple.mpegurl;"));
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
        for (const QString &language : languages()) {
            const QStringList files = folder.entryList({QStringLiteral("*_%1.qm").arg(language)});
            QVERIFY2(files.contains(QStringLiteral("home_%1.qm").arg(language)), qPrintable(language));
            QVERIFY2(files.contains(QStringLiteral("firstrun_%1.qm").arg(language)), qPrintable(language));
        }
    }

    // The installed program reads the installed translations, not its built-in copy.
    void installedProgramReadsInstalledTranslations()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("TAVOLIN_DATA_DIR"));
        env.remove(QStringLiteral("TAVOLIN_CONFIG_FILE"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray log;
        connect(&program, &QProcess::readyRead, this, [&] { log += program.readAll(); });
        program.start(m_prefix.filePath(QStringLiteral("bin/tavolin")),
                      {QStringLiteral("--data-dir"), home.filePath(QStringLiteral("data"))});
        const QByteArray expected
            = QByteArray(Localisation::kFolderLine)
              + QDir(m_prefix.filePath(QStringLiteral("share/tavolin/translations"))).absolutePath().toUtf8();
        QTRY_VERIFY2_WITH_TIMEOUT(log.contains(expected) || program.state() == QProcess::NotRunning, log.constData(),
                                  30000);
        program.terminate();
        if (!program.waitForFinished(10000))
            program.kill();
        QVERIFY2(log.contains(expected), log.constData());
    }

    // What software centres read: valid, naming the launcher, with a screenshot and the release.
    void appStreamDescriptionIsValid()
    {
        const QString metainfo = m_prefix.filePath(QLatin1String(kMetainfo));
        QVERIFY(QFileInfo::exists(metainfo));
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        QVERIFY2(!validator.isEmpty(), "appstreamcli is missing (scripts/install-deps.sh installs appstream)");
        int code = -1;
        const QString out = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo}, &code);
        QVERIFY2(code == 0, qPrintable(out));

        QFile file(metainfo);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString launchable, caption, image, release;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("launchable"))
                launchable = xml.readElementText();
            else if (xml.name() == QLatin1String("caption"))
                caption = xml.readElementText();
            else if (xml.name() == QLatin1String("image"))
                image = xml.readElementText();
            else if (xml.name() == QLatin1String("release"))
                release = xml.attributes().value(QLatin1String("version")).toString();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(launchable, QStringLiteral("tavolin.desktop"));
        QVERIFY(!caption.isEmpty());
        QVERIFY2(image.startsWith(QLatin1String("https://")), qPrintable(image));
        QCOMPARE(release, programVersion());
    }

    // `cpack -G DEB`: the package holds the program and its desktop files and nothing of the
    // tests, depends on the libraries it links and the QML modules it loads, recommends
    // yt-dlp and a CJK font, and carries the program's own version.
    void debianPackage()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        int code = -1;
        QString log = run(QStringLiteral("cpack"),
                          {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out.path(),
                           QStringLiteral("--config"), QStringLiteral(TAVOLIN_BUILD_DIR "/CPackConfig.cmake")},
                          &code, QStringLiteral(TAVOLIN_BUILD_DIR));
        QVERIFY2(code == 0, qPrintable(log));
        const QStringList debs = QDir(out.path()).entryList({QStringLiteral("tavolin_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = QDir(out.path()).filePath(debs.constFirst());

        const QString info = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-I"), deb}, &code);
        QVERIFY2(code == 0, qPrintable(info));
        const auto field = [&](const char *name) {
            const QRegularExpression line(QStringLiteral("^ %1: (.*)$").arg(QLatin1String(name)),
                                          QRegularExpression::MultilineOption);
            return line.match(info).captured(1).trimmed();
        };
        QCOMPARE(field("Package"), QStringLiteral("tavolin"));
        QCOMPARE(field("Version"), programVersion());
        QCOMPARE(field("Architecture"),
                 run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}, &code).trimmed());
        const QStringList depends = field("Depends").split(QStringLiteral(", "));
        const auto dependsOn = [&](const QString &package) {
            return std::any_of(depends.cbegin(), depends.cend(),
                               [&](const QString &d) { return d.section(QLatin1Char(' '), 0, 0) == package; });
        };
        // From the libraries it links (dpkg-shlibdeps) ...
        for (const char *library : {"libmpv2", "libqt6quick6", "libqt6dbus6", "libsqlite3-0", "libsodium23"})
            QVERIFY2(dependsOn(QLatin1String(library)), qPrintable(library + QStringLiteral(" in ") + info));
        // ... and from what it loads at run time.
        for (const char *module : {"qml6-module-qtquick", "qml6-module-qtquick-controls", "qml6-module-qtquick-layouts",
                                   "qml6-module-qtquick-window", "libqt6svg6"})
            QVERIFY2(dependsOn(QLatin1String(module)), qPrintable(module + QStringLiteral(" in ") + info));
        const QString recommends = field("Recommends");
        QVERIFY2(recommends.contains(QLatin1String("yt-dlp")), qPrintable(info));
        QVERIFY2(recommends.contains(QLatin1String("fonts-noto-cjk")), qPrintable(info));

        const QString listing = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb}, &code);
        QVERIFY2(code == 0, qPrintable(listing));
        QStringList files;
        for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            files << line.section(QLatin1Char(' '), -1);
        QStringList expected{QStringLiteral("./usr/bin/tavolin"),
                             QStringLiteral("./usr/share/applications/tavolin.desktop"),
                             QStringLiteral("./usr/") + QLatin1String(kMetainfo)};
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            expected << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/tavolin.png").arg(size);
        for (const QString &language : languages())
            expected << QStringLiteral("./usr/share/tavolin/translations/home_%1.qm").arg(language);
        for (const QString &path : std::as_const(expected))
            QVERIFY2(files.contains(path), qPrintable(path + QStringLiteral(" not in\n") + listing));
        for (const QString &path : std::as_const(files))
            QVERIFY2(!path.contains(QLatin1String("tst_")) && !path.contains(QLatin1String("test-provider")),
                     qPrintable(path));
    }

private:
    // What `tavolin --version` says: "Tavolin 1.0.0".
    QString programVersion()
    {
        int code = -1;
        const QString out = run(m_prefix.filePath(QStringLiteral("bin/tavolin")), {QStringLiteral("--version")}, &code);
        if (code != 0)
            return QStringLiteral("(no version: ") + out + QLatin1Char(')');
        return out.trimmed().section(QLatin1Char(' '), -1);
    }
};

QTEST_GUILESS_MAIN(TstInstall)
#include "tst_install.moc"
