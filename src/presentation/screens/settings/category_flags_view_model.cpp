/*
 * Lists the categories of one tab, narrowed by a search text, and flips their lock or hidden flag.
 * Records go from the bloc's state into m_list and through m_filter to the page; a choice travels
 * back as an event, and the list changes only when stateChanged runs reload(). Row numbers from
 * the page count filtered rows, so they are mapped to source rows before m_list is read.
 */
#include "presentation/screens/settings/category_flags_view_model.h"

#include "logic/blocs/categories/caty_bloc.h"
#include "presentation/screens/holder_slot.h"

CategoryFlagsViewModel::CategoryFlagsViewModel(QObject *parent)
    : QObject(parent)
{
    m_filter.setSourceModel(&m_list);
}

void CategoryFlagsViewModel::setCaty(CatyBloc *caty)
{
    if (!viewmodel::swapHolder(this, m_caty, caty))
        return;
    if (m_caty)
        connect(m_caty, &CatyBloc::stateChanged, this, &CategoryFlagsViewModel::reload);
    // The bloc may already hold its categories, in which case no signal would come to fill the
    // list.
    reload();
    Q_EMIT catyChanged();
}

void CategoryFlagsViewModel::setFlag(Flag flag)
{
    if (flag == m_flag)
        return;
    // No reload is needed: each record carries both flags, and isFlagged() picks one when asked.
    m_flag = flag;
    Q_EMIT flagChanged();
}

void CategoryFlagsViewModel::setTab(int tab)
{
    if (tab == m_tab || tab < Lives || tab > Series)
        return;
    m_tab = tab;
    reload();
    Q_EMIT tabChanged();
}

void CategoryFlagsViewModel::setSearchText(const QString &text)
{
    // Lowered before comparing, so typing "News" over "news" changes nothing.
    const QString lower = text.toLower();
    if (lower == m_searchText)
        return;
    m_searchText = lower;
    m_filter.setFilterText(lower);
    Q_EMIT searchTextChanged();
}

QString CategoryFlagsViewModel::typeOf(int tab)
{
    switch (tab) {
    case Movies: return QStringLiteral("movies");
    case Series: return QStringLiteral("series");
    default: return QStringLiteral("lives");
    }
}

bool CategoryFlagsViewModel::isFlagged(int row) const
{
    // A row the filter cannot map gives a negative source and counts as not flagged.
    const int source = m_filter.sourceRow(row);
    if (source < 0)
        return false;
    const CategoryModel &category = m_list.at(source);
    return m_flag == Parental ? category.locked() : category.hidden();
}

void CategoryFlagsViewModel::choose(int row)
{
    const int source = m_filter.sourceRow(row);
    if (source < 0 || !m_caty)
        return;
    const CategoryModel &category = m_list.at(source);
    if (!category.id)
        return; // only stored rows can be changed
    const QString id = QString::number(*category.id);
    // The event carries the new value, not the current one: a locked category sends "0".
    const QString value = isFlagged(row) ? QStringLiteral("0") : QStringLiteral("1");
    if (m_flag == Parental)
        m_caty->add(UpdateParentalEvent{id, typeOf(m_tab), value});
    else
        m_caty->add(UpdateHideCatyEvent{id, typeOf(m_tab), value});
}

void CategoryFlagsViewModel::reload()
{
    if (!m_caty) {
        m_list.clear();
        return;
    }
    const CatyState &state = m_caty->state();
    switch (m_tab) {
    case Movies: m_list.setRecords(state.movies); break;
    case Series: m_list.setRecords(state.series); break;
    default: m_list.setRecords(state.lives); break;
    }
}
