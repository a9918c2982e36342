#include "repository/db/sql_connection.h"

#include <sqlite3.h>

namespace {
// Read the message before any other call on the connection can replace it. A repeated user id
// gives "UNIQUE constraint failed: users.id (code 19)".
[[noreturn]] void fail(sqlite3 *db, int rc)
{
    const char *msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw SqlError(std::string(msg ? msg : "unknown SQLite error") + " (code " + std::to_string(rc) + ")");
}
} // namespace

SqlStatement::SqlStatement(sqlite3 *db, std::string_view sql)
    : m_db(db)
{
    // The length is passed along, so the view needs no terminating zero. Only the first statement
    // in the text is compiled; anything after it is ignored.
    const int rc = sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(db, rc);
}

SqlStatement::SqlStatement(SqlStatement &&other) noexcept
    : m_db(other.m_db)
    , m_stmt(other.m_stmt)
{
    // Leaves the source with nothing to finalize, otherwise both destructors would free the same
    // statement.
    other.m_stmt = nullptr;
}

SqlStatement::~SqlStatement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

void SqlStatement::check(int rc) const
{
    if (rc != SQLITE_OK)
        fail(m_db, rc);
}

// The variant's type picks the SQLite type: true binds as integer 1, and types not listed go in as
// text. In Qt 6 a variant holding a null QString is not itself null, so it binds as empty text
// rather than NULL.
void SqlStatement::bind(int index, const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        bindNull(index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: bindInt(index, value.toLongLong()); return;
    case QMetaType::Double:
    case QMetaType::Float: check(sqlite3_bind_double(m_stmt, index, value.toDouble())); return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLite must take its own copy because bytes is gone when this case ends.
        check(sqlite3_bind_blob(m_stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT));
        return;
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        bindText(index, {utf8.constData(), size_t(utf8.size())});
    }
    }
}

void SqlStatement::bindText(int index, std::string_view utf8)
{
    // A view whose data pointer is null binds NULL, not empty text.
    check(sqlite3_bind_text(m_stmt, index, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT));
}

void SqlStatement::bindText16(int index, const QString &text)
{
    // The length is in bytes, not characters: "abc" is three UTF-16 units, so 6.
    check(sqlite3_bind_text16(m_stmt, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT));
}

void SqlStatement::bindTextInPlace(int index, std::string_view utf8)
{
    check(sqlite3_bind_text(m_stmt, index, utf8.data(), int(utf8.size()), SQLITE_STATIC));
}

void SqlStatement::bindNull(int index) { check(sqlite3_bind_null(m_stmt, index)); }

void SqlStatement::bindInt(int index, qint64 value) { check(sqlite3_bind_int64(m_stmt, index, value)); }

// Placeholders without an argument stay NULL; an argument too many makes SQLite report a range
// error, which is thrown.
void SqlStatement::bindAll(const SqlArgs &args)
{
    for (int i = 0; i < args.size(); ++i)
        bind(i + 1, args.at(i));
}

bool SqlStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Ends the failed run so that it holds no locks. The reset reports the same error again, so
    // fail() still finds its message.
    sqlite3_reset(m_stmt);
    fail(m_db, rc);
}

void SqlStatement::exec()
{
    while (step()) { }
    reset();
}

void SqlStatement::reset()
{
    sqlite3_reset(m_stmt);
    // A reset alone keeps the old values; clearing them stops one row's value from leaking into
    // the next.
    sqlite3_clear_bindings(m_stmt);
}

int SqlStatement::columnCount() const { return sqlite3_column_count(m_stmt); }

QString SqlStatement::columnName(int column) const { return QString::fromUtf8(sqlite3_column_name(m_stmt, column)); }

// Follows the type of the stored value, not the declared column type: a 0 kept in a TEXT column
// such as is_favourite comes back as the string "0".
QVariant SqlStatement::column(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER: return QVariant::fromValue<qint64>(sqlite3_column_int64(m_stmt, column));
    case SQLITE_FLOAT: return sqlite3_column_double(m_stmt, column);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)),
                                 sqlite3_column_bytes(m_stmt, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, column)),
                          sqlite3_column_bytes(m_stmt, column));
    default: return QVariant();
    }
}

QByteArrayView SqlStatement::columnUtf8(int column) const
{
    // The text is fetched before the byte count because this call may convert the value and so
    // change its length.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

bool SqlStatement::columnIsNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

SqlRow SqlStatement::row() const
{
    SqlRow row;
    const int n = columnCount();
    for (int c = 0; c < n; ++c)
        row.insert(columnName(c), column(c));
    return row;
}

SqlConnection::Interrupt::Interrupt(const SqlConnection &connection, std::function<bool()> stop)
    : m_db(connection.handle())
    , m_stop(std::move(stop))
{
    // About a millisecond of work between checks.
    constexpr int kStepsBetweenChecks = 10000;
    // A connection has one progress handler, so a second Interrupt replaces the first and either
    // destructor removes it: do not nest them. SQLite keeps the address of m_stop, so the object
    // must stay where it is.
    sqlite3_progress_handler(
        m_db, kStepsBetweenChecks, [](void *stop) { return (*static_cast<std::function<bool()> *>(stop))() ? 1 : 0; },
        &m_stop);
}

SqlConnection::Interrupt::~Interrupt() { sqlite3_progress_handler(m_db, 0, nullptr, nullptr); }

SqlConnection::SqlConnection(const QString &path)
{
    // Nothing reads SQLite's memory statistics, and keeping them takes a global lock
    // around every allocation: a bulk save of 100,000 rows makes millions. Set once,
    // before the library starts (it refuses the setting afterwards, harmlessly).
    static const int kNoMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(kNoMemoryStatistics);
    const QByteArray file = path.toUtf8();
    const int rc = sqlite3_open_v2(file.constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw SqlError("cannot open " + file.toStdString() + ": " + msg);
    }
    sqlite3_busy_timeout(m_db, 5000);
}

SqlConnection::~SqlConnection()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

void SqlConnection::exec(std::string_view sql) const
{
    char *err = nullptr;
    // sqlite3_exec needs a terminating zero, which a view does not promise. Unlike SqlStatement,
    // it runs all statements in the text.
    const std::string text(sql);
    const int rc = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw SqlError(msg);
    }
}

qint64 SqlConnection::lastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }

// Counts the latest INSERT, UPDATE or DELETE; other statements leave the earlier number standing.
int SqlConnection::changes() const { return sqlite3_changes(m_db); }

QList<SqlRow> SqlConnection::query(std::string_view sql, const SqlArgs &args) const
{
    SqlStatement stmt(m_db, sql);
    stmt.bindAll(args);
    QList<SqlRow> rows;
    while (stmt.step())
        rows.append(stmt.row());
    return rows;
}

int SqlConnection::execute(std::string_view sql, const SqlArgs &args) const
{
    SqlStatement stmt(m_db, sql);
    stmt.bindAll(args);
    stmt.exec();
    return changes();
}
