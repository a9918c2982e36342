#include "repository/models/channel_movie.h"

namespace {
using Field = reading::FlatField<ChannelMovie>;
const std::array<Field, 24> kFields{{
    {"id", &ChannelMovie::id, nullptr, reading::Rule::OptionalText},
    {"name", &ChannelMovie::name, nullptr, reading::Rule::OptionalText},
    {"account_name", &ChannelMovie::accountName, nullptr, reading::Rule::OptionalText},
    {"title", &ChannelMovie::title, nullptr, reading::Rule::OptionalText},
    {"year", &ChannelMovie::year, nullptr, reading::Rule::OptionalText},
    {"stream_type", &ChannelMovie::streamType, nullptr, reading::Rule::OptionalText},
    {"stream_id", &ChannelMovie::streamId, nullptr, reading::Rule::OptionalText},
    {"stream_icon", &ChannelMovie::streamIcon, nullptr, reading::Rule::OptionalText},
    {"rating", &ChannelMovie::rating, nullptr, reading::Rule::OptionalText},
    {"rating_5based", &ChannelMovie::rating5based, nullptr, reading::Rule::OptionalText},
    {"added", &ChannelMovie::added, nullptr, reading::Rule::OptionalText},
    {"plot", &ChannelMovie::plot, nullptr, reading::Rule::OptionalText},
    {"cast", &ChannelMovie::cast, nullptr, reading::Rule::OptionalText},
    {"director", &ChannelMovie::director, nullptr, reading::Rule::OptionalText},
    {"genre", &ChannelMovie::genre, nullptr, reading::Rule::OptionalText},
    {"release_date", &ChannelMovie::releaseDate, nullptr, reading::Rule::OptionalText},
    {"youtube_trailer", &ChannelMovie::youtubeTrailer, nullptr, reading::Rule::OptionalText},
    {"category_id", &ChannelMovie::categoryId, nullptr, reading::Rule::OptionalText},
    {"container_extension", &ChannelMovie::containerExtension, nullptr, reading::Rule::OptionalText},
    {"custom_sid", &ChannelMovie::customSid, nullptr, reading::Rule::OptionalText},
    {"direct_source", &ChannelMovie::directSource, nullptr, reading::Rule::OptionalText},
    {"is_favourite", &ChannelMovie::isFavourite, nullptr, reading::Rule::OptionalText},
    {"recent_viewed", &ChannelMovie::recentViewed, nullptr, reading::Rule::OptionalText},
    {"category_ids", &ChannelMovie::categoryIds, nullptr, reading::Rule::OptionalText},
}};
} // namespace

ChannelMovie ChannelMovie::fromJson(const QVariantMap &row) { return reading::readFlat(kFields, row); }

// This is the overload that reading::forEachRecord selects. An on-demand object is parsed while it
// is walked, so its parser and the JSON buffer must still be alive.
ChannelMovie ChannelMovie::fromJson(simdjson::ondemand::object object) { return reading::readFlat(kFields, object); }

ChannelMovie ChannelMovie::fromJson(simdjson::dom::object object) { return reading::readFlat(kFields, object); }

const QStringList &ChannelMovie::writtenKeys()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; C++ makes this initialisation thread-safe.
    static const QStringList keys = reading::keyList(kWrittenKeys);
    return keys;
}

std::optional<QString> ChannelMovie::writtenValue(int index) const
{
    // Index 0 gives kFields[1], name, and the last index, 21, gives kFields[22], recent_viewed. A
    // larger index would read past the table.
    return reading::fieldText(*this, kFields[size_t(index) + 1]); // the row key is read, never written
}

WrittenMap ChannelMovie::toJson() const { return reading::writtenMap(*this, kWrittenKeys); }
