#pragma once
// Thin RAII layer over the SQLite C API. Used only on the database worker
// thread (see SqlDb). Every value reaches SQLite as a bound argument.
#include <QString>
#include <QVariant>
#include <functional>
#include <QVariantMap>
#include <memory>
#include <stdexcept>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

/// @brief A failed SQLite call: the message is SQLite's own error text.
class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SqlRow = QVariantMap;
using SqlArgs = QVariantList;

/// @brief One prepared statement; reset and re-bound for every row of a bulk save.
class SqlStatement {
public:
    SqlStatement(sqlite3 *db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;
    SqlStatement(SqlStatement &&other) noexcept;

    // Binding, 1-based like SQLite. The string_view overload copies the text
    // (SQLITE_TRANSIENT) so the caller's buffer may go away after the call.
    void bind(int index, const QVariant &value);
    void bindText(int index, std::string_view utf8);
    /// Binds a QString's UTF-16 text directly; SQLite converts it once, with no QByteArray in between.
    void bindText16(int index, const QString &text);
    /// Binds UTF-8 text without a copy: the caller keeps it unchanged until the statement
    /// has run (exec() and reset() let go of it).
    void bindTextInPlace(int index, std::string_view utf8);
    void bindNull(int index);
    void bindInt(int index, qint64 value);
    void bindAll(const SqlArgs &args);

    /// Steps once: true while a row is available, false when done.
    bool step();
    /// Runs to completion, then resets so it can be bound again.
    void exec();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    QVariant column(int column) const;
    /// The column's value as SQLite's own UTF-8 text, valid until the next step (empty for a NULL).
    QByteArrayView columnUtf8(int column) const;
    bool columnIsNull(int column) const;
    SqlRow row() const;

private:
    void check(int rc) const;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

/// @brief An open SQLite connection (owned; closed on destruction).
class SqlConnection {
public:
    explicit SqlConnection(const QString &path);
    ~SqlConnection();
    SqlConnection(const SqlConnection &) = delete;
    SqlConnection &operator=(const SqlConnection &) = delete;

    sqlite3 *handle() const { return m_db; }
    SqlStatement prepare(std::string_view sql) const { return SqlStatement(m_db, sql); }
    void exec(std::string_view sql) const;
    qint64 lastInsertRowId() const;
    int changes() const;

    /// Runs fn inside BEGIN IMMEDIATE ... COMMIT; rolls back and rethrows on any exception,
    /// so a failure part-way leaves the previous rows whole.
    template <class F> auto transaction(F &&fn) const
    {
        exec("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(fn())>) {
                fn();
                exec("COMMIT");
            } else {
                auto result = fn();
                exec("COMMIT");
                return result;
            }
        } catch (...) {
            try {
                exec("ROLLBACK");
            } catch (...) {
            }
            throw;
        }
    }

    /// @brief While alive, a statement stepped on this connection stops with an error as soon
    /// as stop() says true (checked every few thousand steps of SQLite's engine), so a long
    /// read whose answer nobody wants any more gives the thread back at once.
    class Interrupt {
    public:
        Interrupt(const SqlConnection &connection, std::function<bool()> stop);
        ~Interrupt();
        Interrupt(const Interrupt &) = delete;
        Interrupt &operator=(const Interrupt &) = delete;

    private:
        sqlite3 *m_db;
        std::function<bool()> m_stop;
    };

    /// Reads every row of a statement as column-name → value maps.
    QList<SqlRow> query(std::string_view sql, const SqlArgs &args = {}) const;
    /// Runs one statement with bound arguments; returns the number of changed rows.
    int execute(std::string_view sql, const SqlArgs &args = {}) const;

private:
    sqlite3 *m_db = nullptr;
};
