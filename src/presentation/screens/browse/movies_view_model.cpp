#include "presentation/screens/browse/movies_view_model.h"

#include "logic/blocs/categories/caty_bloc.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"

MoviesViewModel::MoviesViewModel(QObject *parent)
    : MoviesViewModel(new RecordTable<ChannelMovie>(), parent)
{
}

// The same grid goes to the base, which becomes its parent, and to m_movies, which keeps the
// record type show() needs.
MoviesViewModel::MoviesViewModel(RecordTable<ChannelMovie> *grid, QObject *parent)
    : VodBrowseViewModel(grid, parent)
    , m_movies(grid)
{
}

MoviesLocale *MoviesViewModel::moviesLocale() const { return m_store; }

void MoviesViewModel::setMoviesLocale(MoviesLocale *store)
{
    if (store == m_store)
        return;
    m_store = store;
    Q_EMIT dependenciesChanged();
}

QStringList MoviesViewModel::fixedEntries() const
{
    return {QStringLiteral("all"), QStringLiteral("recent_view"), QStringLiteral("Recently Added"),
            QStringLiteral("favourite")};
}

QList<CategoryModel> MoviesViewModel::sectionCategories(const CatyState &state) const { return state.movies; }

void MoviesViewModel::requestItem(int item)
{
    switch (item) {
    case RecentView:
        if (recentLocale())
            show(recentLocale()->getRecentMovies(), m_movies);
        return;
    case RecentlyAdded:
        if (m_store)
            show(m_store->getRecentAddedMovieRows(), m_movies);
        return;
    case Favourite:
        if (favoriteLocale())
            show(favoriteLocale()->getMovies(), m_movies);
        return;
    default:
        if (m_store)
            show(m_store->getAllMovieRows(firstRows(), order()), m_movies);
    }
}

void MoviesViewModel::requestCategory(const QString &categoryId)
{
    if (m_store)
        show(m_store->getMovieRowsByCaty(categoryId, firstRows(), order()), m_movies);
}

void MoviesViewModel::requestName(const QString &text, std::function<bool()> stop)
{
    if (m_store)
        show(m_store->getMovieRowsByName(text, std::move(stop), order(), firstRows()), m_movies);
}

QFuture<std::optional<QString>> MoviesViewModel::activeAccount() const
{
    if (!m_store)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    return m_store->activeAccountName();
}
