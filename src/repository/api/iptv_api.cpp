#include "repository/api/iptv_api.h"

#include "repository/api/cut_short.h"
#include "repository/api/receive_buffer.h"
#include "repository/api/user_agent.h"
#include "repository/models/playlist_account.h"
#include "repository/models/json_list.h"
#include "helpers/logging.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QPointer>
#include <QPromise>
#include <QStringDecoder>
#include <QUrlQuery>
#include <QtConcurrent>

namespace {
constexpr const char *kPlayerPath = "/player_api.php";

// Query values as a provider expects them: UTF-8, percent-encoded, a blank as "+".
QString queryValue(const QString &value)
{
    // Blanks are left out of the encoding and replaced afterwards. A real plus sign is "%2B" by
    // then, so the two cannot be confused: "a b+c" becomes "a+b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(value, " ")).replace(QLatin1Char(' '), QLatin1Char('+'));
}

// The provider's own port, else the one the scheme implies: some providers
// leave `port` out of their answer, and their catalogue is served on the
// address the viewer typed.
QString portOf(const CatalogueAccount &account)
{
    if (account.port && !account.port->isEmpty())
        return *account.port;
    const QString scheme = account.domain.section(QLatin1String("://"), 0, 0).toLower();
    if (scheme == QLatin1String("http"))
        return QStringLiteral("80");
    if (scheme == QLatin1String("https"))
        return QStringLiteral("443");
    // The word is no port number, so the address built with it fails strict parsing and
    // requestUrl() returns an empty one.
    return QStringLiteral("null");
}

QString buildAddress(const CatalogueAccount &account, const QString &password, const QString &action,
                     const QString &extraKey, const QString &extraValue)
{
    // The password is inserted as given, so the caller prepares it: requestUrl() passes it
    // encoded, maskedUrl() passes marks. Sharing the builder keeps the logged address in step with
    // the one that is asked.
    QString text = account.domain + QLatin1Char(':') + portOf(account) + QLatin1String(kPlayerPath);
    text += QLatin1String("?password=") + password + QLatin1String("&username=") + queryValue(account.username)
            + QLatin1String("&action=") + queryValue(action);
    if (!extraKey.isEmpty())
        text += QLatin1Char('&') + queryValue(extraKey) + QLatin1Char('=') + queryValue(extraValue);
    return text;
}

QString buildGuideAddress(const CatalogueAccount &account, const QString &password)
{
    return account.domain + QLatin1Char(':') + portOf(account) + QLatin1String("/xmltv.php?username=")
           + queryValue(account.username) + QLatin1String("&password=") + password;
}

bool usableUrl(const QUrl &url)
{
    // A broken port leaves no address to ask: "host:null" or "host:abc" is not a port.
    return url.isValid() && url.port() >= 0 && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// A guide address given from outside (a playlist's): http or https to a host, its
// port written or its scheme's own; invalid otherwise (no file or other scheme is read).
QUrl givenAddress(const QUrl &address)
{
    QUrl withPort = address;
    if (withPort.port() < 0)
        withPort.setPort(address.scheme() == QLatin1String("https") ? 443 : 80);
    return usableUrl(withPort) ? address : QUrl();
}

// The promise must have been started and must not be finished yet; request() calls this once on
// whichever path ends the request.
void finish(const std::shared_ptr<QPromise<ListAnswer>> &promise, ListAnswer answer)
{
    promise->addResult(std::move(answer));
    promise->finish();
}

// Carries either the records or the error text out of the pool thread, so that a parse failure is
// an ordinary value and not an exception inside the future.
template <class R> struct Parsed {
    QList<R> records;
    QString error;
    bool ok = false;
};
} // namespace

IpTvApi::IpTvApi(ActiveAccountSource account, QObject *parent)
    : QObject(parent)
    , m_account(std::move(account))
{
    m_networkThread.setObjectName(QStringLiteral("catalogue network"));
    // The worker has no parent because an object with a parent cannot be moved to another thread.
    // It is deleted when the thread finishes, and the network manager, its child, goes with it.
    m_networkWorker = new QObject;
    m_networkWorker->moveToThread(&m_networkThread);
    connect(&m_networkThread, &QThread::finished, m_networkWorker, &QObject::deleteLater);
    m_networkThread.start();
}

IpTvApi::~IpTvApi()
{
    // Jobs on the network thread hold the address of m_network, so the thread must have ended
    // before the members are destroyed; quit() alone only asks it to stop.
    m_networkThread.quit();
    m_networkThread.wait();
}

QUrl IpTvApi::requestUrl(const CatalogueAccount &account, const QString &action, const QString &extraKey,
                         const QString &extraValue)
{
    QUrl url(buildAddress(account, queryValue(account.password), action, extraKey, extraValue), QUrl::StrictMode);
    return usableUrl(url) ? url : QUrl();
}

QUrl IpTvApi::guideUrl(const CatalogueAccount &account)
{
    QUrl url(buildGuideAddress(account, queryValue(account.password)), QUrl::StrictMode);
    return usableUrl(url) ? url : QUrl();
}

QString IpTvApi::maskedGuideUrl(const CatalogueAccount &account)
{
    return buildGuideAddress(account, QString(account.password.size(), QChar(0x2022)));
}

QString IpTvApi::maskedUrl(const CatalogueAccount &account, const QString &action, const QString &extraKey,
                           const QString &extraValue)
{
    // One mark stands for each character of the password. The result is for logs and messages; the
    // request itself uses requestUrl().
    return buildAddress(account, QString(account.password.size(), QChar(0x2022)), action, extraKey, extraValue);
}

QByteArray IpTvApi::toUtf8(QByteArray body, const QByteArray &contentType)
{
    // The first part is the media type, the rest are parameters: 'text/html; charset="ISO-8859-1"'
    // gives "text/html" and, without its quotes, "iso-8859-1".
    const QList<QByteArray> parts = contentType.split(';');
    const QByteArray mime = parts.value(0).trimmed().toLower();
    QByteArray charset;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts.at(i).trimmed();
        if (part.toLower().startsWith("charset=")) {
            charset = part.mid(8).trimmed().toLower();
            if (charset.size() >= 2 && (charset.startsWith('"') || charset.startsWith('\'')))
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    // With no charset named, JSON types count as UTF-8 and everything else, a missing header
    // included, as Latin-1. A lone byte E9 in such a body then becomes the two bytes C3 A9.
    if (charset.isEmpty())
        charset = (mime == "application/json" || mime.endsWith("+json")) ? QByteArray("utf-8") : QByteArray("latin1");
    // Returned as it came, without a check that the bytes are valid UTF-8.
    if (charset == "utf-8" || charset == "utf8")
        return body;
    if (charset == "latin1" || charset == "iso-8859-1" || charset == "us-ascii" || charset == "ascii") {
        // Bytes below 0x80 are the same in these sets and in UTF-8, so a plain ASCII body skips
        // the round trip through QString. One high byte is enough to send the whole body to the
        // decoder.
        bool ascii = true;
        for (char c : std::as_const(body)) {
            if (uchar(c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        if (ascii)
            return body;
    }
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        reading::fail("unsupported character set " + charset.toStdString());
    const QString text = decoder.decode(body);
    // The decoder replaces bad sequences and carries on, so errors can only be asked for after
    // decoding.
    if (decoder.hasError())
        reading::fail("the body is not valid " + charset.toStdString());
    return text.toUtf8();
}

QString ListAnswer::reason() const
{
    // A plain HTTP failure leaves error empty, so its text is made from the status here, such as
    // "the provider answered with status 503". Status 0 means that no HTTP answer came.
    if (!error.isEmpty())
        return error;
    if (status != 0 && status != 200)
        return QStringLiteral("the provider answered with status %1").arg(status);
    return QStringLiteral("no answer");
}

void IpTvApi::logListError(const QString &action, const QString &error)
{
    if (action == QLatin1String(kLiveStreams))
        qCDebug(lcApi).noquote() << "Error All Channels: " + error;
    else if (action == QLatin1String(kVodStreams))
        qCDebug(lcApi).noquote() << "Error ALlMovies: " + error;
    else if (action == QLatin1String(kSeries))
        qCDebug(lcApi).noquote() << "Error ALL Channel Series : " + error;
    else
        qCDebug(lcApi).noquote() << "Error " + action + ": " + error;
}

QFuture<ListAnswer> IpTvApi::request(const QString &action, const QString &extraKey, const QString &extraValue,
                                     const std::function<void(const ListAnswer &)> &onAnswer,
                                     ReceiveProgress onReceived, const QString &spoolPath, const QUrl &address)
{
    auto promise = std::make_shared<QPromise<ListAnswer>>();
    QFuture<ListAnswer> future = promise->future();
    promise->start();
    QPointer<IpTvApi> self(this);
    auto send = [=, this](const std::optional<CatalogueAccount> &account) {
        ListAnswer answer;
        if (!self) {
            answer.error = QStringLiteral("the catalogue client is closing");
            answer.failure = ListAnswer::Failure::Connection;
            finish(promise, answer);
            return;
        }
        if (!account) {
            answer.error = QStringLiteral("no active account");
            answer.failure = ListAnswer::Failure::NoAccount;
            finish(promise, answer);
            return;
        }
        answer.accountName = account->accountName;
        const bool guide = action == QLatin1String(kGuide);
        const bool ownAddress = guide && !address.isEmpty();
        if (account->playlist && !guide) {
            // A playlist has no provider to ask. A channel's guide is then a real empty
            // one (the stored guide is all there is); any other list is no list at all.
            if (action == QLatin1String("get_short_epg") || action == QLatin1String("get_simple_data_table")) {
                answer.ok = true;
                answer.status = 200;
                answer.body = QByteArrayLiteral("[]");
            } else {
                answer.error = QStringLiteral("a playlist account has no provider lists");
                answer.failure = ListAnswer::Failure::NoAccount;
            }
            finish(promise, answer);
            return;
        }
        // A playlist account's guide is its own address, or the one its playlist names.
        const bool playlistGuide = guide && !ownAddress && account->playlist;
        if (playlistGuide && account->guideAddress.isEmpty()) {
            answer.error = QStringLiteral("the playlist names no guide");
            answer.failure = ListAnswer::Failure::NoGuide;
            finish(promise, answer);
            return;
        }
        answer.maskedUrl = ownAddress      ? maskedAddress(address)
                           : playlistGuide ? PlaylistAccount::maskedSource(account->guideAddress)
                           : guide         ? maskedGuideUrl(*account)
                                           : maskedUrl(*account, action, extraKey, extraValue);
        const QUrl url = ownAddress      ? givenAddress(address)
                         : playlistGuide ? givenAddress(QUrl(account->guideAddress))
                         : guide         ? guideUrl(*account)
                                         : requestUrl(*account, action, extraKey, extraValue);
        if (!url.isValid()) {
            answer.error = QStringLiteral("invalid address ") + answer.maskedUrl;
            answer.failure = ListAnswer::Failure::InvalidAddress;
            finish(promise, answer);
            return;
        }
        if (action == QLatin1String("get_short_epg"))
            qCDebug(lcApi).noquote() << "GET EPG: " + answer.maskedUrl;
        const int timeoutMs = m_transferTimeoutMs;
        QObject *worker = m_networkWorker;
        QNetworkAccessManager **network = &m_network;
        QMetaObject::invokeMethod(worker, [=]() mutable {
            if (!*network)
                *network = new QNetworkAccessManager(worker);
            QNetworkRequest request(url);
            http::identify(request);
            request.setTransferTimeout(timeoutMs);
            QNetworkReply *reply = (*network)->get(request);
            auto buffer = std::make_shared<ReceiveBuffer>(qsizetype(simdjson::SIMDJSON_PADDING));
            // A guide goes to its file piece by piece: it is far larger than any list.
            std::shared_ptr<QFile> spool;
            auto spooled = std::make_shared<qint64>(0);
            auto spoolError = std::make_shared<QString>();
            if (!spoolPath.isEmpty()) {
                // Without a limit Qt reads a fast provider ahead of the file into memory;
                // with one it stops reading the socket until this much has been taken.
                reply->setReadBufferSize(kSpoolBufferBytes);
                spool = std::make_shared<QFile>(spoolPath);
                if (!spool->open(QIODevice::WriteOnly | QIODevice::Truncate))
                    *spoolError = QStringLiteral("the guide cannot be written to ") + spoolPath + QStringLiteral(": ")
                                  + spool->errorString();
            }
            // Takes what has arrived: into the file for a guide, else into the buffer.
            auto take = [reply, buffer, spool, spooled, spoolError] {
                if (!spool) {
                    buffer->append(reply->readAll());
                    return qint64(buffer->size());
                }
                const QByteArray piece = reply->readAll();
                if (spoolError->isEmpty() && !piece.isEmpty()) {
                    if (spool->write(piece) != piece.size()) {
                        *spoolError = QStringLiteral("the guide cannot be written: ") + spool->errorString();
                        reply->abort();
                    }
                    *spooled += piece.size();
                }
                return *spooled;
            };
            connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, buffer] {
                // The announced length only shapes how the buffer grows; it is
                // never reserved ahead of the data (a header may lie).
                bool known = false;
                const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
                buffer->announce(known ? length : -1);
            });
            if (onReceived) {
                // Reported by time, not per piece: a fast provider sends thousands of pieces.
                auto clock = std::make_shared<QElapsedTimer>();
                clock->start();
                connect(reply, &QNetworkReply::readyRead, reply, [take, clock, onReceived] {
                    const qint64 received = take();
                    if (clock->elapsed() >= kProgressIntervalMs) {
                        clock->restart();
                        onReceived(received);
                    }
                });
            } else {
                connect(reply, &QNetworkReply::readyRead, reply, [take] { take(); });
            }
            connect(reply, &QNetworkReply::finished, reply, [=]() mutable {
                reply->deleteLater();
                const qint64 received = take();
                if (spool)
                    spool->close();
                answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                const QNetworkReply::NetworkError error = reply->error();
                if (!spoolError->isEmpty()) {
                    answer.error = *spoolError;
                    answer.failure = ListAnswer::Failure::Unreadable;
                } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
                    // Nothing here cancels a request but the transfer time-out.
                    answer.error = QStringLiteral("the provider sent nothing for %1 ms (%2)")
                                       .arg(timeoutMs)
                                       .arg(reply->errorString());
                    answer.failure = ListAnswer::Failure::TimedOut;
                } else if (answer.status == 200 && error != QNetworkReply::NoError) {
                    // A 200 whose connection broke mid-body: what came is not the answer.
                    answer.error = reply->errorString();
                    answer.failure = ListAnswer::Failure::Connection;
                } else if (answer.status == 200 && http::cutShort(*reply, received)) {
                    // A short body is a cut one, whether or not Qt saw the connection close.
                    answer.error = QStringLiteral("the connection closed after %1 of %2 bytes")
                                       .arg(received)
                                       .arg(buffer->announced());
                    answer.failure = ListAnswer::Failure::Connection;
                } else if (answer.status == 200 && spool) {
                    answer.ok = true; // the guide declares its own encoding: its reader honours it
                } else if (answer.status == 200) {
                    try {
                        answer.body
                            = toUtf8(buffer->take(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
                        answer.ok = true;
                    } catch (const std::exception &e) {
                        answer.error = QString::fromUtf8(e.what());
                        answer.failure = ListAnswer::Failure::Unreadable;
                    }
                } else if (answer.status == 0) {
                    answer.error = reply->errorString();
                    answer.failure = ListAnswer::Failure::Connection;
                } else {
                    answer.failure = ListAnswer::Failure::Status;
                }
                buffer.reset();
                // Qt's error texts may name the address: its secrets stay out of every line.
                if (!answer.error.isEmpty())
                    answer.error.replace(url.toString(), answer.maskedUrl);
                if (onAnswer)
                    onAnswer(answer);
                finish(promise, std::move(answer));
            });
        });
    };
    m_account()
        .then(this, send)
        .onFailed(this,
                  [promise] {
                      ListAnswer answer;
                      answer.error = QStringLiteral("could not read the active account");
                      answer.failure = ListAnswer::Failure::NoAccount;
                      finish(promise, answer);
                  })
        .onCanceled(this, [promise] {
            ListAnswer answer;
            answer.error = QStringLiteral("could not read the active account");
            answer.failure = ListAnswer::Failure::NoAccount;
            finish(promise, answer);
        });
    return future;
}

QFuture<ListAnswer> IpTvApi::fetchList(const QString &action, ReceiveProgress onReceived)
{
    // The address is logged for live channels alone, and only when the provider gave some HTTP
    // status. The continuation that follows is synchronous: it runs on the thread that finishes
    // the answer and only writes a log line.
    return request(
               action, QString(), QString(),
               [action](const ListAnswer &answer) {
                   if (action == QLatin1String(kLiveStreams) && answer.status != 0)
                       qCDebug(lcApi).noquote() << "LIVE URL: " + answer.maskedUrl;
               },
               std::move(onReceived))
        .then(QtFuture::Launch::Sync, [action](ListAnswer answer) {
            // Every failed list request leaves its line, a plain non-200 status too:
            // a refresh that keeps the old counts must say why.
            if (!answer.ok)
                logListError(action, answer.reason());
            return answer;
        });
}

QString IpTvApi::maskedAddress(const QUrl &address)
{
    QUrl shown = address.adjusted(QUrl::RemoveUserInfo);
    QUrlQuery query(shown);
    for (const auto &item : query.queryItems(QUrl::FullyDecoded)) {
        if (item.first.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0) {
            query.removeAllQueryItems(item.first);
            query.addQueryItem(item.first, QString(item.second.size(), QChar(0x2022)));
        }
    }
    shown.setQuery(query);
    return shown.toString(QUrl::FullyDecoded);
}

QFuture<ListAnswer> IpTvApi::fetchGuideFile(const QString &path, ReceiveProgress onReceived, const QUrl &address)
{
    return request(
               QLatin1String(kGuide), QString(), QString(),
               [](const ListAnswer &answer) {
                   if (answer.status != 0)
                       qCDebug(lcApi).noquote() << "GUIDE URL: " + answer.maskedUrl;
               },
               std::move(onReceived), path, address)
        .then(QtFuture::Launch::Sync, [](ListAnswer answer) {
            if (!answer.ok)
                logListError(QLatin1String(kGuide), answer.reason());
            return answer;
        });
}

// Nothing means that the request or the parsing failed; an empty list means that the provider
// really has no entries.
template <class R> QFuture<std::optional<QList<R>>> IpTvApi::list(const QString &action)
{
    // Reading waits for no UI: the body goes to a pool thread and only the
    // finished list comes back.
    return fetchList(action)
        .then(this,
              [action](ListAnswer answer) -> QFuture<std::optional<QList<R>>> {
                  // No log line here, because fetchList() has already written the reason.
                  if (!answer.ok)
                      return QtFuture::makeReadyFuture(std::optional<QList<R>>());
                  // The body is moved into the job, as a catalogue can be large, and the lambda is
                  // mutable so that readList() can take it over in turn.
                  return QtConcurrent::run([body = std::move(answer.body)]() mutable {
                             Parsed<R> parsed;
                             try {
                                 parsed.records = reading::readList<R>(std::move(body));
                                 parsed.ok = true;
                             } catch (const std::exception &e) {
                                 parsed.error = QString::fromUtf8(e.what());
                             }
                             return parsed;
                         })
                      .then(QtFuture::Launch::Sync, [action](Parsed<R> parsed) -> std::optional<QList<R>> {
                          // Reached only when the request itself went well, so a failed list
                          // leaves one line: from fetchList() or from here.
                          if (!parsed.ok) {
                              logListError(action, parsed.error);
                              return std::nullopt;
                          }
                          // The move puts the records into the optional without copying the list.
                          return std::move(parsed.records);
                      });
              })
        .unwrap();
}

namespace {
// Makes a failure look like an empty list. The get functions use it; fetchCategories() does not,
// so its callers can tell the two apart.
template <class R> QList<R> orEmpty(const std::optional<QList<R>> &list) { return list.value_or(QList<R>()); }
} // namespace

QFuture<std::optional<QList<CategoryModel>>> IpTvApi::fetchCategories(const QString &action)
{
    return list<CategoryModel>(action);
}

QFuture<QList<CategoryModel>> IpTvApi::getCategories(const QString &action)
{
    return list<CategoryModel>(action).then(QtFuture::Launch::Sync, orEmpty<CategoryModel>);
}

QFuture<QList<ChannelLive>> IpTvApi::getLiveChannelsAll()
{
    return list<ChannelLive>(QLatin1String(kLiveStreams)).then(QtFuture::Launch::Sync, orEmpty<ChannelLive>);
}

QFuture<QList<ChannelMovie>> IpTvApi::getMovieChannelsAll()
{
    return list<ChannelMovie>(QLatin1String(kVodStreams)).then(QtFuture::Launch::Sync, orEmpty<ChannelMovie>);
}

QFuture<QList<ChannelSerie>> IpTvApi::getSeriesChannelsAll()
{
    return list<ChannelSerie>(QLatin1String(kSeries)).then(QtFuture::Launch::Sync, orEmpty<ChannelSerie>);
}

FetchFailure IpTvApi::failureOf(const ListAnswer &answer)
{
    if (answer.ok)
        return FetchFailure::None;
    if (answer.failure == ListAnswer::Failure::Unreadable)
        return FetchFailure::Unreadable;
    if (answer.status >= 400 && answer.status < 500)
        return FetchFailure::Refused;
    if (answer.status != 0)
        return FetchFailure::ServerError;
    return FetchFailure::NoAnswer;
}

namespace {
template <class T> std::optional<T> valueOf(const Fetched<T> &fetched) { return fetched.value; }
template <class T> QList<T> listOf(const Fetched<QList<T>> &fetched) { return fetched.value.value_or(QList<T>()); }
} // namespace

QFuture<std::optional<MovieDetail>> IpTvApi::getMovieDetails(const QString &streamId)
{
    return fetchMovieDetails(streamId).then(QtFuture::Launch::Sync, valueOf<MovieDetail>);
}

QFuture<Fetched<MovieDetail>> IpTvApi::fetchMovieDetails(const QString &streamId)
{
    return request(QStringLiteral("get_vod_info"), QStringLiteral("vod_id"), streamId, {})
        .then(this, [streamId](const ListAnswer &answer) -> Fetched<MovieDetail> {
            if (!answer.ok) {
                if (!answer.error.isEmpty())
                    qCDebug(lcApi).noquote() << "Error Movie " + streamId + ": " + answer.error;
                return Fetched<MovieDetail>::failed(failureOf(answer), answer.status);
            }
            try {
                return Fetched<MovieDetail>{reading::readObject<MovieDetail>(answer.body)};
            } catch (const std::exception &e) {
                qCDebug(lcApi).noquote() << "Error Movie " + streamId + ": " + QString::fromUtf8(e.what());
                return Fetched<MovieDetail>::failed(FetchFailure::Unreadable, answer.status);
            }
        });
}

QFuture<std::optional<SerieDetails>> IpTvApi::getSerieDetails(const QString &seriesId)
{
    return fetchSerieDetails(seriesId).then(QtFuture::Launch::Sync, valueOf<SerieDetails>);
}

QFuture<Fetched<SerieDetails>> IpTvApi::fetchSerieDetails(const QString &seriesId)
{
    auto onAnswer = [](const ListAnswer &answer) {
        if (answer.status != 0)
            qCDebug(lcApi).noquote() << "GET SERIE DETAILS: " + answer.maskedUrl;
        if (answer.status != 0 && answer.status != 200)
            qCDebug(lcApi).noquote() << "Error: null";
    };
    return request(QStringLiteral("get_series_info"), QStringLiteral("series_id"), seriesId, onAnswer)
        .then(this, [seriesId](const ListAnswer &answer) -> Fetched<SerieDetails> {
            if (!answer.ok) {
                if (!answer.error.isEmpty())
                    qCDebug(lcApi).noquote() << "Error MovSerie " + seriesId + ": " + answer.error;
                return Fetched<SerieDetails>::failed(failureOf(answer), answer.status);
            }
            try {
                return Fetched<SerieDetails>{reading::readObject<SerieDetails>(answer.body)};
            } catch (const std::exception &e) {
                qCDebug(lcApi).noquote() << "Error MovSerie " + seriesId + ": " + QString::fromUtf8(e.what());
                return Fetched<SerieDetails>::failed(FetchFailure::Unreadable, answer.status);
            }
        });
}

QFuture<QList<EpgModel>> IpTvApi::getEPGbyStreamId(const QString &streamId)
{
    return fetchGuide(streamId).then(QtFuture::Launch::Sync, listOf<EpgModel>);
}

QFuture<QList<EpgModel>> IpTvApi::getArchiveByStreamId(const QString &streamId)
{
    return fetchArchive(streamId).then(QtFuture::Launch::Sync, listOf<EpgModel>);
}

QFuture<Fetched<QList<EpgModel>>> IpTvApi::fetchGuide(const QString &streamId)
{
    return guide(QStringLiteral("get_short_epg"), streamId, "EPG");
}

QFuture<Fetched<QList<EpgModel>>> IpTvApi::fetchArchive(const QString &streamId)
{
    return guide(QStringLiteral("get_simple_data_table"), streamId, "ARCHIVE EPG");
}

QFuture<Fetched<QList<EpgModel>>> IpTvApi::guide(const QString &action, const QString &streamId, const char *what)
{
    using Answer = Fetched<QList<EpgModel>>;
    return request(action, QStringLiteral("stream_id"), streamId, {})
        .then(this, [what = QString::fromLatin1(what)](const ListAnswer &answer) -> Answer {
            QList<EpgModel> out;
            // No debug line: the guide's failures are the card's to show.
            if (!answer.ok)
                return Answer::failed(failureOf(answer), answer.status);
            const Answer unreadable = Answer::failed(FetchFailure::Unreadable, answer.status);
            try {
                simdjson::dom::parser parser;
                simdjson::dom::element root;
                if (parser.parse(answer.body.constData(), size_t(answer.body.size())).get(root))
                    return unreadable;
                // A channel without a guide: some providers answer an empty array, others
                // an object without listings. Both are a real empty answer.
                if (root.is_array() && root.get_array().value_unsafe().size() == 0)
                    return Answer{out};
                if (!root.is_object())
                    return unreadable;
                simdjson::dom::element listings;
                if (root["epg_listings"].get(listings) || listings.is_null())
                    return Answer{out};
                if (!listings.is_array())
                    return unreadable;
                const simdjson::dom::array entries = listings.get_array().value_unsafe();
                for (simdjson::dom::element entry : entries) {
                    if (!entry.is_object())
                        return unreadable;
                    out.append(EpgModel::fromJson(entry.get_object().value_unsafe()));
                }
                qCDebug(lcApi).noquote() << what + QStringLiteral(" length: ") + QString::number(out.size());
                if (what == QLatin1String("EPG"))
                    qCDebug(lcApi).noquote() << "EPG List: " + QString::fromStdString(simdjson::minify(listings));
            } catch (const std::exception &) {
                return unreadable;
            }
            return Answer{out};
        });
}
