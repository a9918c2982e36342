#pragma once
// Records of a saved provider account. Every later provider request and every
// stream address is built from these, so the reading rules matter: each field
// of UserInfo and ServerInfo is text or nothing (see sanitizeString).
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

/// @brief A record that cannot be read from the given data (wrong shape or type).
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// @brief The provider's `user_info` object: the confirmed credentials and the subscription.
struct UserInfo {
    std::optional<QString> username;
    std::optional<QString> password;
    std::optional<QString> message;
    std::optional<QString> auth;
    std::optional<QString> status;
    std::optional<QString> expDate;
    std::optional<QString> isTrial;
    std::optional<QString> activeCons;
    std::optional<QString> createdAt;
    std::optional<QString> maxConnections;

    static UserInfo fromMap(const QVariantMap &map);
    /// Every field under its key; absent fields are written as null.
    QVariantMap toMap() const;
    bool operator==(const UserInfo &) const = default;
};

/// @brief The provider's `server_info` object: host, ports and clock of the provider.
struct ServerInfo {
    std::optional<QString> url;
    std::optional<QString> port;
    std::optional<QString> httpsPort;
    std::optional<QString> serverProtocol;
    std::optional<QString> rtmpPort;
    std::optional<QString> timezone;
    std::optional<QString> timestampNow;
    std::optional<QString> timeNow;
    std::optional<QString> process;

    static ServerInfo fromMap(const QVariantMap &map);
    QVariantMap toMap() const;
    bool operator==(const ServerInfo &) const = default;
};

/// @brief One saved account: a row of `users`, or the provider's login answer.
struct UserModel {
    std::optional<qint64> id;
    std::optional<UserInfo> userInfo;
    std::optional<ServerInfo> serverInfo;
    QString accountName;
    std::optional<QString> domain;
    std::optional<QString> avatar;
    std::optional<QString> createdAt;
    int active = 0;

    /// Reads a map (a `users` row or a decoded answer). `user_info` and `server_info`
    /// may be JSON texts or maps; accountName, domain and active are the fallbacks
    /// for a map that lacks them. Throws RecordError on a wrong shape.
    static UserModel fromMap(const QVariantMap &map, const QString &accountName = QString(),
                             const std::optional<QString> &domain = std::nullopt, int active = 0);

    /// Reads the provider's login answer (a JSON object text) with the one JSON
    /// reader used for provider answers. Throws RecordError when the text is not a
    /// JSON object or its `user_info`/`server_info` is neither an object nor null.
    static UserModel fromProviderJson(std::string_view json, const QString &accountName,
                                      const std::optional<QString> &domain, int active);

    /// The map form written to `users`: user_info and server_info as JSON texts
    /// ("null" when absent); `id` and `created_at` are left to SQLite. When given,
    /// protectPassword turns the password into its stored form.
    QVariantMap toMap(const std::function<QString(const QString &)> &protectPassword = {}) const;

    bool operator==(const UserModel &) const = default;
};

Q_DECLARE_METATYPE(UserModel)
