#include "demo/provider_guide.h"

#include <QDateTime>
#include <QFile>
#include <zlib.h>

namespace {
constexpr qint64 kDay = 86400;

const char *const kShows[] = {"Morning News", "Cooking Together", "Football Tonight", "Wild Planet",  "Late Film",
                              "Weather",      "Talk of the Town", "History Hour",     "Cartoon Club", "Music Charts"};
const char *const kCategories[]
    = {"News", "Food", "Sports", "Nature", "Movie", "News", "Talk", "Documentary", "Kids", "Music"};

quint32 hash(quint32 a, quint32 b)
{
    quint32 x = (a + 0x7F4A7C15u) * 0x85EBCA77u ^ (b + 0x165667B1u) * 0xC2B2AE3Du;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    return x;
}

QByteArray xmltvTime(qint64 utc)
{
    return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toUtf8() + " +0000";
}

QByteArray escaped(const QString &text) { return text.toHtmlEscaped().toUtf8(); }

void writeProgramme(QByteArray &out, const QByteArray &channel, const ProviderGuide::Programme &p, int episode)
{
    out += "<programme start=\"" + xmltvTime(p.start) + "\" stop=\"" + xmltvTime(p.stop) + "\" channel=\"" + channel
           + "\">\n  <title lang=\"en\">" + escaped(p.title) + "</title>\n  <desc lang=\"en\">" + escaped(p.description)
           + "</desc>\n  <category lang=\"en\">" + escaped(p.category) + "</category>\n";
    if (episode >= 0)
        out += "  <episode-num system=\"xmltv_ns\">0." + QByteArray::number(episode) + ".</episode-num>\n";
    out += "</programme>\n";
}
} // namespace

ProviderGuide::ProviderGuide(const ProviderCatalogue &catalogue)
    : m_catalogue(catalogue)
{
}

void ProviderGuide::install(TestProvider &provider, const QString &path)
{
    provider.route(path, [this](const ProviderRequest &request) { return answer(request); });
}

void ProviderGuide::setShape(Shape shape)
{
    QMutexLocker lock(&m_mutex);
    m_shape = shape;
}

void ProviderGuide::setNow(std::optional<qint64> now)
{
    QMutexLocker lock(&m_mutex);
    m_now = now;
}

QString ProviderGuide::channelId(int liveIndex)
{
    return liveIndex % 4 == 0 ? QString() : QStringLiteral("ch%1.example").arg(liveIndex);
}

QString ProviderGuide::writtenChannelId(int liveIndex)
{
    const QString id = channelId(liveIndex);
    return liveIndex % 3 == 0 ? id.toUpper() : id;
}

QList<ProviderGuide::Programme> ProviderGuide::programmesOf(int liveIndex, qint64 now) const
{
    QList<Programme> out;
    if (channelId(liveIndex).isEmpty())
        return out;
    const qint64 today = now - now % kDay; // the provider's day: UTC
    const qint64 from = today - (ProviderCatalogue::liveHasArchive(liveIndex) ? kPastDays * kDay : 0);
    const qint64 to = today + (kDaysAhead + 1) * kDay;
    int n = 0;
    for (qint64 at = from; at < to; ++n) {
        const quint32 h = hash(quint32(liveIndex), quint32(n));
        const qint64 length = 30 * 60 * (1 + h % 4);
        const int show = int((h >> 8) % 10);
        Programme p;
        p.start = at;
        p.stop = at + length;
        p.title = QString::fromLatin1(kShows[show]);
        p.description = QStringLiteral("%1 on %2, part %3.").arg(p.title, m_catalogue.liveName(liveIndex)).arg(n + 1);
        p.category = QString::fromLatin1(kCategories[show]);
        out.append(p);
        at = p.stop;
    }
    return out;
}

QByteArray ProviderGuide::body(qint64 now) const
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
                     "<tv generator-info-name=\"test provider\">\n";
    const int lives = m_catalogue.size().lives;
    for (int i = 0; i < lives; ++i) {
        if (channelId(i).isEmpty())
            continue;
        out += "<channel id=\"" + writtenChannelId(i).toUtf8() + "\"><display-name>" + escaped(m_catalogue.liveName(i))
               + "</display-name></channel>\n";
    }
    // A channel the catalogue does not have: its programmes are not stored.
    out += "<channel id=\"elsewhere.example\"><display-name>Elsewhere</display-name></channel>\n";
    for (int i = 0; i < lives; ++i) {
        const QByteArray channel = writtenChannelId(i).toUtf8();
        int episode = 0;
        for (const Programme &p : programmesOf(i, now))
            writeProgramme(out, channel, p, episode++ % 3 == 0 ? episode : -1);
    }
    writeProgramme(out, "elsewhere.example", Programme{now - 600, now + 600, QStringLiteral("Not here"), {}, {}}, -1);
    return out + "</tv>\n";
}

ProviderResponse ProviderGuide::answer(const ProviderRequest &request) const
{
    if (request.arg(QStringLiteral("username")) != m_catalogue.username()
        || request.arg(QStringLiteral("password")) != m_catalogue.password())
        return ProviderResponse::text("Access denied", "text/plain", 401);
    Shape shape;
    qint64 now;
    {
        QMutexLocker lock(&m_mutex);
        shape = m_shape;
        now = m_now.value_or(QDateTime::currentSecsSinceEpoch());
    }
    const QByteArray xml = body(now);
    switch (shape) {
    case Shape::Plain: return ProviderResponse::text(xml, "application/xml");
    case Shape::GzipBody: return ProviderResponse::text(gzip(xml), "application/octet-stream");
    case Shape::GzipEncoding: {
        ProviderResponse r = ProviderResponse::text(gzip(xml), "text/xml; charset=utf-8");
        r.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        return r;
    }
    case Shape::Cut: {
        ProviderResponse r = ProviderResponse::text(xml, "application/xml");
        r.dropAfterBodyBytes = int(xml.size() / 2);
        return r;
    }
    case Shape::Empty: return ProviderResponse::text(QByteArray(), "application/xml");
    case Shape::Broken: return ProviderResponse::text(xml.left(xml.size() / 2) + "</tv>", "application/xml");
    case Shape::Html:
        return ProviderResponse::text("<html><head><title>Error</title></head><body>Try later</body></html>",
                                      "text/html");
    case Shape::Slow: {
        ProviderResponse r = ProviderResponse::text(xml, "application/xml");
        r.chunkBytes = qMax(1, int(xml.size() / 20));
        r.chunkDelayMs = 100;
        return r;
    }
    }
    return ProviderResponse::notFound();
}

QByteArray ProviderGuide::gzip(const QByteArray &data)
{
    z_stream zs{};
    deflateInit2(&zs, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&zs, uLong(data.size()))) + 64, Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

qint64 ProviderGuide::writeLargeGuide(const QString &path, int channels, int days, qint64 from, bool compress)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    z_stream zs{};
    if (compress)
        deflateInit2(&zs, 1, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray packed(1 << 20, Qt::Uninitialized);
    auto put = [&](const QByteArray &piece, bool last) {
        if (!compress) {
            file.write(piece);
            return;
        }
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.constData()));
        zs.avail_in = uInt(piece.size());
        do {
            zs.next_out = reinterpret_cast<Bytef *>(packed.data());
            zs.avail_out = uInt(packed.size());
            deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            file.write(packed.constData(), packed.size() - qsizetype(zs.avail_out));
        } while (zs.avail_out == 0);
    };
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"bench\">\n";
    for (int c = 0; c < channels; ++c)
        out += "<channel id=\"bench" + QByteArray::number(c) + "\"><display-name>Bench " + QByteArray::number(c)
               + "</display-name></channel>\n";
    qint64 written = 0;
    for (int c = 0; c < channels; ++c) {
        const QByteArray channel = "bench" + QByteArray::number(c);
        int n = 0;
        for (qint64 at = from; at < from + days * kDay; ++n) {
            const quint32 h = hash(quint32(c), quint32(n));
            const int show = int((h >> 8) % 10);
            Programme p;
            p.start = at;
            p.stop = at + 30 * 60 * (1 + h % 2);
            p.title = QString::fromLatin1(kShows[show]);
            p.description = QStringLiteral("%1, part %2 of the season, with the usual guests and a long description "
                                           "as providers write them for every programme of the day.")
                                .arg(p.title)
                                .arg(n + 1);
            p.category = QString::fromLatin1(kCategories[show]);
            writeProgramme(out, channel, p, n % 3 == 0 ? n : -1);
            at = p.stop;
            ++written;
        }
        if (out.size() > (1 << 20)) {
            put(out, false);
            out.clear();
        }
    }
    out += "</tv>\n";
    put(out, true);
    if (compress)
        deflateEnd(&zs);
    return written;
}
