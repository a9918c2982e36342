#pragma once
// The small values that live outside the database: the device type, the
// first-download flag, the parental code of each account and the language.
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <memory>
#include <optional>

class QSettings;
class AuthLocale;
class ParentalLock;

/// @brief The answer to a parental code (or a provider password) typed in a dialog.
struct CodeCheck {
    bool ok = false; ///< the code was right (or became the account's code, as the first)
    QString account; ///< the account it was checked for (empty: none was active)
    qint64 waitMs = 0; ///< > 0: refused without a check, attempts are locked out this long
};
Q_DECLARE_METATYPE(CodeCheck)

/// @brief Preferences store over QSettings; the parental code is kept only as an Argon2id hash.
class SharedPreferService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SharedPreferService is created by the application")
public:
    static constexpr const char *kIsTv = "is_tv";
    static constexpr const char *kFirstTimeDownload = "first_time_download";
    static constexpr const char *kParentalPrefix = "parental_control-";
    static constexpr const char *kLocale = "locale";
    static constexpr const char *kInterfaceSize = "interface_size";
    static constexpr const char *kWrongCode = "Wrong Code!!";
    /// Wrong attempts in a row of an account's code, its lock-outs so far and the end of
    /// the current one: "failures:lockouts:until" (milliseconds since the epoch, UTC).
    static constexpr const char *kAttemptsPrefix = "parental_attempts-";
    /// The same for the provider password that resets a forgotten code.
    static constexpr const char *kResetAttemptsPrefix = "parental_reset_attempts-";
    /// Minutes without a key or pointer event before an unlocked session locks again (0: never).
    static constexpr const char *kIdleMinutes = "parental_idle_minutes";
    static constexpr int kDefaultIdleMinutes = 30;
    /// Wrong codes in a row before attempts are locked out; the first lock-out, doubled at
    /// every further wrong code up to the longest.
    static constexpr int kFreeAttempts = 5;
    static constexpr qint64 kFirstLockoutMs = 30 * 1000;
    static constexpr qint64 kLongestLockoutMs = 15 * 60 * 1000;

    /// Argon2id cost of the parental code: the interactive limits in the program,
    /// the minimum ones in tests.
    enum class HashCost { Interactive, Minimum };

    /// settingsPath empty → the user's configuration folder (TAVOLIN_CONFIG_FILE overrides it).
    explicit SharedPreferService(const QString &settingsPath = QString(), HashCost cost = HashCost::Interactive,
                                 QObject *parent = nullptr);
    ~SharedPreferService() override;

    /// The accounts store answers which account is active (for the parental code).
    void setAuthLocale(AuthLocale *authLocale);
    /// Told which accounts have a parental code: once the store is loaded (which this
    /// starts), and at every change of a code.
    void setParentalLock(ParentalLock *lock);

    /// Loads the store once, off the UI thread; later calls return the same future.
    QFuture<void> initial();
    bool isLoaded() const;
    QString filePath() const;

    void saveDevice(bool isTV);
    /// "is_tv", or nothing when it was never stored. Waits for the loading.
    QFuture<std::optional<bool>> getDevice();

    /// true when code is the active account's code (or becomes it, as the first code
    /// entered); nothing otherwise, after showing "Wrong Code!!". Hashing runs on a
    /// pool thread.
    QFuture<std::optional<bool>> checkParentalCode(const QString &code);
    /// The same check behind the attempt limit: while attempts are locked out the code is
    /// not checked at all (waitMs says for how long); every wrong code counts, a right one
    /// clears the count. firstBecomesCode false: with no code stored, nothing is right.
    QFuture<CodeCheck> verifyParentalCode(const QString &code, bool firstBecomesCode = true);
    /// How long attempts of the active account's code stay locked out (0: not locked out).
    QFuture<qint64> parentalWaitMs();
    /// Whether the active account has a code.
    QFuture<bool> hasParentalCode();
    /// Stores the protected form of code for the active account; false without one.
    QFuture<bool> saveParentalControl(const QString &code);
    /// Removes the active account's code and its count of wrong attempts.
    QFuture<bool> removeParentalControl();
    /// The attempt limit of a provider password that resets a forgotten code, for account.
    /// wrong: counts one wrong attempt; else clears the count. Gives the new lock-out (0: none).
    qint64 noteResetAttempt(const QString &account, bool wrong);
    qint64 resetWaitMs(const QString &account);

    int parentalIdleMinutes();
    void setParentalIdleMinutes(int minutes);
    /// The stored value for the active account (protected form), or nothing.
    QFuture<std::optional<QString>> getParentalControl();

    /// The settings key of an account's parental code.
    static QString parentalKey(const QString &accountName);

    bool firstTimeDownload();
    void setFirstTimeDownload(bool done);
    void removeFirstTimeDownload();

    /// The saved language code, empty when none was saved.
    QString locale();
    void setLocale(const QString &code);

    /// The saved interface size ("auto", "100", "125", "150" or "200"), empty when none was saved.
    QString interfaceSize();
    void setInterfaceSize(const QString &code);

    /// What the viewer watches, kept per account under `<key>` and the account's name:
    /// the live screen's last entry and channel, the channels watched newest first, the
    /// audio and subtitle languages chosen. Nothing kept gives an invalid value.
    QVariant viewing(const QString &key, const QString &accountName);
    void setViewing(const QString &key, const QString &accountName, const QVariant &value);
    /// The live channels the account watched, newest first (stream ids, at most kRecentLives).
    QStringList recentLiveOrder(const QString &accountName);
    /// A channel was watched: it goes to the front of the account's order.
    void touchRecentLive(const QString &accountName, const QString &streamId);
    static constexpr int kRecentLives = 200;
    /// The players' volume (0 to 100; 100 when none was kept), kept across pages and starts.
    int playerVolume();
    void setPlayerVolume(int volume);

Q_SIGNALS:
    /// A short message for the viewer (shown at the bottom of the screen).
    void shortMessage(const QString &text);
    /// An account's code was stored or removed.
    void parentalCodeChanged();

private:
    QSettings &store();
    static QString hashCode(const QString &code, HashCost cost);
    // The attempt limit under key: the lock-out left now, and one attempt counted.
    qint64 waitMs(const QString &key);
    qint64 noteAttempt(const QString &key, bool wrong);
    static void reportCodes(ParentalLock *lock, const QSettings &settings);

    QString m_path;
    HashCost m_cost;
    QPointer<AuthLocale> m_auth;
    ParentalLock *m_lock = nullptr;
    QFuture<std::shared_ptr<QSettings>> m_loading;
    bool m_started = false;
};
