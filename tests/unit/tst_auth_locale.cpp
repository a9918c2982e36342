// The accounts store over a real database file.
#include "repository/locale/auth_locale.h"
#include "repository/db/secret_vault.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds an account that has not been saved: id and createdAt are unset, which deleteAccount
// depends on below. The username follows from the name ("home" gives "home-user"), so the two
// cannot be mixed up in a check.
UserModel account(const QString &name, const QString &password = QStringLiteral("pw-Zq81!"))
{
    UserModel user;
    user.accountName = name;
    user.domain = QStringLiteral("http://provider.test");
    user.active = 1;
    UserInfo info;
    info.username = name + QStringLiteral("-user");
    info.password = password;
    info.auth = QStringLiteral("1");
    user.userInfo = info;
    ServerInfo server;
    server.port = QStringLiteral("8080");
    user.serverInfo = server;
    return user;
}

// The store's parts without a provider, since these tests write accounts directly. The folder
// comes first because the others take their paths from it, and the locale comes last because it
// keeps pointers to the database, vault and preferences.
struct Fixture {
    QTemporaryDir dir;
    SqlDb db{dir.path()};
    SecretVault vault{dir.path(), SecretVault::Backend::KeyFileOnly};
    SharedPreferService prefs{dir.filePath("prefs.ini"), SharedPreferService::HashCost::Minimum};
    AuthLocale locale{&db, &vault, &prefs};

    // Writes one row to lives, two to channels and one each to categories and watching. The
    // deletion test relies on these numbers. The id in watching is "1" for each name, so rows of
    // two accounts differ there by account_name only.
    void addCatalogue(const QString &name)
    {
        await(db.insertMapData("lives", {{"account_name", name}}));
        await(db.insertMapData("channels", {{"account_name", name}, {"stream_type", "movie"}}));
        await(db.insertMapData("channels", {{"account_name", name}, {"stream_type", "series"}}));
        await(db.insertMapData("categories", {{"account_name", name}, {"type", "lives"}}));
        await(db.insertMapData("watching", {{"id", "1"}, {"account_name", name}}));
    }
    int count(const QString &table, const QString &name)
    {
        return await(db.getCount(table, "account_name = ?", {name}));
    }
    // Everything SQLite has written so far, journal included.
    QByteArray databaseBytes()
    {
        QByteArray all;
        // A write may sit in the main file or in a journal beside it, depending on the journal
        // mode. Files that do not exist are skipped.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
            QFile file(db.filePath() + suffix);
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
};
} // namespace

class TstAuthLocale : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyStore()
    {
        Fixture f;
        QCOMPARE(await(f.locale.getUser()), std::nullopt);
        QVERIFY(await(f.locale.getAllPlaylists()).isEmpty());
        // Log-out with no active account changes nothing and still clears the download flag.
        f.prefs.setFirstTimeDownload(true);
        // Finding nobody to log out counts as success, not as an error.
        QVERIFY(await(f.locale.logOut()));
        QCOMPARE(f.prefs.firstTimeDownload(), false);
    }

    void passwordIsProtectedAtRestAndRestoredOnRead()
    {
        Fixture f;
        const QString password = QStringLiteral("Unf0und-Secret&+");
        QVERIFY(await(f.locale.saveUser(account("home", password))));
        const auto user = await(f.locale.getUser());
        QVERIFY(user);
        QCOMPARE(user->userInfo->password, std::optional<QString>(password));
        QCOMPARE(user->userInfo->username, std::optional<QString>("home-user"));
        QCOMPARE(user->serverInfo->port, std::optional<QString>("8080"));
        QVERIFY(user->id);
        QVERIFY(user->createdAt);

        // Reads the raw row, past the locale that would restore the password.
        const auto rows = await(f.db.readDataQuery("users"));
        const QString stored = rows.first().value("user_info").toString();
        QVERIFY(!stored.contains(password));
        // The prefix marks a protected value. Its presence shows that the password was stored
        // protected and not merely dropped.
        QVERIFY(stored.contains(SecretBox::kPrefix));
        QVERIFY(!f.databaseBytes().contains(password.toUtf8()));
    }

    // Start-up looks for the demo account before the window opens: that read takes no
    // key, so it neither waits for the keyring nor opens (or complains about) a password.
    void sealedReadLeavesPasswordsAsStored()
    {
        Fixture f;
        const QString password = QStringLiteral("Unf0und-Secret&+");
        QVERIFY(await(f.locale.saveUser(account("home", password))));
        AuthLocale withoutKey(&f.db, nullptr, nullptr);
        LogCapture log;
        const QList<UserModel> users = await(withoutKey.getAllPlaylistsSealed());
        QCOMPARE(users.size(), qsizetype(1));
        QCOMPARE(users.first().accountName, QStringLiteral("home"));
        QCOMPARE(users.first().serverInfo->port, std::optional<QString>("8080"));
        const QString sealed = users.first().userInfo->password.value_or(QString());
        QVERIFY(SecretBox::isProtected(sealed));
        QVERIFY(!sealed.contains(password));
        QVERIFY2(log.countStartingWith(QStringLiteral("Error")) == 0, qPrintable(log.all()));
    }

    void rowsOfOlderVersionsAndOtherKeys()
    {
        Fixture f;
        // A password that was stored in the clear reads unchanged.
        await(f.db.insertMapData("users", {{"account_name", "legacy"},
                                           {"domain", "http://h"},
                                           {"active", 1},
                                           {"user_info", R"({"username":"u","password":"plain-pw"})"}}));
        // The stored text has no protection prefix, so it is taken as it stands.
        QCOMPARE(await(f.locale.getUser())->userInfo->password, std::optional<QString>("plain-pw"));

        // A password protected with a key that is gone reads as absent; the rest of the account stays readable.
        QTemporaryDir otherDir;
        // A vault in another folder has a key of its own, so what it protects cannot be restored
        // by the fixture's vault.
        SecretVault other(otherDir.path(), SecretVault::Backend::KeyFileOnly);
        const QString foreign = await(other.box())->protect("x");
        // Needs no WHERE, as the table holds just the one row.
        await(f.db.updateData("UPDATE users SET user_info = ?",
                              {QStringLiteral(R"({"username":"u","password":"%1"})").arg(foreign)}));
        const auto user = await(f.locale.getUser());
        QVERIFY(user);
        QCOMPARE(user->userInfo->username, std::optional<QString>("u"));
        // The password is absent, not empty and not the protected text, so a caller can tell that
        // it has to be entered again.
        QVERIFY(!user->userInfo->password);
    }

    void malformedRowsFailTheRead_data()
    {
        // The rows go into the table directly, as the locale would not write them this way.
        QTest::addColumn<QVariantMap>("row");
        QTest::newRow("domain missing") << QVariantMap{{"account_name", "a"}, {"active", 1}};
        QTest::newRow("server_info an array")
            << QVariantMap{{"account_name", "a"}, {"domain", "http://h"}, {"active", 1}, {"server_info", "[1,2]"}};
        QTest::newRow("user_info not json")
            << QVariantMap{{"account_name", "a"}, {"domain", "http://h"}, {"active", 1}, {"user_info", "{broken"}};
    }
    void malformedRowsFailTheRead()
    {
        QFETCH(QVariantMap, row);
        Fixture f;
        await(f.db.insertMapData("users", row));
        LogCapture log;
        // Both reads turn the malformed row into an empty result and log it, each with its own
        // text, instead of passing the error on.
        QCOMPARE(await(f.locale.getUser()), std::nullopt);
        QVERIFY(await(f.locale.getAllPlaylists()).isEmpty());
        QVERIFY(log.contains("Error get User: "));
        QVERIFY(log.contains("Error getPlayList: "));
    }

    void loginsSwitchesAndLogOut()
    {
        Fixture f;
        LogCapture log;
        QVERIFY(await(f.locale.saveActiveUser(account("first"))));
        QVERIFY(await(f.locale.saveActiveUser(account("second"))));
        auto all = await(f.locale.getAllPlaylists());
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].accountName, QString("first"));
        QCOMPARE(all[1].accountName, QString("second"));
        // Saving the second account as active took the mark from the first, so one account is
        // active at a time here.
        QCOMPARE(all[0].active, 0);
        QCOMPARE(all[1].active, 1);
        QCOMPARE(await(f.locale.getUser())->accountName, QString("second"));
        QVERIFY(log.contains("RESPONSE user: first is 1"));
        QVERIFY(log.contains(QStringLiteral("Created USER: second || RES:%1").arg(*all[1].id)));

        // The same name saved again: two rows; a switch activates both and the older one is read.
        QVERIFY(await(f.locale.saveActiveUser(account("first"))));
        // The third row ever inserted into this fresh database, so its id is 3. It is the newly
        // saved "first", not the older one.
        QCOMPARE(await(f.locale.getUser())->id, std::optional<qint64>(3));
        // Clears every active mark, so the sum counted below comes from the switch alone.
        QVERIFY(await(f.locale.logOut()));
        QVERIFY(await(f.locale.updateStatusUser("first")));
        all = await(f.locale.getAllPlaylists());
        // The switch goes by name and marks both rows called "first", so 1 + 0 + 1 = 2 of the
        // three are active.
        QCOMPARE(all[0].active + all[1].active + all[2].active, 2);
        // With two active rows the lower id wins, so the older "first" is read although the newer
        // one was saved last.
        QCOMPARE(await(f.locale.getUser())->id, all[0].id);

        f.prefs.setFirstTimeDownload(true);
        QVERIFY(await(f.locale.logOut()));
        QCOMPARE(await(f.locale.getUser()), std::nullopt);
        QCOMPARE(f.prefs.firstTimeDownload(), false);
        QVERIFY(log.contains("LogOut all users"));
    }

    void deleteAccountKeepsItsData()
    {
        Fixture f;
        QVERIFY(await(f.locale.saveActiveUser(account("gone"))));
        f.addCatalogue("gone");
        LogCapture log;
        const auto user = await(f.locale.getUser());
        // Removes the account's row only. The catalogue and the watching history stay, as the
        // counts below show.
        QVERIFY(await(f.locale.deleteAccount(*user)));
        QVERIFY(log.contains("RESPONSE delete user: gone is 1"));
        QCOMPARE(await(f.locale.getUser()), std::nullopt);
        QCOMPARE(f.count("lives", "gone"), 1);
        QCOMPARE(f.count("watching", "gone"), 1);
        UserModel unsaved = account("never");
        // The record was never saved and has no id, so there is no row to delete and the answer is
        // false.
        QCOMPARE(await(f.locale.deleteAccount(unsaved)), false);
    }

    void deleteChannelsOfOneAccount()
    {
        Fixture f;
        f.addCatalogue("a");
        f.addCatalogue("b");
        LogCapture log;
        QVERIFY(await(f.locale.deleteChannels(account("a"))));
        // The second account has the same kinds of rows, so a delete that forgets the account
        // filter would show here.
        for (const QString table : {"lives", "channels", "categories"}) {
            QCOMPARE(f.count(table, "a"), 0);
            QVERIFY(f.count(table, "b") > 0);
        }
        // What was watched is not part of the catalogue and survives the deletion.
        QCOMPARE(f.count("watching", "a"), 1);
        const QStringList lines = log.lines();
        const int start = int(lines.indexOf("DELETE ALL USER DATA: a"));
        QVERIFY(start >= 0);
        // The three lines must follow the heading directly and in this order. The counts match
        // addCatalogue: 1 live row, 2 channels (movie and series) and 1 category.
        QCOMPARE(lines.mid(start + 1, 3),
                 QStringList({"DEL: Lives - RES: 1", "DEL: Chanl - RES: 2", "DEL: Caty - RES: 1"}));
    }

    void deleteChannelsIsAllOrNothing()
    {
        Fixture f;
        f.addCatalogue("a");
        // The last of the three deletes fails: the first two must not stay done.
        await(f.db.run([](SqlConnection &c) { c.exec("ALTER TABLE categories RENAME TO categories_moved"); }));
        LogCapture log;
        // Renaming makes the delete on categories fail, and it runs last, after lives and channels
        // have already been emptied within the same transaction.
        QCOMPARE(await(f.locale.deleteChannels(account("a"))), false);
        QVERIFY(log.contains("Error delete all data: "));
        // Both counts are back at what addCatalogue wrote, 1 and 2, so the earlier deletes were
        // rolled back.
        QCOMPARE(f.count("lives", "a"), 1);
        QCOMPARE(f.count("channels", "a"), 2);
    }

    void failedSaveChangesNothing()
    {
        Fixture f;
        QVERIFY(await(f.locale.saveActiveUser(account("kept"))));
        // No key can be made here, so the password cannot be protected: nothing is stored.
        SecretVault noKey(QStringLiteral("/proc/no-such-folder"), SecretVault::Backend::KeyFileOnly);
        // Shares the database and preferences with the fixture and differs in the vault only, so
        // anything it changed would be visible through f.locale.
        AuthLocale locked(&f.db, &noKey, &f.prefs);
        LogCapture log;
        // Both ways of saving are tried. They report failure differently: no id here, false from
        // saveUser.
        QCOMPARE(await(locked.saveActiveUser(account("new", "Secret-NotStored"))), std::nullopt);
        QCOMPARE(await(locked.saveUser(account("new", "Secret-NotStored"))), false);
        QVERIFY(log.contains("Error save User: "));
        // Saving a new active account also takes the mark from the old one. "kept" must still be
        // active, so a failed save may not leave that step done.
        QCOMPARE(await(f.locale.getUser())->accountName, QString("kept"));
        QCOMPARE(await(f.locale.getAllPlaylists()).size(), 1);
        // Searches the journals too, as a write that was undone could still leave its bytes there.
        QVERIFY(!f.databaseBytes().contains("Secret-NotStored"));
    }
};

QTEST_GUILESS_MAIN(TstAuthLocale)
#include "tst_auth_locale.moc"
