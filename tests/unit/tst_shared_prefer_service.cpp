// The preferences store: keys, loading, and the parental code kept as a hash.
#include "repository/locale/auth_locale.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
using Cost = SharedPreferService::HashCost;

// A database with accounts and one of them active, the preferences file beside it.
struct Fixture {
    // Members are built in this order and destroyed in reverse. The folder must exist before the
    // database and outlive it, and locale, which holds plain pointers to db and prefs, comes last.
    QTemporaryDir dir;
    SqlDb db{dir.path()};
    QString prefsPath = dir.filePath("prefs.ini");
    // The cheapest hash cost keeps the many code checks quick.
    std::unique_ptr<SharedPreferService> prefs = std::make_unique<SharedPreferService>(prefsPath, Cost::Minimum);
    AuthLocale locale{&db, nullptr, prefs.get()};

    void addAccount(const QString &name, bool active)
    {
        await(db.insertMapData("users", {{"account_name", name}, {"domain", "http://h"}, {"active", active ? 1 : 0}}));
    }
    // Switches the active account. The current one is logged out before the named one is marked,
    // since the parental code is looked up for the active account.
    void activate(const QString &name)
    {
        await(locale.logOut());
        await(locale.updateStatusUser(name));
    }
    // Returns the preferences file as it is on disk, or empty bytes if it can't be opened. The
    // service is destroyed and rebuilt on the way, so a call also acts as a restart. Pointers to
    // the old service are invalid afterwards, and a spy connected to it records nothing more.
    QByteArray fileText()
    {
        prefs->initial();
        QSettings(prefsPath, QSettings::IniFormat).sync();
        prefs.reset(); // written out on destruction
        QFile file(prefsPath);
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        prefs = std::make_unique<SharedPreferService>(prefsPath, Cost::Minimum);
        // The constructor of locale was given the earlier service, so the new one has to be told
        // about it here. Without it the new service has no source for the active account.
        prefs->setAuthLocale(&locale);
        return text;
    }
};
} // namespace

// Cases that need an active account use Fixture; the others open the service directly on a file in
// a temporary folder.
class TstSharedPreferService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The preferences hold the parental code's hash: the file and its folder are the owner's only.
    void fileIsTheOwnersOnly_data()
    {
        QTest::addColumn<bool>("olderFile"); // a file left readable by all by an older start
        QTest::newRow("fresh") << false;
        QTest::newRow("older file readable by all") << true;
    }
    void fileIsTheOwnersOnly()
    {
        QFETCH(bool, olderFile);
        // Must live for the whole test, because the expected modes depend on the umask. Under 022
        // a plain new file gets 0644 and a new folder 0755.
        const UsualMask mask;
        QTemporaryDir dir;
        const QString folder = dir.filePath("config/Tavolin");
        const QString path = folder + "/preferences.ini";
        if (olderFile) {
            QVERIFY(QDir().mkpath(folder));
            QSettings older(path, QSettings::IniFormat);
            older.setValue("locale", "fr");
            older.sync();
            QCOMPARE(modeOf(path), 0644);
        }
        {
            SharedPreferService prefs(path, Cost::Minimum);
            await(prefs.initial());
            prefs.saveDevice(true);
            prefs.setLocale("tr");
        } // written out
        // The same result is required in both rows, so an existing file that was 0644 has to be
        // tightened as well.
        QCOMPARE(modeOf(path), 0600);
        QCOMPARE(modeOf(folder), 0700);
        // A parent the program made is private too; one that was there is left as it was.
        QCOMPARE(modeOf(dir.filePath("config")), olderFile ? 0755 : 0700);
        QSettings written(path, QSettings::IniFormat);
        // In the second row this also shows that "tr" has replaced the "fr" saved earlier.
        QCOMPARE(written.value("locale").toString(), QString("tr"));
        QCOMPARE(written.value("is_tv").toBool(), true);
    }

    void deviceTypeSurvivesARestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.ini");
        {
            SharedPreferService prefs(path, Cost::Minimum);
            // Asked before anything was loaded: the read waits for the loading.
            QCOMPARE(await(prefs.getDevice()), std::optional<bool>());
            // False is saved first because it's easily confused with a missing value; the optional
            // has to keep the two apart.
            prefs.saveDevice(false);
            QCOMPARE(await(prefs.getDevice()), std::optional<bool>(false));
        }
        SharedPreferService prefs(path, Cost::Minimum);
        // Requested straight after construction and awaited afterwards, so a read that starts
        // before loading must still find the stored false.
        auto early = prefs.getDevice();
        QCOMPARE(await(early), std::optional<bool>(false));
        prefs.saveDevice(true);
        QCOMPARE(await(prefs.getDevice()), std::optional<bool>(true));
    }

    void plainKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.ini");
        {
            SharedPreferService prefs(path, Cost::Minimum);
            // A missing key reads as false or as an empty string, with no need to wait for loading
            // first.
            QCOMPARE(prefs.firstTimeDownload(), false);
            QCOMPARE(prefs.locale(), QString());
            prefs.setFirstTimeDownload(true);
            prefs.setLocale("ar");
            QCOMPARE(prefs.firstTimeDownload(), true);
        }
        // Read with plain QSettings to pin the key names on disk. If one were renamed, values
        // saved under the old name would no longer be found.
        QSettings raw(path, QSettings::IniFormat);
        QCOMPARE(raw.value("first_time_download").toBool(), true);
        QCOMPARE(raw.value("locale").toString(), QString("ar"));
        SharedPreferService prefs(path, Cost::Minimum);
        QCOMPARE(prefs.firstTimeDownload(), true);
        QCOMPARE(prefs.locale(), QString("ar"));
        prefs.removeFirstTimeDownload();
        QCOMPARE(prefs.firstTimeDownload(), false);
    }

    void firstCodeBecomesTheCodeAndIsNeverKeptInTheClear()
    {
        Fixture f;
        f.addAccount("home", true);
        LogCapture log;
        QSignalSpy messages(f.prefs.get(), &SharedPreferService::shortMessage);
        const QString code = QStringLiteral("code-7391!");

        // No code is stored yet, so this entry is accepted and saved as the account's code,
        // without a message.
        QCOMPARE(await(f.prefs->checkParentalCode(code)), std::optional<bool>(true));
        QVERIFY(messages.isEmpty());
        const auto stored = await(f.prefs->getParentalControl());
        QVERIFY(stored);
        // This is how Argon2's encoded hash strings begin. The clear-text case below uses the same
        // prefix to tell a hash from a code.
        QVERIFY(stored->startsWith("$argon2id$"));

        // A hash exists now, so this entry is really compared with it, and the log line says so.
        QCOMPARE(await(f.prefs->checkParentalCode(code)), std::optional<bool>(true));
        QVERIFY(log.contains("Code is Correct"));

        // Matched as entered: no trimming, no case folding.
        for (const QString wrong :
             {QStringLiteral("code-7391"), QStringLiteral(" code-7391!"), QStringLiteral("CODE-7391!")}) {
            // A wrong code gives an empty optional, not one that holds false.
            QCOMPARE(await(f.prefs->checkParentalCode(wrong)), std::optional<bool>());
        }
        // One message and one log line for each of the three wrong entries; the two accepted ones
        // added none.
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages.first().first().toString(), QString("Wrong Code!!"));
        QCOMPARE(log.count("Code is Not Correct!!"), 3);

        // The wrong entry with the leading space contains the whole code, so this check would also
        // catch a wrong entry being logged.
        QVERIFY(!log.all().contains(code));
        const QByteArray file = f.fileText();
        QVERIFY(file.contains("parental_control-home"));
        QVERIFY(!file.contains(code.toUtf8()));
        // The hash survives a restart.
        QCOMPARE(await(f.prefs->checkParentalCode(code)), std::optional<bool>(true));
    }

    void codesArePerAccount()
    {
        Fixture f;
        f.addAccount("a", true);
        f.addAccount("b", false);
        // Only a is active, so this becomes the code of a.
        QCOMPARE(await(f.prefs->checkParentalCode("1111")), std::optional<bool>(true));
        f.activate("b");
        QCOMPARE(await(f.prefs->checkParentalCode("2222")), std::optional<bool>(true)); // b's first code
        // The code of a is refused under b, and b's code under a below, so neither replaced the
        // other.
        QCOMPARE(await(f.prefs->checkParentalCode("1111")), std::optional<bool>());
        f.activate("a");
        QCOMPARE(await(f.prefs->checkParentalCode("2222")), std::optional<bool>());
        QCOMPARE(await(f.prefs->checkParentalCode("1111")), std::optional<bool>(true));
        // The code stays when the account is deleted.
        const auto users = await(f.locale.getAllPlaylists());
        QVERIFY(await(f.locale.deleteAccount(users.first())));
        // Codes are kept in the preferences file and accounts in the database, so deleting the
        // account leaves the code's entry in place.
        QVERIFY(f.fileText().contains("parental_control-a"));
    }

    void codeKeptInTheClearByAnOlderVersion()
    {
        Fixture f;
        f.addAccount("old", true);
        {
            // The code is written under the key the service itself uses, and reaches the disk when
            // raw is destroyed.
            QSettings raw(f.prefsPath, QSettings::IniFormat);
            raw.setValue(SharedPreferService::parentalKey("old"), "4321");
        }
        f.fileText(); // reopen over the edited file
        // The wrong code goes first for a reason: if the clear-text value were taken as no code at
        // all, 4322 would be accepted as a first code.
        QCOMPARE(await(f.prefs->checkParentalCode("4322")), std::optional<bool>());
        QCOMPARE(await(f.prefs->checkParentalCode("4321")), std::optional<bool>(true));
        // Once matched it is replaced by its hash.
        QTRY_VERIFY(await(f.prefs->getParentalControl()).value_or(QString()).startsWith("$argon2id$"));
        // Now compared with the new hash, so the replacement has to accept the same code.
        QCOMPARE(await(f.prefs->checkParentalCode("4321")), std::optional<bool>(true));
        QVERIFY(!f.fileText().contains("4321"));
    }

    void noActiveAccountRefuses()
    {
        Fixture f;
        // The account exists but isn't active, which must count the same as having no account.
        f.addAccount("inactive", false);
        QSignalSpy messages(f.prefs.get(), &SharedPreferService::shortMessage);
        // With an active account and no stored code this call would return true and save the code.
        // Here it must do neither.
        QCOMPARE(await(f.prefs->checkParentalCode("1234")), std::optional<bool>());
        QCOMPARE(await(f.prefs->saveParentalControl("1234")), false);
        // Searching for the bare key prefix covers an entry under any account name, including an
        // empty one.
        QVERIFY(!f.fileText().contains("parental_control"));
        QVERIFY(messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstSharedPreferService)
#include "tst_shared_prefer_service.moc"
