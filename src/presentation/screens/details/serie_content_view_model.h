#pragma once
#include "presentation/screens/details/detail_content_view_model.h"
#include "repository/models/channel_serie.h"
#include "repository/models/serie_details.h"

/// @brief View-model of the series detail page (SerieContent): the series' details
/// from the provider and its favourite heart; the watch button leads to its seasons.
class SerieContentViewModel : public DetailContentViewModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SerieContentViewModel(QObject *parent = nullptr);

    const ChannelSerie &serie() const { return m_serie; }
    QVariant continueArgument() const override;

protected:
    RecordFacts readRecord(const QVariant &argument) override;
    QFuture<Fetched<Facts>> requestDetails(IpTvApi &api, const QString &key) override;
    bool isFavourite(const FavoritesCubit &favorites) const override;
    void setFavourite(FavoritesCubit &favorites, bool add) override;
    bool readWatched(const WatchingCubit &watching) const override;
    QString readContinue(const WatchingCubit &watching) const override;
    QList<WatchingModel> watchedModels() const override;

private:
    struct Target {
        int season = -1;
        int index = -1;
    };
    /// The episode to go on with: the one last played when it is unfinished, else the
    /// one after it (across seasons); none before any was played or after the last.
    Target continueTarget(const WatchingCubit &watching) const;
    QString seriesKey() const;

    ChannelSerie m_serie;
    std::optional<SerieDetails> m_details;
};
