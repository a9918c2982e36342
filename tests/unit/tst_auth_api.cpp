// Provider login and server settings against the real test provider.
#include "repository/api/auth_api.h"
#include "repository/api/iptv_api.h"
#include "repository/api/user_agent.h"
#include "repository/locale/auth_locale.h"
#include "demo/provider_accounts.h"
#include "repository/db/secret_vault.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "test_helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Each test builds its own Fixture, so it starts with a fresh folder and an empty store. The
// declaration order is part of the set-up: the database, vault and preferences take their paths
// from dir, the locale borrows pointers to those three, and the api borrows the locale. C++ builds
// members in this order and destroys them in reverse, so a borrowed object outlives its user.
// Moving a member up can hand out a pointer to something not yet built.
struct Fixture {
    QTemporaryDir dir;
    TestProvider provider;
    // Set in the constructor body. Tests keep using it after the provider has started, to add
    // accounts or to change what it answers.
    std::shared_ptr<ProviderAccounts> accounts;
    SqlDb db{dir.path()};
    SecretVault vault{dir.path(), SecretVault::Backend::KeyFileOnly};
    SharedPreferService prefs{dir.filePath("prefs.ini"), SharedPreferService::HashCost::Minimum};
    AuthLocale locale{&db, &vault, &prefs};
    AuthApi api{&locale};

    // The accounts are installed before the provider starts, so they are in place for the first
    // request. The transfer time-out is cut to 400 ms because several tests let the provider hang
    // and have to wait it out. "old" exists at the provider only; the local store stays empty
    // until a test logs in.
    Fixture()
    {
        accounts = installProviderAccounts(provider);
        provider.start();
        api.setTransferTimeout(400);
        add("old", "old-pass");
    }
    // Registers an account at the provider, not in the local store. auth and port are JSON values
    // rather than strings so that a test can choose the type on the wire: 0 and "0" are different
    // answers, and both occur below.
    void add(const QString &user, const QString &password, const QJsonValue &auth = 1, const QJsonValue &port = "8080")
    {
        ProviderAccount account;
        account.username = user;
        account.password = password;
        account.auth = auth;
        account.port = port;
        accounts->add(account);
    }
    // Waits for the login to finish and gives its result, std::nullopt on failure. An empty url
    // stands for the running test provider.
    std::optional<UserModel> login(const QString &user, const QString &password, const QString &name,
                                   const QString &url = QString())
    {
        return await(api.registerUser(user, password, url.isEmpty() ? provider.baseUrl() : url, name));
    }
    // Joins the raw bytes of the files. One that cannot be opened is skipped, since a -wal file
    // need not exist, so a caller looking for the absence of a text must first check that the
    // result is not empty.
    QByteArray filesOf(const QStringList &paths)
    {
        QByteArray all;
        for (const QString &path : paths) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
};
} // namespace

class TstAuthApi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loginSavesTheActiveAccount()
    {
        Fixture f;
        // The characters are picked to break careless encoding: & would end the value in a query,
        // + can be read back as a blank, % starts an escape and é is not ASCII. The blank in "user
        // 1" tests the same for the name.
        const QString password = QStringLiteral("p&ss w+rd%é=");
        // The port differs from the one the provider listens on, so the check below can tell the
        // answered port from the typed one.
        f.add("user 1", password, 1, "25461");
        // The typed address carries its own port and a trailing slash: the domain keeps scheme and host only.
        const auto user = f.login("user 1", password, "Living room", f.provider.baseUrl() + "/");
        QVERIFY(user);
        QCOMPARE(user->accountName, QString("Living room"));
        QCOMPARE(user->domain, std::optional<QString>("http://127.0.0.1"));
        QCOMPARE(user->serverInfo->port, std::optional<QString>("25461"));
        QCOMPARE(user->userInfo->password, std::optional<QString>(password));
        QCOMPARE(user->userInfo->username, std::optional<QString>("user 1"));
        // The provider sent auth as the number 1; the model holds it as text.
        QCOMPARE(user->userInfo->auth, std::optional<QString>("1"));
        QCOMPARE(user->userInfo->expDate, std::optional<QString>("1893456000"));
        QCOMPARE(user->active, 1);
        // An id shows that the returned record went through the database.
        QVERIFY(user->id);

        const ProviderRequest request = f.provider.requests().last();
        QCOMPARE(request.path, QString("/player_api.php"));
        // Exactly two items: an unescaped & in the password would split it and make a third.
        QCOMPARE(request.query.queryItems().size(), 2);
        QCOMPARE(request.arg("username"), QString("user 1"));
        QCOMPARE(request.arg("password"), password);
        QCOMPARE(request.headers.value("user-agent"), QByteArray("Tavolin/1.0"));

        // Reads the account back through the store. Equal user info means that the password came
        // back from its protected form unchanged.
        const auto stored = await(f.locale.getUser());
        QVERIFY(stored);
        QCOMPARE(stored->id, user->id);
        QCOMPARE(stored->userInfo, user->userInfo);
        QCOMPARE(stored->serverInfo, user->serverInfo);
    }

    // An empty address means that the typed text must be refused, except in the "query replaced"
    // row, which the test checks in its own branch.
    void loginAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        // The + of "p+1" must be sent as %2B, because a server that decodes the query as form data
        // reads a bare + as a blank.
        QTest::newRow("port") << "http://h.tv:8080"
                              << "http://h.tv:8080/player_api.php?username=u&password=p%2B1";
        // Outer blanks are trimmed, and the trailing slash must not lead to a double slash before
        // player_api.php.
        QTest::newRow("slash and blanks") << " http://h.tv/ "
                                          << "http://h.tv/player_api.php?username=u&password=p%2B1";
        QTest::newRow("query replaced") << "http://h.tv/x?a=1#f" << QString();
        // Text like this can be parsed with "h.tv" as the scheme and 8080 as the path, so it needs
        // a row of its own besides "other scheme".
        QTest::newRow("no scheme") << "h.tv:8080" << QString();
        QTest::newRow("other scheme") << "ftp://h.tv" << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void loginAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, address);
        const QUrl url = AuthApi::loginAddress(typed, "u", "p+1");
        // Only the query and the fragment are checked here: a=1 must give way to the credentials
        // and #f must be gone. What becomes of the typed path is left open.
        if (QTest::currentDataTag() == QLatin1String("query replaced")) {
            QCOMPARE(url.query(), QString("username=u&password=p%2B1"));
            QVERIFY(!url.hasFragment());
            return;
        }
        // An invalid QUrl turns into an empty string, which is how the rows with an empty address
        // expect a refusal.
        QCOMPARE(url.toString(QUrl::FullyEncoded), address);
    }

    // Every failure returns nothing and leaves the accounts as they were.
    void failedLoginsChangeNothing_data()
    {
        // Picks the branch in the test that sets up this failure; an unknown kind would leave a
        // login that succeeds.
        QTest::addColumn<QString>("kind");
        // Left empty where no particular log line is required; the test then skips that check.
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<SignInFailure>("reason"); // what the sign-in screen will say
        QTest::newRow("auth 0") << "auth0"
                                << "User did no login" << SignInFailure::Refused;
        QTest::newRow("auth \"0\"") << "auth0text"
                                    << "User did no login" << SignInFailure::Refused;
        QTest::newRow("wrong password") << "wrong"
                                        << "User did no login" << SignInFailure::Refused;
        // The status alone does not decide: a 401 whose body says auth 0 counts as refused, while
        // the 500 below counts as not being a provider.
        QTest::newRow("wrong password, 401") << "wrong401"
                                             << "" << SignInFailure::Refused;
        QTest::newRow("server error") << "500"
                                      << "" << SignInFailure::NotProvider;
        QTest::newRow("not JSON") << "html"
                                  << "Error Auth: " << SignInFailure::NotProvider;
        QTest::newRow("no user_info") << "nouserinfo"
                                      << "Error Auth: " << SignInFailure::NotProvider;
        // From here the reasons differ by what arrived. A complete answer that makes no sense is
        // NotProvider; none, or only a part, is NoAnswer.
        QTest::newRow("never answers") << "hang"
                                       << "Error Auth: " << SignInFailure::NoAnswer;
        QTest::newRow("connection dropped") << "drop"
                                            << "Error Auth: " << SignInFailure::NoAnswer;
        QTest::newRow("cut off mid-answer") << "cut"
                                            << "Error Auth: " << SignInFailure::NoAnswer;
        QTest::newRow("bad address") << "badurl"
                                     << "Error Auth: " << SignInFailure::BadAddress;
        QTest::newRow("nobody listening") << "closed"
                                          << "Error Auth: " << SignInFailure::NoAnswer;
    }
    void failedLoginsChangeNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, logLine);
        QFETCH(SignInFailure, reason);
        Fixture f;
        // There must be an active account to lose, otherwise "nothing changed" would prove little.
        // This login comes before any override is set, as it needs the normal answer.
        QVERIFY(f.login("old", "old-pass", "Old"));
        // Set so that a failed login which wrongly resets the download flag shows up at the end.
        f.prefs.setFirstTimeDownload(true);
        QString password = "new-pass";
        QString url = f.provider.baseUrl();
        if (kind == "auth0")
            f.add("new", password, 0);
        else if (kind == "auth0text")
            f.add("new", password, "0");
        else if (kind == "wrong")
            password = "not-it";
        else if (kind == "wrong401")
            f.accounts->setWrongPasswordAnswer(ProviderResponse::json(R"({"user_info":{"auth":0}})", 401));
        else if (kind == "500")
            f.provider.setOverride([](const ProviderRequest &) { return ProviderResponse::json("{}", 500); });
        else if (kind == "html")
            f.provider.setOverride([](const ProviderRequest &) {
                return ProviderResponse::text("<html>maintenance</html>", "text/html");
            });
        else if (kind == "nouserinfo")
            f.provider.setOverride(
                [](const ProviderRequest &) { return ProviderResponse::json(R"({"server_info":{}})"); });
        else if (kind == "hang")
            f.provider.setOverride([](const ProviderRequest &) {
                ProviderResponse r;
                // Nothing is ever sent, so only the 400 ms transfer time-out can end this request.
                r.hang = true;
                return r;
            });
        else if (kind == "drop")
            f.provider.setOverride([](const ProviderRequest &) {
                ProviderResponse r;
                r.drop = true;
                return r;
            });
        else if (kind == "cut")
            f.provider.setOverride([](const ProviderRequest &) {
                // Sent whole, this body would be a valid login with auth 1. The test is that a
                // truncated one is not taken for it.
                ProviderResponse r = ProviderResponse::json(R"({"user_info":{"auth":1,"username":"new"}})");
                r.dropAfterBytes = 125; // the head and part of the body
                return r;
            });
        else if (kind == "badurl")
            url = "http//no scheme";
        else if (kind == "closed")
            url = "http://127.0.0.1:1";
        // For the two wrong-password kinds "new" stays unknown to the provider, so the credentials
        // match no account. The other kinds register it with valid credentials, so that the
        // failure comes from the set-up above and not from the name or password.
        if (kind != "wrong" && kind != "wrong401")
            f.add("new", password,
                  kind == "auth0"       ? QJsonValue(0)
                  : kind == "auth0text" ? QJsonValue("0")
                                        : QJsonValue(1));

        LogCapture log;
        QElapsedTimer timer;
        timer.start();
        // signIn is used instead of registerUser because it also tells why the login failed.
        const SignInResult result = await(f.api.signIn("new", password, url, "New"));
        QCOMPARE(result.user, std::nullopt);
        QCOMPARE(result.failure, reason);
        // The bound is far above the 400 ms time-out, so a slow machine passes but a request that
        // ignores the time-out does not.
        QVERIFY(timer.elapsed() < 5000); // a provider that never answers ends in the time-out
        if (!logLine.isEmpty())
            QVERIFY2(log.contains(logLine), qPrintable(log.all()));

        // The old account must still be the active one, and the only one, with its flag untouched.
        const auto active = await(f.locale.getUser());
        QVERIFY(active);
        QCOMPARE(active->accountName, QString("Old"));
        QCOMPARE(await(f.locale.getAllPlaylists()).size(), 1);
        QCOMPARE(f.prefs.firstTimeDownload(), true);
        // The password travels in the query of the address, so an error text that quotes the
        // address would put it in the log.
        QVERIFY(!log.all().contains(password));
    }

    void authAsOtherTextsIsAccepted()
    {
        Fixture f;
        // Text "1" here, where the fixture's default is the number 1: both must count as accepted.
        f.add("t", "pw", "1");
        QCOMPARE(f.login("t", "pw", "T")->userInfo->auth, std::optional<QString>("1"));
    }

    // The account name is not a unique key. A second login under the same name adds a row and
    // moves the active mark to it, so the id is what tells the two apart.
    void sameNameTwice()
    {
        Fixture f;
        QVERIFY(f.login("old", "old-pass", "Same"));
        QVERIFY(f.login("old", "old-pass", "Same"));
        const auto all = await(f.locale.getAllPlaylists());
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].active, 0);
        QCOMPARE(all[1].active, 1);
        QCOMPARE(await(f.locale.getUser())->id, all[1].id);
    }

    void answerInAnotherCharacterSet()
    {
        Fixture f;
        const QString message = QStringLiteral("Bienvenue à bord, Müller");
        // The body is encoded as Latin-1 and the header says so. The byte for ü (0xFC) is not
        // valid UTF-8, so a reader that ignores the charset would damage the text.
        f.provider.setOverride([message](const ProviderRequest &) {
            const QByteArray body
                = QStringLiteral(R"({"user_info":{"auth":1,"username":"old","password":"old-pass","message":"%1"},)"
                                 R"("server_info":{"port":"80","timezone":"Europe/Zürich"}})")
                      .arg(message)
                      .toLatin1();
            return ProviderResponse::text(body, "application/json; charset=ISO-8859-1");
        });
        const auto user = f.login("old", "old-pass", "Latin");
        QVERIFY(user);
        QCOMPARE(user->userInfo->message, std::optional<QString>(message));
        // The second text is checked through the store, so it has survived the database as well as
        // the decoding.
        QCOMPARE(await(f.locale.getUser())->serverInfo->timezone, std::optional<QString>("Europe/Zürich"));
    }

    void passwordNeverInTheClear()
    {
        Fixture f;
        // The & makes the plain and the percent-encoded form differ (Zx9-Unique%26Secret), so a
        // leak through an address needs a search of its own.
        const QString password = QStringLiteral("Zx9-Unique&Secret");
        f.add("who", password);
        LogCapture log;
        QVERIFY(f.login("who", password, "Mine"));
        // A failed login with the same password, over an answer that breaks off.
        f.provider.setOverride([](const ProviderRequest &) {
            ProviderResponse r;
            r.hang = true;
            return r;
        });
        // The failing path logs an error, which the successful login need not do, so both have to
        // run before the log is searched.
        QCOMPARE(f.login("who", password, "Mine"), std::nullopt);
        f.provider.clearOverride();
        QVERIFY(await(f.locale.getUser())->userInfo->password == password);
        // Copies the committed pages from the write-ahead log into the main database file, so that
        // the search below covers what the login wrote.
        await(f.db.run([](SqlConnection &c) { c.exec("PRAGMA wal_checkpoint(FULL)"); }));
        f.prefs.setLocale("en");

        const QByteArray encoded = QUrl::toPercentEncoding(password);
        const QString logText = log.all();
        QVERIFY(!logText.contains(password));
        QVERIFY(!logText.contains(QString::fromLatin1(encoded)));
        const QByteArray files = f.filesOf({f.db.filePath(), f.db.filePath() + "-wal", f.prefs.filePath()});
        // Without this the two checks below would also pass if no file could be read.
        QVERIFY(!files.isEmpty());
        QVERIFY(!files.contains(password.toUtf8()));
        QVERIFY(!files.contains(encoded));
    }

    void serverSettings_data()
    {
        QTest::addColumn<QString>("kind");
        // True if the answer is to be used, false if the defaults must come back.
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("showOffers");
        QTest::newRow("answer") << "ok" << true << true;
        // One field of the wrong type rejects the whole answer: is_demo is valid in it, yet the
        // result must equal the defaults.
        QTest::newRow("show_offers as text") << "text" << false << false;
        QTest::newRow("not found") << "404" << false << false;
        QTest::newRow("never answers") << "hang" << false << false;
        QTest::newRow("no address") << "empty" << false << false;
    }
    void serverSettings()
    {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        QFETCH(bool, showOffers);
        Fixture f;
        f.api.setServerSettingsUrl(f.provider.baseUrl() + ProviderAccounts::kSettingsPath);
        if (kind == "ok")
            f.accounts->setSettingsAnswer(
                ProviderResponse::json(R"({"is_demo":true,"show_offers":true,"admob_id":"x"})"));
        else if (kind == "text")
            f.accounts->setSettingsAnswer(ProviderResponse::json(R"({"is_demo":true,"show_offers":"true"})"));
        else if (kind == "404")
            f.accounts->setSettingsAnswer(ProviderResponse::notFound());
        else if (kind == "hang")
            f.provider.setOverride([](const ProviderRequest &) {
                ProviderResponse r;
                r.hang = true;
                return r;
            });
        else if (kind == "empty") {
            // Not a failure: a build without server settings says so at info level.
            f.api.setServerSettingsUrl(QString());
            // Has to be set before the call. QTest also fails the test if the message never comes,
            // so this checks the line as well as silencing it.
            QTest::ignoreMessage(QtInfoMsg,
                                 "Server settings: no server-settings address is configured, using the defaults");
            QCOMPARE(await(f.api.getServerSettings()), SettingsModel::defaults());
            // Leaves before the checks below: they look at the last request, and without an
            // address there is none.
            return;
        }
        LogCapture log;
        const SettingsModel model = await(f.api.getServerSettings());
        QCOMPARE(f.provider.requests().constLast().headers.value("user-agent"), QByteArray(http::kUserAgent));
        if (read) {
            QCOMPARE(model.isDemo, std::optional<bool>(true));
            QCOMPARE(model.admobId, std::optional<QString>("x"));
        } else {
            QCOMPARE(model, SettingsModel::defaults());
            // A 404 is not required to log an error, unlike the other failures.
            if (kind != "404")
                QVERIFY(log.contains("Error Server Settings: "));
        }
        // showOffers is optional, and a missing value counts as off.
        QCOMPARE(model.showOffers.value_or(false), showOffers);
    }

    // A provider that leaves the port out of server_info serves its catalogue
    // where the viewer reached it: the typed port is kept with the account and
    // every catalogue request goes there.
    void providerWithoutPortKeepsTheTypedPort()
    {
        Fixture f;
        ProviderAccount account;
        account.username = QStringLiteral("np");
        account.password = QStringLiteral("pw");
        // Leaves the port out of server_info altogether, which is different from sending it empty.
        account.omitPort = true;
        f.accounts->add(account);
        // One stream_id is a number and the other is text, and both entries must be accepted.
        f.accounts->onAction(QStringLiteral("get_live_streams"), [](const ProviderRequest &) {
            return ProviderResponse::json(R"([{"name":"One","stream_id":1},{"name":"Two","stream_id":"2"}])");
        });
        const auto user = f.login("np", "pw", "No port");
        QVERIFY(user && user->serverInfo);
        const QString typed = QString::number(f.provider.port());
        QCOMPARE(user->serverInfo->port, std::optional<QString>(typed));
        QCOMPARE(user->serverInfo->url, std::optional<QString>("127.0.0.1")); // the rest of the answer as it came
        const auto stored = await(f.locale.getUser());
        QVERIFY(stored && stored->serverInfo);
        QCOMPARE(stored->serverInfo->port, std::optional<QString>(typed));

        // Built after the login, because it works from the account that is active in the store.
        IpTvApi catalogue(activeAccountOf(&f.locale));
        catalogue.setTransferTimeout(2000);
        // Drops the login request, so the last request seen below can only come from the
        // catalogue.
        f.provider.clearRequests();
        const auto lives = await(catalogue.getLiveChannelsAll());
        // The saved domain has no port, so two channels arrive only if the stored port led the
        // request back to the test provider.
        QCOMPARE(lives.size(), 2);
        const ProviderRequest request = f.provider.requests().constLast();
        QCOMPARE(request.arg("action"), QString("get_live_streams"));
        QCOMPARE(request.headers.value("user-agent"), QByteArray(http::kUserAgent));
    }

    // The provider's own port wins over the typed one; the typed one fills a gap only.
    void typedPortOnlyFillsAGap_data()
    {
        QTest::addColumn<QJsonValue>("answered"); // server_info.port; undefined: left out
        QTest::addColumn<bool>("providerPort"); // true: the answered port is kept, else the typed one
        QTest::newRow("provider's port") << QJsonValue("25461") << true;
        QTest::newRow("provider's port as a number") << QJsonValue(8000) << true;
        QTest::newRow("no port") << QJsonValue(QJsonValue::Undefined) << false;
        // An empty text counts as a gap just like a missing port.
        QTest::newRow("empty port") << QJsonValue("") << false;
    }
    void typedPortOnlyFillsAGap()
    {
        QFETCH(QJsonValue, answered);
        QFETCH(bool, providerPort);
        Fixture f;
        ProviderAccount account;
        account.username = QStringLiteral("u");
        account.password = QStringLiteral("p");
        // An undefined value cannot be sent as JSON, so that row is turned into a left-out field.
        account.omitPort = answered.isUndefined();
        account.port = answered;
        f.accounts->add(account);
        const auto user = f.login("u", "p", "Gap");
        QVERIFY(user && user->serverInfo);
        // Brings text and number to one form: "25461" stays as it is and 8000 becomes "8000".
        const QString expected = providerPort ? answered.toVariant().toString() : QString::number(f.provider.port());
        QCOMPARE(user->serverInfo->port, std::optional<QString>(expected));
    }
};

// Runs with a core application and no GUI, which still gives the event loop that network requests
// need.
QTEST_GUILESS_MAIN(TstAuthApi)
#include "tst_auth_api.moc"
