#pragma once
// A body that may come gzip-compressed, decoded piece by piece as it is read.
// Providers send their guide as a .gz file under a plain content type as often
// as with a Content-Encoding; both start with the gzip magic bytes 1F 8B, which
// is what decides here. A plain body passes through untouched.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

/// @brief Incremental gzip decoder (zlib `inflate`) with a pass-through for plain bodies.
class GzipStream {
public:
    /// Hears each decoded piece; gives false to stop reading.
    using Sink = std::function<bool(QByteArrayView)>;
    /// The most a single decoded piece holds: memory stays this size whatever the file's.
    static constexpr qsizetype kPieceSize = qsizetype(64) * 1024;
    /// A decoded body larger than this is refused: a small gzip file can claim terabytes.
    static constexpr qint64 kMaxDecoded = qint64(8) * 1024 * 1024 * 1024;

    explicit GzipStream(Sink sink);
    ~GzipStream();
    GzipStream(const GzipStream &) = delete;
    GzipStream &operator=(const GzipStream &) = delete;

    /// The next bytes of the body as they came; false once the body is known to be bad
    /// or the sink asked to stop (error() says which).
    bool feed(QByteArrayView bytes);
    /// The body has ended: false when a gzip body stopped before its end.
    bool finish();

    bool compressed() const { return m_mode == Mode::Gzip; }
    QString error() const { return m_error; }
    qint64 decodedBytes() const { return m_decoded; }

private:
    enum class Mode { Undecided, Plain, Gzip, Failed, Stopped };
    bool deliver(QByteArrayView bytes);
    bool inflateSome(QByteArrayView bytes);

    struct State;
    Sink m_sink;
    Mode m_mode = Mode::Undecided;
    QByteArray m_head; // the first byte while the second has not come
    std::unique_ptr<State> m_state;
    bool m_memberEnded = false;
    qint64 m_decoded = 0;
    QString m_error;
};
