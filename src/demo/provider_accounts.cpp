/*
 * Answers a provider's login and settings requests from a table of accounts.
 * installProviderAccounts() puts both routes on a provider; a login request is matched against the
 * accounts, then goes to the handler registered for its action or gets the login answer itself.
 * One mutex guards the accounts, handlers and canned answers, so they can be changed while
 * requests are being served.
 */
#include "demo/provider_accounts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

void ProviderAccounts::add(const ProviderAccount &account)
{
    QMutexLocker lock(&m_mutex);
    m_accounts.append(account);
}

void ProviderAccounts::clear()
{
    QMutexLocker lock(&m_mutex);
    m_accounts.clear();
}

// Both fields must match exactly, and the account added first wins among duplicates. It returns a
// copy, which stays valid after the lock is released even if clear() runs meanwhile.
std::optional<ProviderAccount> ProviderAccounts::find(const QString &username, const QString &password) const
{
    QMutexLocker lock(&m_mutex);
    for (const ProviderAccount &account : m_accounts) {
        if (account.username == username && account.password == password)
            return account;
    }
    return std::nullopt;
}

void ProviderAccounts::setWrongPasswordAnswer(const ProviderResponse &response)
{
    QMutexLocker lock(&m_mutex);
    m_wrongPassword = response;
}

void ProviderAccounts::setSettingsAnswer(const ProviderResponse &response)
{
    QMutexLocker lock(&m_mutex);
    m_settings = response;
}

void ProviderAccounts::onAction(const QString &action, ProviderHandler handler)
{
    QMutexLocker lock(&m_mutex);
    // A second handler for the same action replaces the first.
    m_actions.insert(action, std::move(handler));
}

QByteArray ProviderAccounts::loginAnswer(const ProviderAccount &account, quint16 providerPort)
{
    QJsonObject user{
        {QStringLiteral("username"), account.username},
        {QStringLiteral("password"), account.password},
        {QStringLiteral("message"), account.message},
        {QStringLiteral("auth"), account.auth},
        {QStringLiteral("status"), account.status},
        {QStringLiteral("exp_date"), account.expDate},
        {QStringLiteral("is_trial"), QStringLiteral("0")},
        {QStringLiteral("active_cons"), QStringLiteral("0")},
        {QStringLiteral("created_at"), QStringLiteral("1700000000")},
        {QStringLiteral("max_connections"), QStringLiteral("1")},
        {QStringLiteral("allowed_output_formats"), QJsonArray{QStringLiteral("m3u8"), QStringLiteral("ts")}},
    };
    // Inserted last, so an extra field with the name of a standard one, such as "status",
    // overrides it.
    for (auto it = account.extraUserInfo.begin(); it != account.extraUserInfo.end(); ++it)
        user.insert(it.key(), it.value());
    // A null port means the provider's own, written as a string: 47631 becomes "47631". Any other
    // value goes out with the JSON type it was given, so an account can carry a number or a port
    // that differs from the real one.
    const QJsonValue port = account.port.isNull() ? QJsonValue(QString::number(providerPort)) : account.port;
    QJsonObject server{
        {QStringLiteral("url"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("port"), port},
        {QStringLiteral("https_port"), QStringLiteral("443")},
        {QStringLiteral("server_protocol"), QStringLiteral("http")},
        {QStringLiteral("rtmp_port"), QStringLiteral("1935")},
        {QStringLiteral("timezone"), QString::fromLatin1(kTimeZone)},
        {QStringLiteral("timestamp_now"), QDateTime::currentSecsSinceEpoch()},
        {QStringLiteral("time_now"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {QStringLiteral("process"), true},
    };
    // Wins over account.port: the key is then absent altogether, not null.
    if (account.omitPort)
        server.remove(QStringLiteral("port"));
    return QJsonDocument(QJsonObject{{QStringLiteral("user_info"), user}, {QStringLiteral("server_info"), server}})
        .toJson(QJsonDocument::Compact);
}

ProviderResponse ProviderAccounts::handleLogin(const ProviderRequest &request, quint16 providerPort) const
{
    const auto account = find(request.arg(QStringLiteral("username")), request.arg(QStringLiteral("password")));
    ProviderHandler action;
    ProviderResponse wrong;
    {
        // Taken only after find() has released the same mutex. The handler is copied out and
        // called after this block, so a slow one does not hold up other requests and may itself
        // use the table.
        QMutexLocker lock(&m_mutex);
        wrong = m_wrongPassword;
        action = m_actions.value(request.arg(QStringLiteral("action")));
    }
    if (!account)
        return wrong;
    // A missing or unregistered action leaves the handler empty and falls through to the login
    // answer. The credentials were checked before this, so a handler never runs for an unknown
    // account.
    if (action)
        return action(request);
    return ProviderResponse::json(loginAnswer(*account, providerPort));
}

ProviderResponse ProviderAccounts::handleSettings(const ProviderRequest &) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings;
}

std::shared_ptr<ProviderAccounts> installProviderAccounts(TestProvider &provider)
{
    auto accounts = std::make_shared<ProviderAccounts>();
    // The port is asked for at each request, not here, because the routes may be installed before
    // the provider starts and has one. The routes share ownership of the table but hold only a
    // plain pointer to the provider.
    TestProvider *owner = &provider;
    provider.route(
        QString::fromLatin1(ProviderAccounts::kLoginPath),
        [accounts, owner](const ProviderRequest &request) { return accounts->handleLogin(request, owner->port()); });
    provider.route(QString::fromLatin1(ProviderAccounts::kSettingsPath),
                   [accounts](const ProviderRequest &request) { return accounts->handleSettings(request); });
    return accounts;
}
