#include "repository/locale/watching_locale.h"

#include "helpers/future_fallback.h"

#include "helpers/logging.h"
#include "repository/locale/store_support.h"
#include "repository/locale/visible_rows.h"

#include <QDateTime>

namespace {
QList<WatchingModel> readWatching(const SqlConnection &c, std::string_view sql, const SqlArgs &args)
{
    SqlStatement statement = c.prepare(sql);
    statement.bindAll(args);
    QList<WatchingModel> out;
    while (statement.step())
        out.append(WatchingModel::fromJson(statement.row()));
    return out;
}

// The account's entries with where (its arguments after the account) and then order,
// less those of barred categories: an entry is the way back into a movie or a series,
// so it follows the lock of the movie, or of the series the episode belongs to.
QList<WatchingModel> readVisible(const SqlConnection &c, const ParentalLock &lock, const QString &where, SqlArgs args,
                                 const QString &order = QString())
{
    const QString account = store::requireAccount(c);
    const store::RowFilter movies = store::barredItemExists(
        c, lock, account, QString::fromLatin1(store::kMovieCategories), "channels", "stream_id",
        QStringLiteral("watching.id"),
        QStringLiteral("watching.type_vod = 0 AND barred_item.stream_type IN ('movie', 'movies')"));
    const store::RowFilter series = store::barredItemExists(
        c, lock, account, QString::fromLatin1(store::kSeriesCategories), "channels", "series_id",
        QStringLiteral("watching.series_id"),
        QStringLiteral("watching.type_vod = 1 AND barred_item.stream_type IN ('series', 'serie')"));
    args.prepend(account);
    args.append(movies.args);
    args.append(series.args);
    const QString sql
        = QStringLiteral("SELECT * FROM watching WHERE account_name = ?") + where + movies.sql + series.sql + order;
    return readWatching(c, sql.toUtf8().toStdString(), args);
}

qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }
} // namespace

WatchingLocale::WatchingLocale(SqlDb *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
{
}

QFuture<QList<WatchingModel>> WatchingLocale::getWatching(TypeVOD kind)
{
    return store::run(m_db, [kind, lock = &m_db->parentalLock()](SqlConnection &c) {
        try {
            return readVisible(c, *lock, QStringLiteral(" AND type_vod = ?"), {int(kind)});
        } catch (const std::exception &) {
            return QList<WatchingModel>();
        }
    });
}

QFuture<QList<WatchingModel>> WatchingLocale::getAllWatching()
{
    return store::run(m_db, [lock = &m_db->parentalLock()](SqlConnection &c) {
        try {
            return readVisible(c, *lock, QString(), {});
        } catch (const std::exception &) {
            return QList<WatchingModel>();
        }
    });
}

QFuture<QList<WatchingModel>> WatchingLocale::getContinueWatching(int limit)
{
    return store::run(m_db, [limit, lock = &m_db->parentalLock()](SqlConnection &c) {
        try {
            // Started, not finished, and for an episode with its series known (an entry
            // saved before the series was kept can neither be checked nor reopened here).
            return readVisible(c, *lock,
                               QStringLiteral(" AND watched = 0 AND slideValue >= 1"
                                              " AND (coalesce(duration, 0) <= 0 OR slideValue < duration - ?)"
                                              " AND (type_vod = 0 OR coalesce(series_id, '') <> '')"),
                               {kFinishedMarginSeconds},
                               QStringLiteral(" ORDER BY updated_at DESC, rowid DESC LIMIT ") + QString::number(limit));
        } catch (const std::exception &) {
            return QList<WatchingModel>();
        }
    });
}

QFuture<std::optional<WatchingModel>> WatchingLocale::getWatchingModel(const QString &id)
{
    return store::run(m_db, [id](SqlConnection &c) -> std::optional<WatchingModel> {
        try {
            const auto rows = readWatching(c, "SELECT * FROM watching WHERE account_name = ? AND id = ? LIMIT 1",
                                           {store::requireAccount(c), id});
            // None can mean no such entry, no active account or a failed query; the caller cannot
            // tell them apart.
            if (rows.isEmpty())
                return std::nullopt;
            return rows.first();
        } catch (const std::exception &) {
            return std::nullopt;
        }
    });
}

QFuture<bool> WatchingLocale::saveWatching(const WatchingModel &model)
{
    auto save = m_db->run([model](SqlConnection &c) {
        try {
            WatchingModel entry = model;
            entry.accountName = store::requireAccount(c); // the entry always belongs to the active account
            entry.updatedAt = nowMs();
            const QVariantMap map = entry.toMap();
            const SqlArgs values{map.value("id"),          map.value("url"),          map.value("title"),
                                 map.value("image"),       map.value("type_vod"),     map.value("duration"),
                                 map.value("slideValue"),  map.value("account_name"), map.value("series_id"),
                                 map.value("series_name"), map.value("season"),       map.value("episode_index"),
                                 map.value("updated_at"),  map.value("watched")};
            c.transaction([&] {
                const bool found = store::count(c, "SELECT COUNT(*) FROM watching WHERE account_name = ? AND id = ?",
                                                {entry.accountName, entry.id})
                                   > 0;
                if (found) {
                    SqlArgs args = values;
                    args << entry.accountName << entry.id;
                    c.execute("UPDATE watching SET id = ?, url = ?, title = ?, image = ?, type_vod = ?, duration = ?,"
                              " slideValue = ?, account_name = ?, series_id = ?, series_name = ?, season = ?,"
                              " episode_index = ?, updated_at = ?, watched = ? WHERE account_name = ? AND id = ?",
                              args);
                    qCDebug(lcStore).noquote() << "WATCHING UPDATED.";
                } else {
                    c.execute(
                        "INSERT INTO watching (id, url, title, image, type_vod, duration, slideValue, account_name,"
                        " series_id, series_name, season, episode_index, updated_at, watched)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        values);
                    qCDebug(lcStore).noquote() << "WATCHING CREATED.";
                }
            });
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "Error save watching: " + QString::fromUtf8(e.what());
            return false;
        }
    });
    // No database to write to: the position is lost, so say so instead of reporting success.
    return futures::orFallback(save, false, [](const QString &) { qCDebug(lcStore).noquote() << "DB is NULL"; });
}

QFuture<bool> WatchingLocale::removeWatching(const QString &id)
{
    auto removed = m_db->run([id](SqlConnection &c) {
        try {
            c.execute("DELETE FROM watching WHERE account_name = ? AND id = ?", {store::requireAccount(c), id});
            qCDebug(lcStore).noquote() << "WATCHING REMOVED.";
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "Error remove watching: " + QString::fromUtf8(e.what());
            return false;
        }
    });
    return futures::orFallback(removed, false, [](const QString &) { qCDebug(lcStore).noquote() << "DB is NULL"; });
}

QFuture<bool> WatchingLocale::markWatched(const QList<WatchingModel> &models, bool watched)
{
    auto marked = m_db->run([models, watched](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            c.transaction([&] {
                for (const WatchingModel &model : models) {
                    if (!watched) {
                        // Unwatched is as if never started: the place goes with the mark.
                        c.execute("DELETE FROM watching WHERE account_name = ? AND id = ?", {account, model.id});
                        continue;
                    }
                    const bool found
                        = store::count(c, "SELECT COUNT(*) FROM watching WHERE account_name = ? AND id = ?",
                                       {account, model.id})
                          > 0;
                    if (found) {
                        c.execute("UPDATE watching SET watched = 1, updated_at = ? WHERE account_name = ? AND id = ?",
                                  {nowMs(), account, model.id});
                        continue;
                    }
                    WatchingModel entry = model;
                    entry.accountName = account;
                    entry.updatedAt = nowMs();
                    entry.watched = true;
                    const QVariantMap map = entry.toMap();
                    c.execute(
                        "INSERT INTO watching (id, url, title, image, type_vod, duration, slideValue, account_name,"
                        " series_id, series_name, season, episode_index, updated_at, watched)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {map.value("id"), map.value("url"), map.value("title"), map.value("image"),
                         map.value("type_vod"), map.value("duration"), map.value("slideValue"),
                         map.value("account_name"), map.value("series_id"), map.value("series_name"),
                         map.value("season"), map.value("episode_index"), map.value("updated_at"),
                         map.value("watched")});
                }
            });
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "Error mark watching: " + QString::fromUtf8(e.what());
            return false;
        }
    });
    return futures::orFallback(marked, false, [](const QString &) { qCDebug(lcStore).noquote() << "DB is NULL"; });
}
