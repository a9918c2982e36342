/*
 * Fills the channel column from the fixed entries, a category or the search, and plays the chosen
 * list as one playlist. Fixed entries and categories load with play, so their first channel
 * starts, while a search leaves the preview alone. startPreview() builds the addresses once the
 * account is there; moveTo() then only jumps within that playlist, unless a build is still
 * waiting. Both record the channel as recently viewed.
 */
#include "presentation/screens/live/lives_view_model.h"

#include "helpers/logging.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "player/player_controller.h"
#include "presentation/screens/holder_slot.h"
#include "presentation/screens/player/full_video_live_view_model.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/recent_locale.h"

LivesViewModel::LivesViewModel(QObject *parent)
    : LiveBrowseViewModel(parent)
{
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

void LivesViewModel::readCategories() { column()->setCategories(m_caty ? m_caty->state().lives : QList<CategoryModel>{}); }

void LivesViewModel::start()
{
    if (column()->allCategories().isEmpty())
        return;
    chooseItem(All);
}

void LivesViewModel::chooseItem(int item)
{
    column()->setCatyFocus(true);
    switch (item) {
    case All:
        column()->selectItem(All);
        if (liveLocale())
            load(liveLocale()->getAllLives(), true);
        return;
    case RecentView:
        column()->selectItem(RecentView);
        if (m_recentLocale)
            load(m_recentLocale->getRecentLives(), true);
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
    const auto category = column()->categoryAt(row);
    // A hidden category opens nothing. A locked one is not held back here: asking for the code is
    // the caller's step, through needsCode().
    if (!category || category->hidden())
        return;
    column()->setCatyFocus(true);
    column()->selectCategory(category->categoryId);
    if (liveLocale())
        load(liveLocale()->getLiveById(category->categoryId), true);
}

void LivesViewModel::search(const QString &text)
{
    if (!liveLocale())
        return;
    // Clearing the text brings back all channels but leaves the marked entry and the focus as they
    // are.
    if (text.isEmpty()) {
        load(liveLocale()->getAllLives(), false);
        return;
    }
    // Position 0 is the search entry, just above the fixed entries.
    column()->selectItem(0);
    column()->setCatyFocus(false);
    load(liveLocale()->getLivesByName(text), false);
}

void LivesViewModel::startPreview(int index)
{
    const QString format = m_settings ? m_settings->streamFormat() : QString();
    // The list and place as they are now: a later choice starts a build of its own.
    const QList<ChannelLive> list = playingList();
    // Set before withAccount(), which runs the callback at once when the account is known; set
    // afterwards, the flag would stay true. If this build is overtaken, the later one clears it.
    m_building = true;
    withAccount([this, list, index, format](const StreamAccount &account) {
        m_building = false;
        if (!player() || index < 0 || index >= list.size())
            return;
        // One time for every entry of this build.
        const QStringList addresses
            = FullVideoLiveViewModel::playlist(VideoLiveModel{index, list, false}, account, format,
                                               QDateTime::currentDateTime());
        player()->setSecret(account.password);
        // The same index serves list and playlist, so the addresses must stand in the order of the
        // list; jump() relies on this too.
        player()->open(addresses, index);
        qCDebug(lcUi).noquote() << "LOAD PLAYLIST WITH INDEX: " + QString::number(index);
        markRecent(list.at(index));
        Q_EMIT previewStarted();
    });
}

void LivesViewModel::moveTo(int index)
{
    if (m_building) {
        // A new start overtakes the waiting one. If row 0 is still waiting and row 3 is chosen,
        // the build for 0 is dropped and the list opens at 3.
        startPreview(index);
        return;
    }
    if (player())
        player()->jump(index);
    if (index >= 0 && index < playingList().size())
        markRecent(playingList().at(index));
}

void LivesViewModel::markRecent(const ChannelLive &channel)
{
    if (m_recentLocale)
        m_recentLocale->updateLiveRecent(channel.streamId);
}
