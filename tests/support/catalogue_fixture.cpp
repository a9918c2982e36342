#include "catalogue_fixture.h"

#include <QMutexLocker>
#include <QUrl>
#include <QFuture>

namespace {
CatalogueLogCapture *g_capture = nullptr;
}

CatalogueLogCapture::CatalogueLogCapture()
{
    g_capture = this;
    m_previous = qInstallMessageHandler(&CatalogueLogCapture::handler);
}

CatalogueLogCapture::~CatalogueLogCapture()
{
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
}

void CatalogueLogCapture::handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (!g_capture)
        return;
    QMutexLocker lock(&g_capture->m_mutex);
    g_capture->m_lines.append(message);
}

QStringList CatalogueLogCapture::lines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

bool CatalogueLogCapture::contains(const QString &text) const
{
    QMutexLocker lock(&m_mutex);
    for (const QString &line : m_lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

int CatalogueLogCapture::count(const QString &prefix) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const QString &line : m_lines) {
        if (line.startsWith(prefix))
            ++n;
    }
    return n;
}

void CatalogueLogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}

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
    account.port = QString::number(url.port());
    account.username = username;
    account.password = password;
    return account;
}
