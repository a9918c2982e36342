/*
 * Narrows a flat list to the rows whose searched field contains the needle. While a needle is set,
 * m_rows holds the accepted source rows and serves as the mapping in both directions; without one,
 * rows map to themselves. A new filter or a change in the source's rows runs rebuild() inside a
 * model reset. A change of values is passed on with its rows translated, unless it alters which
 * rows match.
 */
#include "presentation/models/record_filter_model.h"

#include <algorithm>

namespace {

// One UTF-16 unit in lower case by its simple mapping, so that both sides keep
// their length ("İ" is "i", where QString::toLower would make it two units).
inline char16_t lowerUnit(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
    if (QChar::isSurrogate(unit))
        return unit; // letters outside the basic plane are compared as they are
    if (unit == 0x130)
        return u'i'; // Turkish capital dotted I: Qt keeps it, its full lower case being "i" plus a dot above
    return QChar(unit).toLower().unicode();
}

// Uses the same lowerUnit() that containsLowered() applies to the rows; folding the two sides
// differently would lose matches. The buffer may start uninitialized because the loop writes every
// unit of it.
QString lowered(const QString &text)
{
    QString out(text.size(), Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    for (const QChar c : text)
        *to++ = lowerUnit(c.unicode());
    return out;
}

// `text` in lower case contains `needle` (given in lower case). Lowers as it
// goes: no copy of the row's text, which counts when every key typed scans
// 150,000 names.
bool containsLowered(QStringView text, QStringView needle)
{
    const qsizetype n = needle.size();
    // The last place where the needle still fits: "The Matrix" and "mat" give 10 - 3 = 7, and the
    // match is found at 4. A needle longer than the text makes this negative, so the loop never
    // runs and the answer is false.
    const qsizetype last = text.size() - n;
    const char16_t *hay = text.utf16();
    const char16_t *pin = needle.utf16();
    for (qsizetype i = 0; i <= last; ++i) {
        qsizetype j = 0;
        while (j < n && lowerUnit(hay[i + j]) == pin[j])
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

} // namespace

RecordFilterModel::RecordFilterModel(QObject *parent)
    : QAbstractProxyModel(parent)
{
}

void RecordFilterModel::setSourceModel(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    beginResetModel();
    // The old source may live on, and its signals would otherwise keep resetting this model.
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    QAbstractProxyModel::setSourceModel(source);
    // Null for any other kind of model; filterRole() and accepts() then work with roles instead of
    // key indexes.
    m_records = qobject_cast<RecordListModel *>(source);
    if (source) {
        // Any change of the rows' order or number is taken as a new list; only a
        // plain change of values can be passed on row by row.
        auto about = [this] { sourceAboutToChange(); };
        // Each "about to" signal opens a reset that its partner below closes, so the two must be
        // connected in pairs.
        auto done = [this] { sourceChanged(); };
        m_connections << connect(source, &QAbstractItemModel::modelAboutToBeReset, this, about);
        m_connections << connect(source, &QAbstractItemModel::modelReset, this, done);
        m_connections << connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, about);
        m_connections << connect(source, &QAbstractItemModel::layoutChanged, this, done);
        m_connections << connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, about);
        m_connections << connect(source, &QAbstractItemModel::rowsInserted, this, done);
        m_connections << connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, about);
        m_connections << connect(source, &QAbstractItemModel::rowsRemoved, this, done);
        m_connections << connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, about);
        m_connections << connect(source, &QAbstractItemModel::rowsMoved, this, done);
        m_connections << connect(source, &QAbstractItemModel::dataChanged, this, &RecordFilterModel::sourceDataChanged);
    }
    rebuild();
    endResetModel();
    Q_EMIT countChanged();
}

void RecordFilterModel::setFilterText(const QString &text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    const QString needle = lowered(text);
    // Going from "AB" to "ab" leaves the needle as it was, so the view is not reset although the
    // text property still reports its change.
    const bool changed = needle != m_needle;
    m_needle = needle;
    if (changed)
        refilter();
    Q_EMIT filterTextChanged();
}

void RecordFilterModel::setFilterKey(const QString &key)
{
    if (key == m_filterKey)
        return;
    m_filterKey = key;
    // Without a search the key decides nothing that is shown, so it is only looked up again and
    // the view is left alone.
    if (filtering())
        refilter();
    else
        m_key = filterRole();
    Q_EMIT filterKeyChanged();
}

// The answer is a key index for a record list and a role for any other source, so m_key only makes
// sense together with m_records. -1 means there is no such field; Qt::DisplayRole is 0 and passes
// the check for a negative key in accepts().
int RecordFilterModel::filterRole() const
{
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return -1;
    if (m_records) {
        return m_filterKey.isEmpty() ? m_records->nameKeyIndex() : m_records->keyIndex(m_filterKey);
    }
    if (m_filterKey.isEmpty())
        return Qt::DisplayRole;
    return source->roleNames().key(m_filterKey.toUtf8(), -1);
}

int RecordFilterModel::sourceRows() const { return sourceModel() ? sourceModel()->rowCount() : 0; }

bool RecordFilterModel::accepts(int sourceRow) const
{
    if (!filtering())
        return true;
    if (m_key < 0)
        return false; // a key the records do not have matches nothing
    if (m_records) {
        // The view returned by textView() may point into this string, so it has to live until the
        // comparison is over.
        QString scratch;
        return containsLowered(m_records->textView(sourceRow, m_key, scratch), m_needle);
    }
    const QModelIndex index = sourceModel()->index(sourceRow, 0);
    return containsLowered(index.data(m_key).toString(), m_needle);
}

// Call it only between beginResetModel() and endResetModel(): it replaces the row mapping without
// any signal of its own.
void RecordFilterModel::rebuild()
{
    // Looked up anew each time, as another source may keep the same key at another index.
    m_key = filterRole();
    m_rows.clear();
    if (!filtering())
        return; // every row shown as it is: no table at all
    const int rows = sourceRows();
    for (int row = 0; row < rows; ++row) {
        if (accepts(row))
            m_rows.append(row);
    }
    // Appending leaves spare capacity, which would be held for as long as the search stands.
    m_rows.squeeze();
}

void RecordFilterModel::refilter()
{
    const int before = rowCount();
    beginResetModel();
    rebuild();
    endResetModel();
    if (before != rowCount())
        Q_EMIT countChanged();
}

void RecordFilterModel::sourceAboutToChange()
{
    // A second announcement before the first has finished joins the reset already open, so begin
    // and end stay paired.
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void RecordFilterModel::sourceChanged()
{
    if (!m_resetting)
        return;
    // Must come before endResetModel(), on which views read the rows again.
    rebuild();
    m_resetting = false;
    endResetModel();
    // The earlier count is not kept here, so this goes out even when the number of rows is the
    // same.
    Q_EMIT countChanged();
}

void RecordFilterModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                          const QList<int> &roles)
{
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    const int first = topLeft.row();
    const int last = bottomRight.row();
    if (filtering()) {
        // The signal names roles while m_key is an index for record lists: index 2 stands for role
        // kFirstKeyRole + 2.
        const int role = m_records ? RecordListModel::kFirstKeyRole + m_key : m_key;
        // An empty list of roles means that any of them may have changed.
        if (roles.isEmpty() || roles.contains(role)) {
            // A changed name may make a row appear or vanish.
            for (int row = first; row <= last; ++row) {
                // accepts() judges the new value, while proxyRow() still tells whether the row was
                // shown before. If they differ, the set of matches has changed, and the reset
                // makes a separate dataChanged needless.
                if (accepts(row) != (proxyRow(row) >= 0)) {
                    refilter();
                    return;
                }
            }
        }
        // Finds the shown rows within the changed range. With m_rows 2, 5, 9 and a change of 3 to
        // 8, from stands at position 1 and to at position 2, so only shown row 1 is reported.
        // Equal positions mean that the filter hides the whole range.
        const auto from = std::lower_bound(m_rows.cbegin(), m_rows.cend(), first);
        const auto to = std::upper_bound(m_rows.cbegin(), m_rows.cend(), last);
        if (from == to)
            return;
        Q_EMIT dataChanged(index(int(from - m_rows.cbegin()), 0), index(int(to - m_rows.cbegin()) - 1, 0), roles);
        return;
    }
    Q_EMIT dataChanged(index(first, 0), index(last, 0), roles);
}

QModelIndex RecordFilterModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= rowCount())
        return {};
    return createIndex(row, 0);
}

QModelIndex RecordFilterModel::parent(const QModelIndex &) const { return {}; }

QModelIndex RecordFilterModel::sibling(int row, int column, const QModelIndex &) const { return index(row, column); }

int RecordFilterModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return filtering() ? int(m_rows.size()) : sourceRows();
}

int RecordFilterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : 1;
}

// Answered from the filtered count, so a search without matches reports an empty list even when
// the source has rows.
bool RecordFilterModel::hasChildren(const QModelIndex &parent) const { return rowCount(parent) > 0; }

QModelIndex RecordFilterModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return {};
    const int row = sourceRow(proxyIndex.row());
    return row < 0 ? QModelIndex() : sourceModel()->index(row, 0);
}

QModelIndex RecordFilterModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    // A row number from another model would mean nothing here.
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel())
        return {};
    const int row = proxyRow(sourceIndex.row());
    return row < 0 ? QModelIndex() : index(row, 0);
}

int RecordFilterModel::sourceRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return filtering() ? m_rows.at(row) : row;
}

int RecordFilterModel::proxyRow(int sourceRow) const
{
    if (sourceRow < 0 || sourceRow >= sourceRows())
        return -1;
    if (!filtering())
        return sourceRow;
    // The binary search relies on m_rows being ascending. With 2, 5, 9, source row 5 is found at
    // 1, while 6 lands on 9, which is not equal, and gives -1.
    const auto it = std::lower_bound(m_rows.cbegin(), m_rows.cend(), sourceRow);
    return it != m_rows.cend() && *it == sourceRow ? int(it - m_rows.cbegin()) : -1;
}

QVariant RecordFilterModel::record(int row) const
{
    const int source = sourceRow(row);
    // Only a record list can give records, so over any other source the result is an invalid
    // value.
    return m_records && source >= 0 ? m_records->record(source) : QVariant();
}

QVariant RecordFilterModel::value(int row, const QString &key) const
{
    const int source = sourceRow(row);
    return m_records && source >= 0 ? m_records->value(source, key) : QVariant();
}
