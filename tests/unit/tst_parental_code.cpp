// The parental code behind its attempt limit: five wrong codes in a row lock attempts
// out for 30 s, each further wrong one doubles that up to 15 minutes, the count
// survives a restart, and a right code clears it. Removing the code tells the stores.
#include "catalogue_fixture.h"
#include "repository/db/parental_lock.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "repository/locale/auth_locale.h"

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
};

QTEST_GUILESS_MAIN(TstParentalCode)
#include "tst_parental_code.moc"
