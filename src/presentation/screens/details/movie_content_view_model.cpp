#include "presentation/screens/details/movie_content_view_model.h"

#include "helpers/app_router.h"
#include "helpers/detail_values.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/api/iptv_api.h"

using detailvalues::shown;

MovieContentViewModel::MovieContentViewModel(QObject *parent)
    : DetailContentViewModel(parent)
{
}

DetailContentViewModel::RecordFacts MovieContentViewModel::readRecord(const QVariant &argument)
{
    // Kept for the favourite toggle, which stores the record as the page got it.
    m_movie = routeArgument<ChannelMovie>(argument);
    const ChannelMovie &m = m_movie;
    RecordFacts facts;
    // Unlike the texts below, the id skips shown() and stays exactly as the record holds it.
    facts.id = m.id.value_or(QString());
    facts.key = shown(m.streamId.value_or(QString()));
    facts.name = shown(m.name.value_or(QString()));
    facts.poster = shown(m.streamIcon.value_or(QString()));
    // A record with no rating at all reads "0".
    facts.rating = m.rating ? shown(*m.rating) : QStringLiteral("0");
    facts.rating5based = shown(m.rating5based.value_or(QString()));
    facts.progressId = facts.key;
    return facts;
}

QFuture<Fetched<DetailContentViewModel::Facts>> MovieContentViewModel::requestDetails(IpTvApi &api, const QString &key)
{
    return api.fetchMovieDetails(key).then(
        QtFuture::Launch::Sync, [](const Fetched<MovieDetail> &answer) -> Fetched<Facts> {
            const std::optional<MovieDetail> &detail = answer.value;
            if (!detail)
                return Fetched<Facts>::failed(answer.failure, answer.status);
            Facts facts;
            if (!detail->info)
                return {facts};
            const InfoMovie &info = *detail->info;
            facts.backgrounds << info.coverBig;
            // Many providers give the backdrop only as a list: its pictures stand in for it.
            if (detailvalues::isAbsent(info.backdrop))
                facts.backgrounds << info.backdropPath;
            else
                facts.backgrounds << info.backdrop;
            facts.director = shown(info.director);
            facts.releaseDate = shown(info.releasedate);
            facts.duration = shown(info.duration);
            facts.cast = shown(info.cast);
            facts.genre = shown(info.genre);
            facts.plot = shown(info.plot);
            facts.trailerId = shown(info.youtubeTrailer.value_or(QString())).trimmed();
            return {facts};
        });
}

bool MovieContentViewModel::isFavourite(const FavoritesCubit &favorites) const
{
    const auto &list = favorites.state().favMovies;
    // Only the stream id is compared, so a favourite stored with an older name or poster still
    // matches.
    return std::any_of(list.begin(), list.end(),
                       [this](const ChannelMovie &m) { return m.streamId == m_movie.streamId; });
}

void MovieContentViewModel::setFavourite(FavoritesCubit &favorites, bool add) { favorites.addMovie(m_movie, add); }

bool MovieContentViewModel::readWatched(const WatchingCubit &watching) const
{
    return watching.isWatched(false, shown(m_movie.streamId.value_or(QString())));
}

QList<WatchingModel> MovieContentViewModel::watchedModels() const
{
    const QString id = shown(m_movie.streamId.value_or(QString()));
    if (id.isEmpty())
        return {};
    WatchingModel m;
    m.id = id;
    m.title = m_movie.name.value_or(QStringLiteral("NULL"));
    m.image = m_movie.streamIcon.value_or(QStringLiteral("NULL"));
    m.typeVod = TypeVOD::movie;
    return {m};
}
