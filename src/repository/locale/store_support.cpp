#include "repository/locale/store_support.h"

#include "repository/db/sql_db.h"

namespace store {

std::optional<QString> activeAccount(const SqlConnection &connection)
{
    // Ordering by id makes the choice repeatable when several rows are active: of ids 3 and 7, row
    // 3 wins.
    SqlStatement statement = connection.prepare("SELECT account_name FROM users WHERE active = 1 ORDER BY id LIMIT 1");
    if (!statement.step())
        return std::nullopt;
    return statement.column(0).toString();
}

// Throwing here ends the job before any statement is run with a missing account name.
QString requireAccount(const SqlConnection &connection)
{
    auto account = activeAccount(connection);
    if (!account)
        throw SqlError("no active account");
    return *account;
}

bool accountExists(const SqlConnection &connection, const QString &account)
{
    SqlStatement statement = connection.prepare("SELECT 1 FROM users WHERE account_name = ? LIMIT 1");
    statement.bindAll({account});
    return statement.step();
}

bool dropIndexForBulk(const SqlConnection &connection, const char *table, const IndexRebuild &index)
{
    if (index.name.isEmpty() || index.create.isEmpty())
        return false;
    // Keeping a B-tree over names sorted one random insert at a time costs far
    // more than sorting it once; but re-creating it also reads every other row
    // of the table, which only pays when this replace writes a good share of them.
    constexpr qsizetype kSmallestBulk = 2000;
    if (index.rows < kSmallestBulk)
        return false;
    // Counts the whole table, not just the section, because re-creating the index reads all of it.
    // With 2500 rows to write, a table of 5000 rows loses its index (5000 is not below 5000),
    // while one of 5001 keeps it.
    const int stored = count(connection, "SELECT COUNT(*) FROM " + std::string(table), {});
    if (index.rows * 2 < stored)
        return false;
    // True is returned even when the index did not exist, so the caller then creates it.
    connection.exec("DROP INDEX IF EXISTS " + index.name.toStdString());
    return true;
}

RowTable readRowTable(const SqlConnection &connection, std::string_view sql, const SqlArgs &args,
                      const FirstRows &first)
{
    SqlStatement statement = connection.prepare(sql);
    statement.bindAll(args);
    const int columns = statement.columnCount();
    QList<QByteArray> names;
    for (int c = 0; c < columns; ++c)
        names.append(statement.columnName(c).toUtf8());
    RowTable rows(std::move(names));
    while (statement.step()) {
        // The test runs after a further row was found, so a list of exactly 200 rows never calls
        // first; with 201 it is called once, holding the first 200.
        if (first && rows.rowCount() == kFirstRows)
            first(rows); // a copy: shares the cells read so far, the next ones go to this list only
        for (int c = 0; c < columns; ++c) {
            if (statement.columnIsNull(c))
                rows.appendNull();
            else
                rows.appendCell(statement.columnUtf8(c));
        }
    }
    rows.squeeze();
    return rows;
}

// No row and a value that does not convert to an integer both give 0.
int count(const SqlConnection &connection, std::string_view sql, const SqlArgs &args)
{
    SqlStatement statement = connection.prepare(sql);
    statement.bindAll(args);
    if (!statement.step())
        return 0;
    bool ok = false;
    const int n = statement.column(0).toInt(&ok);
    return ok ? n : 0;
}

RowShape::RowShape(const QStringList &columns)
    : m_columns(columns)
{
    for (const QString &column : columns)
        m_isFlag.append(SqlDb::isFlagColumn(column));
}

QStringView RowShape::flagText(const std::optional<QString> &value)
{
    return value && *value == QLatin1String("1") ? QStringView(u"1") : QStringView(u"0");
}

BulkInsert::BulkInsert(const SqlConnection &connection, const QString &table, const RowShape &shape,
                       int rowsPerStatement)
    : m_connection(connection)
    , m_table(table)
    , m_shape(shape)
    , m_rowsPerStatement(rowsPerStatement)
    , m_pending(shape.columnCount())
{
}

QByteArray BulkInsert::statementText(int rows) const
{
    const QStringList &columns = m_shape.columns();
    QByteArray sql = "INSERT INTO " + m_table.toUtf8() + " (";
    for (int i = 0; i < columns.size(); ++i) {
        if (i)
            sql += ',';
        sql += '"' + columns.at(i).toUtf8() + '"';
    }
    sql += ") VALUES ";
    QByteArray group = "(";
    for (int i = 0; i < columns.size(); ++i)
        group += i ? ",?" : "?";
    group += ')';
    for (int r = 0; r < rows; ++r) {
        if (r)
            sql += ',';
        sql += group;
    }
    return sql;
}

void BulkInsert::write(const RowBatch &batch)
{
    const qsizetype rows = batch.rowCount();
    qsizetype row = 0;
    // Whole statements straight from the batch; what is left waits for the next rows.
    if (m_pending.isEmpty()) {
        for (; row + m_rowsPerStatement <= rows; row += m_rowsPerStatement)
            execute(batch, row, m_rowsPerStatement);
    }
    for (; row < rows; ++row) {
        m_pending.appendRow(batch, row);
        if (m_pending.rowCount() == m_rowsPerStatement)
            flush();
    }
}

void BulkInsert::flush()
{
    if (m_pending.isEmpty())
        return;
    execute(m_pending, 0, int(m_pending.rowCount()));
    m_pending.clear();
}

void BulkInsert::execute(const RowBatch &batch, qsizetype first, int rows)
{
    std::optional<SqlStatement> partial;
    SqlStatement *statement = nullptr;
    if (rows == m_rowsPerStatement) {
        if (!m_full)
            m_full.emplace(m_connection.prepare(statementText(rows).toStdString()));
        statement = &*m_full;
    } else {
        partial.emplace(m_connection.prepare(statementText(rows).toStdString()));
        statement = &*partial;
    }
    // The cells are bound in place: the batch outlives the statement's run.
    const qsizetype cells = qsizetype(rows) * batch.columns();
    const qsizetype base = first * batch.columns();
    for (qsizetype i = 0; i < cells; ++i) {
        const std::string_view text = batch.cellAt(base + i);
        if (text.data())
            statement->bindTextInPlace(int(i + 1), text);
        else
            statement->bindNull(int(i + 1));
    }
    statement->exec();
    m_written += rows;
}

MarkTable readMarks(const SqlConnection &connection, const char *table, const char *keyColumn, const QString &where,
                    const SqlArgs &args)
{
    // The brackets keep an OR inside where from bypassing the marks test.
    const QByteArray sql = QByteArray("SELECT ") + keyColumn + ", is_favourite, recent_viewed FROM " + table
                           + " WHERE (" + where.toUtf8() + ") AND (is_favourite = '1' OR recent_viewed = '1')";
    SqlStatement statement = connection.prepare(sql.toStdString());
    statement.bindAll(args);
    MarkTable marks;
    while (statement.step()) {
        const QVariant key = statement.column(0);
        if (key.isNull())
            continue;
        // Rows with the same key are merged: one marked favourite and another marked recent leave
        // both marks set.
        Marks &m = marks[key.toString()];
        m.favourite = m.favourite || statement.column(1).toString() == QLatin1String("1");
        m.recent = m.recent || statement.column(2).toString() == QLatin1String("1");
    }
    return marks;
}

} // namespace store
