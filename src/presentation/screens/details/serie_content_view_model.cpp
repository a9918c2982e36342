#include "presentation/screens/details/serie_content_view_model.h"

#include "helpers/app_router.h"
#include "helpers/detail_values.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "repository/api/iptv_api.h"

using detailvalues::shown;

SerieContentViewModel::SerieContentViewModel(QObject *parent)
    : DetailContentViewModel(parent)
{
}

DetailContentViewModel::RecordFacts SerieContentViewModel::readRecord(const QVariant &argument)
{
    m_serie = routeArgument<ChannelSerie>(argument);
    RecordFacts facts;
    facts.id = m_serie.id.value_or(QString());
    facts.key = shown(m_serie.seriesId.value_or(QString()));
    facts.name = shown(m_serie.name.value_or(QString()));
    facts.poster = shown(m_serie.cover.value_or(QString()));
    facts.rating = m_serie.rating ? shown(*m_serie.rating) : QStringLiteral("0");
    facts.rating5based = shown(m_serie.rating5based.value_or(QString()));
    // A series has no position of its own: no bar under its poster.
    return facts;
}

QFuture<Fetched<DetailContentViewModel::Facts>> SerieContentViewModel::requestDetails(IpTvApi &api, const QString &key)
{
    return api.fetchSerieDetails(key).then(
        QtFuture::Launch::Sync, [](const Fetched<SerieDetails> &answer) -> Fetched<Facts> {
            const std::optional<SerieDetails> &details = answer.value;
            if (!details)
                return Fetched<Facts>::failed(answer.failure, answer.status);
            Facts facts;
            // Without a release date the page says so rather than leaving the line blank.
            facts.releaseDate = QStringLiteral("N/a");
            if (!details->info)
                return {facts};
            const InfoSerie &info = *details->info;
            facts.backgrounds = info.backdropPath;
            facts.director = shown(info.director);
            facts.releaseDate = shown(info.releaseDate, QStringLiteral("N/a"));
            facts.cast = shown(info.cast);
            facts.genre = shown(info.genre);
            facts.plot = shown(info.plot);
            facts.trailerId = shown(info.youtubeTrailer.value_or(QString())).trimmed();
            return {facts};
        });
}

bool SerieContentViewModel::isFavourite(const FavoritesCubit &favorites) const
{
    const auto &list = favorites.state().favSeries;
    return std::any_of(list.begin(), list.end(),
                       [this](const ChannelSerie &s) { return s.seriesId == m_serie.seriesId; });
}

void SerieContentViewModel::setFavourite(FavoritesCubit &favorites, bool add) { favorites.addSerie(m_serie, add); }
