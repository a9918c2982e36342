/*
 * Serves rows of text cells under the record's keys. setRows() works out once which column holds
 * each key, and text() reads through that table.
 */
#include "presentation/models/record_table.h"

void RecordTableModel::setRows(RowTable rows)
{
    const qsizetype before = m_rows.rowCount();
    beginResetModel();
    std::swap(m_rows, rows);
    m_columnOfKey.clear();
    for (const QByteArray &key : keys())
        m_columnOfKey.append(m_rows.columnOf(key));
    endResetModel();
    if (before != m_rows.rowCount())
        Q_EMIT countChanged();
}

void RecordTableModel::extendRows(RowTable whole)
{
    const qsizetype shown = m_rows.rowCount();
    // m_columnOfKey is not rebuilt below, so different columns, like a shorter list, need a full
    // replacement.
    if (whole.columns() != m_rows.columns() || whole.rowCount() < shown) {
        setRows(std::move(whole));
        return;
    }
    if (whole.rowCount() == shown) {
        std::swap(m_rows, whole);
        return;
    }
    // With 100 rows shown and 250 in whole, rows 100 to 249 are announced.
    beginInsertRows(QModelIndex(), int(shown), int(whole.rowCount() - 1));
    std::swap(m_rows, whole);
    endInsertRows();
    Q_EMIT countChanged();
}

QString RecordTableModel::text(int row, int key) const
{
    const int column = m_columnOfKey.value(key, -1);
    if (column < 0 || row < 0 || row >= size())
        return {};
    return m_rows.text(row, column);
}

QStringView RecordTableModel::textView(int row, int key, QString &scratch) const
{
    // scratch owns the text, so the view lasts only until scratch changes.
    scratch = text(row, key);
    return scratch;
}
