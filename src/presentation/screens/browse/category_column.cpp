#include "presentation/screens/browse/category_column.h"

CategoryColumn::CategoryColumn(QObject *parent)
    : QObject(parent)
    , m_list(new RecordList<CategoryModel>(this))
    , m_shown(new NumberedFilterModel(this))
{
    m_shown->setSkipKey(QStringLiteral("is_hide"));
    m_shown->setSourceModel(m_list);
    connect(m_shown, &RecordFilterModel::countChanged, this, &CategoryColumn::countChanged);
    // Whatever the filter or the list did, the chosen category is looked up again.
    connect(m_shown, &QAbstractItemModel::modelReset, this, &CategoryColumn::locateSelected);
}

void CategoryColumn::setCategories(const QList<CategoryModel> &list) { m_list->setRecords(list); }

void CategoryColumn::setPlain(bool plain)
{
    m_plain = plain;
    m_shown->setSkipKey(plain ? QString() : QStringLiteral("is_hide"));
}

void CategoryColumn::setFilter(const QString &text)
{
    const QString lowered = text.toLower();
    if (lowered == m_filter)
        return;
    m_filter = lowered;
    // While the search is closed the text is only remembered: "News" is stored as "news" and the
    // rows stay unfiltered until openSearch() applies it.
    m_shown->setFilterText(m_searching ? m_filter : QString());
    Q_EMIT filterChanged();
}

void CategoryColumn::openSearch()
{
    if (m_searching)
        return;
    m_searching = true;
    m_shown->setFilterText(m_filter);
    Q_EMIT searchingChanged();
}

void CategoryColumn::clearSearch()
{
    const bool wasSearching = m_searching;
    m_searching = false;
    setFilter(QString());
    m_shown->setFilterText(QString());
    if (wasSearching)
        Q_EMIT searchingChanged();
}

void CategoryColumn::selectItem(int item)
{
    // The item number alone does not prove that nothing changes: a chosen category leaves it at
    // -1, so selectItem(-1) must still get through to drop the id.
    if (item == m_selectedItem && m_selectedId.isEmpty())
        return;
    m_selectedItem = item;
    m_selectedId.clear();
    m_selectedCaty = -1;
    Q_EMIT selectionChanged();
}

void CategoryColumn::selectCategory(const QString &categoryId)
{
    m_selectedItem = -1;
    m_selectedId = categoryId;
    m_selectedCaty = -1;
    locateSelected();
    // Needed even after locateSelected(), which stays silent when the place remains -1, as for a
    // category the filter hides, although the id has changed.
    Q_EMIT selectionChanged();
}

void CategoryColumn::setCatyFocus(bool focus)
{
    if (focus == m_catyFocus)
        return;
    m_catyFocus = focus;
    Q_EMIT catyFocusChanged();
}

std::optional<CategoryModel> CategoryColumn::categoryAt(int row) const
{
    // The range check covers a row without a source record, so callers get an empty optional
    // instead of an out-of-range read.
    const int source = m_shown->sourceRow(row);
    if (source < 0 || source >= m_list->records().size())
        return std::nullopt;
    return m_list->records().at(source);
}

bool CategoryColumn::lockedAt(int row) const
{
    const auto category = categoryAt(row);
    return !m_plain && category && category->locked();
}

QString CategoryColumn::categoryIdAt(int row) const
{
    const auto category = categoryAt(row);
    return category ? category->categoryId : QString();
}

QString CategoryColumn::labelAt(int row) const
{
    const auto category = categoryAt(row);
    if (!category)
        return QString();
    // A provider may send a category without a name: it still needs a label to be chosen by.
    const QString name
        = category->categoryName.trimmed().isEmpty() ? qtTrId("unnamed_category") : category->categoryName;
    if (m_plain)
        return name;
    return QString::number(m_shown->numberAt(row)) + u' ' + name;
}

void CategoryColumn::locateSelected()
{
    int place = -1;
    if (!m_selectedId.isEmpty()) {
        const QList<CategoryModel> &all = m_list->records();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all[i].categoryId == m_selectedId) {
                // The index i counts in the unfiltered list, while selectedCaty is a place among
                // the shown rows.
                place = m_shown->proxyRow(int(i));
                break;
            }
        }
    }
    if (place == m_selectedCaty)
        return;
    m_selectedCaty = place;
    Q_EMIT selectionChanged();
}
