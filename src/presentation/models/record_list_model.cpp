/*
 * Answers views and filters for a flat list of records, using the table of keys for roles and the
 * subclass for sizes and values. Key i is read under role kFirstKeyRole + i, and the role just
 * after the last key gives the whole record. A helper at the end moves the freeing of large lists
 * to the thread pool.
 */
#include "presentation/models/record_list_model.h"

#include <QThreadPool>

namespace {
// Below this many rows freeing them takes well under a millisecond.
constexpr qsizetype kBackgroundReleaseRows = 4096;
} // namespace

// The table is kept by reference, so it must outlive the model.
RecordListModel::RecordListModel(const RecordFieldTable &table, QObject *parent)
    : QAbstractListModel(parent)
    , m_table(table)
{
}

int RecordListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : size(); }

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    if (role == Qt::DisplayRole)
        return fieldValue(row, m_table.nameKey);
    // With three keys, 0 to 2 read a field, 3 gives the whole record, and anything else is
    // invalid.
    const int key = role - kFirstKeyRole;
    if (key >= 0 && key < m_table.keys.size())
        return fieldValue(row, key);
    if (key == m_table.keys.size())
        return recordValue(row);
    return {};
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    for (int i = 0; i < m_table.keys.size(); ++i)
        roles.insert(kFirstKeyRole + i, m_table.keys.at(i));
    // The whole record, for handing it to a route from a delegate.
    roles.insert(kFirstKeyRole + int(m_table.keys.size()), QByteArrayLiteral("record"));
    return roles;
}

int RecordListModel::keyIndex(QStringView key) const
{
    for (int i = 0; i < m_table.keys.size(); ++i) {
        if (QLatin1String(m_table.keys.at(i)) == key)
            return i;
    }
    return -1;
}

int RecordListModel::roleOf(const QString &key) const
{
    if (key == QLatin1String("record"))
        return kFirstKeyRole + int(m_table.keys.size());
    const int i = keyIndex(key);
    return i < 0 ? -1 : kFirstKeyRole + i;
}

QVariant RecordListModel::record(int row) const { return row >= 0 && row < size() ? recordValue(row) : QVariant(); }

QVariant RecordListModel::value(int row, const QString &key) const
{
    const int i = keyIndex(key);
    return row >= 0 && row < size() && i >= 0 ? fieldValue(row, i) : QVariant();
}

int RecordListModel::indexOf(const QString &key, const QString &text) const
{
    const int i = keyIndex(key);
    if (i < 0)
        return -1;
    const int rows = size();
    for (int row = 0; row < rows; ++row) {
        // An exact comparison, case included, unlike the filter's search.
        if (this->text(row, i) == text)
            return row;
    }
    return -1;
}

bool record_list::releaseInBackground(qsizetype size, bool detached, std::function<void()> release)
{
    // On false, release has not been called and the caller's own hold on the list ends it. A list
    // still shared is not worth a thread, since letting go of it frees no rows.
    if (size < kBackgroundReleaseRows || !detached)
        return false;
    QThreadPool::globalInstance()->start(std::move(release));
    return true;
}
