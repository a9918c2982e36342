// The parental code behind its attempt limit: five wrong codes in a row lock attempts
// out for 30 s, each further wrong one doubles that up to 15 minutes, the count
// survives a restart, and a right code clears it. Removing the code tells the stores.
#include "catalogue_fixture.h"
#include "repository/db/parental_lock.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/parental/parental_session.h"
#include "presentation/screens/settings/parental_code_settings_view_model.h"
#include "repository/api/iptv_api.h"
#include "repository/db/secret_vault.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/channels_locale.h"
#include "test_helpers.h"

#include <QDirIterator>
#include <QSignalSpy>

#include <QDateTime>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Cost = SharedPreferService::HashCost;

struct Fixture {
    QTemporaryDir dir;
    SqlDb db{dir.path()};
    QString prefsPath = dir.filePath("prefs.ini");
    std::unique_ptr<SharedPreferService> prefs;
    std::unique_ptr<AuthLocale> accounts;

    Fixture()
    {
        awaitFuture(db.insertMapData("users", {{"account_name", "alpha"}, {"domain", "http://h"}, {"active", 1}}));
        start();
    }
    // A start of the program: the preferences read again from their file.
    void start()
    {
        accounts.reset();
        prefs = std::make_unique<SharedPreferService>(prefsPath, Cost::Minimum);
        accounts = std::make_unique<AuthLocale>(&db, nullptr, prefs.get());
        prefs->setAuthLocale(accounts.get());
        prefs->setParentalLock(&db.parentalLock());
    }
    CodeCheck check(const QString &code) { return awaitFuture(prefs->verifyParentalCode(code)); }
    // The clock moves on past the current lock-out (by moving the lock-out back).
    void expireLockout()
    {
        prefs.reset();
        accounts.reset();
        QSettings settings(prefsPath, QSettings::IniFormat);
        const QString key = QStringLiteral("parental_attempts-alpha");
        QStringList parts = settings.value(key).toString().split(':');
        QCOMPARE(parts.size(), 3);
        parts[2] = QString::number(QDateTime::currentMSecsSinceEpoch() - 1);
        settings.setValue(key, parts.join(':'));
        settings.sync();
        start();
    }
};
} // namespace

class TstParentalCode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void attemptLimitHoldsAcrossRestarts()
    {
        Fixture f;
        QTRY_VERIFY(!f.db.parentalLock().hasCode("alpha")); // once the preferences are read
        QVERIFY(f.check("2580").ok); // the first code becomes the account's code
        QVERIFY(f.db.parentalLock().hasCode("alpha"));

        for (int i = 1; i <= 4; ++i) {
            const CodeCheck wrong = f.check("1111");
            QVERIFY(!wrong.ok);
            QCOMPARE(wrong.waitMs, 0);
        }
        // A right code clears the count: four more wrong ones are still free.
        QVERIFY(f.check("2580").ok);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(f.check("1111").waitMs, 0);
        const CodeCheck fifth = f.check("1111");
        QVERIFY(!fifth.ok);
        QCOMPARE(fifth.waitMs, SharedPreferService::kFirstLockoutMs);

        // Locked out: even the right code is refused, without a check.
        const CodeCheck refused = f.check("2580");
        QVERIFY(!refused.ok);
        QVERIFY(refused.waitMs > 25000 && refused.waitMs <= 30000);

        // A restart does not reset it.
        f.start();
        const qint64 left = awaitFuture(f.prefs->parentalWaitMs());
        QVERIFY2(left > 25000 && left <= 30000, qPrintable(QString::number(left)));
        QVERIFY(!f.check("2580").ok);

        // Each further wrong code after a lock-out doubles it, up to 15 minutes.
        qint64 expected = SharedPreferService::kFirstLockoutMs;
        for (int round = 0; round < 7; ++round) {
            f.expireLockout();
            expected = qMin(expected * 2, SharedPreferService::kLongestLockoutMs);
            QCOMPARE(f.check("1111").waitMs, expected);
        }
        QCOMPARE(expected, SharedPreferService::kLongestLockoutMs);

        // Once it is over, the right code opens and clears the count.
        f.expireLockout();
        QVERIFY(f.check("2580").ok);
        f.start();
        QCOMPARE(awaitFuture(f.prefs->parentalWaitMs()), 0);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(f.check("1111").waitMs, 0);
    }

    // A clock set back does not stretch a lock-out beyond its own length.
    void clockSetBack()
    {
        Fixture f;
        QVERIFY(f.check("2580").ok);
        for (int i = 0; i < 5; ++i)
            f.check("0000");
        f.prefs.reset();
        f.accounts.reset();
        {
            QSettings settings(f.prefsPath, QSettings::IniFormat);
            QStringList parts = settings.value("parental_attempts-alpha").toString().split(':');
            parts[2] = QString::number(QDateTime::currentMSecsSinceEpoch() + 24LL * 3600 * 1000);
            settings.setValue("parental_attempts-alpha", parts.join(':'));
        }
        f.start();
        QCOMPARE(awaitFuture(f.prefs->parentalWaitMs()), SharedPreferService::kFirstLockoutMs);
    }

    void removingTheCode()
    {
        Fixture f;
        QVERIFY(f.check("2580").ok);
        f.check("1111");
        QVERIFY(awaitFuture(f.prefs->hasParentalCode()));
        // Changing and removing ask for the current code; with none stored nothing is right.
        QVERIFY(!awaitFuture(f.prefs->verifyParentalCode("1111", false)).ok);
        QVERIFY(awaitFuture(f.prefs->verifyParentalCode("2580", false)).ok);
        QVERIFY(awaitFuture(f.prefs->removeParentalControl()));
        QVERIFY(!awaitFuture(f.prefs->hasParentalCode()));
        QVERIFY(!f.db.parentalLock().hasCode("alpha"));
        QVERIFY(!awaitFuture(f.prefs->verifyParentalCode("2580", false)).ok);
        // The next start knows too.
        f.start();
        QTRY_VERIFY(!f.db.parentalLock().hasCode("alpha"));
        QVERIFY(f.check("1357").ok);
        QVERIFY(f.db.parentalLock().hasCode("alpha"));
    }

    // A forgotten code: the active account's provider password, checked against the
    // stored (encrypted) one, resets the code and unlocks every category of the account;
    // a wrong password changes nothing and counts towards an attempt limit of its own.
    // Neither the password nor the code is ever written in the clear.
    void resetWithTheProviderPassword()
    {
        const QString password = QStringLiteral("Zq7-vault-pass");
        const QString code = QStringLiteral("9371");
        LogCapture log;
        QTemporaryDir dir;
        {
            SqlDb db(dir.path());
            SecretVault vault(dir.path(), SecretVault::Backend::KeyFileOnly);
            SharedPreferService prefs(dir.filePath("prefs.ini"), Cost::Minimum);
            prefs.setParentalLock(&db.parentalLock());
            AuthLocale accounts(&db, &vault, &prefs);
            prefs.setAuthLocale(&accounts);
            UserModel user;
            user.accountName = QStringLiteral("alpha");
            user.domain = QStringLiteral("http://h");
            user.userInfo = UserInfo{};
            user.userInfo->username = QStringLiteral("viewer");
            user.userInfo->password = password;
            QVERIFY(awaitFuture(accounts.saveActiveUser(user)).has_value());
            QVERIFY(awaitFuture(prefs.verifyParentalCode(code)).ok);

            IpTvApi api(fixedAccount(std::nullopt));
            ChannelsLocale categories(&db);
            CatyBloc caty(&api, &categories);
            CategoryModel kids;
            kids.categoryId = QStringLiteral("7");
            kids.categoryName = QStringLiteral("Kids");
            CategoryModel other = kids;
            other.categoryId = QStringLiteral("8");
            QVERIFY(awaitFuture(categories.saveChannels({kids, other}, "lives")));
            const auto stored = awaitFuture(categories.getCategoriesByType("lives"));
            awaitFuture(categories.updateParentalItem("lives", QString::number(*stored[0].id), "1"));
            awaitFuture(categories.updateHideItem("lives", QString::number(*stored[1].id), "1"));

            ParentalLock &lock = db.parentalLock();
            ParentalSession session(&lock, &prefs);
            ParentalCodeSettingsViewModel vm;
            vm.setPrefs(&prefs);
            vm.setProperty("accounts", QVariant::fromValue(&accounts));
            vm.setProperty("caty", QVariant::fromValue(&caty));
            vm.setProperty("session", QVariant::fromValue(&session));
            QTRY_VERIFY(vm.hasCode());
            QSignalSpy checked(&vm, &ParentalCodeSettingsViewModel::passwordChecked);
            QSignalSpy done(&vm, &ParentalCodeSettingsViewModel::done);

            // Without a right password first, nothing is reset.
            vm.resetCode();
            QTest::qWait(50);
            QCOMPARE(done.size(), 0);
            // Wrong ones: refused; the fifth locks the password attempts out.
            for (int i = 1; i <= SharedPreferService::kFreeAttempts; ++i) {
                vm.checkPassword(QStringLiteral("Zq7-vault-pasS"));
                QTRY_COMPARE(checked.size(), i);
                QCOMPARE(checked.last().at(0).toBool(), false);
            }
            QCOMPARE(checked.last().at(1).toInt(), 30);
            vm.checkPassword(password); // refused without a check while locked out
            QTRY_COMPARE(checked.size(), 6);
            QCOMPARE(checked.last().at(0).toBool(), false);
            QVERIFY(checked.last().at(1).toInt() > 0);
            QVERIFY(vm.hasCode());
            // Past the lock-out (cleared here rather than waited for).
            prefs.noteResetAttempt("alpha", false);

            vm.checkPassword(password);
            QTRY_COMPARE(checked.size(), 7);
            QCOMPARE(checked.last().at(0).toBool(), true);
            vm.resetCode();
            QTRY_COMPARE(done.size(), 1);
            QCOMPARE(done.last().at(0).toString(), QStringLiteral("code_reset"));
            QVERIFY(!vm.hasCode());
            QVERIFY(!awaitFuture(prefs.hasParentalCode()));
            QVERIFY(!lock.hasCode("alpha"));
            const auto after = awaitFuture(categories.getCategoriesByType("lives"));
            QVERIFY(!after[0].locked());
            QVERIFY(after[1].hidden()); // hidden is no lock: it stays
            // Reset once, not again on the same password.
            vm.resetCode();
            QTest::qWait(50);
            QCOMPARE(done.size(), 1);
        }
        for (const QString &line : log.lines()) {
            QVERIFY2(!line.contains(password), qPrintable(line));
            QVERIFY2(!line.contains(code), qPrintable(line));
        }
        QDirIterator files(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int read = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(!bytes.contains(password.toUtf8()), qPrintable(file.fileName()));
            QVERIFY2(!bytes.contains(code.toUtf8()), qPrintable(file.fileName()));
            ++read;
        }
        QVERIFY(read >= 2); // the database and the preferences at least
    }
};

QTEST_GUILESS_MAIN(TstParentalCode)
#include "tst_parental_code.moc"
