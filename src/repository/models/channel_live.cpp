#include "repository/models/channel_live.h"

namespace {
using Field = reading::FlatField<ChannelLive>;
const std::array<Field, 16> kFields{{
    {"id", &ChannelLive::id, nullptr, reading::Rule::IdText},
    {"name", &ChannelLive::name, nullptr, reading::Rule::OptionalText},
    {"account_name", &ChannelLive::accountName, nullptr, reading::Rule::OptionalText},
    {"stream_type", &ChannelLive::streamType, nullptr, reading::Rule::OptionalText},
    {"stream_id", &ChannelLive::streamId, nullptr, reading::Rule::OptionalText},
    {"stream_icon", &ChannelLive::streamIcon, nullptr, reading::Rule::OptionalText},
    {"epg_channel_id", &ChannelLive::epgChannelId, nullptr, reading::Rule::OptionalText},
    {"added", &ChannelLive::added, nullptr, reading::Rule::OptionalText},
    {"category_id", &ChannelLive::categoryId, nullptr, reading::Rule::OptionalText},
    {"custom_sid", &ChannelLive::customSid, nullptr, reading::Rule::OptionalText},
    {"tv_archive", &ChannelLive::tvArchive, nullptr, reading::Rule::OptionalText},
    {"tv_archive_duration", &ChannelLive::tvArchiveDuration, nullptr, reading::Rule::OptionalText},
    {"direct_source", &ChannelLive::directSource, nullptr, reading::Rule::OptionalText},
    {"is_favourite", &ChannelLive::isFavourite, nullptr, reading::Rule::OptionalText},
    {"recent_viewed", &ChannelLive::recentViewed, nullptr, reading::Rule::OptionalText},
    {"category_ids", &ChannelLive::categoryIds, nullptr, reading::Rule::OptionalText},
}};
} // namespace

ChannelLive ChannelLive::fromJson(const QVariantMap &row) { return reading::readFlat(kFields, row); }

ChannelLive ChannelLive::fromJson(simdjson::ondemand::object object) { return reading::readFlat(kFields, object); }

ChannelLive ChannelLive::fromJson(simdjson::dom::object object) { return reading::readFlat(kFields, object); }

const QStringList &ChannelLive::writtenKeys()
{
    static const QStringList keys = reading::keyList(kWrittenKeys);
    return keys;
}

std::optional<QString> ChannelLive::writtenValue(int index) const
{
    return reading::fieldText(*this, kFields[size_t(index) + 1]); // the row key is read, never written
}

WrittenMap ChannelLive::toJson() const { return reading::writtenMap(*this, kWrittenKeys); }
