// The first screens' view-models against the real stores, state holders and test provider.
#include "account_fixture.h"
#include "presentation/screens/user/account_list_model.h"
#include "presentation/screens/user/register_view_model.h"
#include "presentation/screens/user/splash_view_model.h"
#include "presentation/screens/user/users_view_model.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// Tests that need accounts build their own AccountFixture, so each run starts from a new folder
// and a provider that knows ann and bob. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Where a test claims that nothing more happens, it
// lets time pass first and then compares a signal or request count, because a late event would
// otherwise go unseen.
class TstAccountViewModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // storedTv is a QVariant because it has three states: an invalid value means no device was
    // ever stored, which differs from a stored false. Two rows turn offers on without expecting
    // the introduction: a stored phone choice leads to platform-pick, and an active account leads
    // to welcome, so both outrank the offers.
    void splashRoutes_data()
    {
        QTest::addColumn<bool>("account");
        QTest::addColumn<QVariant>("storedTv");
        QTest::addColumn<bool>("offers");
        QTest::addColumn<QString>("route");
        QTest::newRow("fresh start: big screen sign-in") << false << QVariant() << false << "register-tv";
        QTest::newRow("fresh start with offers") << false << QVariant() << true << "intro-tv";
        QTest::newRow("phone chosen before") << false << QVariant(false) << true << "platform-pick";
        QTest::newRow("active account, phone") << true << QVariant(false) << false << "welcome";
        QTest::newRow("active account, big screen") << true << QVariant(true) << true << "welcome";
    }
    void splashRoutes()
    {
        QFETCH(bool, account);
        QFETCH(QVariant, storedTv);
        QFETCH(bool, offers);
        QFETCH(QString, route);
        AccountFixture f;
        // The answer has to be in place before the restart below, which creates the settings
        // holder that the splash screen will use.
        if (offers)
            f.table->setSettingsAnswer(ProviderResponse::json(R"({"is_demo":false,"show_offers":true})"));
        if (account)
            f.signIn("ann", "s3cret", "home");
        if (storedTv.isValid())
            f.prefs->saveDevice(storedTv.toBool());
        // The sign-in and the device choice were made through the old holders. New ones over the
        // same files make the splash screen find both in storage and not in memory left over from
        // the setup.
        f.restart();

        SplashViewModel splash;
        // The 300 ms separate knowing the route from opening it. The zero count below is checked
        // inside that gap, so a much shorter wait could let navigation happen before the check.
        splash.setWaitMs(300);
        splash.setAuth(f.auth.get());
        splash.setSettings(f.settings.get());
        QSignalSpy navigate(&splash, &AuthListener::navigate);
        splash.start();
        QTRY_COMPARE(splash.route(), route);
        QCOMPARE(navigate.count(), 0); // the wait comes first
        QTRY_COMPARE(navigate.count(), 1);
        QCOMPARE(navigate.at(0).at(0).toString(), route);
        // A fresh start remembers the big screen.
        if (!storedTv.isValid())
            QCOMPARE(await(f.prefs->getDevice()), std::optional<bool>(true));
        // Longer than the 300 ms wait, so a second navigation from a wait started twice would show
        // up in the count.
        spin(400);
        QCOMPARE(navigate.count(), 1);
    }

    // Opened while an account switch is still running, the splash screen reads the
    // account the switch made active, and opens one screen only.
    void splashWaitsForARunningSwitch()
    {
        // Signing in twice leaves second as the active account. Switching to first therefore gives
        // a visible difference: a splash screen that read the account too early would still find
        // second.
        AccountFixture f;
        f.signIn("ann", "s3cret", "first");
        f.signIn("bob", "hunter22", "second");
        const auto all = await(f.locale->getAllPlaylists());
        QCOMPARE(all.size(), 2);
        QList<int> states;
        connect(f.auth.get(), &AuthBloc::stateChanged, this, [&] { states << int(f.auth->status()); });
        f.auth->add(AuthLoginUser{all.first()});
        // Proves that the switch had begun and announced Loading before the splash screen exists.
        // Without this check the test could pass with no overlap between the two.
        QVERIFY(!states.isEmpty() && states.first() == int(AuthBloc::Status::Loading));

        SplashViewModel splash;
        splash.setWaitMs(50);
        splash.setAuth(f.auth.get());
        splash.setSettings(f.settings.get());
        QSignalSpy navigate(&splash, &AuthListener::navigate);
        splash.start();
        QTRY_COMPARE(navigate.count(), 1);
        QCOMPARE(navigate.at(0).at(0).toString(), QStringLiteral("welcome"));
        QCOMPARE(f.auth->accountName(), QStringLiteral("first"));
        QCOMPARE(await(f.locale->getUser())->accountName, QStringLiteral("first"));

        // Another conclusive state later opens nothing more.
        f.auth->getUser();
        // Four times the 50 ms splash wait, enough for another navigation to appear if the later
        // state had started one.
        spin(200);
        QCOMPARE(navigate.count(), 1);
    }

    // Cancels at the latest useful moment: the route is already known and only the 100 ms wait is
    // left. The 300 ms afterwards outlast that wait, so a timer still running would raise the
    // count above zero.
    void splashNeverNavigatesOnceCancelled()
    {
        AccountFixture f;
        SplashViewModel splash;
        splash.setWaitMs(100);
        splash.setAuth(f.auth.get());
        splash.setSettings(f.settings.get());
        QSignalSpy navigate(&splash, &AuthListener::navigate);
        splash.start();
        QTRY_VERIFY(!splash.route().isEmpty());
        splash.cancel();
        spin(300);
        QCOMPARE(navigate.count(), 0);
    }

    void pickPlatformStoresTheChoice_data()
    {
        QTest::addColumn<bool>("bigScreen");
        QTest::addColumn<QString>("route");
        QTest::newRow("mobile") << false << "register";
        QTest::newRow("big screen") << true << "register-tv";
    }
    // The navigation count is read with no waiting, so choose must emit before it returns. The
    // choice is then checked twice, in the settings holder and in the preferences, because the
    // next start can only read the stored one.
    void pickPlatformStoresTheChoice()
    {
        QFETCH(bool, bigScreen);
        QFETCH(QString, route);
        AccountFixture f;
        PickPlatformViewModel pick;
        pick.setSettings(f.settings.get());
        QSignalSpy navigate(&pick, &AuthListener::navigate);
        pick.choose(bigScreen);
        QCOMPARE(navigate.count(), 1);
        QCOMPARE(navigate.at(0).at(0).toString(), route);
        QCOMPARE(f.settings->isTV(), bigScreen);
        QCOMPARE(await(f.prefs->getDevice()), std::optional<bool>(bigScreen));
    }

    // Walks one form through an empty submit, a partly filled one, a refused login and a
    // successful one. The steps build on each other: typed values and signal counts carry over
    // from one to the next.
    void televisionSignIn()
    {
        AccountFixture f;
        RegisterTvViewModel form;
        form.setAuth(f.auth.get());
        form.setSettings(f.settings.get());
        QSignalSpy navigate(&form, &AuthListener::navigate);
        QSignalSpy failed(&form, &AuthListener::loginFailed);

        // Any empty field blocks the login, and is named; typing in it clears the mark.
        QVERIFY(!form.submit());
        // The comparison includes the order, so missing must list the fields in this sequence.
        // Unlike the phone form, this one also requires the account name.
        QCOMPARE(form.missing(), (QStringList{"accountName", "username", "password", "serverAddress"}));
        form.setUsername("ann");
        form.setPassword("s3cret");
        form.setServerAddress(f.provider.baseUrl());
        // Each setter removes its own mark at once, with no new submit: three of the four marks
        // are gone and only accountName is left.
        QCOMPARE(form.missing(), QStringList{"accountName"});
        QVERIFY(!form.submit());
        QCOMPARE(form.missing(), QStringList{"accountName"});
        spin(50);
        // The refused submits must stop before the network, so the provider has seen no login
        // request even after the pause.
        QCOMPARE(f.provider.requestCount(ProviderAccounts::kLoginPath), 0);

        // A wrong password: failure reported with its reason, the typed values stay.
        form.setAccountName("living room");
        QCOMPARE(form.missing(), QStringList());
        form.setPassword("wrong");
        QVERIFY(form.submit());
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), qtTrId("signin_why_refused"));
        QCOMPARE(f.auth->failure(), SignInFailure::Refused);
        QCOMPARE(navigate.count(), 0);
        QCOMPARE(form.accountName(), QStringLiteral("living room"));
        QCOMPARE(form.password(), QStringLiteral("wrong"));
        // A refused login must leave nothing behind in the store, or the next start would find an
        // active account that never signed in.
        QCOMPARE(await(f.locale->getUser()), std::optional<UserModel>());

        form.setPassword("s3cret");
        QVERIFY(form.submit());
        // Read before the event loop runs again, so submit itself has to set loading. That is what
        // makes the second submit on the next line return false.
        QVERIFY(form.loading());
        QVERIFY(!form.submit()); // input is blocked while signing in
        QTRY_COMPARE(navigate.count(), 1);
        QCOMPARE(navigate.at(0).at(0).toString(), QStringLiteral("welcome"));
        // Still the one failure from the wrong password: the successful attempt added none.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(await(f.locale->getUser())->accountName, QStringLiteral("living room"));
    }

    // A login started by another screen does not move this one.
    void signInScreensReactOnlyToTheirOwnLogin()
    {
        AccountFixture f;
        RegisterTvViewModel form;
        form.setAuth(f.auth.get());
        QSignalSpy navigate(&form, &AuthListener::navigate);
        QSignalSpy failed(&form, &AuthListener::loginFailed);
        // One accepted and one refused login through the shared holder, so each of the two signals
        // has an occasion to fire by mistake. The form listens to the same AuthBloc but never
        // submitted anything itself.
        f.signIn("ann", "s3cret", "elsewhere");
        f.signIn("ann", "nope", "elsewhere");
        QCOMPARE(navigate.count(), 0);
        QCOMPARE(failed.count(), 0);
    }

    // linkTail is appended to the provider's base address, so each row sets only the path and the
    // query. The sent column says whether a login request is expected at all; when it is false,
    // sentPassword is not looked at.
    void phoneFullLink_data()
    {
        QTest::addColumn<QString>("linkTail");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("sentPassword");
        QTest::newRow("link with path and extra keys")
            << "/get.php?username=ann&password=s3cret&type=m3u" << true << "s3cret";
        // The expected password is the four-letter text null, not an absent argument. The provider
        // refuses it, so this row is sent and still ends in a failed login.
        QTest::newRow("missing password sends null") << "/get.php?username=ann" << true << "null";
        QTest::newRow("no path does nothing") << "?username=ann&password=s3cret" << false << "";
    }
    void phoneFullLink()
    {
        QFETCH(QString, linkTail);
        QFETCH(bool, sent);
        QFETCH(QString, sentPassword);
        AccountFixture f;
        // Created before the submit, since the message about the unreadable link is looked for in
        // what it captured.
        LogCapture log;
        RegisterViewModel form;
        form.setAuth(f.auth.get());
        form.setSettings(f.settings.get());
        QSignalSpy settingsPublished(f.settings.get(), &SettingsCubit::stateChanged);
        QSignalSpy navigate(&form, &AuthListener::navigate);
        QSignalSpy failed(&form, &AuthListener::loginFailed);
        form.setForm(RegisterViewModel::FullLink);
        form.setAccountName("phone");
        form.setServerAddress(f.provider.baseUrl() + linkTail);
        // The return value and linkUnreadable are opposites here: a link that can be read is sent,
        // and one that can't only raises the mark.
        QCOMPARE(form.submit(), sent);
        QCOMPARE(form.linkUnreadable(), !sent);
        if (!sent) {
            spin(50);
            QCOMPARE(f.provider.requestCount(ProviderAccounts::kLoginPath), 0);
            QVERIFY(log.contains("this text is not url!!"));
            return;
        }
        QCOMPARE(settingsPublished.count(), 1); // statusAccount before the login
        // Adding both counts waits for whichever outcome comes and also requires that only one of
        // them does. The last line of the test then tells them apart: s3cret gives one navigation,
        // null gives none and so one failure.
        QTRY_COMPARE(navigate.count() + failed.count(), 1);
        const ProviderRequest request = f.provider.requests().last();
        // The link points to /get.php, but the login goes to /player_api.php. Only the credentials
        // are carried over from the link's query, each checked as an argument of its own.
        QCOMPARE(request.path, QStringLiteral("/player_api.php"));
        QCOMPARE(request.arg("username"), QStringLiteral("ann"));
        QCOMPARE(request.arg("password"), sentPassword);
        QCOMPARE(navigate.count(), sentPassword == QLatin1String("s3cret") ? 1 : 0);
    }

    void phoneFormsAndSavedAccounts()
    {
        AccountFixture f;
        f.signIn("ann", "s3cret", "first");
        f.signIn("bob", "hunter22", "second");
        RegisterViewModel form;
        form.setAuth(f.auth.get());
        form.setSettings(f.settings.get());
        form.setAccounts(f.locale.get());
        QCOMPARE(form.form(), RegisterViewModel::Xtream);
        form.load();
        // load answers later, so the list is polled until both accounts are there. loginSaved
        // below takes an index into this list and needs it filled.
        QTRY_COMPARE(form.savedAccounts()->count(), 2);

        // Nothing typed, or any of the three a login needs left empty: the button sends nothing
        // and names what is missing (the account name may stay empty). Switching forms empties
        // every field and every mark.
        QVERIFY(!form.submit());
        QCOMPARE(form.missing(), (QStringList{"username", "password", "serverAddress"}));
        form.setUsername("ann");
        form.setServerAddress(f.provider.baseUrl());
        QVERIFY(!form.submit());
        QCOMPARE(form.missing(), QStringList{"password"});
        spin(50);
        // One request for each fixture sign-in. A count of 3 would mean that one of the two
        // incomplete submits had reached the provider.
        QCOMPARE(f.provider.requestCount(ProviderAccounts::kLoginPath), 2); // the two sign-ins above
        // Every field gets a value first, so the empty result after the change of form can't come
        // from a field that was never filled.
        form.setUsername("x");
        form.setPassword("y");
        form.setAccountName("z");
        form.setServerAddress("http://h");
        form.setForm(RegisterViewModel::SavedAccounts);
        // The joined text is empty only if all four fields are, so one comparison covers them.
        QCOMPARE(form.username() + form.password() + form.accountName() + form.serverAddress(), QString());
        QCOMPARE(form.missing(), QStringList());
        // The saved accounts form has nothing to submit; its login goes through loginSaved.
        QVERIFY(!form.submit());

        // Choosing a saved account switches to it at once.
        QSignalSpy navigate(&form, &AuthListener::navigate);
        // Index 0 is first, while second is active from the later sign-in, so the stored account
        // has to change for the check below to pass.
        form.loginSaved(0);
        QTRY_COMPARE(navigate.count(), 1);
        QCOMPARE(await(f.locale->getUser())->accountName, QStringLiteral("first"));
    }

    void usersPage()
    {
        AccountFixture f;
        f.signIn("ann", "s3cret", "first");
        f.signIn("bob", "hunter22", "second");
        // Both accounts get one row in each table. After the deletion the counts can then show two
        // things: what was removed for first, and that the same delete left the rows of second
        // alone.
        for (const char *name : {"first", "second"}) {
            await(f.db.insertMapData("lives", {{"account_name", name}, {"name", "News"}}));
            await(f.db.insertMapData("channels", {{"account_name", name}, {"name", "Film"}, {"stream_type", "movie"}}));
            await(f.db.insertMapData("categories", {{"account_name", name}, {"type", "lives"}}));
            await(f.db.insertMapData("watching", {{"id", "7"}, {"account_name", name}, {"title", "Film"}}));
        }
        UsersViewModel users;
        users.setAuth(f.auth.get());
        users.setSettings(f.settings.get());
        users.setAccounts(f.locale.get());
        // Attached before the first reload, so it checks the model's signals and indexes through
        // the filling, the switch and the removal, and reports a broken rule as a test failure.
        QAbstractItemModelTester tester(users.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        users.reload();
        QTRY_VERIFY(users.loaded());
        AccountListModel *model = users.model();
        QCOMPARE(model->rowCount(), 2);
        const auto value = [model](int row, int role) { return model->data(model->index(row, 0), role); };
        QCOMPARE(value(0, AccountListModel::AccountNameRole).toString(), QStringLiteral("first"));
        QCOMPARE(value(0, AccountListModel::UsernameRole).toString(), QStringLiteral("ann"));
        // The mask keeps the password's length: s3cret gives 6 bullets and hunter22 gives 8.
        QCOMPARE(value(0, AccountListModel::MaskedPasswordRole).toString(), QString(6, QChar(0x2022)));
        QCOMPARE(value(1, AccountListModel::MaskedPasswordRole).toString(), QString(8, QChar(0x2022)));
        QCOMPARE(value(0, AccountListModel::ActiveRole).toBool(), false);
        // The account that signed in last is the active one, so row 1 is marked and row 0 is not.
        QCOMPARE(value(1, AccountListModel::ActiveRole).toBool(), true);
        QCOMPARE(value(0, AccountListModel::IsTrialRole).toString(), QStringLiteral("NO"));
        QCOMPARE(value(0, AccountListModel::ExpDateRole).toString(), QStringLiteral("1893456000"));

        // Switching: the page opens "/" at once; the switch finishes in the state holder.
        QSignalSpy navigate(&users, &AuthListener::navigate);
        users.login(0);
        // Read straight after login, with no waiting: the page leaves before the switch is done,
        // so the new account may only be checked after the wait for Success below.
        QCOMPARE(navigate.count(), 1);
        QCOMPARE(navigate.at(0).at(0).toString(), QStringLiteral("/"));
        QTRY_COMPARE(f.auth->status(), AuthBloc::Status::Success);
        QCOMPARE(await(f.locale->getUser())->accountName, QStringLiteral("first"));

        // Deleting: the row and its catalogue go; its continue-watching rows and the
        // other account stay.
        users.remove(0);
        // Removal finishes later, so the row count is polled first and loaded after it. Only then
        // is row 0 read again, which now has to be the account that was in row 1.
        QTRY_COMPARE(model->rowCount(), 1);
        QTRY_VERIFY(users.loaded());
        QCOMPARE(value(0, AccountListModel::AccountNameRole).toString(), QStringLiteral("second"));
        for (const char *table : {"lives", "channels", "categories"}) {
            // Each table held one row per account, so 0 and 1 mean that the delete was limited to
            // the removed account's name.
            QCOMPARE(await(f.db.getCount(table, "account_name = ?", {QStringLiteral("first")})), 0);
            QCOMPARE(await(f.db.getCount(table, "account_name = ?", {QStringLiteral("second")})), 1);
        }
        QCOMPARE(await(f.db.getCount("watching", "account_name = ?", {QStringLiteral("first")})), 1);
        // The deleted account was the active one: none is active now.
        QCOMPARE(await(f.locale->getUser()), std::optional<UserModel>());
    }

    // No auth holder or account store is set, as the route depends on the settings alone. Each
    // call follows updateDevice directly, so addRoute has to work from the current layout and not
    // from one remembered earlier.
    void usersPageAddRouteFollowsTheLayout()
    {
        AccountFixture f;
        UsersViewModel users;
        users.setSettings(f.settings.get());
        f.settings->updateDevice(false);
        QCOMPARE(users.addRoute(), QStringLiteral("register"));
        f.settings->updateDevice(true);
        QCOMPARE(users.addRoute(), QStringLiteral("register-tv"));
    }

    // The model is filled by hand with an account that has only a name. Missing values don't all
    // look alike: username and connections read as the text null, the trial flag as NO, and the
    // expiry date is a null variant. The masked password must be empty; masking the text null
    // would give four bullets.
    void accountWithoutUserInfoShowsNull()
    {
        AccountListModel model;
        UserModel bare;
        bare.accountName = "bare";
        model.setAccounts({bare});
        const QModelIndex i = model.index(0, 0);
        QCOMPARE(model.data(i, AccountListModel::UsernameRole).toString(), QStringLiteral("null"));
        QCOMPARE(model.data(i, AccountListModel::MaxConnectionsRole).toString(), QStringLiteral("null"));
        QCOMPARE(model.data(i, AccountListModel::MaskedPasswordRole).toString(), QString());
        QCOMPARE(model.data(i, AccountListModel::IsTrialRole).toString(), QStringLiteral("NO"));
        QVERIFY(model.data(i, AccountListModel::ExpDateRole).isNull());
    }

    // Before a choice chosen is -1, while offer 1 is highlighted without counting as chosen. A
    // later choice replaces an earlier one, so 2 and then 0 leaves 0. The indexes 4 and -1 are out
    // of range and leave it unchanged; -1 in particular does not clear the choice.
    void introOffers()
    {
        IntroViewModel intro;
        QCOMPARE(intro.chosen(), -1);
        QCOMPARE(intro.highlighted(), 1);
        intro.choose(2);
        intro.choose(0);
        QCOMPARE(intro.chosen(), 0);
        intro.choose(4);
        intro.choose(-1);
        QCOMPARE(intro.chosen(), 0);
    }
};

// Runs with a core application and no GUI: these view-models need no window, but their timers and
// delayed answers do need an event loop.
QTEST_GUILESS_MAIN(TstAccountViewModels)
#include "tst_account_view_models.moc"
