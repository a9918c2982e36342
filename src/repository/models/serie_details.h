#pragma once
// The answer to a series-details request; never stored.
#include "repository/models/record_reading.h"

#include <QStringList>
#include <QMetaType>

/// @brief One season of a series.
struct Season {
    QString airDate;
    QString episodeCount;
    QString id;
    QString name;
    QString overview;
    QString seasonNumber;
    QString cover;
    QString coverBig;
    static Season fromJson(simdjson::dom::object object);
};

/// @brief The descriptive part of an episode.
struct InfoEpisode {
    QString plot;
    QString movieImage;
    QString releasedate;
    QString rating;
    std::optional<QString> name;
    QString durationSecs;
    QString duration;
    QString bitrate;
    static InfoEpisode fromJson(simdjson::dom::object object);
};

/// @brief One episode; `id` is the provider's id of the episode stream.
struct Episode {
    QString id;
    QString episodeNum;
    std::optional<QString> title;
    QString containerExtension;
    QString customSid;
    QString added;
    QString season;
    QString directSource;
    std::optional<InfoEpisode> info;
    static Episode fromJson(simdjson::dom::object object);
};

/// @brief The descriptive part of a series' details.
struct InfoSerie {
    QString name;
    QString cover;
    QString plot;
    QString cast;
    QString director;
    QString genre;
    QString releaseDate;
    QString lastModified;
    QString rating;
    QString rating5based;
    std::optional<QString> youtubeTrailer;
    QString episodeRunTime;
    QString categoryId;
    QStringList backdropPath;
    static InfoSerie fromJson(simdjson::dom::object object);
};

/// @brief Episodes of one season, keyed by the provider's season number as text.
using SeasonEpisodes = std::pair<QString, QList<Episode>>;

/// @brief A series' details as the provider answers them.
struct SerieDetails {
    QList<Season> seasons;
    std::optional<InfoSerie> info;
    /// In the provider's order; none when the provider sent no `episodes`.
    std::optional<QList<SeasonEpisodes>> episodes;

    /// The episodes of one season (empty when the season is unknown).
    QList<Episode> episodesOf(const QString &season) const;
    static SerieDetails fromJson(simdjson::dom::object object);
};

Q_DECLARE_METATYPE(Episode)
Q_DECLARE_METATYPE(SerieDetails)
