#pragma once
#include "presentation/screens/details/detail_content_view_model.h"
#include "repository/models/channel_serie.h"

/// @brief View-model of the series detail page (SerieContent): the series' details
/// from the provider and its favourite heart; the watch button leads to its seasons.
class SerieContentViewModel : public DetailContentViewModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SerieContentViewModel(QObject *parent = nullptr);

    const ChannelSerie &serie() const { return m_serie; }

protected:
    RecordFacts readRecord(const QVariant &argument) override;
    QFuture<Fetched<Facts>> requestDetails(IpTvApi &api, const QString &key) override;
    bool isFavourite(const FavoritesCubit &favorites) const override;
    void setFavourite(FavoritesCubit &favorites, bool add) override;

private:
    ChannelSerie m_serie;
};
