/*
 * Keeps the active account's continue-watching entries, running each method as one job on the
 * database thread that answers through a future. Each job looks up the active account itself, on
 * the same connection as its query. Exceptions stay inside the job: the readers answer with an
 * empty list or none, and saveWatching with false, so an empty answer to a read can also mean a
 * failure.
 */
#include "repository/locale/watching_locale.h"

#include "helpers/future_fallback.h"

#include "helpers/logging.h"
#include "repository/locale/store_support.h"

namespace {
// Lets exceptions pass to the calling job, whose catch gives an empty result; rows read before the
// failure are dropped.
QList<WatchingModel> readWatching(const SqlConnection &c, std::string_view sql, const SqlArgs &args)
{
    SqlStatement statement = c.prepare(sql);
    statement.bindAll(args);
    QList<WatchingModel> out;
    while (statement.step())
        out.append(WatchingModel::fromJson(statement.row()));
    return out;
}
} // namespace

WatchingLocale::WatchingLocale(SqlDb *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
{
}

QFuture<QList<WatchingModel>> WatchingLocale::getWatching(TypeVOD kind)
{
    // The catch below handles errors inside the job, and store::run handles a database that cannot
    // be opened. The kind is captured by value because the job may run after this method has
    // returned.
    return store::run(m_db, [kind](SqlConnection &c) {
        try {
            // The kind is compared by its enum number, so renumbering TypeVOD would change which
            // stored rows match.
            return readWatching(c, "SELECT * FROM watching WHERE account_name = ? AND type_vod = ?",
                                {store::requireAccount(c), int(kind)});
        } catch (const std::exception &) {
            return QList<WatchingModel>();
        }
    });
}

QFuture<QList<WatchingModel>> WatchingLocale::getAllWatching()
{
    return store::run(m_db, [](SqlConnection &c) {
        try {
            return readWatching(c, "SELECT * FROM watching WHERE account_name = ?", {store::requireAccount(c)});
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
    // Calls the database directly instead of store::run, so that the fallback at the end can log a
    // line of its own.
    auto save = m_db->run([model](SqlConnection &c) {
        try {
            WatchingModel entry = model;
            entry.accountName = store::requireAccount(c); // the entry always belongs to the active account
            const QVariantMap map = entry.toMap();
            // Both statements below list their columns in this order, so a change here must be
            // made in both.
            const SqlArgs values{map.value("id"),         map.value("url"),         map.value("title"),
                                 map.value("image"),      map.value("type_vod"),    map.value("duration"),
                                 map.value("slideValue"), map.value("account_name")};
            c.transaction([&] {
                // Looking first and then writing needs no unique key on account and id; the
                // transaction makes the two steps one unit.
                const bool found = store::count(c, "SELECT COUNT(*) FROM watching WHERE account_name = ? AND id = ?",
                                                {entry.accountName, entry.id})
                                   > 0;
                if (found) {
                    SqlArgs args = values;
                    // These fill placeholders 9 and 10, the WHERE part, after the eight new
                    // values.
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
            // A missing active account ends here too, since requireAccount throws.
            qCDebug(lcStore).noquote() << "Error save watching: " + QString::fromUtf8(e.what());
            return false;
        }
    });
    // No database to write to: the position is lost, so say so instead of reporting success.
    return futures::orFallback(save, false, [](const QString &) { qCDebug(lcStore).noquote() << "DB is NULL"; });
}
