// The authentication flow: the states it publishes, in order, over the real
// store and the test provider.
#include "repository/api/auth_api.h"
#include "logic/blocs/auth/auth_bloc.h"
#include "repository/locale/auth_locale.h"
#include "demo/provider_accounts.h"
#include "repository/db/secret_vault.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "test_helpers.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

namespace {
// Records what the bloc publishes, so that a test can compare the whole sequence and not just the
// final state. Each stateChanged adds one text to seen and its time to seenAt. Tests clear seen
// after their set-up, and from then on waitFor counts from zero.
struct Fixture {
    QTemporaryDir dir;
    TestProvider provider;
    std::shared_ptr<ProviderAccounts> accounts = installProviderAccounts(provider);
    SqlDb db{dir.path()};
    SecretVault vault{dir.path(), SecretVault::Backend::KeyFileOnly};
    SharedPreferService prefs{dir.filePath("prefs.ini"), SharedPreferService::HashCost::Minimum};
    AuthLocale locale{&db, &vault, &prefs};
    AuthApi api{&locale};
    AuthBloc bloc{&api, &locale};
    QStringList seen; // one entry per publication
    QElapsedTimer clock;
    // Runs parallel to seen, index by index, as long as a test clears neither. Clearing only seen
    // shifts the two against each other.
    QList<qint64> seenAt;

    Fixture()
    {
        provider.start();
        api.setTransferTimeout(400);
        clock.start();
        ProviderAccount account;
        account.username = "u";
        account.password = "p";
        accounts->add(account);
        QObject::connect(&bloc, &AuthBloc::stateChanged, [this] {
            seenAt.append(clock.elapsed());
            // The state is read inside the signal, so it must already be the new one when
            // stateChanged is emitted.
            switch (bloc.status()) {
            case AuthBloc::Status::Initial: seen << "initial"; break;
            case AuthBloc::Status::Loading: seen << "loading"; break;
            case AuthBloc::Status::Success: seen << "success:" + bloc.accountName(); break;
            case AuthBloc::Status::Failed: seen << "failed:" + bloc.message(); break;
            }
        });
    }
    // Takes the total since seen was last cleared, not the number still to come, and runs the
    // event loop while waiting.
    void waitFor(int publications) { QTRY_COMPARE_WITH_TIMEOUT(seen.size(), publications, 5000); }
    void registerAccount(const QString &name)
    {
        bloc.add(AuthRegister{"u", "p", provider.baseUrl(), name});
        // Read after add(), so a loading state published at once is already counted and the next
        // entry is the outcome. The check on loading() covers the case where it comes later.
        const int before = int(seen.size());
        QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= before + 1 && !bloc.loading(), 5000);
    }
};
} // namespace

class TstAuthBloc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsInitial()
    {
        Fixture f;
        QCOMPARE(f.bloc.status(), AuthBloc::Status::Initial);
        QVERIFY(std::holds_alternative<AuthInitial>(f.bloc.state()));
    }

    void getUser()
    {
        Fixture f;
        // Nobody has logged in yet: an empty store is published as a failure, with the same
        // message as a refused login.
        f.bloc.getUser();
        f.waitFor(2);
        QCOMPARE(f.seen, QStringList({"loading", "failed:could not login!!"}));

        f.registerAccount("Home");
        f.seen.clear();
        f.bloc.add(AuthGetUser{});
        f.waitFor(2);
        QCOMPARE(f.seen, QStringList({"loading", "success:Home"}));
        QCOMPARE(f.bloc.user()->userInfo->password, std::optional<QString>("p"));
    }

    void registerWaitsAfterTheAnswer()
    {
        Fixture f;
        // Starts at -1, so a value of 0 or more proves that the provider was asked.
        std::atomic<qint64> answeredAt{-1};
        QElapsedTimer *clock = &f.clock;
        // Notes the time and then gives the normal login answer, so only the timing is observed.
        f.provider.setOverride([&, clock](const ProviderRequest &request) {
            answeredAt = clock->elapsed();
            return f.accounts->handleLogin(request, f.provider.port());
        });
        f.bloc.registerUser("u", "p", f.provider.baseUrl(), "Home");
        // No event loop has run since the call, so loading must have been published directly from
        // it.
        QCOMPARE(f.seen, QStringList({"loading"}));
        f.waitFor(2);
        QCOMPARE(f.seen, QStringList({"loading", "success:Home"}));
        QVERIFY(answeredAt >= 0);
        // The time is taken before the answer leaves the provider, so the measured gap also holds
        // its way back. With an answer at 30 ms, success may not appear before 30 +
        // kRegisterSettleMs.
        QVERIFY2(f.seenAt[1] - answeredAt >= AuthBloc::kRegisterSettleMs,
                 qPrintable(QString::number(f.seenAt[1] - answeredAt)));
        QCOMPARE(f.bloc.user()->active, 1);
    }

    void twoFailedLoginsAreBothSeen()
    {
        Fixture f;
        f.registerAccount("Kept");
        f.seen.clear();
        f.bloc.registerUser("u", "wrong", f.provider.baseUrl(), "New");
        f.waitFor(2);
        f.bloc.registerUser("u", "wrong", f.provider.baseUrl(), "New");
        // seen is not cleared between the attempts, so the second pair brings the total to four.
        // An equal failure must not be swallowed as "no change".
        f.waitFor(4);
        QCOMPARE(f.seen, QStringList({"loading", "failed:could not login!!", "loading", "failed:could not login!!"}));
        QCOMPARE(await(f.locale.getUser())->accountName, QString("Kept"));
    }

    void unreachableProviderFails()
    {
        Fixture f;
        f.provider.setOverride([](const ProviderRequest &) {
            ProviderResponse r;
            r.hang = true;
            return r;
        });
        f.bloc.registerUser("u", "p", f.provider.baseUrl(), "New");
        f.waitFor(2);
        // The bloc gives the same message for a provider that hangs as for a wrong password.
        QCOMPARE(f.seen.last(), QString("failed:could not login!!"));
    }

    void switchAccount()
    {
        Fixture f;
        f.registerAccount("A");
        f.registerAccount("B");
        const auto all = await(f.locale.getAllPlaylists());
        QCOMPARE(all.size(), 2);
        f.prefs.setFirstTimeDownload(true);
        f.seen.clear();
        // all[0] is A, the older row, which became inactive when B was registered.
        f.bloc.add(AuthLoginUser{all[0]});
        f.waitFor(2);
        QCOMPARE(f.seen, QStringList({"loading", "success:A"}));
        // The record is published as it was passed in.
        QCOMPARE(f.bloc.user()->active, 0);
        QCOMPARE(await(f.locale.getUser())->accountName, QString("A"));
        QCOMPARE(f.prefs.firstTimeDownload(), false); // the new account's catalogue is downloaded again

        // The screens switch by row id or by name.
        f.bloc.loginUser(*all[1].id);
        // Each switch publishes loading and an outcome, so the total grows by two: 2, 4, 6.
        f.waitFor(4);
        QCOMPARE(f.seen.last(), QString("success:B"));
        f.bloc.loginUserByName("A");
        f.waitFor(6);
        QCOMPARE(f.seen.last(), QString("success:A"));
        QCOMPARE(await(f.locale.getUser())->accountName, QString("A"));
        f.bloc.loginUser(9999); // no such account: nothing happens
        // Gives an unexpected publication time to arrive; without the wait the count would pass
        // too early.
        spin(200);
        QCOMPARE(f.seen.size(), 6);
    }

    void logOutPublishesFailedWithoutLoading()
    {
        Fixture f;
        f.registerAccount("A");
        f.seen.clear();
        f.bloc.logOut();
        f.waitFor(1);
        // Waits a little longer so that a late second state would be seen.
        spin(100);
        QCOMPARE(f.seen, QStringList({"failed:LogOut"}));
        QCOMPARE(await(f.locale.getUser()), std::nullopt);
        QCOMPARE(f.bloc.accountName(), QString());
    }

    void clearCachePublishesNothing()
    {
        Fixture f;
        f.registerAccount("A");
        await(f.db.insertMapData("lives", {{"account_name", "A"}}));
        await(f.db.insertMapData("categories", {{"account_name", "A"}, {"type", "lives"}}));
        // A row of another account, which must survive the clearing.
        await(f.db.insertMapData("lives", {{"account_name", "other"}}));
        f.seen.clear();
        // Clearing reports through its own signal, whose flag says whether anything was cleared.
        // It does not go through stateChanged.
        QSignalSpy cleared(&f.bloc, &AuthBloc::cacheCleared);
        f.bloc.clearCache();
        QTRY_COMPARE(cleared.size(), 1);
        QCOMPARE(cleared.first().first().toBool(), true);
        QVERIFY(f.seen.isEmpty());
        QCOMPARE(f.bloc.accountName(), QString("A"));
        QCOMPARE(await(f.db.getCount("lives", "account_name = ?", {"A"})), 0);
        QCOMPARE(await(f.db.getCount("categories")), 0);
        QCOMPARE(await(f.db.getCount("lives", "account_name = ?", {"other"})), 1);

        // Without an active account: nothing deleted, nothing published.
        await(f.locale.logOut());
        // The log-out went to the store directly, so the bloc was not told. The false that follows
        // shows that the store's active account decides, not the last published state.
        f.bloc.clearCache();
        QTRY_COMPARE(cleared.size(), 2);
        QCOMPARE(cleared.last().first().toBool(), false);
        QVERIFY(f.seen.isEmpty());
        QCOMPARE(await(f.db.getCount("lives")), 1);
    }
};

QTEST_GUILESS_MAIN(TstAuthBloc)
#include "tst_auth_bloc.moc"
