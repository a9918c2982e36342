/*
 * Turns the DOM object of a movie-details answer into a tree of records. MovieDetail::fromJson
 * reads the two top parts, InfoMovie::fromJson adds the backdrops and the video, and
 * Video::fromJson adds the tags. Flat members go through a table at each level, and inner objects
 * are handed down through detail::nested. An absent or null part becomes none, but a part of the
 * wrong type, apart from an array under video, fails the whole answer, as no level catches the
 * error.
 */
#include "repository/models/movie_detail.h"

#include "repository/models/detail_reading.h"

namespace {
const std::array<reading::FlatField<Tags>, 2> kTagsFields{{
    {"language", nullptr, &Tags::language, reading::Rule::TextForm},
    {"handler_name", nullptr, &Tags::handlerName, reading::Rule::TextForm},
}};

// tags has no row because its value is an object, which Video::fromJson reads on its own. Numeric
// values such as width and height are held as text too, so a user of the record has to convert
// them.
const std::array<reading::FlatField<Video>, 35> kVideoFields{{
    {"index", nullptr, &Video::index, reading::Rule::TextForm},
    {"codec_name", nullptr, &Video::codecName, reading::Rule::TextForm},
    {"codec_long_name", nullptr, &Video::codecLongName, reading::Rule::TextForm},
    {"profile", nullptr, &Video::profile, reading::Rule::TextForm},
    {"codec_type", nullptr, &Video::codecType, reading::Rule::TextForm},
    {"codec_time_base", nullptr, &Video::codecTimeBase, reading::Rule::TextForm},
    {"codec_tag_string", nullptr, &Video::codecTagString, reading::Rule::TextForm},
    {"codec_tag", nullptr, &Video::codecTag, reading::Rule::TextForm},
    {"width", nullptr, &Video::width, reading::Rule::TextForm},
    {"height", nullptr, &Video::height, reading::Rule::TextForm},
    {"coded_width", nullptr, &Video::codedWidth, reading::Rule::TextForm},
    {"coded_height", nullptr, &Video::codedHeight, reading::Rule::TextForm},
    {"has_b_frames", nullptr, &Video::hasBFrames, reading::Rule::TextForm},
    {"sample_aspect_ratio", nullptr, &Video::sampleAspectRatio, reading::Rule::TextForm},
    {"display_aspect_ratio", nullptr, &Video::displayAspectRatio, reading::Rule::TextForm},
    {"pix_fmt", nullptr, &Video::pixFmt, reading::Rule::TextForm},
    {"level", nullptr, &Video::level, reading::Rule::TextForm},
    {"color_range", nullptr, &Video::colorRange, reading::Rule::TextForm},
    {"color_space", nullptr, &Video::colorSpace, reading::Rule::TextForm},
    {"color_transfer", nullptr, &Video::colorTransfer, reading::Rule::TextForm},
    {"color_primaries", nullptr, &Video::colorPrimaries, reading::Rule::TextForm},
    {"chroma_location", nullptr, &Video::chromaLocation, reading::Rule::TextForm},
    {"refs", nullptr, &Video::refs, reading::Rule::TextForm},
    {"is_avc", nullptr, &Video::isAvc, reading::Rule::TextForm},
    {"nal_length_size", nullptr, &Video::nalLengthSize, reading::Rule::TextForm},
    {"r_frame_rate", nullptr, &Video::rFrameRate, reading::Rule::TextForm},
    {"avg_frame_rate", nullptr, &Video::avgFrameRate, reading::Rule::TextForm},
    {"time_base", nullptr, &Video::timeBase, reading::Rule::TextForm},
    {"start_pts", nullptr, &Video::startPts, reading::Rule::TextForm},
    {"start_time", nullptr, &Video::startTime, reading::Rule::TextForm},
    {"duration_ts", nullptr, &Video::durationTs, reading::Rule::TextForm},
    {"duration", nullptr, &Video::duration, reading::Rule::TextForm},
    {"bit_rate", nullptr, &Video::bitRate, reading::Rule::TextForm},
    {"bits_per_raw_sample", nullptr, &Video::bitsPerRawSample, reading::Rule::TextForm},
    {"nb_frames", nullptr, &Video::nbFrames, reading::Rule::TextForm},
}};

// These members are all plain QString, hence nullptr in the slot for optional members.
const std::array<reading::FlatField<MovieData>, 7> kMovieDataFields{{
    {"stream_id", nullptr, &MovieData::streamId, reading::Rule::TextForm},
    {"name", nullptr, &MovieData::name, reading::Rule::TextForm},
    {"added", nullptr, &MovieData::added, reading::Rule::TextForm},
    {"category_id", nullptr, &MovieData::categoryId, reading::Rule::TextForm},
    {"container_extension", nullptr, &MovieData::containerExtension, reading::Rule::TextForm},
    {"custom_sid", nullptr, &MovieData::customSid, reading::Rule::TextForm},
    {"direct_source", nullptr, &MovieData::directSource, reading::Rule::TextForm},
}};

// youtube_trailer is the one row with an optional member and the StrictText rule. backdrop and
// backdrop_path are separate keys: the first is a flat text in this table, the second a list read
// in InfoMovie::fromJson, as is video.
const std::array<reading::FlatField<InfoMovie>, 14> kInfoMovieFields{{
    {"movie_image", nullptr, &InfoMovie::movieImage, reading::Rule::TextForm},
    {"cover_big", nullptr, &InfoMovie::coverBig, reading::Rule::TextForm},
    {"tmdb_id", nullptr, &InfoMovie::tmdbId, reading::Rule::TextForm},
    {"backdrop", nullptr, &InfoMovie::backdrop, reading::Rule::TextForm},
    {"youtube_trailer", &InfoMovie::youtubeTrailer, nullptr, reading::Rule::StrictText},
    {"genre", nullptr, &InfoMovie::genre, reading::Rule::TextForm},
    {"plot", nullptr, &InfoMovie::plot, reading::Rule::TextForm},
    {"cast", nullptr, &InfoMovie::cast, reading::Rule::TextForm},
    {"rating", nullptr, &InfoMovie::rating, reading::Rule::TextForm},
    {"director", nullptr, &InfoMovie::director, reading::Rule::TextForm},
    {"releasedate", nullptr, &InfoMovie::releasedate, reading::Rule::TextForm},
    {"duration_secs", nullptr, &InfoMovie::durationSecs, reading::Rule::TextForm},
    {"duration", nullptr, &InfoMovie::duration, reading::Rule::TextForm},
    {"bitrate", nullptr, &InfoMovie::bitrate, reading::Rule::TextForm},
}};

} // namespace

// A DOM object points into its parser's storage, so the parser must outlive the call;
// reading::readObject keeps it as a local until the record is returned.
Tags Tags::fromJson(simdjson::dom::object object) { return reading::readFlat(kTagsFields, object); }

Video Video::fromJson(simdjson::dom::object object)
{
    // The flat members come first because readFlat returns a whole new Video; assigning it after
    // the tags would discard them.
    Video out = reading::readFlat(kVideoFields, object);
    out.tags = detail::nested<Tags>(object, "tags");
    return out;
}

MovieData MovieData::fromJson(simdjson::dom::object object) { return reading::readFlat(kMovieDataFields, object); }

InfoMovie InfoMovie::fromJson(simdjson::dom::object object)
{
    InfoMovie out = reading::readFlat(kInfoMovieFields, object);
    // With false, a plain text under backdrop_path fails the reading instead of counting as an
    // empty list. An absent or null member still gives an empty list.
    out.backdropPath = detail::textList(object, "backdrop_path", false);
    // Providers send [] for a movie without stream details.
    simdjson::dom::element video;
    // get returns zero on success, so is_array runs only on an element that was really found. Any
    // array, empty or not, means no video; without this branch [] would reach detail::nested,
    // which fails on anything but an object or null. An absent video takes the other branch and
    // ends as none there.
    if (!object["video"].get(video) && video.is_array())
        out.video = std::nullopt;
    else
        out.video = detail::nested<Video>(object, "video");
    return out;
}

MovieDetail MovieDetail::fromJson(simdjson::dom::object object)
{
    MovieDetail out;
    // The two parts are independent: an answer with only movie_data gives a MovieDetail whose info
    // is none. The allowance for arrays made for video does not apply here, so [] under either key
    // fails the reading.
    out.info = detail::nested<InfoMovie>(object, "info");
    out.movieData = detail::nested<MovieData>(object, "movie_data");
    return out;
}
