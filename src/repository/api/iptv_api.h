#pragma once
// IpTvApi: the provider's catalogue through its player interface
// ("/player_api.php"). Every operation reads the active account, sends one GET
// and turns every failure into its empty result; nothing ever throws to the
// caller. Bodies are parsed off the UI thread.
#include "repository/api/fetched.h"
#include "repository/models/catalogue_account.h"
#include "repository/models/category_model.h"
#include "repository/models/channel_live.h"
#include "repository/models/channel_movie.h"
#include "repository/models/channel_serie.h"
#include "repository/models/epg_model.h"
#include "repository/models/movie_detail.h"
#include "repository/models/serie_details.h"

#include <QByteArray>
#include <QFuture>
#include <QNetworkAccessManager>
#include <QObject>
#include <QThread>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// @brief A list answer before it is read: the UTF-8 body of a status-200 answer, or why there is none.
struct ListAnswer {
    /// Why no body came, for the viewer's message (the debug line carries the details).
    enum class Failure {
        None, ///< ok
        NoAccount, ///< no active account (or it could not be read)
        InvalidAddress, ///< the account gives no address that can be asked
        Status, ///< the provider answered with a status other than 200
        Connection, ///< no answer, or the connection broke before the body was whole
        TimedOut, ///< the provider stopped sending for longer than the transfer time-out
        Unreadable, ///< the body cannot be decoded by its declared character set
        NoGuide, ///< a playlist account whose playlist names no guide: nothing to fetch, nothing to tell
    };

    bool ok = false;
    QByteArray body; ///< UTF-8 JSON text (re-encoded when the provider declared another charset)
    int status = 0; ///< HTTP status, 0 when no answer arrived
    QString error; ///< why it failed (empty for a plain non-200 status)
    QString maskedUrl; ///< the request address with the password hidden, for debug lines
    Failure failure = Failure::None;
    QString accountName; ///< the account the request was made for (empty without one)

    /// What the error line says after "Error <what>: ": the error, or the status for a plain non-200 answer.
    QString reason() const;
};

/// Told, on the client's network thread, how many bytes of an answer have arrived.
using ReceiveProgress = std::function<void(qint64 bytes)>;

/// @brief The provider's catalogue client.
class IpTvApi : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("IpTvApi is created by the application")
public:
    static constexpr const char *kLiveCategories = "get_live_categories";
    static constexpr const char *kVodCategories = "get_vod_categories";
    static constexpr const char *kSeriesCategories = "get_series_categories";
    static constexpr const char *kLiveStreams = "get_live_streams";
    static constexpr const char *kVodStreams = "get_vod_streams";
    static constexpr const char *kSeries = "get_series";
    /// The whole programme guide ("xmltv.php"), named like an action in messages and debug lines.
    static constexpr const char *kGuide = "xmltv.php";
    /// The least time between two reports of the bytes received.
    static constexpr int kProgressIntervalMs = 100;
    /// The most of a guide held in memory on its way to its file.
    static constexpr qint64 kSpoolBufferBytes = qint64(1) * 1024 * 1024;

    explicit IpTvApi(ActiveAccountSource account, QObject *parent = nullptr);
    ~IpTvApi() override;

    /// A provider that stops sending for this long ends the request as failed (0: never).
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }
    int transferTimeout() const { return m_transferTimeoutMs; }

    QFuture<QList<CategoryModel>> getCategories(const QString &action);
    QFuture<QList<ChannelLive>> getLiveChannelsAll();
    QFuture<QList<ChannelMovie>> getMovieChannelsAll();
    QFuture<QList<ChannelSerie>> getSeriesChannelsAll();
    QFuture<std::optional<MovieDetail>> getMovieDetails(const QString &streamId);
    QFuture<std::optional<SerieDetails>> getSerieDetails(const QString &seriesId);
    QFuture<QList<EpgModel>> getEPGbyStreamId(const QString &streamId);
    /// The channel's guide over the days its archive keeps ("get_simple_data_table"),
    /// past programmes included, each with its `has_archive` flag; empty on any failure.
    QFuture<QList<EpgModel>> getArchiveByStreamId(const QString &streamId);

    /// The same four requests, with a failure told apart from an empty answer.
    QFuture<Fetched<MovieDetail>> fetchMovieDetails(const QString &streamId);
    QFuture<Fetched<SerieDetails>> fetchSerieDetails(const QString &seriesId);
    QFuture<Fetched<QList<EpgModel>>> fetchGuide(const QString &streamId);
    QFuture<Fetched<QList<EpgModel>>> fetchArchive(const QString &streamId);
    /// Why an answer holds nothing to read (None when it came with status 200).
    static FetchFailure failureOf(const ListAnswer &answer);

    /// A category list, or none when the request or the reading failed (unlike
    /// getCategories, which gives an empty list for both).
    QFuture<std::optional<QList<CategoryModel>>> fetchCategories(const QString &action);

    /// One list request without reading it, for the catalogue download, which
    /// reads and saves the records in one pass on the database thread. Writes
    /// the same debug lines as the list operations up to the reading. onReceived
    /// (when set) hears the bytes received so far, on the network thread, at most
    /// every kProgressIntervalMs while the answer arrives.
    QFuture<ListAnswer> fetchList(const QString &action, ReceiveProgress onReceived = {});

    /// The account's whole programme guide (XMLTV, plain or gzip), written as it arrives
    /// into the file at path, never held in memory. ok when the provider sent it whole
    /// with status 200; the body stays empty. onReceived hears the bytes written so far.
    /// address: a guide of its own (a playlist's guide address, http or https) in place
    /// of the account's "xmltv.php".
    QFuture<ListAnswer> fetchGuideFile(const QString &path, ReceiveProgress onReceived = {},
                                       const QUrl &address = QUrl());
    /// A guide address given from outside as it may be written in a debug line: without
    /// its user part, and any "password" in its query masked.
    static QString maskedAddress(const QUrl &address);

    /// The error line of a list operation ("Error ALlMovies: ..."), for readers of fetchList bodies.
    /// fetchList writes it itself for every request that fails.
    static void logListError(const QString &action, const QString &error);

    /// The request address of an action for an account, query in the provider's
    /// order (password, username, action, then the extra key). An account without
    /// a port is asked on its scheme's own port; invalid when the port is not a number.
    static QUrl requestUrl(const CatalogueAccount &account, const QString &action, const QString &extraKey = QString(),
                           const QString &extraValue = QString());
    /// The guide's address for an account ("xmltv.php?username=…&password=…"); invalid like requestUrl.
    static QUrl guideUrl(const CatalogueAccount &account);
    static QString maskedGuideUrl(const CatalogueAccount &account);
    /// The same address with the password replaced by one "•" per character.
    static QString maskedUrl(const CatalogueAccount &account, const QString &action,
                             const QString &extraKey = QString(), const QString &extraValue = QString());
    /// Decodes a body by the response's declared character set to UTF-8. Throws RecordError on an unknown charset.
    static QByteArray toUtf8(QByteArray body, const QByteArray &contentType);

private:
    QFuture<ListAnswer> request(const QString &action, const QString &extraKey, const QString &extraValue,
                                const std::function<void(const ListAnswer &)> &onAnswer,
                                ReceiveProgress onReceived = {}, const QString &spoolPath = QString(),
                                const QUrl &address = QUrl());
    template <class R> QFuture<std::optional<QList<R>>> list(const QString &action);
    /// The `epg_listings` of a guide answer ("What" names it in the debug lines).
    QFuture<Fetched<QList<EpgModel>>> guide(const QString &action, const QString &streamId, const char *what);

    ActiveAccountSource m_account;
    // Requests run on a network thread of their own: a list of 100 MB arrives
    // in thousands of chunks, and none of them may queue on the UI thread.
    QThread m_networkThread;
    QObject *m_networkWorker = nullptr; // lives on m_networkThread
    QNetworkAccessManager *m_network = nullptr; // made on m_networkThread, owned by the worker
    int m_transferTimeoutMs = 30000;
};
