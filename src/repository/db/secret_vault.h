#pragma once
// Protection of the secrets the program has to keep (the provider password
// inside a stored account). A 32-byte key encrypts them with libsodium's
// secretbox; the key lives in the desktop's Secret Service when one answers,
// else in a key file that only the user can read, beside the database.
#include <QFuture>
#include <QList>
#include <QPromise>
#include <QObject>
#include <QPromise>
#include <QString>
#include <memory>
#include <optional>

/// @brief An immutable secretbox key: protects and reveals texts, safe to use from any thread.
class SecretBox {
public:
    static constexpr int kKeySize = 32;
    /// Marks a protected text; anything without it is stored in the clear and read unchanged.
    static constexpr const char *kPrefix = "tvsb1:";

    explicit SecretBox(const QByteArray &key);
    ~SecretBox();
    SecretBox(const SecretBox &) = delete;
    SecretBox &operator=(const SecretBox &) = delete;

    /// A fresh random nonce every call: the same text never gives the same stored form.
    QString protect(const QString &plain) const;
    /// The plain text of a protected value; a value that is not protected comes back
    /// unchanged; a protected value that does not open with this key (another key,
    /// altered text) gives nothing.
    std::optional<QString> reveal(const QString &stored) const;
    static bool isProtected(const QString &stored);
    static QByteArray generateKey();

private:
    QByteArray m_key;
};

/// @brief Loads (or makes) the key once, without blocking the caller's thread, and hands out the SecretBox.
class SecretVault : public QObject {
    Q_OBJECT
public:
    enum class Backend {
        Auto, ///< Secret Service first, the key file when none answers
        KeyFileOnly, ///< only the key file (tests, machines without a desktop session)
    };
    enum class KeySource { None, Keychain, KeyFile };

    static constexpr const char *kKeyFileName = "vault.key";
    static constexpr const char *kKeychainService = "Tavolin";
    static constexpr const char *kKeychainKey = "account-secrets-key";

    /// folder empty → SqlDb::defaultFolder(), where the database lives.
    explicit SecretVault(const QString &folder = QString(), Backend backend = Backend::Auto, QObject *parent = nullptr);
    ~SecretVault() override;

    /// Another Secret Service entry name (tests use their own).
    void setKeychainService(const QString &service);

    /// Starts loading the key on the first call; the future gives the box, or a null
    /// pointer when no key could be read or made (then nothing may be stored).
    QFuture<std::shared_ptr<const SecretBox>> box();
    bool isReady() const;
    KeySource keySource() const { return m_source; }
    QString keyFilePath() const;

private:
    void readKeychain();
    void writeKeychain(const QByteArray &key);
    void useKeyFile();
    void finish(const QByteArray &key, KeySource source);

    QString m_folder;
    Backend m_backend;
    QString m_service;
    KeySource m_source = KeySource::None;
    bool m_started = false;
    bool m_ready = false;
    std::shared_ptr<const SecretBox> m_box;
    // One promise per caller still waiting: a future takes only one continuation,
    // so handing the same future to two callers would silently drop the first one's.
    QList<std::shared_ptr<QPromise<std::shared_ptr<const SecretBox>>>> m_waiters;
};
