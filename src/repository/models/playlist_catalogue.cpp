#include "repository/models/playlist_catalogue.h"

#include "player/playlist_catchup.h"
#include "player/stream_addresses.h"
#include "repository/models/guide_shift.h"
#include "repository/models/playlist_account.h"

#include <QStringEncoder>
#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>

namespace {

QString flag(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

std::optional<QString> text(const QString &value)
{
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

// A packed row: each field as its length (4 bytes) and its UTF-8 bytes, encoded
// straight into the buffer (a playlist writes a million fields: no copy of each).
void put(QByteArray &rows, QStringView value)
{
    const qsizetype at = rows.size();
    QStringEncoder utf8(QStringEncoder::Utf8);
    rows.resize(at + 4 + utf8.requiredSpace(value.size()));
    char *const start = rows.data() + at + 4;
    char *const end = utf8.appendToBuffer(start, value);
    const quint32 size = quint32(end - start);
    for (int i = 0; i < 4; ++i)
        rows[at + i] = char((size >> (8 * i)) & 0xff);
    rows.truncate(at + 4 + (end - start));
}

// FNV-1a over the UTF-8 of a text, continued from hash.
quint64 fnv(quint64 hash, QStringView text)
{
    QStringEncoder utf8(QStringEncoder::Utf8);
    QVarLengthArray<char, 1024> bytes(utf8.requiredSpace(text.size()));
    const char *const end = utf8.appendToBuffer(bytes.data(), text);
    for (const char *byte = bytes.data(); byte != end; ++byte) {
        hash ^= quint8(*byte);
        hash *= 1099511628211ULL;
    }
    return hash;
}

constexpr quint64 kFnvStart = 14695981039346656037ULL;
constexpr quint64 kIdBits = (quint64(1) << 53) - 1;

struct Reader {
    const QByteArray &rows;
    qsizetype at = 0;

    bool atEnd() const { return at >= rows.size(); }
    QString next()
    {
        quint32 size = 0;
        for (int shift = 0; shift < 32; shift += 8)
            size |= quint32(uchar(rows.at(at++))) << shift;
        const QString value = QString::fromUtf8(rows.constData() + at, qsizetype(size));
        at += qsizetype(size);
        return value;
    }
};

constexpr int kLiveFields = 11;
constexpr int kMovieFields = 6;

} // namespace

QString PlaylistCatalogue::stableId(const QString &text) { return QString::number(fnv(kFnvStart, text) & kIdBits); }

QString PlaylistCatalogue::entryKey(const PlaylistEntry &entry)
{
    return entry.tvgId.isEmpty() ? entry.url : entry.tvgId + QLatin1Char('\n') + entry.name;
}

QString PlaylistCatalogue::categoryOf(const QString &group, QList<CategoryModel> &into, QHash<QString, QString> &ids)
{
    const auto found = ids.constFind(group);
    if (found != ids.constEnd())
        return *found;
    CategoryModel category;
    category.categoryId = stableId(group);
    category.categoryName = group;
    category.parentId = QStringLiteral("0");
    category.parentalControl = flag(false);
    category.isHide = flag(false);
    into.append(category);
    ids.insert(group, category.categoryId);
    return category.categoryId;
}

void PlaylistCatalogue::setSecrets(const QStringList &secrets)
{
    m_secretMarkers = PlaylistAccount::secretMarkers(secrets);
}

void PlaylistCatalogue::add(const PlaylistEntry &entry)
{
    // stableId(entryKey(entry)), without making the key: the hash runs on over its parts.
    const QString key = QString::number(
        (entry.tvgId.isEmpty() ? fnv(kFnvStart, entry.url) : fnv(fnv(fnv(kFnvStart, entry.tvgId), u"\n"), entry.name))
        & kIdBits);
    const QString address = PlaylistAccount::hideSecrets(
        StreamAddresses::withHeaders({entry.url, entry.userAgent, entry.referrer}), m_secretMarkers);
    if (entry.kind() == PlaylistEntry::Kind::Movie) {
        const QString file = QUrl(entry.url).fileName();
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        put(m_movieRows, entry.name);
        put(m_movieRows, key);
        put(m_movieRows, entry.logo);
        put(m_movieRows, categoryOf(entry.group, m_movieCategories, m_movieCategoryIds));
        put(m_movieRows, dot > 0 ? file.sliced(dot + 1) : QString());
        put(m_movieRows, address);
        ++m_movieCount;
        return;
    }
    put(m_liveRows, entry.name);
    put(m_liveRows, entry.radio ? QStringLiteral("radio_streams") : QStringLiteral("live"));
    put(m_liveRows, key);
    put(m_liveRows, entry.logo);
    // The guide matches by tvg-id, and by tvg-name for entries without one; an entry that
    // moves its guide's times says by how much there.
    put(m_liveRows, guide_shift::channelId(entry.tvgId.isEmpty() ? entry.tvgName : entry.tvgId, entry.tvgShiftHours));
    put(m_liveRows, categoryOf(entry.group, m_liveCategories, m_liveCategoryIds));
    put(m_liveRows, flag(PlaylistCatchup::available(entry)));
    put(m_liveRows, QString::number(PlaylistCatchup::days(entry)));
    put(m_liveRows, address);
    put(m_liveRows, PlaylistAccount::hideSecrets(PlaylistCatchup::storedForm(entry), m_secretMarkers));
    put(m_liveRows, entry.channelNumber);
    ++m_liveCount;
    if (m_liveSink && ++m_liveUnsent >= m_liveBatch)
        flushLiveRows();
}

void PlaylistCatalogue::setLiveRowsSink(std::function<void(QByteArray &&rows)> sink, qsizetype batch)
{
    m_liveSink = std::move(sink);
    m_liveBatch = std::max<qsizetype>(1, batch);
}

void PlaylistCatalogue::flushLiveRows()
{
    if (!m_liveSink || m_liveRows.isEmpty())
        return;
    m_liveUnsent = 0;
    m_liveSink(std::exchange(m_liveRows, QByteArray()));
}

qsizetype PlaylistCatalogue::forEachLive(const std::function<void(ChannelLive &&)> &add) const
{
    return forEachLiveIn(m_liveRows, add);
}

qsizetype PlaylistCatalogue::forEachLiveIn(const QByteArray &rows, const std::function<void(ChannelLive &&)> &add)
{
    Reader r{rows};
    qsizetype n = 0;
    while (!r.atEnd()) {
        QString fields[kLiveFields];
        for (QString &field : fields)
            field = r.next();
        ChannelLive live;
        live.name = fields[0];
        live.streamType = fields[1];
        live.streamId = fields[2];
        live.streamIcon = text(fields[3]);
        live.epgChannelId = text(fields[4]);
        live.categoryId = fields[5];
        live.tvArchive = fields[6];
        live.tvArchiveDuration = fields[7];
        live.directSource = fields[8];
        // A playlist has no custom sid: the column keeps the entry's catch-up form.
        live.customSid = text(fields[9]);
        live.num = text(fields[10]);
        live.isFavourite = flag(false);
        live.recentViewed = flag(false);
        add(std::move(live));
        ++n;
    }
    return n;
}

qsizetype PlaylistCatalogue::forEachMovie(const std::function<void(ChannelMovie &&)> &add) const
{
    Reader r{m_movieRows};
    qsizetype n = 0;
    while (!r.atEnd()) {
        QString fields[kMovieFields];
        for (QString &field : fields)
            field = r.next();
        ChannelMovie movie;
        movie.name = fields[0];
        movie.title = fields[0];
        movie.streamType = QStringLiteral("movie");
        movie.streamId = fields[1];
        movie.streamIcon = text(fields[2]);
        movie.categoryId = fields[3];
        movie.containerExtension = text(fields[4]);
        movie.directSource = fields[5];
        movie.isFavourite = flag(false);
        movie.recentViewed = flag(false);
        add(std::move(movie));
        ++n;
    }
    return n;
}

QList<ChannelLive> PlaylistCatalogue::lives() const
{
    QList<ChannelLive> out;
    out.reserve(m_liveCount);
    forEachLive([&out](ChannelLive &&live) { out.append(std::move(live)); });
    return out;
}

QList<ChannelMovie> PlaylistCatalogue::movies() const
{
    QList<ChannelMovie> out;
    out.reserve(m_movieCount);
    forEachMovie([&out](ChannelMovie &&movie) { out.append(std::move(movie)); });
    return out;
}
