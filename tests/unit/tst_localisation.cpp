#include "app/localisation.h"
#include "helpers/query_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Choosing, saving and switching the interface language, and the screen queries.
class TstLocalisation : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;
    // Empty until initTestCase has run, which Qt Test does once, before the first init.
    QString m_file;

    // Opens the file anew on each call, to look at what was stored without going through
    // Localisation. QSettings cannot be copied, so the return has to stay a single constructor
    // expression, which builds the object directly in the caller.
    QSettings prefs() const { return QSettings(m_file, QSettings::IniFormat); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // The same kind of file the preferences store keeps.
        m_file = m_config.filePath(QStringLiteral("preferences.ini"));
    }
    // Runs before each data row as well as each plain test. A file that is not there makes remove
    // return false, which is fine here.
    void init() { QFile::remove(m_file); }

    void choose_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing saved, unsupported system") << "" << QLocale(QLocale::German, QLocale::Germany) << "en";
        QTest::newRow("nothing saved, C locale") << "" << QLocale::c() << "en";
        QTest::newRow("nothing saved, French system") << "" << QLocale(QLocale::French, QLocale::Canada) << "fr";
        QTest::newRow("nothing saved, Arabic system") << "" << QLocale(QLocale::Arabic, QLocale::Egypt) << "ar";
        QTest::newRow("saved wins over system") << "ar" << QLocale(QLocale::French, QLocale::France) << "ar";
        QTest::newRow("saved Turkish") << "tr" << QLocale(QLocale::German) << "tr";
        // A saved value outside the supported languages counts as none, so the system's language
        // decides: "de" is passed over and a Mexican Spanish system gives "es".
        QTest::newRow("unsupported saved value") << "de" << QLocale(QLocale::Spanish, QLocale::Mexico) << "es";
        // Saved values must match a language code exactly. "ar_AE" is not cut down to "ar",
        // although a system locale such as fr_CA does give "fr"; German is then unsupported too,
        // which leaves English.
        QTest::newRow("saved with a country part") << "ar_AE" << QLocale(QLocale::German) << "en";
    }
    void choose()
    {
        QFETCH(QString, saved);
        QFETCH(QLocale, system);
        QFETCH(QString, expected);
        QCOMPARE(Localisation::chooseLanguage(saved, system), expected);
    }

    // An installed program reads the translations installed beside it, language by
    // language; a language they lack comes from the built-in copy.
    void installedTranslationsComeFirst()
    {
        QTemporaryDir installed;
        QVERIFY(installed.isValid());
        const QString ts = installed.filePath(QStringLiteral("core_fr.ts"));
        {
            QFile file(ts);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                       "<TS version=\"2.1\" language=\"fr\"><context><name></name><message id=\"core_go_home\">"
                       "<source>Go home</source><translation>Accueil (installé)</translation></message>"
                       "</context></TS>\n");
        }
        QProcess lrelease;
        lrelease.setProcessChannelMode(QProcess::MergedChannels);
        lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                       {QStringLiteral("-idbased"), ts});
        QVERIFY(lrelease.waitForFinished(30000));
        QVERIFY2(lrelease.exitCode() == 0 && QFile::exists(installed.filePath(QStringLiteral("core_fr.qm"))),
                 lrelease.readAll().constData());

        Localisation localisation(m_file);
        QCOMPARE(localisation.folders().constLast(), QString::fromLatin1(Localisation::kTranslationFolder));
        localisation.setFolders({installed.path(), QString::fromLatin1(Localisation::kTranslationFolder)});
        localisation.initialise(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(localisation.loadedFolder(), QDir(installed.path()).absolutePath());
        QCOMPARE(localisation.loadedFiles(), QStringList{QStringLiteral("core_fr.qm")});
        QCOMPARE(qtTrId("core_go_home"), QStringLiteral("Accueil (installé)"));
        localisation.setLanguage(QStringLiteral("es"));
        QCOMPARE(localisation.loadedFolder(), QString::fromLatin1(Localisation::kTranslationFolder));
        QVERIFY(localisation.loadedFiles().contains(QStringLiteral("core_es.qm")));
        QVERIFY(qtTrId("core_go_home") != QStringLiteral("Accueil (installé)"));
    }

    void firstStartFallsBackToEnglish()
    {
        Localisation localisation(m_file);
        localisation.initialise(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(localisation.language(), QStringLiteral("en"));
        QVERIFY(!localisation.isArabic());
        QVERIFY(localisation.loadedFiles().contains(QStringLiteral("core_en.qm")));
        QCOMPARE(qtTrId("core_go_home"), QStringLiteral("Go home"));
        // Nothing is saved until the viewer chooses.
        QVERIFY(!prefs().contains(QStringLiteral("locale")));
    }

    void choiceIsSavedAndRestored()
    {
        {
            // The inner scope ends this object's life before the next one starts, so the second
            // can only learn of the choice from the file.
            Localisation localisation(m_file);
            localisation.initialise(QLocale(QLocale::German));
            QSignalSpy changed(&localisation, &Localisation::languageChanged);
            localisation.setLanguage(QStringLiteral("fr"));
            QCOMPARE(changed.size(), 1);
            QCOMPARE(localisation.language(), QStringLiteral("fr"));
            QCOMPARE(prefs().value(QStringLiteral("locale")).toString(), QStringLiteral("fr"));
            QCOMPARE(qtTrId("core_go_home"), QStringLiteral("Retour à l'accueil"));
            // The previous language's files are gone, not stacked under the new ones.
            const QStringList loaded = localisation.loadedFiles();
            QVERIFY(loaded.contains(QStringLiteral("core_fr.qm")));
            for (const QString &file : loaded)
                QVERIFY2(file.endsWith(QLatin1String("_fr.qm")), qPrintable(file));
        }
        // Translators leave with their owner.
        QCOMPARE(qtTrId("core_go_home"), QStringLiteral("core_go_home"));

        Localisation next(m_file);
        // A German system alone would give English, as in the first-start test, so "fr" here
        // proves that the saved value was read.
        next.initialise(QLocale(QLocale::German));
        QCOMPARE(next.language(), QStringLiteral("fr"));
        QCOMPARE(qtTrId("core_go_home"), QStringLiteral("Retour à l'accueil"));
    }

    void unsupportedChoiceIsIgnored()
    {
        Localisation localisation(m_file);
        localisation.initialise(QLocale(QLocale::English));
        QSignalSpy changed(&localisation, &Localisation::languageChanged);
        // Must be set up before the call. It also makes the message a requirement: the test fails
        // if exactly this text is never logged.
        QTest::ignoreMessage(QtDebugMsg, "Error: unsupported language de");
        localisation.setLanguage(QStringLiteral("de"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(localisation.language(), QStringLiteral("en"));
        QVERIFY(!prefs().contains(QStringLiteral("locale")));
    }

    void everyLanguageHasItsFile()
    {
        Localisation localisation(m_file);
        localisation.initialise(QLocale(QLocale::English));
        for (const QString &code : localisation.languages()) {
            localisation.setLanguage(code);
            QVERIFY2(localisation.loadedFiles().contains(QStringLiteral("core_%1.qm").arg(code)), qPrintable(code));
            // qtTrId returns the id itself when no translation is found, so getting the id back
            // means the file lacks this text.
            QVERIFY2(qtTrId("core_go_home") != QLatin1String("core_go_home"), qPrintable(code));
        }
        QCOMPARE(localisation.labels().size(), localisation.languages().size());
    }

    void queries_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("isArabic");
        QTest::addColumn<bool>("isWebMobile");
        QTest::addColumn<QSize>("layout"); // the window 1000 wide, in layout units (automatic interface size)
        QTest::newRow("arabic, tall") << "ar" << 600 << true << false << QSize(1000, 600);
        // The automatic scale is 800 / 600 = 1.333, so 1000 by 800 pixels become 750 by 600 units.
        // Only the bare code "ar" counts as Arabic; a country part after an underscore or a hyphen
        // makes it false.
        QTest::newRow("arabic with country") << "ar_AE" << 800 << false << false << QSize(750, 600);
        QTest::newRow("arabic tag with hyphen") << "ar-AE" << 800 << false << false << QSize(750, 600);
        QTest::newRow("english, short") << "en" << 599 << false << true << QSize(1000, 599);
        QTest::newRow("english, exactly 600") << "en" << 600 << false << false << QSize(1000, 600);
    }
    void queries()
    {
        QFETCH(QString, language);
        QFETCH(int, height);
        QFETCH(bool, isArabic);
        QFETCH(bool, isWebMobile);
        QFETCH(QSize, layout);
        QueryApp query(nullptr);
        // Watching starts before setLanguage, so the single signal expected below also shows that
        // a change of language does not announce a new size.
        QSignalSpy sized(&query, &QueryApp::sizeChanged);
        query.setLanguage(language);
        query.setSize(1000, height);
        QCOMPARE(query.isArabic(), isArabic);
        QCOMPARE(query.isWebMobile(), isWebMobile);
        QCOMPARE(QSize(query.width(), query.height()), layout);
        QCOMPARE(sized.size(), 1);
        query.setSize(1000, height); // the same size again is no change
        QCOMPARE(sized.size(), 1);
    }

    // Pixels per layout unit: "auto" follows the window's height above 600 and never
    // shrinks the layout; a percentage is fixed; anything else counts as "auto".
    void interfaceScale_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("height");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("auto at 600") << "auto" << 600 << 1.0;
        QTest::newRow("auto below 600") << "auto" << 480 << 1.0;
        QTest::newRow("auto at 720") << "auto" << 720 << 1.2;
        QTest::newRow("auto at 1080") << "auto" << 1080 << 1.8;
        QTest::newRow("auto at 2160") << "auto" << 2160 << 3.6;
        QTest::newRow("100 at 1080") << "100" << 1080 << 1.0;
        QTest::newRow("125 at 600") << "125" << 600 << 1.25;
        QTest::newRow("150 at 1080") << "150" << 1080 << 1.5;
        QTest::newRow("200 at 600") << "200" << 600 << 2.0;
        // An unlisted percentage is not applied as 1.75; it falls back to the automatic rule, 900
        // / 600 = 1.5.
        QTest::newRow("unknown: auto") << "175" << 900 << 1.5;
        QTest::newRow("empty: auto") << "" << 900 << 1.5;
    }
    void interfaceScale()
    {
        QFETCH(QString, size);
        QFETCH(int, height);
        QFETCH(qreal, scale);
        QVERIFY(qFuzzyCompare(QueryApp::scaleFor(size, height), scale));
        QueryApp query(nullptr);
        query.setInterfaceSize(size);
        // Created after the first setInterfaceSize, so that only the signal from setSize is
        // counted at first.
        QSignalSpy sized(&query, &QueryApp::sizeChanged);
        query.setSize(1200, height);
        QVERIFY(qFuzzyCompare(query.scale(), scale));
        // Both sides are divided by the same scale and rounded: at 2160 the automatic scale is
        // 3.6, so 1200 by 2160 pixels become 333 by 600 units.
        QCOMPARE(query.height(), qRound(height / scale));
        QCOMPARE(query.width(), qRound(1200 / scale));
        QCOMPARE(sized.size(), 1);
        // Choosing another size redraws the same window at once.
        query.setInterfaceSize(QStringLiteral("100"));
        QCOMPARE(query.height(), height);
        // At 100 percent one unit is one pixel. A window already at scale 1, such as "auto" at
        // 480, keeps its layout size, so no second signal comes; every other row changes size and
        // signals again.
        QCOMPARE(sized.size(), qFuzzyCompare(scale, 1.0) ? 1 : 2);
    }
};

// A core application without a GUI is enough, since translators are installed on QCoreApplication
// and no window is opened.
QTEST_GUILESS_MAIN(TstLocalisation)
#include "tst_localisation.moc"
