#pragma once
// Shared pieces of the catalogue stores. Everything here runs on the database
// thread, inside SqlDb::run.
#include "helpers/future_fallback.h"
#include "helpers/search_fold.h"
#include "repository/models/json_list.h"
#include "repository/db/row_table.h"
#include "repository/db/sql_connection.h"
#include "repository/locale/bulk_rows.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

class SqlDb;

namespace store {

/// Runs a store job on the database thread. A database that cannot be opened
/// fails before the job runs: it then gives the job's empty result (empty list,
/// false, 0, none), since stores never throw to their callers.
template <class Db, class F> auto run(Db *db, F fn)
{
    using T = std::invoke_result_t<F, SqlConnection &>;
    return futures::orFallback(db->run(std::move(fn)), T{});
}

/// The name of the active account (the oldest users row with active = 1), read in the
/// same job as the query it scopes, so both see the same account.
std::optional<QString> activeAccount(const SqlConnection &connection);
/// The same, failing the operation when no account is active.
QString requireAccount(const SqlConnection &connection);

/// Reads every row of a query into records.
template <class R> QList<R> readRecords(const SqlConnection &connection, std::string_view sql, const SqlArgs &args)
{
    SqlStatement statement = connection.prepare(sql);
    statement.bindAll(args);
    QList<R> out;
    while (statement.step())
        out.append(R::fromJson(statement.row()));
    return out;
}

/// The first rows of a long list, handed over while the rest is still being read (called
/// on the database thread, once, only when the list is longer).
using FirstRows = std::function<void(const RowTable &)>;
/// How many rows FirstRows gets: a few screens of tiles.
constexpr qsizetype kFirstRows = 200;

/// Reads every row of a query as text cells, as SQLite hands them over.
RowTable readRowTable(const SqlConnection &connection, std::string_view sql, const SqlArgs &args,
                      const FirstRows &first = {});

int count(const SqlConnection &connection, std::string_view sql, const SqlArgs &args);

/// @brief The columns of a bulk insert, and how a record's values become its cells.
class RowShape {
public:
    explicit RowShape(const QStringList &columns);
    const QStringList &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    /// Appends one row: valueAt(column index) gives each value, none as NULL. Flag
    /// columns are written "0" or "1", never NULL.
    template <class F> void appendRow(RowBatch &batch, F &&valueAt) const
    {
        for (int i = 0; i < m_columns.size(); ++i) {
            if (m_isFlag.at(i))
                batch.append(flagText(valueAt(i)));
            else
                batch.append(valueAt(i));
        }
    }

private:
    static QStringView flagText(const std::optional<QString> &value);
    QStringList m_columns;
    QList<bool> m_isFlag;
};

/// @brief Multi-row INSERTs of up to rowsPerStatement rows, each a prepared statement reused.
class BulkInsert {
public:
    BulkInsert(const SqlConnection &connection, const QString &table, const RowShape &shape, int rowsPerStatement = 25);
    BulkInsert(const SqlConnection &connection, const QString &table, const QStringList &columns,
               int rowsPerStatement = 25)
        : BulkInsert(connection, table, RowShape(columns), rowsPerStatement)
    {
    }
    /// Adds one row: valueAt(column index) gives each value, none as NULL.
    template <class F> void add(F &&valueAt)
    {
        m_shape.appendRow(m_pending, valueAt);
        if (m_pending.rowCount() == m_rowsPerStatement)
            flush();
    }
    /// Writes the rows of a batch made with the same shape, in order.
    void write(const RowBatch &batch);
    /// Writes the rows still pending (the last, shorter statement).
    void finish() { flush(); }
    qsizetype rowsWritten() const { return m_written; }

private:
    void flush();
    void execute(const RowBatch &batch, qsizetype first, int rows);
    QByteArray statementText(int rows) const;

    const SqlConnection &m_connection;
    QString m_table;
    RowShape m_shape;
    int m_rowsPerStatement;
    qsizetype m_written = 0;
    RowBatch m_pending;
    std::optional<SqlStatement> m_full;
};

/// Viewer marks of a section, by the provider's id of the item, kept across a re-download.
struct Marks {
    bool favourite = false;
    bool recent = false;
};
using MarkTable = QHash<QString, Marks>;

/// Reads the marks of the rows that match where (with args), keyed by keyColumn.
MarkTable readMarks(const SqlConnection &connection, const char *table, const char *keyColumn, const QString &where,
                    const SqlArgs &args);

/// Sets the record's flags from the marks kept for its key.
template <class R> void restoreMarks(R &record, const std::optional<QString> &key, const MarkTable &marks)
{
    if (!key || marks.isEmpty())
        return;
    const auto it = marks.constFind(*key);
    if (it == marks.constEnd())
        return;
    if (it->favourite)
        record.isFavourite = QStringLiteral("1");
    if (it->recent)
        record.recentViewed = QStringLiteral("1");
}

/// Emits the store's shortMessage(QString) on its own thread (saves run on the database thread).
inline void postMessage(const QPointer<QObject> &store, const QString &text)
{
    if (store)
        QMetaObject::invokeMethod(store.data(), "shortMessage", Qt::QueuedConnection, Q_ARG(QString, text));
}

/// Told, on the database thread, how many records of an answer were written so far.
using RowProgress = std::function<void(qsizetype rows)>;
/// How many rows a bulk save hands from the thread that makes them to the database
/// thread at a time, and so how often it reports them: often enough to see it move,
/// rarely enough to cost nothing.
constexpr qsizetype kRowsPerReport = 500;

/// @brief The outcome of saving a section straight from a provider's answer.
struct BulkResult {
    bool saved = false; ///< the section was replaced
    bool unreadable = false; ///< the answer could not be read: nothing was changed
    bool keptEmpty = false; ///< the answer was an empty list while rows were stored: nothing was changed
    bool dropped = false; ///< the account it was asked for is gone: nothing was saved
    qsizetype count = 0;
    QString error;
};

/// Thrown inside a replace to roll it back when an empty answer would wipe a stored section.
struct EmptyAnswer : std::runtime_error {
    EmptyAnswer()
        : std::runtime_error("the provider sent an empty list; the stored rows are kept")
    {
    }
};

/// Whether a users row with that account name exists.
bool accountExists(const SqlConnection &connection, const QString &account);

/// @brief How a replace treats the table's extra name index.
struct IndexRebuild {
    QByteArray name; ///< the index (empty: the table has none to look after)
    QByteArray create; ///< its CREATE INDEX statement
    qsizetype rows = 0; ///< how many rows are about to be written (a guess is fine)
};

/// Drops the index when the rows about to be written are many next to the rows of the
/// table, so the insert does not keep it sorted row by row; true when dropped (the
/// caller re-creates it, inside the same transaction).
bool dropIndexForBulk(const SqlConnection &connection, const char *table, const IndexRebuild &index);

} // namespace store

namespace store {

/// Replaces one section of an account in one transaction: reads the viewer's
/// marks, deletes the section's rows, inserts every record that feed() hands
/// over (in its order), and commits. Any failure rolls everything back, so the
/// previous rows stay whole. Returns the number of records.
/// - where/args select the section's rows (account included);
/// - keyColumn/keyOf name the provider's id that carries marks across;
/// - prepare(record) sets what the store writes itself (account, kind).
/// - keepWhenEmpty: an empty feed leaves stored rows as they were (throws EmptyAnswer);
/// - index: the table's extra index, dropped for a large replace and re-created after;
/// - onRows (when set) hears the number of rows written so far, every kRowsPerReport.
/// The feed runs on a thread of its own: it and prepare/keyOf may read what the caller
/// holds, but never the connection.
template <class R, class KeyOf, class Prepare, class Feed>
qsizetype replaceSection(const SqlConnection &c, const char *table, const QString &where, const SqlArgs &args,
                         const char *keyColumn, KeyOf keyOf, Prepare prepare, Feed feed, bool keepWhenEmpty = false,
                         const IndexRebuild &index = {}, const RowProgress &onRows = {})
{
    return c.transaction([&] {
        const MarkTable marks = readMarks(c, table, keyColumn, where, args);
        const bool rebuild = dropIndexForBulk(c, table, index);
        const int deleted
            = c.execute(("DELETE FROM " + QByteArray(table) + " WHERE " + where.toUtf8()).toStdString(), args);
        // Every row carries its name's search key (helpers/search_fold.h) after the record's own columns.
        static const QStringList columns = R::writtenKeys() + QStringList{QStringLiteral("name_key")};
        const int keyColumn = int(columns.size()) - 1;
        const RowShape shape(columns);
        BulkInsert insert(c, QString::fromLatin1(table), shape);
        // Records are read and turned into rows there while the rows made so far are written here.
        const qsizetype n = handOverRows(
            [&](const HandBatch &hand) {
                RowBatch batch(shape.columnCount());
                const qsizetype fed = feed([&](R &&record) {
                    prepare(record);
                    restoreMarks(record, keyOf(record), marks);
                    shape.appendRow(batch, [&](int i) {
                        return i < keyColumn ? record.writtenValue(i) : search::foldKey(record.name);
                    });
                    if (batch.rowCount() == kRowsPerReport) {
                        hand(std::move(batch));
                        batch = RowBatch(shape.columnCount());
                    }
                });
                if (!batch.isEmpty())
                    hand(std::move(batch));
                return fed;
            },
            [&](RowBatch &&batch) {
                insert.write(batch);
                if (onRows && batch.rowCount() == kRowsPerReport)
                    onRows(insert.rowsWritten());
            });
        insert.finish();
        if (n == 0 && deleted > 0 && keepWhenEmpty)
            throw EmptyAnswer(); // rolls the deletion back
        if (rebuild)
            c.exec(index.create.toStdString());
        return n;
    });
}

/// Feeds the records of a list.
template <class R> auto listFeed(const QList<R> &list)
{
    return [&list](auto &&add) {
        for (R record : list)
            add(std::move(record));
        return list.size();
    };
}

/// Feeds the records of a provider's answer as they are read, and lets the answer go once
/// it is read whole (its rows are still being written then).
template <class R> auto jsonFeed(QByteArray &json)
{
    return [&json](auto &&add) {
        const qsizetype n = reading::forEachRecord<R>(json, add);
        json = QByteArray();
        return n;
    };
}

} // namespace store
