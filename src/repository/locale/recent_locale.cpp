#include "repository/locale/recent_locale.h"

#include "helpers/logging.h"
#include "repository/locale/store_support.h"
#include "repository/locale/visible_rows.h"

#include <QDateTime>

namespace {
// The latest opened first; rows marked before the times were kept follow in stored order.
constexpr const char *kLatestMovieFirst
    = " ORDER BY coalesce((SELECT r.viewed_at FROM vod_recent AS r WHERE r.account_name = channels.account_name"
      " AND r.kind = 'movie' AND r.item_key = channels.stream_id), 0) DESC, id";
constexpr const char *kLatestSeriesFirst
    = " ORDER BY coalesce((SELECT r.viewed_at FROM vod_recent AS r WHERE r.account_name = channels.account_name"
      " AND r.kind = 'series' AND r.item_key = channels.series_id), 0) DESC, id";

// sql selects the account's marked rows (its one argument, the account); the rows of
// barred categories are left out, then the rows come in stored order.
template <class R>
QFuture<QList<R>> recent(SqlDb *db, const char *sql, const char *type, const char *sizeLine, const char *errorLine,
                         const char *order = " ORDER BY id")
{
    return store::run(db, [=, lock = &db->parentalLock()](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            const store::RowFilter visible = store::visibleRows(c, *lock, account, QString::fromLatin1(type));
            SqlArgs args{account};
            args.append(visible.args);
            const QString text = QString::fromLatin1(sql) + visible.sql + QString::fromLatin1(order);
            const QList<R> out = store::readRecords<R>(c, text.toUtf8().toStdString(), args);
            if (sizeLine)
                qCDebug(lcStore).noquote() << QString::fromLatin1(sizeLine) + QString::number(out.size());
            return out;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << QString::fromLatin1(errorLine) + QString::fromUtf8(e.what());
            return QList<R>();
        }
    });
}
} // namespace

RecentLocale::RecentLocale(SqlDb *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
{
}

QFuture<bool> RecentLocale::updateLiveRecent(const std::optional<QString> &streamId)
{
    // Nothing to mark counts as success: the caller gets a finished future and no database task is
    // queued.
    if (!streamId)
        return QtFuture::makeReadyFuture(true);
    const QString id = *streamId;
    return store::run(m_db, [id](SqlConnection &c) {
        try {
            // Only the active account's rows: the same stream id under another
            // account belongs to another viewer's list.
            c.execute("UPDATE lives SET recent_viewed = '1' WHERE stream_id = ? AND account_name = ?",
                      {id, store::requireAccount(c)});
            // Reached whenever nothing threw, whatever number of rows the update matched.
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "Error Recent: " + QString::fromUtf8(e.what());
            return false;
        }
    });
}

QFuture<bool> RecentLocale::updateVodRecent(const std::optional<QString> &id)
{
    if (!id)
        return QtFuture::makeReadyFuture(true);
    const QString key = *id;
    return store::run(m_db, [key](SqlConnection &c) {
        try {
            c.transaction([&] {
                c.execute("UPDATE channels SET recent_viewed = '1' WHERE id = ?", {key});
                // The time goes with the provider's id of the movie or series.
                c.execute("INSERT OR REPLACE INTO vod_recent (account_name, kind, item_key, viewed_at)"
                          " SELECT account_name, CASE WHEN stream_type IN ('series', 'serie') THEN 'series'"
                          " ELSE 'movie' END, CASE WHEN stream_type IN ('series', 'serie') THEN series_id"
                          " ELSE stream_id END, ? FROM channels WHERE id = ?"
                          " AND coalesce(stream_id, series_id) IS NOT NULL",
                          {QDateTime::currentMSecsSinceEpoch(), key});
            });
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "Error Recent: " + QString::fromUtf8(e.what());
            return false;
        }
    });
}

QFuture<QList<ChannelLive>> RecentLocale::getRecentLives()
{
    return recent<ChannelLive>(m_db, "SELECT * FROM lives WHERE account_name = ? AND recent_viewed = '1'",
                               store::kLiveCategories, "RECENT SIZE: ", "GET RECENT LIVES: ");
}

QFuture<QList<ChannelMovie>> RecentLocale::getRecentMovies()
{
    return recent<ChannelMovie>(m_db,
                                "SELECT * FROM channels WHERE account_name = ? AND stream_type IN ('movie', 'movies') "
                                "AND recent_viewed = '1'",
                                store::kMovieCategories, nullptr, "GET RECENT MOVIES: ", kLatestMovieFirst);
}

QFuture<QList<ChannelSerie>> RecentLocale::getRecentSeries()
{
    return recent<ChannelSerie>(m_db,
                                "SELECT * FROM channels WHERE account_name = ? AND stream_type IN ('series', 'serie') "
                                "AND recent_viewed = '1'",
                                store::kSeriesCategories, nullptr, "GET RECENT SERIES: ", kLatestSeriesFirst);
}

QFuture<bool> RecentLocale::clearAllRecent()
{
    return store::run(m_db, [](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            const auto [channels, lives] = c.transaction([&] {
                const int a = c.execute(
                    "UPDATE channels SET recent_viewed = '0' WHERE account_name = ? AND recent_viewed = '1'",
                    {account});
                const int b = c.execute(
                    "UPDATE lives SET recent_viewed = '0' WHERE account_name = ? AND recent_viewed = '1'", {account});
                c.execute("DELETE FROM vod_recent WHERE account_name = ?", {account});
                return std::pair<int, int>(a, b);
            });
            qCDebug(lcStore).noquote() << "RESULT: " + QString::number(channels) + " || " + QString::number(lives);
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "Error Recent: " + QString::fromUtf8(e.what());
            return false;
        }
    });
}
