#include "repository/api/playlist_api.h"

#include "helpers/logging.h"
#include "repository/api/user_agent.h"
#include "repository/models/playlist_account.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QUrl>

namespace {

constexpr qint64 kFileChunk = 256 * 1024;

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

/// Where an entry's relative address points, and what the reader sees.
struct Reading {
    PlaylistAnswer answer;
    PlaylistReader reader;

    Reading(const QUrl &base, const QString &source)
        : reader(base, [this](PlaylistEntry &&entry) { answer.catalogue.add(entry); })
    {
        answer.catalogue.setSecrets(PlaylistAccount::secretsOf(source));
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
        return std::move(answer);
    }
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
    m_thread.wait();
}

QFuture<PlaylistAnswer> PlaylistApi::fetch(const QString &source)
{
    auto promise = std::make_shared<QPromise<PlaylistAnswer>>();
    QFuture<PlaylistAnswer> future = promise->future();
    promise->start();
    const int timeout = m_transferTimeoutMs;
    QMetaObject::invokeMethod(m_worker, [this, promise, source, timeout] {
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
                deliver(promise, std::move(failed));
                return;
            }
            Reading reading(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), source);
            reading.answer.maskedSource = masked;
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
        auto reading = std::make_shared<Reading>(url, source);
        reading->answer.maskedSource = masked;
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, reading] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status == 200)
                reading->reader.feed(reply->readAll());
            else
                reply->readAll(); // an error page is not read
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, reading, promise] {
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->error() == QNetworkReply::NoError && status == 200) {
                reading->reader.feed(reply->readAll());
                deliver(promise, reading->finish());
                return;
            }
            PlaylistAnswer failed;
            failed.maskedSource = reading->answer.maskedSource;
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
            deliver(promise, std::move(failed));
        });
    });
    return future;
}
