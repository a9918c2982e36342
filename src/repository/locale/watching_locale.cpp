#include "repository/locale/watching_locale.h"

#include "helpers/future_fallback.h"

#include "helpers/logging.h"
#include "repository/locale/store_support.h"
#include "repository/locale/visible_rows.h"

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

// The account's entries with where (its arguments after the account), less the movies
// of barred categories: an entry is the way back into a movie, so it follows the
// movie's lock. An episode's entry names the episode only, not its series.
QList<WatchingModel> readVisible(const SqlConnection &c, const ParentalLock &lock, const QString &where, SqlArgs args)
{
    const QString account = store::requireAccount(c);
    const store::RowFilter barred = store::barredItemExists(
        c, lock, account, QString::fromLatin1(store::kMovieCategories), "channels", "stream_id",
        QStringLiteral("watching.id"),
        QStringLiteral("watching.type_vod = 0 AND barred_item.stream_type IN ('movie', 'movies')"));
    args.prepend(account);
    args.append(barred.args);
    const QString sql = QStringLiteral("SELECT * FROM watching WHERE account_name = ?") + where + barred.sql;
    return readWatching(c, sql.toUtf8().toStdString(), args);
}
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

QFuture<std::optional<WatchingModel>> WatchingLocale::getWatchingModel(const QString &id)
{
    return store::run(m_db, [id](SqlConnection &c) -> std::optional<WatchingModel> {
        try {
            const auto rows = readWatching(c, "SELECT * FROM watching WHERE account_name = ? AND id = ? LIMIT 1",
                                           {store::requireAccount(c), id});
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
            const QVariantMap map = entry.toMap();
            const SqlArgs values{map.value("id"),         map.value("url"),         map.value("title"),
                                 map.value("image"),      map.value("type_vod"),    map.value("duration"),
                                 map.value("slideValue"), map.value("account_name")};
            c.transaction([&] {
                const bool found = store::count(c, "SELECT COUNT(*) FROM watching WHERE account_name = ? AND id = ?",
                                                {entry.accountName, entry.id})
                                   > 0;
                if (found) {
                    SqlArgs args = values;
                    args << entry.accountName << entry.id;
                    c.execute("UPDATE watching SET id = ?, url = ?, title = ?, image = ?, type_vod = ?, duration = ?,"
                              " slideValue = ?, account_name = ? WHERE account_name = ? AND id = ?",
                              args);
                    qCDebug(lcStore).noquote() << "WATCHING UPDATED.";
                } else {
                    c.execute(
                        "INSERT INTO watching (id, url, title, image, type_vod, duration, slideValue, account_name)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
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
