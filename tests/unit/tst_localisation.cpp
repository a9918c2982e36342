#include "app/localisation.h"
#include "helpers/query_app.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Choosing, saving and switching the interface language, and the screen queries.
class TstLocalisation : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;
    QString m_file;

    QSettings prefs() const { return QSettings(m_file, QSettings::IniFormat); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // The same kind of file the preferences store keeps.
        m_file = m_config.filePath(QStringLiteral("preferences.ini"));
    }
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
        QTest::newRow("unsupported saved value") << "de" << QLocale(QLocale::Spanish, QLocale::Mexico) << "es";
        QTest::newRow("saved with a country part") << "ar_AE" << QLocale(QLocale::German) << "en";
    }
    void choose()
    {
        QFETCH(QString, saved);
        QFETCH(QLocale, system);
        QFETCH(QString, expected);
        QCOMPARE(Localisation::chooseLanguage(saved, system), expected);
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
        next.initialise(QLocale(QLocale::German));
        QCOMPARE(next.language(), QStringLiteral("fr"));
        QCOMPARE(qtTrId("core_go_home"), QStringLiteral("Retour à l'accueil"));
    }

    void unsupportedChoiceIsIgnored()
    {
        Localisation localisation(m_file);
        localisation.initialise(QLocale(QLocale::English));
        QSignalSpy changed(&localisation, &Localisation::languageChanged);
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
        QTest::newRow("arabic, tall") << "ar" << 600 << true << false;
        QTest::newRow("arabic with country") << "ar_AE" << 800 << false << false;
        QTest::newRow("arabic tag with hyphen") << "ar-AE" << 800 << false << false;
        QTest::newRow("english, short") << "en" << 599 << false << true;
        QTest::newRow("english, exactly 600") << "en" << 600 << false << false;
    }
    void queries()
    {
        QFETCH(QString, language);
        QFETCH(int, height);
        QFETCH(bool, isArabic);
        QFETCH(bool, isWebMobile);
        QueryApp query(nullptr);
        QSignalSpy sized(&query, &QueryApp::sizeChanged);
        query.setLanguage(language);
        query.setSize(1000, height);
        QCOMPARE(query.isArabic(), isArabic);
        QCOMPARE(query.isWebMobile(), isWebMobile);
        QCOMPARE(query.width(), 1000);
        QCOMPARE(query.height(), height);
        QCOMPARE(sized.size(), 1);
        query.setSize(1000, height); // the same size again is no change
        QCOMPARE(sized.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstLocalisation)
#include "tst_localisation.moc"
