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

    /// Argon2id cost of the parental code: the interactive limits in the program,
    /// the minimum ones in tests.
    enum class HashCost { Interactive, Minimum };

    /// settingsPath empty → the user's configuration folder (TAVOLIN_CONFIG_FILE overrides it).
    explicit SharedPreferService(const QString &settingsPath = QString(), HashCost cost = HashCost::Interactive,
                                 QObject *parent = nullptr);
    ~SharedPreferService() override;

    /// The accounts store answers which account is active (for the parental code).
    void setAuthLocale(AuthLocale *authLocale);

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
    /// Stores the protected form of code for the active account; false without one.
    QFuture<bool> saveParentalControl(const QString &code);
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

private:
    QSettings &store();
    static QString hashCode(const QString &code, HashCost cost);

    QString m_path;
    HashCost m_cost;
    QPointer<AuthLocale> m_auth;
    QFuture<std::shared_ptr<QSettings>> m_loading;
    bool m_started = false;
};
