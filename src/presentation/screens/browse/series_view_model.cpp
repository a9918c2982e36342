#include "presentation/screens/browse/series_view_model.h"

#include "logic/blocs/categories/caty_bloc.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"

SeriesViewModel::SeriesViewModel(QObject *parent)
    : SeriesViewModel(new RecordTable<ChannelSerie>(), parent)
{
}

SeriesViewModel::SeriesViewModel(RecordTable<ChannelSerie> *grid, QObject *parent)
    : VodBrowseViewModel(grid, parent)
    , m_series(grid)
{
}

SerieLocale *SeriesViewModel::serieLocale() const { return m_store; }

void SeriesViewModel::setSerieLocale(SerieLocale *store)
{
    if (store == m_store)
        return;
    m_store = store;
    Q_EMIT dependenciesChanged();
}

QStringList SeriesViewModel::fixedEntries() const
{
    return {QStringLiteral("all"), QStringLiteral("recent_view"), QStringLiteral("favourite")};
}

QList<CategoryModel> SeriesViewModel::sectionCategories(const CatyState &state) const { return state.series; }

void SeriesViewModel::requestItem(int item)
{
    switch (item) {
    case RecentView:
        if (recentLocale())
            show(recentLocale()->getRecentSeries(), m_series);
        return;
    case Favourite:
        if (favoriteLocale())
            show(favoriteLocale()->getSeries(), m_series);
        return;
    default:
        if (m_store)
            show(m_store->getAllSerieRows(firstRows(), order()), m_series);
    }
}

void SeriesViewModel::requestCategory(const QString &categoryId)
{
    if (m_store)
        show(m_store->getSerieRowsByCaty(categoryId, firstRows(), order()), m_series);
}

void SeriesViewModel::requestName(const QString &text, std::function<bool()> stop)
{
    if (m_store)
        show(m_store->getSerieRowsByName(text, std::move(stop), order(), firstRows()), m_series);
}

QFuture<std::optional<QString>> SeriesViewModel::activeAccount() const
{
    if (!m_store)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    return m_store->activeAccountName();
}
