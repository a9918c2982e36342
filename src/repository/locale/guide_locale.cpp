#include "repository/locale/guide_locale.h"

#include "helpers/logging.h"
#include "repository/api/gzip_stream.h"
#include "repository/models/guide_shift.h"
#include "repository/models/xmltv_reader.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <limits>

namespace {

constexpr qsizetype kReadPiece = qsizetype(256) * 1024;
// A programme that started this long before a window is still looked for in it.
constexpr qint64 kLongestProgramme = qint64(2) * 86400;

struct GuideFailure : std::runtime_error {
    GuideFailure(const QString &why, bool isEmpty)
        : std::runtime_error(why.toStdString())
        , empty(isEmpty)
    {
    }
    bool empty;
};

void bindTextOrNull(SqlStatement &statement, int index, const QString &text)
{
    if (text.isEmpty())
        statement.bindNull(index);
    else
        statement.bindText16(index, text);
}

constexpr const char *kColumns
    = "channel_key, start, stop, title, sub_title, description, category, episode_num, icon, rating";

StoredProgramme entryFrom(const SqlStatement &statement)
{
    StoredProgramme e;
    e.channelKey = statement.column(0).toString();
    e.start = statement.column(1).toLongLong();
    e.stop = statement.column(2).toLongLong();
    e.title = statement.column(3).toString();
    e.subTitle = statement.column(4).toString();
    e.description = statement.column(5).toString();
    e.category = statement.column(6).toString();
    e.episodeNum = statement.column(7).toString();
    e.icon = statement.column(8).toString();
    e.rating = statement.column(9).toString();
    return e;
}

// How many days back each guide channel of the account can be played (0: no archive),
// by the key its channels are stored with.
QHash<QString, int> channelReach(const SqlConnection &c, const QString &account)
{
    QHash<QString, int> reach;
    SqlStatement statement
        = c.prepare("SELECT epg_channel_id, tv_archive, tv_archive_duration FROM lives WHERE account_name = ?");
    statement.bindAll({account});
    while (statement.step()) {
        const QString key = GuideLocale::channelKey(statement.column(0).toString());
        if (key.isEmpty())
            continue; // no guide id: the channel keeps the short guide
        const bool archived = statement.column(1).toString().trimmed() == QLatin1String("1");
        const int days = archived ? std::max(0, statement.column(2).toString().trimmed().toInt()) : 0;
        int &known = reach[key];
        known = std::max(known, days);
    }
    return reach;
}

// Where a guide channel's programmes are stored: under each key the account's channels
// name it by, moved by that key's shift (guide_shift.h).
struct GuideTarget {
    QString key;
    qint64 shift = 0;
    int reach = 0;
};

QHash<QString, QList<GuideTarget>> guideTargets(const QHash<QString, int> &reach)
{
    QHash<QString, QList<GuideTarget>> targets;
    for (auto it = reach.constBegin(); it != reach.constEnd(); ++it) {
        const auto [guideKey, shift] = guide_shift::split(it.key());
        targets[guideKey].append({it.key(), shift, it.value()});
    }
    return targets;
}

GuideSaveResult importGuide(const SqlConnection &c, const QString &path, const QString &account, qint64 now,
                            qint64 dayStart, const store::RowProgress &onRows)
{
    GuideSaveResult result;
    if (!store::accountExists(c, account)) {
        result.dropped = true;
        result.error = QStringLiteral("the account %1 is gone").arg(account);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.unreadable = true;
        result.error = QStringLiteral("the downloaded guide cannot be opened: ") + file.errorString();
        return result;
    }
    const QHash<QString, int> reach = channelReach(c, account);
    const QHash<QString, QList<GuideTarget>> targets = guideTargets(reach);
    try {
        result.programmes = c.transaction([&] {
            c.execute("DELETE FROM epg_programmes WHERE account_name = ? AND start >= ?", {account, dayStart});
            SqlStatement insert = c.prepare(
                "INSERT OR REPLACE INTO epg_programmes (account_name, channel_key, start, stop, title, sub_title, "
                "description, category, episode_num, icon, rating) VALUES (?,?,?,?,?,?,?,?,?,?,?)");
            qint64 stored = 0;
            bool openEnded = false; // a programme without a stop was stored
            // Programmes come grouped by channel: the last lookup answers most of them.
            QString lastChannel;
            const QList<GuideTarget> *lastTargets = nullptr;
            XmltvReader reader([&](GuideProgramme &&p) {
                if (p.channel != lastChannel) {
                    lastChannel = p.channel;
                    const auto it = targets.constFind(GuideLocale::channelKey(p.channel));
                    lastTargets = it == targets.constEnd() ? nullptr : &it.value();
                }
                if (!lastTargets)
                    return true; // a guide channel no stream of the account names
                if (p.stop && *p.stop <= p.start)
                    return true; // zero or negative length: nothing to show
                for (const GuideTarget &target : *lastTargets) {
                    const qint64 start = p.start + target.shift;
                    const std::optional<qint64> stop
                        = p.stop ? std::optional<qint64>(*p.stop + target.shift) : std::nullopt;
                    if (start > now + GuideLocale::kAheadLimit)
                        continue;
                    if (start < dayStart) {
                        // Before today: kept while it reaches into today, or while the archive still plays it.
                        const qint64 end = stop.value_or(start);
                        const bool intoToday = end > dayStart;
                        const bool playable = target.reach > 0 && end > now - qint64(target.reach) * 86400;
                        if (!intoToday && !playable)
                            continue;
                    }
                    insert.bindText16(1, account);
                    insert.bindText16(2, target.key);
                    insert.bindInt(3, start);
                    if (stop) {
                        insert.bindInt(4, *stop);
                    } else {
                        insert.bindNull(4);
                        openEnded = true;
                    }
                    bindTextOrNull(insert, 5, p.title);
                    bindTextOrNull(insert, 6, p.subTitle);
                    bindTextOrNull(insert, 7, p.description);
                    bindTextOrNull(insert, 8, p.category);
                    bindTextOrNull(insert, 9, p.episodeNum);
                    bindTextOrNull(insert, 10, p.icon);
                    bindTextOrNull(insert, 11, p.rating);
                    insert.exec();
                    ++stored;
                    if (onRows && stored % store::kRowsPerReport == 0)
                        onRows(stored);
                }
                return true;
            });
            GzipStream body([&](QByteArrayView bytes) { return reader.feed(bytes); });
            QByteArray piece(kReadPiece, Qt::Uninitialized);
            bool ok = true;
            while (ok) {
                const qint64 n = file.read(piece.data(), piece.size());
                if (n < 0)
                    throw GuideFailure(QStringLiteral("the downloaded guide cannot be read: ") + file.errorString(),
                                       false);
                if (n == 0)
                    break;
                ok = body.feed(QByteArrayView(piece.constData(), n));
            }
            ok = ok && body.finish() && reader.finish();
            if (!ok)
                throw GuideFailure(!body.error().isEmpty() ? body.error() : reader.error(), false);
            if (stored == 0)
                throw GuideFailure(QStringLiteral("the guide lists no programme for the account's channels "
                                                  "(%1 programmes read); the stored guide is kept")
                                       .arg(reader.programmes()),
                                   true);
            // A missing stop ends where the channel's next programme starts; a last one
            // without a stop has no length to show.
            if (openEnded) {
                c.execute("UPDATE epg_programmes SET stop = (SELECT MIN(n.start) FROM epg_programmes n "
                          "WHERE n.account_name = epg_programmes.account_name "
                          "AND n.channel_key = epg_programmes.channel_key AND n.start > epg_programmes.start) "
                          "WHERE account_name = ? AND stop IS NULL",
                          {account});
                c.execute("DELETE FROM epg_programmes WHERE account_name = ? AND (stop IS NULL OR stop <= start)",
                          {account});
            }
            // Past days: only what an archive still plays, and nothing of channels gone.
            c.exec("CREATE TEMP TABLE IF NOT EXISTS epg_reach (channel_key TEXT PRIMARY KEY, floor INTEGER)");
            c.exec("DELETE FROM temp.epg_reach");
            SqlStatement floor = c.prepare("INSERT INTO temp.epg_reach (channel_key, floor) VALUES (?, ?)");
            for (auto it = reach.constBegin(); it != reach.constEnd(); ++it) {
                floor.bindText16(1, it.key());
                floor.bindInt(2, it.value() > 0 ? now - qint64(it.value()) * 86400 : dayStart);
                floor.exec();
            }
            // Only rows that started before today can have ended before it.
            c.execute("DELETE FROM epg_programmes WHERE account_name = ? AND start < ? AND stop <= ? AND stop <= "
                      "COALESCE((SELECT floor FROM temp.epg_reach r WHERE r.channel_key = epg_programmes.channel_key), "
                      "?)",
                      {account, dayStart, dayStart, std::numeric_limits<qint64>::max()});
            c.exec("DELETE FROM temp.epg_reach");
            c.execute("INSERT OR REPLACE INTO epg_updates (account_name, updated_at, programmes) VALUES (?, ?, ?)",
                      {account, now, stored});
            if (onRows)
                onRows(stored);
            return stored;
        });
        result.saved = true;
    } catch (const GuideFailure &failure) {
        result.error = QString::fromUtf8(failure.what());
        result.empty = failure.empty;
        result.unreadable = !failure.empty;
    } catch (const std::exception &e) {
        result.error = QString::fromUtf8(e.what());
        result.unreadable = true;
    }
    return result;
}

} // namespace

GuideLocale::GuideLocale(SqlDb *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
{
}

qint64 GuideLocale::now() const { return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch(); }

qint64 GuideLocale::localDayStart(qint64 utc)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(utc).toLocalTime();
    return QDateTime(local.date(), QTime(0, 0)).toSecsSinceEpoch();
}

QFuture<GuideSaveResult> GuideLocale::saveGuideFile(const QString &path, const QString &account,
                                                    store::RowProgress onRows)
{
    const qint64 at = now();
    const qint64 dayStart = localDayStart(at);
    GuideSaveResult failed;
    failed.unreadable = true;
    failed.error = QStringLiteral("the database could not be opened");
    return futures::orFallback(m_db->run([=](SqlConnection &c) {
        const GuideSaveResult result = importGuide(c, path, account, at, dayStart, onRows);
        if (result.saved)
            qCDebug(lcStore).noquote() << "SAVE GUIDE SIZE: " + QString::number(result.programmes);
        else
            qCDebug(lcStore).noquote() << "Error save guide: " + result.error;
        return result;
    }),
                               failed);
}

QFuture<std::optional<qint64>> GuideLocale::lastUpdate(const QString &account)
{
    return store::run(m_db, [account](SqlConnection &c) -> std::optional<qint64> {
        SqlStatement statement = c.prepare("SELECT updated_at FROM epg_updates WHERE account_name = ?");
        statement.bindAll({account});
        if (!statement.step())
            return std::nullopt;
        return statement.column(0).toLongLong();
    });
}

QFuture<int> GuideLocale::deleteGuide(const QString &account)
{
    return store::run(m_db, [account](SqlConnection &c) {
        return c.transaction([&] {
            c.execute("DELETE FROM epg_updates WHERE account_name = ?", {account});
            return c.execute("DELETE FROM epg_programmes WHERE account_name = ?", {account});
        });
    });
}

QFuture<QHash<QString, GuideNowNext>> GuideLocale::nowNext(const QStringList &keys, qint64 at)
{
    return store::run(m_db, [keys, at](SqlConnection &c) {
        QHash<QString, GuideNowNext> out;
        const std::optional<QString> account = store::activeAccount(c);
        if (!account)
            return out;
        const std::string columns(kColumns);
        SqlStatement current = c.prepare("SELECT " + columns
                                         + " FROM epg_programmes WHERE account_name = ? AND channel_key = ? "
                                           "AND start <= ? ORDER BY start DESC LIMIT 1");
        SqlStatement following = c.prepare("SELECT " + columns
                                           + " FROM epg_programmes WHERE account_name = ? AND channel_key = ? "
                                             "AND start >= ? ORDER BY start LIMIT 1");
        for (const QString &key : keys) {
            if (key.isEmpty() || out.contains(key))
                continue;
            GuideNowNext slot;
            current.bindText16(1, *account);
            current.bindText16(2, key);
            current.bindInt(3, at);
            if (current.step()) {
                StoredProgramme e = entryFrom(current);
                if (e.isOn(at))
                    slot.now = std::move(e);
            }
            current.reset();
            // After the programme on now, so an overlapping one is never shown twice.
            following.bindText16(1, *account);
            following.bindText16(2, key);
            following.bindInt(3, slot.now ? slot.now->stop : at + 1);
            if (following.step())
                slot.next = entryFrom(following);
            following.reset();
            if (slot.now || slot.next)
                out.insert(key, std::move(slot));
        }
        return out;
    });
}

QFuture<QHash<QString, QList<StoredProgramme>>> GuideLocale::programmes(const QStringList &keys, qint64 from, qint64 to)
{
    return store::run(m_db, [keys, from, to](SqlConnection &c) {
        QHash<QString, QList<StoredProgramme>> out;
        const std::optional<QString> account = store::activeAccount(c);
        if (!account)
            return out;
        SqlStatement statement
            = c.prepare("SELECT " + std::string(kColumns)
                        + " FROM epg_programmes WHERE account_name = ? AND channel_key = ? AND start >= ? "
                          "AND start < ? ORDER BY start");
        for (const QString &key : keys) {
            if (key.isEmpty() || out.contains(key))
                continue;
            statement.bindText16(1, *account);
            statement.bindText16(2, key);
            statement.bindInt(3, from - kLongestProgramme);
            statement.bindInt(4, to);
            QList<StoredProgramme> row;
            while (statement.step()) {
                StoredProgramme e = entryFrom(statement);
                if (!row.isEmpty() && e.start < row.last().stop) {
                    // Overlaps the one before: only what comes after it is shown.
                    if (e.stop <= row.last().stop)
                        continue;
                    e.start = row.last().stop;
                }
                row.append(std::move(e));
            }
            statement.reset();
            while (!row.isEmpty() && row.first().stop <= from)
                row.removeFirst();
            if (!row.isEmpty())
                out.insert(key, std::move(row));
        }
        return out;
    });
}

QFuture<std::pair<qint64, qint64>> GuideLocale::span(const QStringList &keys)
{
    return store::run(m_db, [keys](SqlConnection &c) {
        std::pair<qint64, qint64> out{0, 0};
        const std::optional<QString> account = store::activeAccount(c);
        if (!account)
            return out;
        // One MIN or MAX alone is one seek in the key's programmes; both in one
        // statement would read all of them (30,000 channels make that count).
        SqlStatement first = c.prepare("SELECT MIN(start) FROM epg_programmes WHERE account_name = ? "
                                       "AND channel_key = ?");
        SqlStatement last = c.prepare("SELECT MAX(start) FROM epg_programmes WHERE account_name = ? "
                                      "AND channel_key = ?");
        bool any = false;
        for (const QString &key : QSet<QString>(keys.begin(), keys.end())) {
            first.bindText16(1, *account);
            first.bindText16(2, key);
            if (first.step() && !first.columnIsNull(0)) {
                last.bindText16(1, *account);
                last.bindText16(2, key);
                const qint64 lo = first.column(0).toLongLong();
                const qint64 hi = last.step() ? last.column(0).toLongLong() : lo;
                last.reset();
                out.first = any ? std::min(out.first, lo) : lo;
                out.second = any ? std::max(out.second, hi) : hi;
                any = true;
            }
            first.reset();
        }
        return out;
    });
}

QFuture<QList<StoredProgramme>> GuideLocale::search(const QString &text, const QStringList &keys, qint64 from,
                                                    int limit)
{
    return store::run(m_db, [text, keys, from, limit](SqlConnection &c) {
        QList<StoredProgramme> out;
        const std::optional<QString> account = store::activeAccount(c);
        const QString needle = text.trimmed();
        if (!account || needle.isEmpty())
            return out;
        QString pattern = needle;
        pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('%'), QLatin1String("\\%"))
            .replace(QLatin1Char('_'), QLatin1String("\\_"));
        const QSet<QString> allowed(keys.begin(), keys.end());
        SqlStatement statement = c.prepare("SELECT " + std::string(kColumns)
                                           + " FROM epg_programmes WHERE account_name = ? AND start >= ? "
                                             "AND title LIKE ? ESCAPE '\\' ORDER BY start");
        statement.bindText16(1, *account);
        statement.bindInt(2, from - kLongestProgramme);
        statement.bindText16(3, QLatin1Char('%') + pattern + QLatin1Char('%'));
        while (out.size() < limit && statement.step()) {
            StoredProgramme e = entryFrom(statement);
            if (e.stop > from && allowed.contains(e.channelKey))
                out.append(std::move(e));
        }
        return out;
    });
}
