#pragma once
// Qt does not always tell a server that broke the connection off from one that ended
// the body: a reply that finished without an error may still hold less than it announced.
#include <QNetworkReply>

namespace http {
/// True when a reply brought fewer bytes than its Content-Length. A compressed body's
/// length counts its compressed bytes, so it is not compared.
inline bool cutShort(const QNetworkReply &reply, qint64 received)
{
    bool known = false;
    const qint64 declared = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return known && (encoding.isEmpty() || encoding == "identity") && received < declared;
}
} // namespace http
