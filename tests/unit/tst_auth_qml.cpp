// What the screens see of the state holders from QML: properties, the status
// enumeration and the entry points.
#include "repository/api/auth_api.h"
#include "logic/blocs/auth/auth_bloc.h"
#include "repository/locale/auth_locale.h"
#include "demo/provider_accounts.h"
#include "repository/db/secret_vault.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "test_helpers.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Pulls the statically linked plugin into the executable so that `import Tavolin` in the inline
// QML below can be resolved.
Q_IMPORT_QML_PLUGIN(TavolinPlugin)

class TstAuthQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void screensDriveTheHolders()
    {
        // Declaration order matters: the later objects receive pointers to the earlier ones, and
        // C++ destroys locals in reverse, so no holder outlives what it points to.
        QTemporaryDir dir;
        TestProvider provider;
        auto accounts = installProviderAccounts(provider);
        accounts->add(ProviderAccount{"demo", "demo"});
        QVERIFY(provider.start());
        SqlDb db(dir.path());
        SecretVault vault(dir.path(), SecretVault::Backend::KeyFileOnly);
        SharedPreferService prefs(dir.filePath("prefs.ini"));
        AuthLocale locale(&db, &vault, &prefs);
        AuthApi api(&locale);
        AuthBloc bloc(&api, &locale);
        SettingsCubit settings(&prefs, &api);

        // The engine comes after the holders because context properties do not take ownership: the
        // bindings must be gone before the objects they read. The properties are set before
        // create() so that the first evaluation finds them.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.rootContext()->setContextProperty("authBloc", &bloc);
        engine.rootContext()->setContextProperty("settingsCubit", &settings);
        engine.rootContext()->setContextProperty("providerUrl", provider.baseUrl());
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Tavolin
            QtObject {
                property bool signedIn: authBloc.status === AuthBloc.Success
                property bool failed: authBloc.status === AuthBloc.Failed
                property string name: authBloc.accountName
                property bool tv: settingsCubit.isTV
                property int subtitleSize: settingsCubit.subtitleSize
                function signIn() { authBloc.registerUser("demo", "demo", providerUrl, "Salon") }
                function phone() { settingsCubit.updateDevice(false) }
                function wide() { return settingsCubit.isWebMobile(720) }
            })",
                          QUrl());
        // create() returns null when the text does not compile or a type is unknown, and
        // errorString() then gives the reason.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("signedIn").toBool(), false);
        QMetaObject::invokeMethod(root.get(), "signIn");
        // Signing in goes over the network to the local provider, so the status is polled while
        // the event loop runs.
        QTRY_VERIFY_WITH_TIMEOUT(root->property("signedIn").toBool(), 5000);
        QCOMPARE(root->property("name").toString(), QString("Salon"));
        // No subtitle size was stored in the fresh preferences file, so 35 is the default.
        QCOMPARE(root->property("subtitleSize").toInt(), 35);
        // Changed from C++, the value must reach QML through the property's change signal; phone()
        // then takes the opposite way.
        settings.updateDevice(true);
        QCOMPARE(root->property("tv").toBool(), true);
        QMetaObject::invokeMethod(root.get(), "phone");
        QCOMPARE(root->property("tv").toBool(), false);
        QVariant wide;
        // An untyped QML function returns its result as QVariant, so the return argument must be a
        // QVariant too.
        QMetaObject::invokeMethod(root.get(), "wide", Q_RETURN_ARG(QVariant, wide));
        QCOMPARE(wide.toBool(), false);
        // Signing out ends in the Failed status, told apart by the message "LogOut".
        bloc.logOut();
        QTRY_VERIFY(root->property("failed").toBool());
        QCOMPARE(bloc.message(), QString("LogOut"));
    }
};

QTEST_MAIN(TstAuthQml)
#include "tst_auth_qml.moc"
