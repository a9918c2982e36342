#pragma once
#include "presentation/screens/details/detail_content_view_model.h"
#include "repository/models/channel_movie.h"

/// @brief View-model of the movie detail page (MovieContent): the movie's details
/// from the provider, its favourite heart, and the recently viewed mark after watching.
class MovieContentViewModel : public DetailContentViewModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MovieContentViewModel(QObject *parent = nullptr);

    const ChannelMovie &movie() const { return m_movie; }

protected:
    RecordFacts readRecord(const QVariant &argument) override;
    QFuture<Fetched<Facts>> requestDetails(IpTvApi &api, const QString &key) override;
    bool isFavourite(const FavoritesCubit &favorites) const override;
    void setFavourite(FavoritesCubit &favorites, bool add) override;
    bool readWatched(const WatchingCubit &watching) const override;
    QList<WatchingModel> watchedModels() const override;

private:
    ChannelMovie m_movie;
};
