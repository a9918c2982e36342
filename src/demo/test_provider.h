#pragma once
// The project's own test provider: a real HTTP/1.1 server on 127.0.0.1 with a
// port picked by the system. It runs on its own thread, so a test (or a
// benchmark) may block its own thread while the provider keeps answering.
//
// Endpoints are registered by path; each handler gets the parsed request and
// returns a ProviderResponse that may also ask for a delay, a dropped
// connection, a never-ending wait, another character set or a file with
// range support (for media). Handlers run on the provider's thread.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

struct ProviderRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers; // names in lower case

    QString arg(const QString &key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
};

struct ProviderResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json; charset=utf-8";
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0; // wait this long before answering
    bool drop = false; // close the connection without any answer
    int dropAfterBytes = -1; // send this many bytes of the answer, then close
    int dropAfterBodyBytes = -1; // send the head and this many bytes of the body, then close
    int stallAfterBodyBytes = -1; // send the head and this many bytes of the body, then nothing more
    qint64 declaredLength = -1; // the Content-Length to announce instead of the body's real size
    bool hang = false; // never answer (the connection stays open)
    int chunkBytes = 0; // with chunkDelayMs: send the body in pieces of this size...
    int chunkDelayMs = 0; // ...this long apart (a slow provider)
    QString filePath; // serve this file instead of body, honouring Range

    static ProviderResponse json(const QByteArray &body, int status = 200);
    static ProviderResponse text(const QByteArray &body, const QByteArray &contentType, int status = 200);
    static ProviderResponse file(const QString &path, const QByteArray &contentType);
    static ProviderResponse notFound();
};

using ProviderHandler = std::function<ProviderResponse(const ProviderRequest &)>;

class ProviderServer;

/// @brief A real HTTP server on 127.0.0.1 for tests, benchmarks and the demo provider tool.
class TestProvider {
public:
    TestProvider();
    ~TestProvider();
    TestProvider(const TestProvider &) = delete;
    TestProvider &operator=(const TestProvider &) = delete;

    /// Starts listening on 127.0.0.1 (port 0 picks a free one). Returns false on failure.
    bool start(quint16 port = 0);
    quint16 port() const;
    /// "http://127.0.0.1:<port>"
    QString baseUrl() const;

    /// Registers the handler for an exact path (for example "/player_api.php").
    void route(const QString &path, ProviderHandler handler);
    /// Registers the handler for every path that starts with prefix (for example "/live/")
    /// and has no exact route; the longest matching prefix wins.
    void routePrefix(const QString &prefix, ProviderHandler handler);
    /// When set, answers every request before the routes are asked (to simulate failures).
    void setOverride(ProviderHandler handler);
    void clearOverride();

    /// Every request received so far, oldest first.
    QList<ProviderRequest> requests() const;
    int requestCount(const QString &path = QString()) const;
    void clearRequests();
    /// Off: requests are answered and not kept (a provider that serves for hours, as the
    /// demo's does, would otherwise keep every request it ever got).
    void setRecordingRequests(bool on);

private:
    friend class ProviderServer;
    ProviderResponse dispatch(const ProviderRequest &request);

    mutable QMutex m_mutex;
    QHash<QString, ProviderHandler> m_routes;
    QList<QPair<QString, ProviderHandler>> m_prefixRoutes;
    ProviderHandler m_override;
    QList<ProviderRequest> m_requests;
    bool m_recording = true;
    QThread m_thread;
    ProviderServer *m_server = nullptr;
    quint16 m_port = 0;
};
