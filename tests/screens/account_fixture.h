#pragma once
// The real account parts behind the first screens: a database in a temporary
// folder, the preferences file beside it, the provider login on the test
// provider, and the two state holders made from them.
#include "repository/api/auth_api.h"
#include "logic/blocs/auth/auth_bloc.h"
#include "repository/locale/auth_locale.h"
#include "demo/provider_accounts.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "test_helpers.h"
#include "demo/test_provider.h"

#include <QTemporaryDir>

struct AccountFixture {
    QTemporaryDir dir;
    TestProvider provider;
    std::shared_ptr<ProviderAccounts> table;
    SqlDb db{dir.path()};
    QString prefsPath = dir.filePath("prefs.ini");
    std::unique_ptr<SharedPreferService> prefs;
    std::unique_ptr<AuthLocale> locale;
    std::unique_ptr<AuthApi> api;
    std::unique_ptr<AuthBloc> auth;
    std::unique_ptr<SettingsCubit> settings;

    AccountFixture()
    {
        provider.start();
        table = installProviderAccounts(provider);
        table->add({.username = QStringLiteral("ann"), .password = QStringLiteral("s3cret")});
        table->add({.username = QStringLiteral("bob"), .password = QStringLiteral("hunter22")});
        restart();
    }

    /// New state holders over the same files, as at the next start of the program.
    void restart()
    {
        settings.reset();
        auth.reset();
        api.reset();
        locale.reset();
        prefs = std::make_unique<SharedPreferService>(prefsPath, SharedPreferService::HashCost::Minimum);
        locale = std::make_unique<AuthLocale>(&db, nullptr, prefs.get());
        prefs->setAuthLocale(locale.get());
        api = std::make_unique<AuthApi>(locale.get());
        api->setServerSettingsUrl(provider.baseUrl() + QLatin1String(ProviderAccounts::kSettingsPath));
        auth = std::make_unique<AuthBloc>(api.get(), locale.get());
        settings = std::make_unique<SettingsCubit>(prefs.get(), api.get());
    }

    /// Signs in through the real provider and waits for the answer.
    void signIn(const QString &user, const QString &password, const QString &accountName)
    {
        auth->registerUser(user, password, provider.baseUrl(), accountName);
        QTRY_VERIFY_WITH_TIMEOUT(
            auth->status() == AuthBloc::Status::Success || auth->status() == AuthBloc::Status::Failed, 10000);
    }
};
