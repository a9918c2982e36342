#include "presentation/screens/live/lives_view_model.h"

#include "helpers/logging.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "player/player_controller.h"
#include "presentation/screens/holder_slot.h"
#include "presentation/screens/player/full_video_live_view_model.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/recent_locale.h"

#include <algorithm>

namespace {
constexpr const char *kLastEntry = "live_last_entry";
constexpr const char *kLastStream = "live_last_stream";
constexpr const char *kSortKey = "sort_live";
// A category is kept by its id, a fixed entry by its number.
constexpr const char *kCategoryPrefix = "category:";
} // namespace

LivesViewModel::LivesViewModel(QObject *parent)
    : LiveBrowseViewModel(parent)
{
    // The engine moves on at the end of an entry: the name, the highlight, the
    // favourite mark and the guide follow what actually plays.
    connect(this, &LiveBrowseViewModel::dependenciesChanged, this, [this] {
        if (player())
            connect(player(), &PlayerController::playlistIndexChanged, this, &LivesViewModel::followPlayer,
                    Qt::UniqueConnection);
    });
    m_recentTimer.setSingleShot(true);
    m_recentTimer.setInterval(kRecentAfterMs);
    connect(&m_recentTimer, &QTimer::timeout, this, [this] {
        // Still on screen, and playing: watched.
        if (isClosed() || fullScreenOpen() || selectedStreamId() != m_recentCandidate || !player()
            || !player()->playing())
            return;
        if (hasSelection())
            markRecent(*selected());
    });
}

SharedPreferService *LivesViewModel::prefs() const { return m_prefs; }

void LivesViewModel::setPrefs(SharedPreferService *prefs)
{
    if (prefs == m_prefs)
        return;
    m_prefs = prefs;
    Q_EMIT dependenciesChanged();
}

void LivesViewModel::followPlayer(int index)
{
    // A list still being built, or one the player does not play (yet): not this list's entry.
    if (m_building || fullScreenOpen() || !hasSelection() || index == playIndex() || index < 0
        || index >= playingList().size() || !player() || player()->playlistCount() != playingList().size())
        return;
    moveSelection(index);
    watching(playingList().at(index));
}

CatyBloc *LivesViewModel::caty() const { return m_caty; }
FavoriteLocale *LivesViewModel::favoriteLocale() const { return m_favoriteLocale; }
RecentLocale *LivesViewModel::recentLocale() const { return m_recentLocale; }
SettingsCubit *LivesViewModel::settings() const { return m_settings; }

void LivesViewModel::setCaty(CatyBloc *caty)
{
    if (!viewmodel::swapHolder(this, m_caty, caty))
        return;
    // A lock or hide toggled elsewhere shows at once; the choice stays with its category.
    if (m_caty)
        connect(m_caty, &CatyBloc::stateChanged, this, &LivesViewModel::readCategories);
    // The signal tells only of later changes, so the present state is read here; without a bloc
    // the column is emptied.
    readCategories();
    Q_EMIT dependenciesChanged();
}

void LivesViewModel::setFavoriteLocale(FavoriteLocale *store)
{
    if (store == m_favoriteLocale)
        return;
    m_favoriteLocale = store;
    Q_EMIT dependenciesChanged();
}

void LivesViewModel::setRecentLocale(RecentLocale *store)
{
    if (store == m_recentLocale)
        return;
    m_recentLocale = store;
    Q_EMIT dependenciesChanged();
}

void LivesViewModel::setSettings(SettingsCubit *settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    Q_EMIT dependenciesChanged();
}

QStringList LivesViewModel::fixedEntries() const
{
    // The order must match Item, which counts from 1: "all" is 1, "recent_view" 2 and "favourite"
    // 3.
    return {QStringLiteral("all"), QStringLiteral("recent_view"), QStringLiteral("favourite")};
}

void LivesViewModel::readCategories()
{
    column()->setCategories(m_caty ? m_caty->state().lives : QList<CategoryModel>{});
}

void LivesViewModel::start()
{
    if (column()->allCategories().isEmpty())
        return;
    if (!m_prefs || !accounts()) {
        chooseItem(All);
        return;
    }
    QPointer<LivesViewModel> self(this);
    accounts()->getUser().then(this, [self](const std::optional<UserModel> &user) {
        if (!self || self->isClosed())
            return;
        self->m_accountName = user ? user->accountName : QString();
        self->resume();
    });
}

void LivesViewModel::resume()
{
    const int kept = m_prefs->viewing(QLatin1String(kSortKey), m_accountName).toInt();
    if (sortOrders().contains(kept) && kept != int(m_sort)) {
        m_sort = store::SortOrder(kept);
        Q_EMIT sortOrderChanged();
    }
    const QString entry = m_prefs->viewing(QLatin1String(kLastEntry), m_accountName).toString();
    wantStream(m_prefs->viewing(QLatin1String(kLastStream), m_accountName).toString());
    if (entry.startsWith(QLatin1String(kCategoryPrefix))) {
        const QString id = entry.mid(int(qstrlen(kCategoryPrefix)));
        for (int row = 0; row < column()->count(); ++row) {
            // A locked category asks for its code first: the screen starts on "all" instead.
            if (column()->categoryIdAt(row) == id && !column()->lockedAt(row)) {
                openCategory(row);
                return;
            }
        }
        chooseItem(All);
        return;
    }
    const int item = entry.toInt();
    chooseItem(item == RecentView || item == Favourite ? item : All);
}

void LivesViewModel::chooseItem(int item)
{
    if (enterNumber())
        return; // OK while a number is typed enters it
    column()->setCatyFocus(true);
    switch (item) {
    case All:
        column()->selectItem(All);
        if (liveLocale())
            load(liveLocale()->getAllLives(m_sort), true);
        return;
    case RecentView:
        column()->selectItem(RecentView);
        if (m_recentLocale) {
            QPointer<LivesViewModel> self(this);
            load(m_recentLocale->getRecentLives().then(this,
                                                       [self](QList<ChannelLive> list) {
                                                           if (self)
                                                               self->sortRecent(list);
                                                           return list;
                                                       }),
                 true);
        }
        return;
    case Favourite:
        qCDebug(lcUi).noquote() << "Load Fav";
        column()->selectItem(Favourite);
        if (m_favoriteLocale)
            load(m_favoriteLocale->getLives(), true);
        return;
    default: return;
    }
}

void LivesViewModel::openCategory(int row)
{
    if (enterNumber())
        return;
    const auto category = column()->categoryAt(row);
    if (!category || category->hidden())
        return;
    column()->setCatyFocus(true);
    column()->selectCategory(category->categoryId);
    if (liveLocale())
        load(liveLocale()->getLiveById(category->categoryId, m_sort), true);
}

void LivesViewModel::search(const QString &text)
{
    if (!liveLocale())
        return;
    m_searchText = text;
    if (text.isEmpty()) {
        load(liveLocale()->getAllLives(m_sort), false);
        return;
    }
    column()->selectItem(0);
    column()->setCatyFocus(false);
    load(liveLocale()->getLivesByName(text, m_sort), false);
}

QList<int> LivesViewModel::sortOrders()
{
    return {int(store::SortOrder::Provider), int(store::SortOrder::NameAscending),
            int(store::SortOrder::NameDescending), int(store::SortOrder::NewestAdded)};
}

QStringList LivesViewModel::sortEntries()
{
    QStringList keys;
    for (const int order : sortOrders())
        keys.append(store::sortKey(store::SortOrder(order)));
    return keys;
}

void LivesViewModel::chooseSort(int order)
{
    if (!sortOrders().contains(order) || order == int(m_sort))
        return;
    m_sort = store::SortOrder(order);
    Q_EMIT sortOrderChanged();
    if (m_prefs && !m_accountName.isEmpty())
        m_prefs->setViewing(QLatin1String(kSortKey), m_accountName, order);
    // The list shown, again in the new order (recently viewed and favourites keep theirs).
    if (column()->selectedItem() == 0 && !m_searchText.isEmpty())
        search(m_searchText);
    else if (column()->selectedItem() == All)
        chooseItem(All);
    else if (column()->selectedItem() < 0 && !column()->selectedCategoryId().isEmpty())
        for (int row = 0; row < column()->count(); ++row)
            if (column()->categoryIdAt(row) == column()->selectedCategoryId())
                openCategory(row);
}

void LivesViewModel::tuneNumber(int number)
{
    if (tuneInColumn(number))
        return;
    if (number <= 0 || !liveLocale()) {
        numberEntry()->notFound(number);
        return;
    }
    // Another list's channel: "all" opens on it.
    QPointer<LivesViewModel> self(this);
    liveLocale()->getLivesByNumber(number).then(this, [self, number](const QList<ChannelLive> &found) {
        if (!self || self->isClosed() || self->fullScreenOpen())
            return;
        if (found.isEmpty() || !found.first().streamId) {
            self->numberEntry()->notFound(number);
            return;
        }
        self->openOnNumberedChannel(*found.first().streamId);
        self->chooseItem(All);
        self->column()->setCatyFocus(false);
    });
}

void LivesViewModel::startPreview(int index)
{
    const QString format = m_settings ? m_settings->streamFormat() : QString();
    // The list and place as they are now: a later choice starts a build of its own.
    const QList<ChannelLive> list = playingList();
    m_building = true;
    withAccount([this, list, index, format](const StreamAccount &account) {
        m_building = false;
        if (!player() || index < 0 || index >= list.size())
            return;
        // One time for every entry of this build.
        const QStringList addresses = FullVideoLiveViewModel::playlist(VideoLiveModel{index, list, false}, account,
                                                                       format, QDateTime::currentDateTime());
        player()->setSecret(account.password);
        player()->open(addresses, index);
        qCDebug(lcUi).noquote() << "LOAD PLAYLIST WITH INDEX: " + QString::number(index);
        watching(list.at(index));
        Q_EMIT previewStarted();
    });
}

void LivesViewModel::moveTo(int index)
{
    if (m_building) {
        startPreview(index);
        return;
    }
    if (player())
        player()->jump(index);
    if (index >= 0 && index < playingList().size())
        watching(playingList().at(index));
}

void LivesViewModel::markRecent(const ChannelLive &channel)
{
    if (m_recentLocale)
        m_recentLocale->updateLiveRecent(channel.streamId);
    if (m_prefs && channel.streamId)
        m_prefs->touchRecentLive(m_accountName, *channel.streamId);
}

void LivesViewModel::watching(const ChannelLive &channel)
{
    m_recentCandidate = channel.streamId.value_or(QString());
    m_recentTimer.start();
    if (!m_prefs || m_accountName.isEmpty())
        return;
    // A search list is no entry of the column: the entry kept stays the one before.
    const int item = column()->selectedItem();
    const QString category = column()->selectedCategoryId();
    if (!category.isEmpty())
        m_prefs->setViewing(QLatin1String(kLastEntry), m_accountName, QLatin1String(kCategoryPrefix) + category);
    else if (item >= All && item <= Favourite)
        m_prefs->setViewing(QLatin1String(kLastEntry), m_accountName, QString::number(item));
    m_prefs->setViewing(QLatin1String(kLastStream), m_accountName, m_recentCandidate);
}

void LivesViewModel::sortRecent(QList<ChannelLive> &list)
{
    if (!m_prefs)
        return;
    const QStringList order = m_prefs->recentLiveOrder(m_accountName);
    QHash<QString, int> place;
    for (int i = 0; i < order.size(); ++i)
        place.insert(order.at(i), i);
    // Newest first; channels marked before the order was kept follow in their stored order.
    std::stable_sort(list.begin(), list.end(), [&place](const ChannelLive &a, const ChannelLive &b) {
        return place.value(a.streamId.value_or(QString()), INT_MAX)
               < place.value(b.streamId.value_or(QString()), INT_MAX);
    });
}
