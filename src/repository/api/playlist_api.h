#pragma once
// PlaylistApi: fetches a playlist (an http or https address, or a local file)
// and reads it as it arrives, on a thread of its own; the body is never held
// whole. Nothing ever throws to the caller: every failure is in the answer.
#include "repository/models/playlist_catalogue.h"
#include "repository/models/playlist_row_stream.h"

#include <QFuture>
#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <memory>

class QNetworkAccessManager;

/// @brief A playlist after reading, or why there is none.
struct PlaylistAnswer {
    enum class Failure {
        None,
        InvalidSource, ///< neither an http(s) address nor an existing file
        Status, ///< the server answered with a status other than 200
        Connection, ///< no answer, or the connection broke before the body was whole
        TimedOut, ///< the server stopped sending for longer than the time-out
        NotPlaylist, ///< an HTML page or a JSON text came instead of a playlist
        Empty, ///< a playlist without a single entry
    };

    bool ok = false;
    Failure failure = Failure::None;
    int status = 0;
    QString error;
    QString maskedSource; ///< the address with everything that may be a secret hidden, for debug lines
    PlaylistHeader header;
    PlaylistCatalogue catalogue;
    qint64 bytes = 0;
};

/// @brief The playlist client.
class PlaylistApi : public QObject {
    Q_OBJECT
public:
    explicit PlaylistApi(QObject *parent = nullptr);
    ~PlaylistApi() override;

    /// A server that stops sending for this long ends the request as failed (0: never).
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }

    /// source: an http or https address, or the path (or file: address) of a local file.
    /// With liveRows, the live channels' packed rows go there in batches as they are read
    /// (the answer's catalogue then holds none of them) and the stream ends with the answer.
    QFuture<PlaylistAnswer> fetch(const QString &source, std::shared_ptr<PlaylistRowStream> liveRows = {});

private:
    QThread m_thread;
    QObject *m_worker = nullptr; // lives on m_thread
    QNetworkAccessManager *m_network = nullptr; // made on m_thread, owned by the worker
    // A body is read here while the network thread receives the rest of it, so the network
    // thread knows as soon as the whole body is in.
    QThreadPool m_readers;
    int m_transferTimeoutMs = 30000;
};
