#pragma once
#include "presentation/screens/live/live_browse_view_model.h"
#include "repository/locale/sort_order.h"

#include <QStringList>
#include <QTimer>

class CatyBloc;
class FavoriteLocale;
class RecentLocale;
class SettingsCubit;
class SharedPreferService;
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")
Q_MOC_INCLUDE("logic/blocs/categories/caty_bloc.h")
Q_MOC_INCLUDE("logic/cubits/settings/settings_cubit.h")
Q_MOC_INCLUDE("repository/locale/favorite_locale.h")
Q_MOC_INCLUDE("repository/locale/recent_locale.h")

/// @brief View-model of the live TV screen (LivesScreen, route "live").
///
/// The fixed entries "all", "recent_view" and "favourite" and the account's live
/// categories; the channel search by name; a preview that plays the whole list a
/// channel was chosen in as one playlist, so choosing another channel of it is a
/// jump, not a new open.
class LivesViewModel : public LiveBrowseViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CatyBloc *caty READ caty WRITE setCaty NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(
        FavoriteLocale *favoriteLocale READ favoriteLocale WRITE setFavoriteLocale NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(RecentLocale *recentLocale READ recentLocale WRITE setRecentLocale NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(SettingsCubit *settings READ settings WRITE setSettings NOTIFY dependenciesChanged FINAL)
    /// Where the screen last was, per account, and the order of the channels watched.
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY dependenciesChanged FINAL)
    /// The fixed entries under the search entry, as text keys, from position 1 on.
    Q_PROPERTY(QStringList fixedEntries READ fixedEntries CONSTANT FINAL)
    /// The order of "all", of a category and of a search (a store::SortOrder), kept per account.
    Q_PROPERTY(int sortOrder READ sortOrder NOTIFY sortOrderChanged FINAL)
    /// The orders the channel list offers (no rating: channels have none) and their text keys.
    Q_PROPERTY(QList<int> sortOrders READ sortOrders CONSTANT FINAL)
    Q_PROPERTY(QStringList sortEntries READ sortEntries CONSTANT FINAL)
public:
    enum Item { All = 1, RecentView = 2, Favourite = 3 };
    Q_ENUM(Item)
    /// A channel counts as watched in the preview after this long on screen.
    static constexpr int kRecentAfterMs = 5000;

    explicit LivesViewModel(QObject *parent = nullptr);

    /// The preview's player moved on to another entry by itself: the selection follows it.
    void followPlayer(int index);

    CatyBloc *caty() const;
    void setCaty(CatyBloc *caty);
    FavoriteLocale *favoriteLocale() const;
    void setFavoriteLocale(FavoriteLocale *store);
    RecentLocale *recentLocale() const;
    void setRecentLocale(RecentLocale *store);
    SettingsCubit *settings() const;
    void setSettings(SettingsCubit *settings);
    SharedPreferService *prefs() const;
    void setPrefs(SharedPreferService *prefs);
    QStringList fixedEntries() const;
    int sortOrder() const { return int(m_sort); }
    static QList<int> sortOrders();
    static QStringList sortEntries();

    /// After the first frame, when the account has live categories: the entry and the
    /// channel the viewer last watched (kept per account), else "all" and its first channel.
    Q_INVOKABLE void start();
    /// A fixed entry chosen (1 "all", 2 "recent_view", 3 "favourite").
    Q_INVOKABLE void chooseItem(int item);
    /// The category shown at `row` asks for the parental code first.
    Q_INVOKABLE bool needsCode(int row) const { return column()->lockedAt(row); }
    /// Opens the category shown at `row` (once its code, if any, was given).
    Q_INVOKABLE void openCategory(int row);
    /// The bar's channel search, at every change of its text (empty when it closes).
    Q_INVOKABLE void search(const QString &text);
    /// Puts the channel list in another order, asks the shown list again in it and keeps
    /// the choice for the account.
    Q_INVOKABLE void chooseSort(int order);

Q_SIGNALS:
    void sortOrderChanged();

protected:
    bool catchUpMode() const override { return false; }
    void startPreview(int index) override;
    void moveTo(int index) override;
    /// A typed number: a channel of the column, else "all" opens on the channel of "all" with it.
    void tuneNumber(int number) override;

private:
    void readCategories();
    void markRecent(const ChannelLive &channel);
    /// The preview plays this channel: kept as where the screen starts next time, and
    /// marked as watched once it has been on screen for kRecentAfterMs.
    void watching(const ChannelLive &channel);
    void resume();
    void sortRecent(QList<ChannelLive> &list);

    QPointer<CatyBloc> m_caty;
    QPointer<FavoriteLocale> m_favoriteLocale;
    QPointer<RecentLocale> m_recentLocale;
    QPointer<SettingsCubit> m_settings;
    QPointer<SharedPreferService> m_prefs;
    QString m_accountName;
    store::SortOrder m_sort = store::SortOrder::Provider;
    QString m_searchText; ///< the search shown, asked again in a new order
    QTimer m_recentTimer;
    QString m_recentCandidate;
    bool m_building = false; // a playlist waits for the account: a jump would reach nothing
};
