#pragma once
// SqlDb: the one SQLite connection of the program, on its own worker thread.
//
// Every operation is posted to the worker and returns a QFuture; callers
// continue with `.then(context, ...)` to get back onto their own (UI) thread.
// Failures (a failed open, a bad statement, a constraint) reach the caller as
// the future's exception (SqlError); the stores catch them with `.onFailed`.
#include "repository/db/parental_lock.h"
#include "repository/db/sql_connection.h"
#include "repository/db/wal_checkpointer.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThread>
#include <memory>

/// @brief Owner of the database file "kovel_db.db" and of the thread that talks to it.
class SqlDb : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kFileName = "kovel_db.db";
    /// 2: the flag columns of version 1 files hold "0" where a download left SQL NULL or "null".
    /// 3: category_ids on lives and channels, and the viewer's category flags kept apart (category_flags).
    /// 4: num on lives, the channel's number (the provider's, else its place in the account's list).
    /// 5: the watching rows' series, watched mark and time of the last save.
    /// 6: name_key, the folded name a search compares (helpers/search_fold.h), on lives and channels.
    /// 7: last_modified on channels, when the provider last changed a series.
    static constexpr int kVersion = 7;
    /// (account, kind, search key, category, added, further categories) of every movie and
    /// series row; made at every open. Name searches scan it instead of the rows; a category's
    /// list and the newest movies are picked out of it before a single row is read, the
    /// rows of locked and hidden categories left out there too.
    static constexpr const char *kChannelsNameIndex = "channels_account_kind_browse_keys";
    static constexpr const char *kChannelsNameIndexCreate
        = "CREATE INDEX IF NOT EXISTS channels_account_kind_browse_keys ON channels "
          "(account_name, stream_type, name_key, category_id, added, category_ids)";
    static constexpr const char *kCreatedLine
        = "========================== DATABASE & TABLES has Created ==========================";

    /// folder empty → defaultFolder(). The file is opened at the first operation.
    explicit SqlDb(const QString &folder = QString(), QObject *parent = nullptr);
    ~SqlDb() override;

    /// TAVOLIN_DATA_DIR when set (tests, benchmarks), else the user's data folder.
    static QString defaultFolder();
    QString filePath() const;

    /// Runs fn(SqlConnection &) on the database thread, opening the file first if needed.
    template <class F> auto run(F fn) -> QFuture<std::invoke_result_t<F, SqlConnection &>>
    {
        using T = std::invoke_result_t<F, SqlConnection &>;
        auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        post([this, promise, fn]() mutable {
            try {
                SqlConnection &connection = db();
                if constexpr (std::is_void_v<T>) {
                    fn(connection);
                } else {
                    promise->addResult(fn(connection));
                }
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

    // The generic operations the stores build on. Table names and clauses are
    // the program's own constants; values always travel as bound arguments.
    QFuture<QList<SqlRow>> readDataQuery(const QString &table, const QString &where = QString(),
                                         const SqlArgs &whereArgs = {}, const QString &orderBy = QString(),
                                         int limit = -1);
    QFuture<int> getCount(const QString &table, const QString &where = QString(), const SqlArgs &whereArgs = {});
    QFuture<qint64> insertMapData(const QString &table, const SqlRow &values);
    QFuture<int> updateData(const QString &statement, const SqlArgs &arguments = {});
    QFuture<int> deleteData(const QString &statement, const SqlArgs &arguments = {});
    QFuture<int> deleteRowData(const QString &table, const QString &accountName);

    /// The tables, in creation order.
    static const QStringList &tableNames();
    /// The programme guide's tables, made after them at every open.
    static const QStringList &guideTableNames();
    /// The viewer's own tables beside the stored format, made at every open (vod_recent).
    static const QStringList &viewerTableNames();

    /// The flag columns (`is_favourite`, `recent_viewed`, `parental_control`, `is_hide`):
    /// text "0" or "1", set only at "1".
    static bool isFlagColumn(QStringView column);
    /// What a flag column stores: "1" stays "1"; anything else (none, "null", "") is "0",
    /// so every query that tests a flag for "0" or "1" finds every row.
    static QString storedFlag(const QVariant &value);

    /// Whether the locked categories' rows are behind the code: every store that hands
    /// out catalogue rows asks it, on the database thread, for each list it reads.
    ParentalLock &parentalLock() { return m_parentalLock; }
    const ParentalLock &parentalLock() const { return m_parentalLock; }

private:
    template <class Job> void post(Job job)
    {
        QMetaObject::invokeMethod(m_worker, std::move(job), Qt::QueuedConnection);
    }
    // Worker thread only: the open connection, opened on first use. A failed open
    // leaves it empty, so the next operation tries again.
    SqlConnection &db();
    std::unique_ptr<SqlConnection> initialDb();
    static void onCreate(SqlConnection &connection, int version);
    static void onUpgrade(SqlConnection &connection, int oldVersion, int newVersion);
    static void checkTable(const QString &table);

    QString m_folder;
    ParentalLock m_parentalLock;
    QThread m_thread;
    QObject *m_worker = nullptr; // lives on m_thread, deleted when it finishes
    std::unique_ptr<SqlConnection> m_connection;
    WalCheckpointer m_checkpointer;
};
