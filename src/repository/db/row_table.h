#pragma once
// The rows of one query kept as text, every cell in one UTF-8 buffer.
//
// A poster grid over a whole catalogue shows 150,000 rows of a dozen short
// fields. Held as records, each row would cost a record of two dozen strings
// and an allocation per field; here a row costs its bytes and one offset per
// cell, and reading it is a copy of what SQLite hands over.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariantMap>

/// @brief Rows of named text cells, filled row by row, then read (implicitly shared, cheap to copy).
class RowTable {
public:
    RowTable() = default;
    explicit RowTable(QList<QByteArray> columns);

    const QList<QByteArray> &columns() const { return m_columns; }
    /// Position of a column by name; -1 when the rows have no such column.
    int columnOf(QByteArrayView name) const;
    qsizetype rowCount() const { return m_columns.isEmpty() ? 0 : m_ends.size() / m_columns.size(); }
    bool isEmpty() const { return rowCount() == 0; }

    bool isNull(qsizetype row, int column) const { return m_ends.at(cellIndex(row, column)) & kNull; }
    /// The cell's UTF-8 bytes (empty for a NULL).
    QByteArrayView cell(qsizetype row, int column) const;
    /// The cell as text; a NULL is a null QString.
    QString text(qsizetype row, int column) const;
    /// The row's non-NULL cells by column name, for making the record of one row.
    QVariantMap rowMap(qsizetype row) const;

    /// Appends the next cell of the row being filled (columns in order, then the next row).
    void appendCell(QByteArrayView utf8);
    void appendNull();
    /// Gives back what was reserved beyond the rows (once, when filling is over).
    void squeeze();

private:
    static constexpr quint32 kNull = 0x80000000u;
    qsizetype cellIndex(qsizetype row, int column) const { return row * m_columns.size() + column; }
    quint32 start(qsizetype index) const { return index == 0 ? 0 : (m_ends.at(index - 1) & ~kNull); }

    QList<QByteArray> m_columns;
    QByteArray m_text;
    QList<quint32> m_ends; ///< where each cell's bytes end in m_text; the top bit marks a NULL
};
