#pragma once
#include "presentation/screens/browse/vod_browse_view_model.h"
#include "repository/models/channel_movie.h"

class MoviesLocale;
Q_MOC_INCLUDE("repository/locale/movies_locale.h")

/// @brief View-model of the movies screen (MoviesScreen): "all", "recent_view",
/// "Recently Added", "favourite", the movie categories and the title search.
class MoviesViewModel : public VodBrowseViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MoviesLocale *moviesLocale READ moviesLocale WRITE setMoviesLocale NOTIFY dependenciesChanged FINAL)
public:
    // The values are places in fixedEntries() counted from 1, so both must change together:
    // Favourite = 4 is its fourth text.
    enum Item { All = 1, RecentView = 2, RecentlyAdded = 3, Favourite = 4 };
    Q_ENUM(Item)

    explicit MoviesViewModel(QObject *parent = nullptr);

    MoviesLocale *moviesLocale() const;
    void setMoviesLocale(MoviesLocale *store);
    QStringList fixedEntries() const override;

protected:
    QList<CategoryModel> sectionCategories(const CatyState &state) const override;
    void requestItem(int item) override;
    bool changesBehind(int item) const override { return item == RecentView || item == Favourite; }
    void requestCategory(const QString &categoryId) override;
    void requestName(const QString &text, std::function<bool()> stop) override;
    QString sortKey() const override { return QStringLiteral("sort_movies"); }
    QFuture<std::optional<QString>> activeAccount() const override;
    QList<store::SortOrder> sortChoices() const override
    {
        return {store::SortOrder::Provider, store::SortOrder::NameAscending, store::SortOrder::NameDescending,
                store::SortOrder::NewestAdded, store::SortOrder::Rating};
    }
    QString namelessTitle() const override { return QStringLiteral("Movie "); }

private:
    MoviesViewModel(RecordTable<ChannelMovie> *grid, QObject *parent);

    RecordTable<ChannelMovie> *m_movies;
    // Not owned; it turns null when the store is destroyed, which the requests check for.
    QPointer<MoviesLocale> m_store;
};
