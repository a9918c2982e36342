#pragma once
// The one name the program gives itself in every HTTP request: providers that
// filter or log by client see the same program for the login, the catalogue,
// the details, the guide, the server settings and the pictures.
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace http {
inline constexpr const char *kUserAgent = "Tavolin/1.0";

/// Sets the program's User-Agent on request unless the request names one already.
inline void identify(QNetworkRequest &request)
{
    if (!request.hasRawHeader("User-Agent"))
        request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(kUserAgent));
}

/// @brief A network manager whose every request carries the program's User-Agent
/// (for managers whose requests are made elsewhere, such as the QML image loader).
class IdentifiedNetworkManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *outgoingData) override
    {
        QNetworkRequest request(original);
        identify(request);
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    }
};
} // namespace http
