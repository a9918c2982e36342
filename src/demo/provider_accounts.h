#pragma once
// Provider login on the test provider: "/player_api.php" checks the account
// table and answers like an Xtream-style provider; requests with an `action`
// are passed, after the same credential check, to the handler registered for
// that action (the catalogue endpoints add theirs). Also serves the program's
// server settings on their own path.
#include "demo/test_provider.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <memory>
#include <optional>

/// One account the provider knows.
struct ProviderAccount {
    QString username;
    QString password;
    QJsonValue auth = 1; ///< a number or a text ("0" as well)
    QJsonValue expDate = QStringLiteral("1893456000");
    QJsonValue port; ///< server_info.port; null → the provider's own port (as text)
    bool omitPort = false; ///< server_info comes without any port member
    QString status = QStringLiteral("Active");
    QString message = QStringLiteral("Welcome");
    QJsonObject extraUserInfo; ///< merged into user_info (to test odd answers)
};

/// @brief The account table and action handlers behind "/player_api.php"; safe to change while serving.
class ProviderAccounts {
public:
    static constexpr const char *kLoginPath = "/player_api.php";
    static constexpr const char *kSettingsPath = "/settings.json";
    /// The provider's clock as its login answer names it (`server_info.timezone`).
    static constexpr const char *kTimeZone = "Europe/Paris";

    void add(const ProviderAccount &account);
    void clear();
    std::optional<ProviderAccount> find(const QString &username, const QString &password) const;

    /// The answer to unknown credentials (default: 200 with {"user_info":{"auth":0}}).
    void setWrongPasswordAnswer(const ProviderResponse &response);
    /// The answer of the server-settings path (default: 200 with is_demo false, show_offers false).
    void setSettingsAnswer(const ProviderResponse &response);
    /// Handles "/player_api.php?...&action=<action>" for known credentials.
    void onAction(const QString &action, ProviderHandler handler);

    /// The login answer for an account as the provider at providerPort writes it.
    static QByteArray loginAnswer(const ProviderAccount &account, quint16 providerPort);

    ProviderResponse handleLogin(const ProviderRequest &request, quint16 providerPort) const;
    ProviderResponse handleSettings(const ProviderRequest &request) const;

private:
    mutable QMutex m_mutex;
    QList<ProviderAccount> m_accounts;
    ProviderResponse m_wrongPassword = ProviderResponse::json(R"({"user_info":{"auth":0}})");
    ProviderResponse m_settings
        = ProviderResponse::json(R"({"is_demo":false,"show_offers":false,"admob_id":"","banner_android":"",)"
                                 R"("banner_ios":"","interstitial_android":"","interstitial_ios":""})");
    QHash<QString, ProviderHandler> m_actions;
};

/// Installs the login path and the server-settings path on provider; the returned
/// table stays valid as long as the provider answers.
std::shared_ptr<ProviderAccounts> installProviderAccounts(TestProvider &provider);
