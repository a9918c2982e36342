#include "repository/api/gzip_stream.h"

#include <zlib.h>

struct GzipStream::State {
    z_stream zs{};
    bool open = false;
    QByteArray out = QByteArray(GzipStream::kPieceSize, Qt::Uninitialized);
    ~State()
    {
        if (open)
            inflateEnd(&zs);
    }
};

GzipStream::GzipStream(Sink sink)
    : m_sink(std::move(sink))
{
}

GzipStream::~GzipStream() = default;

bool GzipStream::deliver(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return true;
    m_decoded += bytes.size();
    if (m_decoded > kMaxDecoded) {
        m_error = QStringLiteral("the decoded guide is larger than %1 bytes").arg(kMaxDecoded);
        m_mode = Mode::Failed;
        return false;
    }
    if (!m_sink(bytes)) {
        m_mode = Mode::Stopped;
        return false;
    }
    return true;
}

bool GzipStream::feed(QByteArrayView bytes)
{
    if (m_mode == Mode::Failed || m_mode == Mode::Stopped)
        return false;
    if (m_mode == Mode::Undecided) {
        if (m_head.size() + bytes.size() < 2) {
            m_head.append(bytes.data(), bytes.size());
            return true;
        }
        QByteArray first = m_head;
        first.append(bytes.data(), bytes.size());
        m_head.clear();
        if (uchar(first.at(0)) == 0x1F && uchar(first.at(1)) == 0x8B) {
            m_state = std::make_unique<State>();
            // 16 + MAX_WBITS: a gzip wrapper, not a raw or zlib stream.
            if (inflateInit2(&m_state->zs, 16 + MAX_WBITS) != Z_OK) {
                m_error = QStringLiteral("the gzip decoder could not start");
                m_mode = Mode::Failed;
                return false;
            }
            m_state->open = true;
            m_mode = Mode::Gzip;
            return inflateSome(first);
        }
        m_mode = Mode::Plain;
        return deliver(first);
    }
    if (m_mode == Mode::Plain)
        return deliver(bytes);
    return inflateSome(bytes);
}

bool GzipStream::inflateSome(QByteArrayView bytes)
{
    z_stream &zs = m_state->zs;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    zs.avail_in = uInt(bytes.size());
    while (zs.avail_in > 0) {
        if (m_memberEnded) {
            // Another gzip member follows (concatenated .gz files are one file to gzip).
            inflateReset(&zs);
            m_memberEnded = false;
        }
        zs.next_out = reinterpret_cast<Bytef *>(m_state->out.data());
        zs.avail_out = uInt(m_state->out.size());
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const qsizetype produced = m_state->out.size() - qsizetype(zs.avail_out);
        if (rc != Z_OK && rc != Z_STREAM_END && !(rc == Z_BUF_ERROR && produced > 0)) {
            m_error = QStringLiteral("the gzip body is damaged (%1)")
                          .arg(QString::fromLatin1(zs.msg ? zs.msg : "inflate failed"));
            m_mode = Mode::Failed;
            return false;
        }
        if (!deliver(QByteArrayView(m_state->out.constData(), produced)))
            return false;
        if (rc == Z_STREAM_END)
            m_memberEnded = true;
        // Output room left over with input still there cannot happen unless inflate is
        // stuck; a full output buffer goes round again for the rest.
        if (produced == 0 && rc != Z_STREAM_END && zs.avail_in > 0) {
            m_error = QStringLiteral("the gzip body is damaged");
            m_mode = Mode::Failed;
            return false;
        }
    }
    // A full output buffer may hold back output with no input left: drain it.
    while (m_mode == Mode::Gzip && !m_memberEnded) {
        zs.next_out = reinterpret_cast<Bytef *>(m_state->out.data());
        zs.avail_out = uInt(m_state->out.size());
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const qsizetype produced = m_state->out.size() - qsizetype(zs.avail_out);
        if (produced == 0)
            break;
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            m_error = QStringLiteral("the gzip body is damaged");
            m_mode = Mode::Failed;
            return false;
        }
        if (!deliver(QByteArrayView(m_state->out.constData(), produced)))
            return false;
        if (rc == Z_STREAM_END)
            m_memberEnded = true;
    }
    return true;
}

bool GzipStream::finish()
{
    if (m_mode == Mode::Failed || m_mode == Mode::Stopped)
        return false;
    if (m_mode == Mode::Undecided) {
        // A body of one byte (or none) is what it is.
        m_mode = Mode::Plain;
        const QByteArray rest = m_head;
        m_head.clear();
        return deliver(rest);
    }
    if (m_mode == Mode::Gzip && !m_memberEnded) {
        m_error = QStringLiteral("the gzip body ends before its end");
        m_mode = Mode::Failed;
        return false;
    }
    return true;
}
