/*
 * Supplies a fixed account as an already finished future, and builds accounts from a base address
 * and credentials.
 */
#include "catalogue_fixture.h"

#include <QFuture>
#include <QUrl>

ActiveAccountSource fixedAccount(std::optional<CatalogueAccount> account)
{
    return [account] { return QtFuture::makeReadyFuture(account); };
}

CatalogueAccount providerAccount(const QString &baseUrl, const QString &name, const QString &username,
                                 const QString &password)
{
    const QUrl url(baseUrl);
    CatalogueAccount account;
    account.accountName = name;
    account.domain = url.scheme() + QLatin1String("://") + url.host();
    // The address must name its port: QUrl::port() otherwise gives -1, stored as "-1".
    account.port = QString::number(url.port());
    account.username = username;
    account.password = password;
    return account;
}
