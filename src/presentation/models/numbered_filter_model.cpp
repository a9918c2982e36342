/*
 * Gives each shown row its place in the list, passing over rows whose skip field holds "1".
 * renumber() works out all the numbers in one pass into m_numbers, and data() only reads them
 * back. It runs after a reset, a change of values or a new skip key.
 */
#include "presentation/models/numbered_filter_model.h"

// Connecting here puts renumber() ahead of any view's own slot for modelReset, so a view that
// rereads rows on that signal finds fresh numbers.
NumberedFilterModel::NumberedFilterModel(QObject *parent)
    : RecordFilterModel(parent)
{
    // Every change of the list or of the search reaches this model as one reset;
    // a change of values may set a row aside or bring it back.
    connect(this, &QAbstractItemModel::modelReset, this, &NumberedFilterModel::renumber);
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                // A signal with just the number role is the one renumberAndTell() sends itself;
                // answering it would scan the list again for nothing.
                if (roles != QList<int>{kNumberRole})
                    renumberAndTell();
            });
}

void NumberedFilterModel::renumberAndTell()
{
    const QList<int> before = m_numbers;
    renumber();
    // One row set aside shifts every number below it, so the whole range is reported.
    if (before != m_numbers && rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {kNumberRole});
}

void NumberedFilterModel::setSkipKey(const QString &key)
{
    if (key == m_skipKey)
        return;
    m_skipKey = key;
    renumberAndTell();
    Q_EMIT skipKeyChanged();
}

void NumberedFilterModel::renumber()
{
    const int rows = rowCount();
    m_numbers.resize(rows);
    auto *records = qobject_cast<RecordListModel *>(sourceModel());
    // With -1 (no key, an unknown key or another kind of source) no row is skipped and the numbers
    // run 1 to rows.
    const int key = records && !m_skipKey.isEmpty() ? records->keyIndex(m_skipKey) : -1;
    int number = 0;
    for (int row = 0; row < rows; ++row) {
        const bool skipped = key >= 0 && records->text(sourceRow(row), key) == QLatin1String("1");
        m_numbers[row] = skipped ? 0 : ++number;
    }
}

QVariant NumberedFilterModel::data(const QModelIndex &index, int role) const
{
    if (role == kNumberRole)
        return index.isValid() ? m_numbers.value(index.row()) : QVariant();
    return RecordFilterModel::data(index, role);
}

QHash<int, QByteArray> NumberedFilterModel::roleNames() const
{
    QHash<int, QByteArray> names = RecordFilterModel::roleNames();
    names.insert(kNumberRole, QByteArrayLiteral("number"));
    return names;
}
