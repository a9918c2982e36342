#pragma once
#include "presentation/screens/browse/vod_browse_view_model.h"
#include "repository/models/channel_serie.h"

class SerieLocale;
Q_MOC_INCLUDE("repository/locale/serie_locale.h")

/// @brief View-model of the series screen (SeriesScreen): "all", "recent_view",
/// "favourite", the series categories and the title search.
class SeriesViewModel : public VodBrowseViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SerieLocale *serieLocale READ serieLocale WRITE setSerieLocale NOTIFY dependenciesChanged FINAL)
public:
    // Places in fixedEntries() counted from 1; Favourite is 3 here but 4 on the movies screen, so
    // the numbers cannot be shared between the two.
    enum Item { All = 1, RecentView = 2, Favourite = 3 };
    Q_ENUM(Item)

    explicit SeriesViewModel(QObject *parent = nullptr);

    SerieLocale *serieLocale() const;
    void setSerieLocale(SerieLocale *store);
    QStringList fixedEntries() const override;

protected:
    QList<CategoryModel> sectionCategories(const CatyState &state) const override;
    void requestItem(int item) override;
    bool changesBehind(int item) const override { return item == RecentView || item == Favourite; }
    void requestCategory(const QString &categoryId) override;
    void requestName(const QString &text, std::function<bool()> stop) override;
    QString sortKey() const override { return QStringLiteral("sort_series"); }
    QFuture<std::optional<QString>> activeAccount() const override;
    // "Newest added" goes by when the provider last changed a series (a new episode moves
    // it up), the only date its series list gives.
    QList<store::SortOrder> sortChoices() const override
    {
        return {store::SortOrder::Provider, store::SortOrder::NameAscending, store::SortOrder::NameDescending,
                store::SortOrder::NewestAdded, store::SortOrder::Rating};
    }
    QString namelessTitle() const override { return QStringLiteral("Serie "); }

private:
    SeriesViewModel(RecordTable<ChannelSerie> *grid, QObject *parent);

    // The base's grid under its record type; the base is its parent and so deletes it.
    RecordTable<ChannelSerie> *m_series;
    QPointer<SerieLocale> m_store;
};
