// The settings state holder: defaults, the device check and every publication.
#include "repository/api/auth_api.h"
#include "demo/provider_accounts.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "repository/db/shared_prefer_service.h"
#include "test_helpers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Each case has its own preferences file. The cubit gets a null AuthApi except in serverSettings,
// the one case that fetches anything from a provider.
class TstSettingsCubit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultsAtEveryStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.ini");
        {
            // The block ends this first run, so the second service below reads what was left on
            // disk.
            SharedPreferService prefs(path);
            SettingsCubit cubit(&prefs, nullptr);
            cubit.updateStreamFormat(".m3u8");
            cubit.updateSubtitle(QColor(Qt::yellow), 50);
            cubit.updateTimeShifting(false);
            // False is chosen because a fresh installation's device check gives true. A false
            // after checkDevice() below can then only be the saved value.
            cubit.updateDevice(false);
            QCOMPARE(cubit.subtitleSize(), 50);
            QCOMPARE(cubit.subtitleColor(), QColor(Qt::yellow));
        }
        SharedPreferService prefs(path);
        SettingsCubit cubit(&prefs, nullptr);
        QCOMPARE(cubit.streamFormat(), QString());
        QCOMPARE(cubit.subtitleSize(), 35);
        QCOMPARE(cubit.subtitleColor(), QColor(Qt::white));
        QCOMPARE(cubit.is12H(), true);
        QCOMPARE(cubit.isTV(), false); // until the device check has run
        QVERIFY(!cubit.state().settingsModel);
        // Only the device type survived.
        QSignalSpy spy(&cubit, &SettingsCubit::stateChanged);
        // The check answers later, through the event loop. Since isTV() was already false, it's
        // the signal that shows the check has finished.
        cubit.checkDevice();
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(cubit.isTV(), false);
    }

    void freshInstallationChoosesTheTelevisionLayout()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.ini");
        {
            SharedPreferService prefs(path);
            SettingsCubit cubit(&prefs, nullptr);
            LogCapture log;
            QSignalSpy spy(&cubit, &SettingsCubit::stateChanged);
            cubit.checkDevice();
            QTRY_COMPARE(spy.size(), 1);
            QCOMPARE(cubit.isTV(), true);
            QVERIFY(log.contains(SettingsCubit::kDesktopLine));
        }
        // A new service on the same file shows that the check also saved its choice. The next
        // start finds true there and needn't choose again.
        SharedPreferService prefs(path);
        QCOMPARE(await(prefs.getDevice()), std::optional<bool>(true));
    }

    void everyOperationPublishes()
    {
        QTemporaryDir dir;
        SharedPreferService prefs(dir.filePath("prefs.ini"));
        SettingsCubit cubit(&prefs, nullptr);
        QSignalSpy spy(&cubit, &SettingsCubit::stateChanged);
        cubit.statusAccount();
        cubit.statusAccount();
        QCOMPARE(spy.size(), 2); // equal states reach the listeners too
        // Two publications have gone out, yet the state still equals a default one: the signal
        // reports the operation, not a difference.
        QCOMPARE(cubit.state(), SettingsState());
        cubit.updateStreamFormat(".ts");
        cubit.updateStreamFormat(".ts");
        QCOMPARE(spy.size(), 4);
        // copyWith() receives a colour only, so the size has to stay at its default of 35.
        cubit.updateSubtitleColor(cubit.state().subtitle.copyWith(QColor(Qt::green)));
        QCOMPARE(cubit.subtitleColor(), QColor(Qt::green));
        QCOMPARE(cubit.subtitleSize(), 35);
        // is12H() reads back the value given here. It starts as true, so false shows that the call
        // took effect.
        cubit.updateTimeShifting(false);
        QCOMPARE(cubit.is12H(), false);
        cubit.updateDevice(true);
        QCOMPARE(cubit.isTV(), true);
        // Four signals so far, plus one each for the colour, the time setting and the device, make
        // seven.
        QCOMPARE(spy.size(), 7);
        QCOMPARE(cubit.streamFormat(), QString(".ts")); // other fields kept through each copy
        QCOMPARE(await(prefs.getDevice()), std::optional<bool>(true));
    }

    void screenQueries()
    {
        // The limit of 600 is exclusive: 599.5 is still mobile and 600 is not.
        QCOMPARE(SettingsCubit::isWebMobile(599.5), true);
        QCOMPARE(SettingsCubit::isWebMobile(600), false);
        QCOMPARE(SettingsCubit::isWebMobile(1080), false);
        QCOMPARE(SettingsCubit::isArabic("ar"), true);
        // Only the bare language code matches; a code with a region doesn't, whether joined by an
        // underscore or a hyphen.
        QCOMPARE(SettingsCubit::isArabic("ar_AE"), false);
        QCOMPARE(SettingsCubit::isArabic("ar-AE"), false);
        QCOMPARE(SettingsCubit::isArabic("en"), false);
    }

    void serverSettings_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("showOffers");
        QTest::newRow("answer") << true << true;
        // The provider's answer says show_offers true in both rows. False here shows that without
        // an address the value doesn't come from the provider.
        QTest::newRow("no address") << false << false;
    }
    void serverSettings()
    {
        QFETCH(bool, configured);
        QFETCH(bool, showOffers);
        QTemporaryDir dir;
        TestProvider provider;
        auto accounts = installProviderAccounts(provider);
        accounts->setSettingsAnswer(ProviderResponse::json(R"({"is_demo":false,"show_offers":true})"));
        provider.start();
        SharedPreferService prefs(dir.filePath("prefs.ini"));
        AuthApi api(nullptr);
        // The empty string is the "no address" row. The provider runs in that row too, but the
        // cubit's API isn't told where it is.
        api.setServerSettingsUrl(configured ? provider.baseUrl() + ProviderAccounts::kSettingsPath : QString());
        SettingsCubit cubit(&prefs, &api);
        LogCapture log;
        QSignalSpy spy(&cubit, &SettingsCubit::stateChanged);
        cubit.getSettings();
        // Both rows publish exactly once, so a listener waiting for the settings isn't left
        // hanging when there is no address.
        QTRY_COMPARE(spy.size(), 1);
        QVERIFY(cubit.settingsLoaded());
        // Reading through settingsModel relies on the settingsLoaded() check above. Without an
        // address a model is still set, with isDemo false.
        QCOMPARE(cubit.state().settingsModel->isDemo, std::optional<bool>(false));
        QCOMPARE(cubit.showOffers(), showOffers);
        QVERIFY(log.contains("SETTINGS: SERVER IS DEMO :false"));
    }
};

QTEST_GUILESS_MAIN(TstSettingsCubit)
#include "tst_settings_cubit.moc"
