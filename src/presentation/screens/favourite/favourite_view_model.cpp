/*
 * Mirrors the favourites holder in three lists and opens the page for a chosen row. Each
 * stateChanged of the holder runs readState(), which replaces all three lists, so they are not
 * edited here. The open methods check the row against the current list and pass its record, or the
 * whole channel list, to the router.
 */
#include "presentation/screens/favourite/favourite_view_model.h"

#include "helpers/app_router.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "presentation/screens/holder_slot.h"
#include "repository/models/video_live_model.h"

FavouriteViewModel::FavouriteViewModel(QObject *parent)
    : QObject(parent)
    , m_lives(new RecordList<ChannelLive>(this))
    , m_movies(new RecordList<ChannelMovie>(this))
    , m_series(new RecordList<ChannelSerie>(this))
{
}

FavoritesCubit *FavouriteViewModel::favorites() const { return m_favorites; }

void FavouriteViewModel::setFavorites(FavoritesCubit *favorites)
{
    // swapHolder() also disconnects the previous holder, so its later changes no longer reach
    // these lists.
    if (!viewmodel::swapHolder(this, m_favorites, favorites))
        return;
    if (m_favorites)
        connect(m_favorites, &FavoritesCubit::stateChanged, this, &FavouriteViewModel::readState);
    // The new holder may already have favourites and need not signal them, so they are read now.
    // This comes before the announcement, so listeners find the lists already matching.
    readState();
    Q_EMIT dependenciesChanged();
}

AppRouter *FavouriteViewModel::router() const { return m_router; }

void FavouriteViewModel::setRouter(AppRouter *router)
{
    if (m_router == router)
        return;
    m_router = router;
    Q_EMIT dependenciesChanged();
}

void FavouriteViewModel::setSection(int section)
{
    // Values outside the enum are ignored and the current section stays, which keeps m_section
    // within 0 to 2.
    if (section < Lives || section > Series || section == m_section)
        return;
    m_section = section;
    Q_EMIT sectionChanged();
}

void FavouriteViewModel::readState()
{
    // With no holder the lists are emptied, so entries of the previous one do not linger.
    if (!m_favorites) {
        m_lives->clear();
        m_movies->clear();
        m_series->clear();
        return;
    }
    const FavoritesState &state = m_favorites->state();
    m_lives->setRecords(state.favLives);
    m_movies->setRecords(state.favMovies);
    m_series->setRecords(state.favSeries);
}

bool FavouriteViewModel::openLive(int row)
{
    // A row can be out of date once the favourites change, so it is checked at the time of
    // opening.
    if (!m_router || row < 0 || row >= m_lives->count())
        return false;
    // The player steps through the favourite channels only; its answer on closing is not used.
    const VideoLiveModel argument{row, m_lives->records(), false};
    // The row indexes the same list that is passed along. A negative result from push() is
    // reported as false.
    return m_router->push(QStringLiteral("full-live"), QVariant::fromValue(argument), AppRouter::ResultCallback())
           >= 0;
}

bool FavouriteViewModel::openMovie(int row)
{
    if (!m_router || row < 0 || row >= m_movies->count())
        return false;
    // The record itself is the route's argument, so the detail page needs no lookup.
    return m_router->push(QStringLiteral("movies-details"), QVariant::fromValue(m_movies->at(row)),
                          AppRouter::ResultCallback())
           >= 0;
}

bool FavouriteViewModel::openSerie(int row)
{
    if (!m_router || row < 0 || row >= m_series->count())
        return false;
    return m_router->push(QStringLiteral("series-details"), QVariant::fromValue(m_series->at(row)),
                          AppRouter::ResultCallback())
           >= 0;
}
