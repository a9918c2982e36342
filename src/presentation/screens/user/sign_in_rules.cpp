/*
 * Turns a typed provider link into account values and picks the route that follows the splash.
 * Both functions depend on their arguments alone and keep no state between calls.
 */
#include "presentation/screens/user/sign_in_rules.h"

#include <QUrl>
#include <QUrlQuery>

namespace SignInRules {

std::optional<LinkAccount> parseFullLink(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty() || !url.path().startsWith(QLatin1Char('/')))
        return std::nullopt;
    const QUrlQuery query(url);
    const auto value = [&query](const QString &key) {
        return query.hasQueryItem(key) ? query.queryItemValue(key, QUrl::FullyDecoded) : QStringLiteral("null");
    };
    LinkAccount account;
    account.username = value(QStringLiteral("username"));
    account.password = value(QStringLiteral("password"));
    account.server = url.scheme() + QStringLiteral("://") + url.host(QUrl::FullyEncoded);
    if (url.port() != -1)
        account.server += QLatin1Char(':') + QString::number(url.port());
    return account;
}

QString splashRoute(bool hasAccount, bool isTV, bool showOffers)
{
    if (hasAccount)
        return QStringLiteral("welcome");
    if (!isTV)
        return QStringLiteral("platform-pick");
    return showOffers ? QStringLiteral("intro-tv") : QStringLiteral("register-tv");
}

} // namespace SignInRules
