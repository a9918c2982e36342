#include "presentation/screens/details/serie_content_view_model.h"

#include "helpers/app_router.h"
#include "helpers/detail_values.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "presentation/screens/details/serie_seasons_view_model.h"
#include "repository/models/video_serie_model.h"
#include "repository/api/iptv_api.h"

using detailvalues::shown;

SerieContentViewModel::SerieContentViewModel(QObject *parent)
    : DetailContentViewModel(parent)
{
}

DetailContentViewModel::RecordFacts SerieContentViewModel::readRecord(const QVariant &argument)
{
    // The whole record is kept, not just its facts, because addSerie() takes it complete.
    m_serie = routeArgument<ChannelSerie>(argument);
    RecordFacts facts;
    facts.id = m_serie.id.value_or(QString());
    facts.key = shown(m_serie.seriesId.value_or(QString()));
    facts.name = shown(m_serie.name.value_or(QString()));
    facts.poster = shown(m_serie.cover.value_or(QString()));
    // "0" stands only for a missing rating; one that is present goes through shown().
    facts.rating = m_serie.rating ? shown(*m_serie.rating) : QStringLiteral("0");
    facts.rating5based = shown(m_serie.rating5based.value_or(QString()));
    // A series has no position of its own: no bar under its poster.
    return facts;
}

QFuture<Fetched<DetailContentViewModel::Facts>> SerieContentViewModel::requestDetails(IpTvApi &api, const QString &key)
{
    QPointer<SerieContentViewModel> self(this);
    return api.fetchSerieDetails(key).then(
        QtFuture::Launch::Sync, [self](const Fetched<SerieDetails> &answer) -> Fetched<Facts> {
            const std::optional<SerieDetails> &details = answer.value;
            // Kept for "Continue S2E5" and "Mark as watched", which name episodes.
            if (self)
                self->m_details = details;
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
    // The match is by series id alone; other fields may differ from the stored favourite.
    const auto &list = favorites.state().favSeries;
    return std::any_of(list.begin(), list.end(),
                       [this](const ChannelSerie &s) { return s.seriesId == m_serie.seriesId; });
}

void SerieContentViewModel::setFavourite(FavoritesCubit &favorites, bool add) { favorites.addSerie(m_serie, add); }

QString SerieContentViewModel::seriesKey() const { return shown(m_serie.seriesId.value_or(QString())); }

SerieContentViewModel::Target SerieContentViewModel::continueTarget(const WatchingCubit &watching) const
{
    if (!m_details || !m_details->episodes)
        return {};
    const auto latest = watching.state().latestOfSeries(seriesKey());
    if (!latest)
        return {};
    const QList<SeasonEpisodes> &seasons = *m_details->episodes;
    for (int s = 0; s < seasons.size(); ++s) {
        const QList<Episode> &episodes = seasons.at(s).second;
        for (int i = 0; i < episodes.size(); ++i) {
            if (episodes.at(i).id != latest->id)
                continue;
            if (!latest->watched && watching.progressOf(true, latest->id) >= 0)
                return {s, i};
            // Finished: the next episode there is, in this season or a later one.
            if (i + 1 < episodes.size())
                return {s, i + 1};
            for (int later = s + 1; later < seasons.size(); ++later) {
                if (!seasons.at(later).second.isEmpty())
                    return {later, 0};
            }
            return {};
        }
    }
    return {};
}

QString SerieContentViewModel::readContinue(const WatchingCubit &watching) const
{
    const Target t = continueTarget(watching);
    if (t.season < 0)
        return QString();
    return QStringLiteral("S") + SerieSeasonsViewModel::seasonLabel(m_details->episodes->at(t.season).first)
           + QStringLiteral("E") + QString::number(t.index + 1);
}

QVariant SerieContentViewModel::continueArgument() const
{
    if (!watching())
        return QVariant();
    const Target t = continueTarget(*watching());
    if (t.season < 0)
        return QVariant();
    VideoSerieModel model;
    model.season = m_details->episodes->at(t.season).first;
    model.episodeIndex = t.index;
    model.serieDetails = *m_details;
    model.seriesId = seriesKey();
    // Going on means from where it stopped: no question asked.
    const QString id = m_details->episodes->at(t.season).second.at(t.index).id;
    watching()->resumeAtOnce(id);
    return QVariant::fromValue(model);
}

bool SerieContentViewModel::readWatched(const WatchingCubit &watching) const
{
    if (!m_details || !m_details->episodes)
        return false;
    bool any = false;
    for (const SeasonEpisodes &season : *m_details->episodes) {
        for (const Episode &episode : season.second) {
            if (!watching.isWatched(true, episode.id))
                return false;
            any = true;
        }
    }
    return any;
}

QList<WatchingModel> SerieContentViewModel::watchedModels() const
{
    QList<WatchingModel> out;
    if (!m_details || !m_details->episodes)
        return out;
    const QString seriesName = m_details->info ? m_details->info->name : shown(m_serie.name.value_or(QString()));
    for (const SeasonEpisodes &season : *m_details->episodes) {
        for (int i = 0; i < season.second.size(); ++i) {
            const Episode &episode = season.second.at(i);
            WatchingModel m;
            m.id = episode.id;
            m.title = episode.title && !episode.title->isEmpty() ? *episode.title
                                                                 : QStringLiteral("Episode: ") + QString::number(i + 1);
            m.image = episode.info ? episode.info->movieImage : QStringLiteral("NULL");
            m.typeVod = TypeVOD::serie;
            m.seriesId = seriesKey();
            m.seriesName = seriesName;
            m.season = season.first;
            m.episodeIndex = i;
            out << m;
        }
    }
    return out;
}
