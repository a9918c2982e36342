/*
 * Turns a parsed series-details answer into records. Members that are plain text are described by
 * constant tables, one per record type, which reading::readFlat walks; members that are nested,
 * lists or exceptions to the table rules are read by hand afterwards. SerieDetails::fromJson
 * starts at the top object and works down through seasons, the series description and the episodes
 * grouped by season. Afterwards episodesOf looks up one season's group in the finished record.
 */
#include "repository/models/serie_details.h"

#include "repository/models/detail_reading.h"

namespace {
// Each row in these tables fills exactly one of the two member pointers: the first for a
// std::optional<QString> member, the second for a plain QString. The array size is written out, so
// a new row needs the count raised too; a count that is too high would leave zeroed rows with a
// null key at the end.
const std::array<reading::FlatField<Season>, 8> kSeasonFields{{
    {"air_date", nullptr, &Season::airDate, reading::Rule::TextForm},
    {"episode_count", nullptr, &Season::episodeCount, reading::Rule::TextForm},
    {"id", nullptr, &Season::id, reading::Rule::TextForm},
    {"name", nullptr, &Season::name, reading::Rule::TextForm},
    {"overview", nullptr, &Season::overview, reading::Rule::TextForm},
    {"season_number", nullptr, &Season::seasonNumber, reading::Rule::TextForm},
    {"cover", nullptr, &Season::cover, reading::Rule::TextForm},
    {"cover_big", nullptr, &Season::coverBig, reading::Rule::TextForm},
}};

// `plot` has no row here because InfoEpisode::fromJson reads it separately.
const std::array<reading::FlatField<InfoEpisode>, 7> kInfoEpisodeFields{{
    {"movie_image", nullptr, &InfoEpisode::movieImage, reading::Rule::TextForm},
    {"releasedate", nullptr, &InfoEpisode::releasedate, reading::Rule::TextForm},
    {"rating", nullptr, &InfoEpisode::rating, reading::Rule::TextForm},
    {"name", &InfoEpisode::name, nullptr, reading::Rule::StrictText},
    {"duration_secs", nullptr, &InfoEpisode::durationSecs, reading::Rule::TextForm},
    {"duration", nullptr, &InfoEpisode::duration, reading::Rule::TextForm},
    {"bitrate", nullptr, &InfoEpisode::bitrate, reading::Rule::TextForm},
}};

// `title` is optional and so uses the first pointer with StrictText; `info` is an object, not
// text, and is handled in Episode::fromJson.
const std::array<reading::FlatField<Episode>, 8> kEpisodeFields{{
    {"id", nullptr, &Episode::id, reading::Rule::TextForm},
    {"episode_num", nullptr, &Episode::episodeNum, reading::Rule::TextForm},
    {"title", &Episode::title, nullptr, reading::Rule::StrictText},
    {"container_extension", nullptr, &Episode::containerExtension, reading::Rule::TextForm},
    {"custom_sid", nullptr, &Episode::customSid, reading::Rule::TextForm},
    {"added", nullptr, &Episode::added, reading::Rule::TextForm},
    {"season", nullptr, &Episode::season, reading::Rule::TextForm},
    {"direct_source", nullptr, &Episode::directSource, reading::Rule::TextForm},
}};

const std::array<reading::FlatField<InfoSerie>, 13> kInfoSerieFields{{
    {"name", nullptr, &InfoSerie::name, reading::Rule::TextForm},
    {"cover", nullptr, &InfoSerie::cover, reading::Rule::TextForm},
    {"plot", nullptr, &InfoSerie::plot, reading::Rule::TextForm},
    {"cast", nullptr, &InfoSerie::cast, reading::Rule::TextForm},
    {"director", nullptr, &InfoSerie::director, reading::Rule::TextForm},
    {"genre", nullptr, &InfoSerie::genre, reading::Rule::TextForm},
    {"releaseDate", nullptr, &InfoSerie::releaseDate, reading::Rule::TextForm},
    {"last_modified", nullptr, &InfoSerie::lastModified, reading::Rule::TextForm},
    {"rating", nullptr, &InfoSerie::rating, reading::Rule::TextForm},
    {"rating_5based", nullptr, &InfoSerie::rating5based, reading::Rule::TextForm},
    {"youtube_trailer", &InfoSerie::youtubeTrailer, nullptr, reading::Rule::StrictText},
    {"episode_run_time", nullptr, &InfoSerie::episodeRunTime, reading::Rule::TextForm},
    {"category_id", nullptr, &InfoSerie::categoryId, reading::Rule::TextForm},
}};

} // namespace

Season Season::fromJson(simdjson::dom::object object) { return reading::readFlat(kSeasonFields, object); }

InfoEpisode InfoEpisode::fromJson(simdjson::dom::object object)
{
    InfoEpisode out = reading::readFlat(kInfoEpisodeFields, object);
    simdjson::dom::element plot;
    // get() returns an error code that is zero on success, so the negation means the key exists. A
    // missing or null plot leaves the QString empty.
    if (!object["plot"].get(plot) && !plot.is_null())
        out.plot = reading::textForm(reading::fromDom(plot));
    return out;
}

Episode Episode::fromJson(simdjson::dom::object object)
{
    Episode out = reading::readFlat(kEpisodeFields, object);
    // Providers send [] or "" for an episode without details.
    simdjson::dom::element info;
    // An array or string of whatever content means no details. A missing key also lands in the
    // else branch, because get() then reports an error, and is left to detail::nested.
    if (!object["info"].get(info) && (info.is_array() || info.is_string()))
        out.info = std::nullopt;
    else
        out.info = detail::nested<InfoEpisode>(object, "info");
    return out;
}

InfoSerie InfoSerie::fromJson(simdjson::dom::object object)
{
    InfoSerie out = reading::readFlat(kInfoSerieFields, object);
    out.backdropPath = detail::textList(object, "backdrop_path", true);
    return out;
}

// Compares keys as exact text, so "1" does not find a season stored under "01". If a key occurs
// twice, the first group wins.
QList<Episode> SerieDetails::episodesOf(const QString &season) const
{
    if (episodes) {
        for (const auto &entry : *episodes) {
            if (entry.first == season)
                return entry.second;
        }
    }
    return {};
}

SerieDetails SerieDetails::fromJson(simdjson::dom::object object)
{
    SerieDetails out;
    simdjson::dom::element seasons;
    // Lenient about the member itself: when `seasons` is missing or not an array, the list just
    // stays empty. An entry inside the array that is not an object fails the read.
    if (!object["seasons"].get(seasons) && seasons.is_array()) {
        const simdjson::dom::array seasonList = seasons.get_array().value_unsafe();
        for (simdjson::dom::element season : seasonList) {
            if (!season.is_object())
                reading::fail("a season is not an object");
            // value_unsafe skips the type check, so it relies on the is_object test above and on
            // reading::fail not returning.
            out.seasons.append(Season::fromJson(season.get_object().value_unsafe()));
        }
    }
    out.info = detail::nested<InfoSerie>(object, "info");
    simdjson::dom::element episodes;
    // Missing or null leaves out.episodes without a value, while an empty object gives a list that
    // is present but has no seasons.
    if (!object["episodes"].get(episodes) && !episodes.is_null()) {
        if (!episodes.is_object())
            reading::fail("member 'episodes' is not an object");
        // A list of pairs rather than a sorted map keeps the order of the document: keys "10", "2"
        // stay in that order.
        QList<SeasonEpisodes> map;
        const simdjson::dom::object memberList = episodes.get_object().value_unsafe();
        for (auto member : memberList) {
            if (!member.value.is_array())
                reading::fail("the episodes of a season are not a list");
            QList<Episode> list;
            const simdjson::dom::array episodeList = member.value.get_array().value_unsafe();
            for (simdjson::dom::element episode : episodeList) {
                if (!episode.is_object())
                    reading::fail("an episode is not an object");
                list.append(Episode::fromJson(episode.get_object().value_unsafe()));
            }
            map.append({reading::utf8(member.key), list});
        }
        out.episodes = map;
    }
    return out;
}
