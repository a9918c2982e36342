#include "presentation/screens/browse/vod_browse_view_model.h"

#include "logic/blocs/categories/caty_bloc.h"
#include "presentation/screens/holder_slot.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/recent_locale.h"

#include <QCoreApplication>

VodBrowseViewModel::VodBrowseViewModel(RecordTableModel *grid, QObject *parent)
    : QObject(parent)
    , m_column(new CategoryColumn(this))
    , m_grid(grid)
{
    m_grid->setParent(this);
}

CatyBloc *VodBrowseViewModel::caty() const { return m_caty; }
FavoriteLocale *VodBrowseViewModel::favoriteLocale() const { return m_favorites; }
RecentLocale *VodBrowseViewModel::recentLocale() const { return m_recent; }

void VodBrowseViewModel::setCaty(CatyBloc *caty)
{
    if (!viewmodel::swapHolder(this, m_caty, caty))
        return;
    // A lock or hide toggled elsewhere, or a finished download, shows at once.
    if (m_caty)
        connect(m_caty, &CatyBloc::stateChanged, this, &VodBrowseViewModel::readCategories);
    readCategories();
    Q_EMIT dependenciesChanged();
}

void VodBrowseViewModel::setFavoriteLocale(FavoriteLocale *store)
{
    if (store == m_favorites)
        return;
    m_favorites = store;
    Q_EMIT dependenciesChanged();
}

void VodBrowseViewModel::setRecentLocale(RecentLocale *store)
{
    if (store == m_recent)
        return;
    m_recent = store;
    Q_EMIT dependenciesChanged();
}

SharedPreferService *VodBrowseViewModel::prefs() const { return m_prefs; }

void VodBrowseViewModel::setPrefs(SharedPreferService *prefs)
{
    if (prefs == m_prefs)
        return;
    m_prefs = prefs;
    Q_EMIT dependenciesChanged();
}

QList<int> VodBrowseViewModel::sortOrders() const
{
    QList<int> orders;
    for (const store::SortOrder order : sortChoices())
        orders.append(int(order));
    return orders;
}

QStringList VodBrowseViewModel::sortEntries() const
{
    QStringList keys;
    for (const store::SortOrder order : sortChoices())
        keys.append(store::sortKey(order));
    return keys;
}

store::SortOrder VodBrowseViewModel::offered(int order) const
{
    for (const store::SortOrder choice : sortChoices())
        if (int(choice) == order)
            return choice;
    return store::SortOrder::Provider;
}

void VodBrowseViewModel::readCategories()
{
    m_column->setCategories(m_caty ? sectionCategories(m_caty->state()) : QList<CategoryModel>{});
}

void VodBrowseViewModel::start()
{
    dropWaitingSearch();
    if (m_column->allCategories().isEmpty())
        return;
    if (!m_prefs || m_account) {
        begin();
        return;
    }
    // The first list is asked in the order kept for this account: one quick read first.
    QPointer<VodBrowseViewModel> self(this);
    activeAccount().then(this, [self](const std::optional<QString> &account) {
        if (!self)
            return;
        self->m_account = account.value_or(QString());
        if (self->m_prefs && !self->m_account->isEmpty()) {
            const QVariant kept = self->m_prefs->viewing(self->sortKey(), *self->m_account);
            self->m_sort = self->offered(kept.toInt());
            Q_EMIT self->sortOrderChanged();
        }
        self->begin();
    });
}

void VodBrowseViewModel::begin()
{
    m_column->selectItem(1);
    m_asked = {1, {}, {}};
    requestItem(1);
}

void VodBrowseViewModel::chooseItem(int item)
{
    if (item < 1 || item > fixedEntries().size())
        return;
    dropWaitingSearch();
    m_column->selectItem(item);
    m_asked = {item, {}, {}};
    requestItem(item);
}

void VodBrowseViewModel::chooseSort(int order)
{
    const store::SortOrder chosen = offered(order);
    if (chosen == m_sort)
        return;
    m_sort = chosen;
    Q_EMIT sortOrderChanged();
    if (m_prefs && m_account && !m_account->isEmpty())
        m_prefs->setViewing(sortKey(), *m_account, int(m_sort));
    askAgain();
}

void VodBrowseViewModel::askAgain()
{
    // The fixed entries other than "all" keep an order of their own (newest viewed,
    // newest added, favourites as marked).
    if (!m_asked.name.isEmpty()) {
        search(m_asked.name);
    } else if (!m_asked.categoryId.isEmpty()) {
        dropWaitingSearch();
        requestCategory(m_asked.categoryId);
    } else if (m_asked.item == 1) {
        dropWaitingSearch();
        requestItem(1);
    }
}

bool VodBrowseViewModel::refreshShown()
{
    const int item = m_column->selectedItem();
    if (item < 1 || !changesBehind(item))
        return false;
    requestItem(item);
    return true;
}

void VodBrowseViewModel::openCategory(int row)
{
    const auto category = m_column->categoryAt(row);
    if (!category || category->hidden())
        return;
    dropWaitingSearch();
    m_column->selectCategory(category->categoryId);
    m_column->setCatyFocus(true);
    m_asked = {0, category->categoryId, {}};
    requestCategory(category->categoryId);
}

void VodBrowseViewModel::search(const QString &text)
{
    if (text.isEmpty()) {
        dropWaitingSearch();
        m_asked = {1, {}, {}};
        requestItem(1);
        return;
    }
    m_asked = {0, {}, text};
    m_column->selectItem(0);
    m_column->setCatyFocus(false);
    m_waitingName = text;
    // Whatever was asked before is not what the viewer wants now: its answer is not shown,
    // and a search still running stops.
    nextTicket();
    startNameSearch();
}

quint64 VodBrowseViewModel::nextTicket()
{
    m_latest->store(++m_ticket);
    return m_ticket;
}

store::FirstRows VodBrowseViewModel::firstRows()
{
    // The request about to be made takes the next ticket (see show()).
    return [self = QPointer<VodBrowseViewModel>(this), ticket = m_ticket + 1](const RowTable &rows) {
        // Called on the store's thread: the application object lives as long as any screen
        // and hands the rows over on the UI thread, where the screen may have gone.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, ticket, rows] {
                if (self)
                    self->showFirstRows(ticket, rows);
            },
            Qt::QueuedConnection);
    };
}

void VodBrowseViewModel::showFirstRows(quint64 ticket, const RowTable &rows)
{
    // Also too late once the whole list is shown (its answer can come first when it was
    // ready before show() waited for it).
    if (ticket != m_ticket || ticket == m_shownTicket)
        return;
    m_grid->setRows(rows);
    m_firstRowsTicket = ticket;
    setLoaded();
}

void VodBrowseViewModel::dropWaitingSearch() { m_waitingName.reset(); }

void VodBrowseViewModel::startNameSearch()
{
    // One search at a time; the one under way starts the waiting text when it ends.
    if (!m_waitingName || m_nameTicket != 0)
        return;
    const QString text = *m_waitingName;
    m_waitingName.reset();
    // Marked before it is asked: an answer that is ready at once ends it inside requestName(),
    // and the store's thread, which may start it before show() numbers it, must already see
    // it as the latest.
    m_nameTicket = m_ticket + 1;
    m_latest->store(m_nameTicket);
    requestName(text, [latest = m_latest, ticket = m_nameTicket] { return latest->load() != ticket; });
    if (m_ticket + 1 == m_nameTicket)
        m_nameTicket = 0; // nothing was asked (no store)
}

void VodBrowseViewModel::nameSearchEnded()
{
    m_nameTicket = 0;
    if (m_waitingName)
        startNameSearch();
}

QString VodBrowseViewModel::titleAt(int row) const
{
    const QString name = m_grid->value(row, QStringLiteral("name")).toString();
    if (!name.isEmpty() || row < 0 || row >= m_grid->count())
        return name;
    return namelessTitle() + QString::number(row + 1);
}

void VodBrowseViewModel::setLoaded()
{
    if (!m_loaded) {
        m_loaded = true;
        Q_EMIT loadedChanged();
    }
    Q_EMIT gridShown();
}
