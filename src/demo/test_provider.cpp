#include "demo/test_provider.h"

#include <QFile>
#include <QMutexLocker>
#include <QPointer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// Leaves contentType at the struct's default, which is JSON in UTF-8.
ProviderResponse ProviderResponse::json(const QByteArray &body, int status)
{
    ProviderResponse r;
    r.status = status;
    r.body = body;
    return r;
}

ProviderResponse ProviderResponse::text(const QByteArray &body, const QByteArray &contentType, int status)
{
    ProviderResponse r;
    r.status = status;
    r.body = body;
    r.contentType = contentType;
    return r;
}

// Stores just the path. The file is opened in send, so one that cannot be opened becomes a 404
// there, and a range request turns the status into 206 or 416.
ProviderResponse ProviderResponse::file(const QString &path, const QByteArray &contentType)
{
    ProviderResponse r;
    r.filePath = path;
    r.contentType = contentType;
    return r;
}

ProviderResponse ProviderResponse::notFound() { return text("not found", "text/plain", 404); }

namespace {
// Codes without an entry, such as the 400 of the time-shift handler, go out with the word
// "Status"; clients decide by the number.
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}
} // namespace

/// Lives on the provider's thread; owns the listening socket and the connections.
class ProviderServer : public QTcpServer {
public:
    explicit ProviderServer(TestProvider *owner)
        : m_owner(owner)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The server is the parent, so open connections are deleted with it; one that closes
        // earlier deletes itself through deleteLater.
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void onReadyRead(QTcpSocket *socket)
    {
        // A head may arrive in several pieces, so bytes are collected per socket until the blank
        // line that ends it shows up.
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);

        const QList<QByteArray> lines = head.split('\n');
        // value() returns an empty array for an index that does not exist, so a malformed request
        // line gives an empty method or path instead of reading out of range. trimmed() drops the
        // carriage return that splitting at the line feed leaves behind.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        ProviderRequest request;
        request.method = requestLine.value(0);
        const QUrl target(QString::fromLatin1(requestLine.value(1)));
        request.path = target.path();
        // Like any web server, a "+" in the query stands for a blank.
        request.query = QUrlQuery(target.query(QUrl::FullyEncoded).replace(QLatin1Char('+'), QLatin1String("%20")));
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            // Lines without a colon or without a name are skipped. Names are stored in lower case,
            // which is why send can look up "range" however the client wrote it.
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }

        // The handler runs at once, even when it asks for a delay; only the answer is held back,
        // so the request is already in the log while the client waits.
        const ProviderResponse response = m_owner->dispatch(request);
        // The client may disconnect and the socket be deleted during the delay; the guard then
        // turns null and the answer is dropped.
        QPointer<QTcpSocket> guard(socket);
        auto answer = [this, guard, request, response] {
            if (guard)
                send(guard, request, response);
        };
        if (response.delayMs > 0)
            QTimer::singleShot(response.delayMs, this, answer);
        else
            answer();
    }

    void send(QTcpSocket *socket, const ProviderRequest &request, const ProviderResponse &response)
    {
        m_buffers.remove(socket);
        if (response.hang)
            return;
        if (response.drop) {
            socket->abort();
            return;
        }
        int status = response.status;
        QByteArray body = response.body;
        QList<QPair<QByteArray, QByteArray>> headers = response.headers;
        if (!response.filePath.isEmpty()) {
            QFile file(response.filePath);
            if (!file.open(QIODevice::ReadOnly)) {
                status = 404;
                body = "missing file";
            } else {
                const qint64 size = file.size();
                headers.append(std::make_pair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
                const QByteArray range = request.headers.value("range");
                if (range.startsWith("bytes=")) {
                    const QList<QByteArray> parts = range.mid(6).split('-');
                    qint64 from = parts.value(0).toLongLong();
                    qint64 to = parts.value(1).isEmpty() ? size - 1 : parts.value(1).toLongLong();
                    to = std::min(to, size - 1);
                    if (from >= size || from > to) {
                        status = 416;
                        headers.append(
                            std::make_pair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(size)));
                    } else {
                        file.seek(from);
                        body = file.read(to - from + 1);
                        status = 206;
                        headers.append(std::make_pair(QByteArray("Content-Range"),
                                                      "bytes " + QByteArray::number(from) + '-' + QByteArray::number(to)
                                                          + '/' + QByteArray::number(size)));
                    }
                } else {
                    body = file.readAll();
                }
            }
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
        out += "Content-Type: " + response.contentType + "\r\n";
        const qint64 announced = response.declaredLength >= 0 ? response.declaredLength : qint64(body.size());
        out += "Content-Length: " + QByteArray::number(announced) + "\r\n";
        out += "Connection: close\r\n";
        for (const auto &h : headers)
            out += h.first + ": " + h.second + "\r\n";
        out += "\r\n";
        const qsizetype headSize = out.size();
        if (request.method != "HEAD")
            out += body;
        if (response.stallAfterBodyBytes >= 0) {
            // The rest never comes; the connection stays open until the client leaves.
            socket->write(out.left(headSize + response.stallAfterBodyBytes));
            return;
        }
        if (response.dropAfterBodyBytes >= 0) {
            socket->write(out.left(headSize + response.dropAfterBodyBytes));
            socket->flush();
            socket->abort();
            return;
        }
        if (response.dropAfterBytes >= 0) {
            socket->write(out.left(response.dropAfterBytes));
            socket->flush();
            socket->abort();
            return;
        }
        if (response.chunkBytes > 0 && response.chunkDelayMs > 0 && request.method != "HEAD") {
            sendSlowly(socket, out, headSize, response.chunkBytes, response.chunkDelayMs);
            return;
        }
        socket->write(out);
        socket->disconnectFromHost();
    }

    // The head at once, then the body a piece at a time.
    void sendSlowly(QTcpSocket *socket, const QByteArray &out, qsizetype from, int chunk, int delayMs)
    {
        socket->write(out.left(from));
        QPointer<QTcpSocket> guard(socket);
        // The timer is a child of the socket, so it goes away with it if the client disconnects
        // halfway.
        auto *timer = new QTimer(socket);
        timer->setInterval(delayMs);
        // Shared because the position has to last from one tick to the next, and the lambda cannot
        // change its own copies. With a head of 150 bytes, a body of 1000 and pieces of 400, it
        // runs 150, 550, 950, 1350; mid shortens the last piece to 200 bytes, and the connection
        // closes since 1350 is past the total of 1150.
        auto sent = std::make_shared<qsizetype>(from);
        connect(timer, &QTimer::timeout, socket, [guard, timer, out, sent, chunk] {
            if (!guard)
                return;
            guard->write(out.mid(*sent, chunk));
            *sent += chunk;
            if (*sent >= out.size()) {
                timer->stop();
                guard->disconnectFromHost();
            }
        });
        timer->start();
    }

    // Not owned: the provider deletes this server in its destructor, so the pointer stays valid
    // for the server's lifetime.
    TestProvider *m_owner;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

TestProvider::TestProvider() { m_thread.setObjectName(QStringLiteral("test-provider")); }

TestProvider::~TestProvider()
{
    // The server and its sockets belong to the provider's thread and are deleted there. The call
    // blocks until that is done, so the provider must be destroyed from another thread; the event
    // loop has to keep running until then, which is why quit comes after.
    if (m_server)
        QMetaObject::invokeMethod(
            m_server,
            [s = m_server] {
                s->close();
                delete s;
            },
            Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool TestProvider::start(quint16 port)
{
    if (m_server)
        return true;
    m_thread.start();
    bool ok = false;
    QSemaphore ready;
    // An object living on the new thread gives the queued call a target there, so the server and
    // its sockets are created on the thread that will run them. The call waits in the queue until
    // the event loop is up.
    auto *probe = new QObject;
    probe->moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        probe,
        [&, probe] {
            m_server = new ProviderServer(this);
            ok = m_server->listen(QHostAddress::LocalHost, port);
            m_port = m_server->serverPort();
            delete probe;
            // Comes last because the lambda uses locals of start by reference, and start goes on
            // as soon as it acquires the semaphore. By then m_port is set as well.
            ready.release();
        },
        Qt::QueuedConnection);
    ready.acquire();
    return ok;
}

quint16 TestProvider::port() const { return m_port; }

QString TestProvider::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

// A second handler for the same path replaces the first, whereas routePrefix adds to a list.
void TestProvider::route(const QString &path, ProviderHandler handler)
{
    QMutexLocker lock(&m_mutex);
    m_routes.insert(path, std::move(handler));
}

void TestProvider::routePrefix(const QString &prefix, ProviderHandler handler)
{
    QMutexLocker lock(&m_mutex);
    m_prefixRoutes.append({prefix, std::move(handler)});
}

void TestProvider::setOverride(ProviderHandler handler)
{
    QMutexLocker lock(&m_mutex);
    m_override = std::move(handler);
}

// An empty handler tests false in dispatch, which then goes back to the routes.
void TestProvider::clearOverride() { setOverride({}); }

QList<ProviderRequest> TestProvider::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

// An empty path counts every request; otherwise the path must match exactly, and the query string
// plays no part.
int TestProvider::requestCount(const QString &path) const
{
    QMutexLocker lock(&m_mutex);
    if (path.isEmpty())
        return int(m_requests.size());
    return int(std::count_if(m_requests.cbegin(), m_requests.cend(),
                             [&](const ProviderRequest &r) { return r.path == path; }));
}

void TestProvider::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

void TestProvider::setRecordingRequests(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_recording = on;
    if (!on)
        m_requests.clear();
}

ProviderResponse TestProvider::dispatch(const ProviderRequest &request)
{
    ProviderHandler handler;
    {
        QMutexLocker lock(&m_mutex);
        if (m_recording)
            m_requests.append(request);
        handler = m_override ? m_override : m_routes.value(request.path);
        if (!handler) {
            qsizetype best = -1;
            for (const auto &prefixRoute : std::as_const(m_prefixRoutes)) {
                if (request.path.startsWith(prefixRoute.first) && prefixRoute.first.size() > best) {
                    best = prefixRoute.first.size();
                    handler = prefixRoute.second;
                }
            }
        }
    }
    if (!handler)
        return ProviderResponse::notFound();
    return handler(request);
}
