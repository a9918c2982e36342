#include "repository/api/playlist_api.h"

#include "helpers/logging.h"
#include "repository/api/cut_short.h"
#include "repository/api/user_agent.h"
#include "repository/models/playlist_account.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QUrl>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace {

constexpr qint64 kFileChunk = 256 * 1024;
// A body waits for its reader in at most this much memory (a 40 MB playlist fits whole,
// so its save may begin early); beyond it the network thread waits, and so does the server.
constexpr qsizetype kQueuedBodyBytes = qsizetype(32) * 1024 * 1024;
constexpr qint64 kReplyBufferBytes = 1024 * 1024;

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

/// Where an entry's relative address points, and what the reader sees.
struct Reading {
    PlaylistAnswer answer;
    PlaylistReader reader;
    std::shared_ptr<PlaylistRowStream> liveRows;

    Reading(const QUrl &base, const QString &source, std::shared_ptr<PlaylistRowStream> rows)
        : reader(base, [this](PlaylistEntry &&entry) { answer.catalogue.add(entry); })
        , liveRows(std::move(rows))
    {
        answer.catalogue.setSecrets(PlaylistAccount::secretsOf(source));
        if (liveRows)
            answer.catalogue.setLiveRowsSink(
                [stream = liveRows.get()](QByteArray &&batch) { stream->push(std::move(batch)); },
                PlaylistRowStream::kBatch);
    }

    PlaylistAnswer finish()
    {
        switch (reader.finish()) {
        case PlaylistReader::Verdict::Playlist: answer.ok = true; break;
        case PlaylistReader::Verdict::NotPlaylist:
            answer.failure = PlaylistAnswer::Failure::NotPlaylist;
            answer.error = QStringLiteral("not a playlist");
            answer.catalogue = PlaylistCatalogue();
            break;
        case PlaylistReader::Verdict::Empty:
            answer.failure = PlaylistAnswer::Failure::Empty;
            answer.error = QStringLiteral("the playlist has no entries");
            break;
        }
        answer.header = reader.header();
        answer.bytes = reader.bytes();
        if (liveRows) {
            answer.catalogue.flushLiveRows();
            liveRows->end(answer.ok);
        }
        return std::move(answer);
    }

    /// Ends the row stream of a body that never came whole.
    void fail()
    {
        if (liveRows)
            liveRows->end(false);
    }
};

/// The chunks of a body from the network thread to its reader, then how the body ended:
/// whole (no failure) or the answer that says why not.
class BodyQueue {
public:
    void push(QByteArray &&chunk)
    {
        {
            std::unique_lock lock(m_mutex);
            m_room.wait(lock, [this] { return m_bytes < kQueuedBodyBytes || m_ended; });
            if (m_ended)
                return;
            m_bytes += chunk.size();
            m_total += chunk.size();
            m_chunks.push_back(std::move(chunk));
        }
        m_wake.notify_one();
    }
    void end(std::optional<PlaylistAnswer> failure)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_ended)
                return;
            m_ended = true;
            m_failure = std::move(failure);
        }
        m_wake.notify_one();
        m_room.notify_all();
    }
    /// The next chunk, or nothing once the body has ended.
    std::optional<QByteArray> pop()
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_chunks.empty() || m_ended; });
        if (m_chunks.empty())
            return std::nullopt;
        QByteArray chunk = std::move(m_chunks.front());
        m_chunks.pop_front();
        m_bytes -= chunk.size();
        lock.unlock();
        m_room.notify_one();
        return chunk;
    }
    /// Every byte pushed so far.
    qint64 total() const
    {
        std::lock_guard lock(m_mutex);
        return m_total;
    }
    std::optional<PlaylistAnswer> takeFailure()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_failure, std::nullopt);
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_room;
    std::deque<QByteArray> m_chunks;
    qsizetype m_bytes = 0;
    qint64 m_total = 0;
    bool m_ended = false;
    std::optional<PlaylistAnswer> m_failure;
};

void deliver(const std::shared_ptr<QPromise<PlaylistAnswer>> &promise, PlaylistAnswer answer)
{
    if (!answer.ok)
        qCDebug(lcApi).noquote() << "Error Playlist: " + answer.maskedSource + QStringLiteral(": ") + answer.error;
    else
        qCDebug(lcApi).noquote() << "Playlist: " + answer.maskedSource + QStringLiteral(": ")
                                        + QString::number(answer.catalogue.liveCount()) + QStringLiteral(" live, ")
                                        + QString::number(answer.catalogue.movieCount()) + QStringLiteral(" movies");
    promise->addResult(std::move(answer));
    promise->finish();
}

} // namespace

PlaylistApi::PlaylistApi(QObject *parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("playlist network"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

PlaylistApi::~PlaylistApi()
{
    m_thread.quit();
    m_thread.wait(); // the replies are gone: every body still being read has ended
    m_readers.waitForDone();
}

QFuture<PlaylistAnswer> PlaylistApi::fetch(const QString &source, std::shared_ptr<PlaylistRowStream> liveRows)
{
    auto promise = std::make_shared<QPromise<PlaylistAnswer>>();
    QFuture<PlaylistAnswer> future = promise->future();
    promise->start();
    const int timeout = m_transferTimeoutMs;
    QMetaObject::invokeMethod(m_worker, [this, promise, source, timeout, liveRows] {
        const QString masked = PlaylistAccount::maskedSource(source);
        const QUrl url(source);
        if (!isWebAddress(url)) {
            const QString path = url.isLocalFile() ? url.toLocalFile() : source;
            QFile file(path);
            if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
                PlaylistAnswer failed;
                failed.failure = PlaylistAnswer::Failure::InvalidSource;
                failed.error = QStringLiteral("neither a web address nor a file that can be read");
                failed.maskedSource = masked;
                if (liveRows)
                    liveRows->end(false);
                deliver(promise, std::move(failed));
                return;
            }
            Reading reading(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), source, liveRows);
            reading.answer.maskedSource = masked;
            if (liveRows)
                liveRows->bodyComplete(); // a file never keeps its reader waiting
            while (!file.atEnd()) {
                const QByteArray chunk = file.read(kFileChunk);
                if (chunk.isEmpty())
                    break;
                reading.reader.feed(chunk);
            }
            deliver(promise, reading.finish());
            return;
        }
        if (!m_network)
            m_network = new QNetworkAccessManager(m_worker);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(http::kUserAgent));
        request.setTransferTimeout(timeout);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = m_network->get(request);
        reply->setReadBufferSize(kReplyBufferBytes); // the server waits while the reader does
        auto body = std::make_shared<BodyQueue>();
        m_readers.start([body, promise, url, source, masked, liveRows] {
            Reading reading(url, source, liveRows);
            reading.answer.maskedSource = masked;
            while (const std::optional<QByteArray> chunk = body->pop())
                reading.reader.feed(*chunk);
            if (std::optional<PlaylistAnswer> failed = body->takeFailure()) {
                reading.fail();
                deliver(promise, std::move(*failed));
                return;
            }
            deliver(promise, reading.finish());
        });
        // The program closing while a body arrives ends it as broken.
        QObject::connect(reply, &QObject::destroyed, [body, masked] {
            PlaylistAnswer failed;
            failed.maskedSource = masked;
            failed.failure = PlaylistAnswer::Failure::Connection;
            failed.error = QStringLiteral("the program is closing");
            body->end(std::move(failed));
        });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status == 200)
                body->push(reply->readAll());
            else
                reply->readAll(); // an error page is not read
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, masked, liveRows] {
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->error() == QNetworkReply::NoError && status == 200) {
                body->push(reply->readAll());
                if (http::cutShort(*reply, body->total())) {
                    PlaylistAnswer failed;
                    failed.maskedSource = masked;
                    failed.status = status;
                    failed.failure = PlaylistAnswer::Failure::Connection;
                    failed.error = QStringLiteral("the connection broke before the whole playlist arrived");
                    body->end(std::move(failed));
                    return;
                }
                if (liveRows)
                    liveRows->bodyComplete();
                body->end(std::nullopt);
                return;
            }
            PlaylistAnswer failed;
            failed.maskedSource = masked;
            failed.status = status;
            if (reply->error() == QNetworkReply::OperationCanceledError) {
                failed.failure = PlaylistAnswer::Failure::TimedOut;
                failed.error = QStringLiteral("the server stopped answering");
            } else if (status != 0 && status != 200) {
                failed.failure = PlaylistAnswer::Failure::Status;
                failed.error = QStringLiteral("status ") + QString::number(status);
            } else {
                failed.failure = PlaylistAnswer::Failure::Connection;
                failed.error = reply->errorString();
            }
            // The error text of a reply names its address: keep secrets out of the line.
            failed.error.replace(reply->url().toString(), failed.maskedSource);
            body->end(std::move(failed));
        });
    });
    return future;
}
