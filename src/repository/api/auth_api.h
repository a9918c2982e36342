#pragma once
// Checks an account with the provider and saves it as the active one; fetches
// the program's server settings.
#include "repository/models/settings_model.h"
#include "repository/models/user_model.h"
#include "repository/api/sign_in_failure.h"
#include "repository/api/user_agent.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QUrl>

class AuthLocale;
class QNetworkAccessManager;

/// The outcome of one sign-in: the saved account, or why there is none.
struct SignInResult {
    std::optional<UserModel> user;
    SignInFailure failure = SignInFailure::None;
};

/// @brief Provider login and server settings. Never throws: failures end in nothing or the default record.
class AuthApi : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTransferTimeoutMs = 15000;
    static constexpr const char *kUserAgent = http::kUserAgent;

    /// network: the caller's manager for this thread; null → one owned by this client.
    explicit AuthApi(AuthLocale *locale, QNetworkAccessManager *network = nullptr, QObject *parent = nullptr);

    /// Asks the provider at url; on success saves the account as the only active one
    /// and returns it (with its row id); on any failure returns nothing and leaves
    /// the saved accounts as they were.
    QFuture<std::optional<UserModel>> registerUser(const QString &username, const QString &password, const QString &url,
                                                   const QString &accountName);
    /// The same, with the reason of a failure.
    QFuture<SignInResult> signIn(const QString &username, const QString &password, const QString &url,
                                 const QString &accountName);
    /// The program's server settings; the default record on any failure.
    QFuture<SettingsModel> getServerSettings();

    /// The server-settings address (empty: not configured, the default record is used).
    /// TAVOLIN_SERVER_SETTINGS_URL sets it at start.
    void setServerSettingsUrl(const QString &url) { m_settingsUrl = url; }
    QString serverSettingsUrl() const { return m_settingsUrl; }
    /// Inactivity time-out of every request, in milliseconds.
    void setTransferTimeout(int ms) { m_timeoutMs = ms; }
    int transferTimeout() const { return m_timeoutMs; }

    /// The login address: url + "/player_api.php" with exactly the query keys
    /// username and password (any query of url replaced). Invalid when url is not
    /// an http(s) address with a host.
    static QUrl loginAddress(const QString &url, const QString &username, const QString &password);

    struct Response {
        int status = 0;
        QByteArray body;
        QByteArray contentType;
        QString error; ///< set when no HTTP answer arrived (or it broke off)
    };

private:
    QFuture<Response> get(const QUrl &url);

    QPointer<AuthLocale> m_locale;
    QNetworkAccessManager *m_network;
    QString m_settingsUrl;
    int m_timeoutMs = kDefaultTransferTimeoutMs;
};
