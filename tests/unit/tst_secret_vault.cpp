// The secret vault: key file, protected form, Secret Service.
#include "repository/db/secret_vault.h"
#include "test_helpers.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
// Waits for the future from box() and hands back the key object as a plain pointer. The pointer is
// null when the vault could get no key, so a test checks it before using it.
std::shared_ptr<const SecretBox> loadBox(SecretVault &vault) { return await(vault.box()); }

} // namespace

// Every case but childKeychain uses the KeyFileOnly backend, which keeps the desktop keyring out
// of the result. Vaults given the same folder share one key file, which is how a restart is
// imitated here.
class TstSecretVault : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyFileProtectsAndReveals()
    {
        QTemporaryDir dir;
        SecretVault vault(dir.path(), SecretVault::Backend::KeyFileOnly);
        // Constructing the vault writes nothing; the key file appears only once box() has been
        // asked for the key.
        QVERIFY(!QFile::exists(vault.keyFilePath()));
        const auto box = loadBox(vault);
        QVERIFY(box);
        QCOMPARE(vault.keySource(), SecretVault::KeySource::KeyFile);
        // The file is exactly as long as the key, so it has no room for a header or a text
        // encoding.
        QCOMPARE(QFileInfo(vault.keyFilePath()).size(), qint64(SecretBox::kKeySize));
        QCOMPARE(modeOf(vault.keyFilePath()), mode_t(0600));

        const QString secret = QStringLiteral("pä$$ wörd&+%");
        const QString stored = box->protect(secret);
        QVERIFY(SecretBox::isProtected(stored));
        QVERIFY(!stored.contains(secret));
        QVERIFY(stored != box->protect(secret)); // a fresh nonce every time
        QCOMPARE(box->reveal(stored), std::optional<QString>(secret));
        // An empty secret comes back as an optional that holds an empty string. That differs from
        // nullopt, which reveal() gives when it can't open a text.
        QCOMPARE(box->reveal(box->protect(QString())), std::optional<QString>(QString()));

        // A value that is not in the protected form reads unchanged.
        QCOMPARE(box->reveal(QStringLiteral("plain")), std::optional<QString>("plain"));

        // The next run finds the same key.
        SecretVault again(dir.path(), SecretVault::Backend::KeyFileOnly);
        // The text was protected by the first vault, so opening it here shows that the second one
        // read the key file instead of making a new key.
        QCOMPARE(loadBox(again)->reveal(stored), std::optional<QString>(secret));

        // Another key, or an altered text, opens nothing.
        QTemporaryDir otherDir;
        SecretVault other(otherDir.path(), SecretVault::Backend::KeyFileOnly);
        QCOMPARE(loadBox(other)->reveal(stored), std::nullopt);
        QString altered = stored;
        // The replacement must differ from what is there: an 'A' becomes 'B' and anything else
        // becomes 'A'. A fixed letter could by chance leave the text unchanged.
        altered[altered.size() - 3]
            = altered[altered.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        QCOMPARE(box->reveal(altered), std::nullopt);
        // With the prefix present the text counts as protected, so it can't pass through as
        // "plain" does above. A body that can't be decoded, or no body, gives nullopt.
        QCOMPARE(box->reveal(QLatin1String(SecretBox::kPrefix) + "not base64 !"), std::nullopt);
        QCOMPARE(box->reveal(QLatin1String(SecretBox::kPrefix)), std::nullopt);
    }

    void everyWaitingCallerGetsTheKey()
    {
        // Several stores ask for the key before it has loaded; each one's
        // continuation must run, and a late caller gets the same key at once.
        QTemporaryDir dir;
        SecretVault vault(dir.path(), SecretVault::Backend::KeyFileOnly);
        // As the context of then(), this object makes the continuations run on its own thread
        // through the event loop.
        QObject context;
        QList<std::shared_ptr<const SecretBox>> got;
        for (int i = 0; i < 3; ++i)
            vault.box().then(&context, [&got](const std::shared_ptr<const SecretBox> &box) { got.append(box); });
        // The key must still be loading here; otherwise the three continuations would not have
        // been attached as waiters.
        QVERIFY(!vault.isReady());
        // The retrying compare turns the event loop, which the continuations need in order to run.
        QTRY_COMPARE(got.size(), 3);
        // These compare pointers, not key bytes: the callers share one SecretBox.
        QVERIFY(got[0] && got[0] == got[1] && got[1] == got[2]);
        const auto late = vault.box();
        QVERIFY(late.isFinished());
        QCOMPARE(late.result(), got[0]);
    }

    void waitersGetNoKeyWhenTheVaultCloses()
    {
        QTemporaryDir dir;
        // Declared outside the inner block so that the future outlives the vault that made it.
        QFuture<std::shared_ptr<const SecretBox>> pending;
        {
            SecretVault vault(dir.path(), SecretVault::Backend::KeyFileOnly);
            pending = vault.box();
        }
        QVERIFY(pending.isFinished());
        // A cancelled future would skip ordinary then() continuations and hold no result. The
        // closing vault therefore has to deliver a null pointer as a normal result.
        QVERIFY(!pending.isCanceled());
        QVERIFY(!pending.result());
    }

    void looseKeyFileIsTightened()
    {
        QTemporaryDir dir;
        {
            // This vault only creates the key file and is gone before the mode is loosened.
            SecretVault vault(dir.path(), SecretVault::Backend::KeyFileOnly);
            QVERIFY(loadBox(vault));
        }
        const QString path = QDir(dir.path()).filePath(SecretVault::kKeyFileName);
        ::chmod(QFile::encodeName(path).constData(), 0644);
        // The file already exists now, so the mode has to be corrected on loading and not just on
        // creation.
        SecretVault vault(dir.path(), SecretVault::Backend::KeyFileOnly);
        QVERIFY(loadBox(vault));
        QCOMPARE(modeOf(path), mode_t(0600));
    }

    void noKeyWhereNothingCanBeWritten()
    {
        // No folder can be made under /proc, not even by root, so the failure doesn't depend on
        // who runs the tests.
        SecretVault vault(QStringLiteral("/proc/no-such-folder"), SecretVault::Backend::KeyFileOnly);
        QVERIFY(!loadBox(vault));
        QCOMPARE(vault.keySource(), SecretVault::KeySource::None);
    }

    void damagedKeyFileGivesNoKey()
    {
        QTemporaryDir dir;
        QFile file(QDir(dir.path()).filePath(SecretVault::kKeyFileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("short");
        // Closing flushes the five bytes to disk before the vault reads them.
        file.close();
        SecretVault vault(dir.path(), SecretVault::Backend::KeyFileOnly);
        QVERIFY(!loadBox(vault)); // never silently replaced: the old passwords were made with it
        QCOMPARE(file.size(), qint64(5));
    }

    // Runs the keychain case in a child process with its own D-Bus session and
    // keyring, so the developer's own keyring is never touched.
    void secretServiceHoldsTheKey()
    {
        // Stops the child from starting a child of its own.
        if (qEnvironmentVariableIsSet("TAVOLIN_VAULT_CHILD"))
            QSKIP("running as the child");
        const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (dbus.isEmpty() || keyring.isEmpty())
            QSKIP("dbus-run-session or gnome-keyring-daemon missing");
        QTemporaryDir home;
        // Declared after home, so the process object is destroyed before the folder it uses is
        // removed.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVOLIN_VAULT_CHILD"), QStringLiteral("1"));
        // These three variables move the keyring's files and sockets into the temporary folder;
        // the rest of the environment is inherited.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The words after the script become $0, this test program, and $1, the keyring daemon. The
        // daemon reads its unlock password from standard input. exec then replaces the shell, so
        // the exit code is that of the test program.
        child.start(dbus,
                    {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("printf 'test-keyring' | \"$1\" --unlock --components=secrets >/dev/null 2>&1; "
                                    "exec \"$0\" childKeychain"),
                     QCoreApplication::applicationFilePath(), keyring});
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        // Looked for before the exit code, because a skipped case also ends with code 0.
        if (out.contains(QLatin1String("SKIP   : TstSecretVault::childKeychain")))
            QSKIP(qPrintable(QStringLiteral("no Secret Service in the child session: ") + out.right(300)));
        // The PASS line proves that the case ran; exit code 0 alone would not.
        QVERIFY2(child.exitCode() == 0 && out.contains(QLatin1String("PASS   : TstSecretVault::childKeychain")),
                 qPrintable(out));
    }

    void childKeychain()
    {
        if (!qEnvironmentVariableIsSet("TAVOLIN_VAULT_CHILD"))
            QSKIP("runs in the child session only");
        QTemporaryDir dir;
        QTemporaryDir otherDir;
        SecretVault vault(dir.path(), SecretVault::Backend::Auto);
        // Set before the first box() call, so that the key is looked up under the test's own
        // service name.
        vault.setKeychainService(QStringLiteral("TavolinTest"));
        const auto box = loadBox(vault);
        QVERIFY(box);
        // Auto can also deliver a key from another source, so a valid box alone doesn't show that
        // the keyring was used.
        if (vault.keySource() != SecretVault::KeySource::Keychain)
            QSKIP("the keyring did not answer");
        QVERIFY(!QFile::exists(vault.keyFilePath()));
        // Another folder, same keyring entry: the same key.
        SecretVault second(otherDir.path(), SecretVault::Backend::Auto);
        second.setKeychainService(QStringLiteral("TavolinTest"));
        QCOMPARE(loadBox(second)->reveal(box->protect(QStringLiteral("s3cret"))), std::optional<QString>("s3cret"));
        QCOMPARE(second.keySource(), SecretVault::KeySource::Keychain);
    }
};

// The guiless main creates a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstSecretVault)
#include "tst_secret_vault.moc"
