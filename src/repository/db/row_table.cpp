/*
 * Keeps the cells back to back in m_text and finds each by the end offset of the one before it, so
 * filling must go column by column, row after row.
 */
#include "repository/db/row_table.h"

#include <stdexcept>

RowTable::RowTable(QList<QByteArray> columns)
    : m_columns(std::move(columns))
{
}

int RowTable::columnOf(QByteArrayView name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i) == name)
            return i;
    }
    return -1;
}

QByteArrayView RowTable::cell(qsizetype row, int column) const
{
    const qsizetype index = cellIndex(row, column);
    const quint32 end = m_ends.at(index);
    if (end & kNull)
        return {};
    const quint32 from = start(index);
    return QByteArrayView(m_text.constData() + from, qsizetype(end - from));
}

QString RowTable::text(qsizetype row, int column) const
{
    if (isNull(row, column))
        return {};
    const QByteArrayView bytes = cell(row, column);
    // An empty cell is still a value, not a NULL.
    return bytes.isEmpty() ? QString(QLatin1String("")) : QString::fromUtf8(bytes);
}

QVariantMap RowTable::rowMap(qsizetype row) const
{
    QVariantMap map;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (!isNull(row, c))
            map.insert(QString::fromLatin1(m_columns.at(c)), text(row, c));
    }
    return map;
}

void RowTable::appendCell(QByteArrayView utf8)
{
    // Offsets must stay below the top bit, which marks a NULL. The check comes before the append,
    // so a throw leaves the table unchanged.
    if (quint64(m_text.size()) + quint64(utf8.size()) >= kNull)
        throw std::length_error("too much text for one list");
    m_text.append(utf8);
    m_ends.append(quint32(m_text.size()));
}

// A NULL adds no bytes but still needs its offset: "ab", NULL, "c" gives the ends 2, 2 with the
// top bit, and 3, so "c" starts at 2.
void RowTable::appendNull() { m_ends.append(quint32(m_text.size()) | kNull); }

void RowTable::squeeze()
{
    m_text.squeeze();
    m_ends.squeeze();
}
