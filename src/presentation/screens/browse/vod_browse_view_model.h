#pragma once
// What the movies and series screens share: the category column with its fixed
// entries, the title search, and the poster grid that shows the list of the
// latest request.
#include "presentation/models/record_table.h"
#include "presentation/screens/browse/category_column.h"
#include "repository/locale/sort_order.h"
#include "repository/locale/store_support.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <QtQml/qqmlregistration.h>
#include <optional>

class CatyBloc;
class FavoriteLocale;
class RecentLocale;
class SharedPreferService;
struct CatyState;
Q_MOC_INCLUDE("logic/blocs/categories/caty_bloc.h")
Q_MOC_INCLUDE("repository/locale/favorite_locale.h")
Q_MOC_INCLUDE("repository/locale/recent_locale.h")
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")

/// @brief State of a poster-grid screen (movies, series) without its section's store.
///
/// Every choice and every search replaces the request; answers are numbered and
/// only the latest one becomes the grid, so a slow "all" can never land over the
/// quick search the viewer typed after it. The previous grid stays until then. A
/// long list shows its first rows as soon as they are read; the rest joins them.
///
/// A title search is asked at once, and at most one runs at a time: a key typed
/// while one runs stops it in the store and the new text is asked as soon as it
/// has stopped, so the answer to the whole word comes one query after its last key
/// and the answer to an earlier text never lands over it.
class VodBrowseViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use MoviesViewModel or SeriesViewModel")
    Q_PROPERTY(CatyBloc *caty READ caty WRITE setCaty NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(
        FavoriteLocale *favoriteLocale READ favoriteLocale WRITE setFavoriteLocale NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(RecentLocale *recentLocale READ recentLocale WRITE setRecentLocale NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(CategoryColumn *column READ column CONSTANT FINAL)
    /// The poster grid's records.
    Q_PROPERTY(RecordListModel *grid READ grid CONSTANT FINAL)
    /// A request has produced a list (until then the grid area stays empty).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)
    /// The fixed entries under the search entry, as text keys, from position 1 on.
    Q_PROPERTY(QStringList fixedEntries READ fixedEntries CONSTANT FINAL)
    /// Where the grid's order is kept, per section and account.
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY dependenciesChanged FINAL)
    /// The order of "all", of a category and of a title search (a store::SortOrder).
    Q_PROPERTY(int sortOrder READ sortOrder NOTIFY sortOrderChanged FINAL)
    /// The orders the section offers (store::SortOrder numbers), and their text keys.
    Q_PROPERTY(QList<int> sortOrders READ sortOrders CONSTANT FINAL)
    Q_PROPERTY(QStringList sortEntries READ sortEntries CONSTANT FINAL)
public:
    CatyBloc *caty() const;
    void setCaty(CatyBloc *caty);
    FavoriteLocale *favoriteLocale() const;
    void setFavoriteLocale(FavoriteLocale *store);
    RecentLocale *recentLocale() const;
    void setRecentLocale(RecentLocale *store);

    SharedPreferService *prefs() const;
    void setPrefs(SharedPreferService *prefs);
    int sortOrder() const { return int(m_sort); }
    QList<int> sortOrders() const;
    QStringList sortEntries() const;

    CategoryColumn *column() const { return m_column; }
    RecordListModel *grid() const { return m_grid; }
    bool loaded() const { return m_loaded; }
    virtual QStringList fixedEntries() const = 0;

    /// After the first frame: "all", when the section has categories.
    Q_INVOKABLE void start();
    /// A fixed entry chosen (1 "all", 2 "recent_view", ...).
    Q_INVOKABLE void chooseItem(int item);
    /// The category shown at `row` asks for the parental code first.
    Q_INVOKABLE bool needsCode(int row) const { return m_column->lockedAt(row); }
    /// Opens the category shown at `row` (once its code, if any, was given).
    Q_INVOKABLE void openCategory(int row);
    /// The bar's title search, at every change of its text (empty when it closes).
    Q_INVOKABLE void search(const QString &text);
    /// Puts the grid in another order (a store::SortOrder), asks the shown list again in it
    /// and keeps the choice for the section and the account.
    Q_INVOKABLE void chooseSort(int order);
    /// The tile's title: the record's name, or the section's word and the place counted from 1.
    Q_INVOKABLE QString titleAt(int row) const;
    /// The record shown at `row`, typed, for the detail page's route.
    Q_INVOKABLE QVariant recordAt(int row) const { return m_grid->record(row); }
    /// Back from a detail page: the favourites or recently viewed list on show is read
    /// again, so what the viewer just changed there shows. True when a read was started.
    Q_INVOKABLE bool refreshShown();
    /// Requests started so far (the benchmarks and tests follow them).
    quint64 requests() const { return m_ticket; }

Q_SIGNALS:
    void dependenciesChanged();
    void loadedChanged();
    void sortOrderChanged();
    /// The grid now shows the answer of the latest request.
    void gridShown();

protected:
    VodBrowseViewModel(RecordTableModel *grid, QObject *parent);

    /// The section's categories in the holder's state.
    virtual QList<CategoryModel> sectionCategories(const CatyState &state) const = 0;
    /// Requests the list of a fixed entry, of a category, of a name search.
    virtual void requestItem(int item) = 0;
    virtual void requestCategory(const QString &categoryId) = 0;
    /// For the next request's store read: shows the first rows of a long list at once, the
    /// rest joining them when the whole list has come.
    store::FirstRows firstRows();
    /// stop() says true once the search is no longer wanted (hand it to the store).
    virtual void requestName(const QString &text, std::function<bool()> stop) = 0;
    /// The word before a nameless record's place ("Movie ", "Serie ").
    virtual QString namelessTitle() const = 0;
    /// The preference the section's order is kept under ("sort_movies"), and the account
    /// it is kept for (the section store's active account).
    virtual QString sortKey() const = 0;
    /// The orders the section's rows can be put in (a series row keeps no date it was added).
    virtual QList<store::SortOrder> sortChoices() const = 0;
    virtual QFuture<std::optional<QString>> activeAccount() const = 0;
    /// The order the next "all", category or title search is asked in.
    store::SortOrder order() const { return m_sort; }
    /// A fixed entry whose list a detail page can change (favourites, recently viewed).
    virtual bool changesBehind(int item) const = 0;

    /// Shows the answer of this request (rows from the store, or records), if no later
    /// request has been made meanwhile.
    template <class T, class R> void show(QFuture<T> future, RecordTable<R> *grid)
    {
        const quint64 ticket = nextTicket();
        future.then(this, [this, ticket, grid](const T &answer) {
            if (ticket == m_nameTicket)
                nameSearchEnded();
            if (ticket != m_ticket)
                return;
            if constexpr (std::is_same_v<T, RowTable>) {
                if (ticket == m_firstRowsTicket)
                    grid->extendRows(answer);
                else
                    grid->setRows(answer);
            } else {
                grid->setRecords(answer);
            }
            m_firstRowsTicket = 0;
            m_shownTicket = ticket;
            setLoaded();
        });
    }

private:
    /// What the grid was last asked for, so a new order can ask it again.
    struct Shown {
        int item = 0;
        QString categoryId;
        QString name;
    };
    void begin();
    void askAgain();
    /// A kept or asked number as one of the section's orders (the provider's when it is none).
    store::SortOrder offered(int order) const;
    void readCategories();
    void setLoaded();
    /// Any other choice: a search waiting to be asked is dropped.
    void dropWaitingSearch();
    void startNameSearch();
    void nameSearchEnded();
    void showFirstRows(quint64 ticket, const RowTable &rows);
    quint64 nextTicket();

    QPointer<CatyBloc> m_caty;
    QPointer<FavoriteLocale> m_favorites;
    QPointer<RecentLocale> m_recent;
    QPointer<SharedPreferService> m_prefs;
    store::SortOrder m_sort = store::SortOrder::Provider;
    std::optional<QString> m_account; ///< the account the order is kept for, once read
    Shown m_asked;
    CategoryColumn *m_column;
    RecordTableModel *m_grid;
    quint64 m_firstRowsTicket = 0; ///< the request whose first rows the grid shows, 0 for none
    quint64 m_shownTicket = 0; ///< the request whose whole answer the grid shows
    bool m_loaded = false;
    quint64 m_ticket = 0;
    /// The latest ticket, read by searches running on the store's thread.
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);

    std::optional<QString> m_waitingName; ///< typed, not asked yet
    quint64 m_nameTicket = 0; ///< the title search under way, 0 for none
};
