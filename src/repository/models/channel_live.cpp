#include "repository/models/channel_live.h"

#include <cmath>

namespace {
using Field = reading::FlatField<ChannelLive>;
const std::array<Field, 17> kFields{{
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
    {"num", &ChannelLive::num, nullptr, reading::Rule::OptionalText},
}};

// Beyond any real channel list; keeps the text of a number short and its value an int.
constexpr double kLargestNumber = 99999999;

int wholeNumber(const std::optional<QString> &text)
{
    if (!text)
        return 0;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    if (!ok || value < 1 || value > kLargestNumber || value != std::floor(value))
        return 0;
    return int(value);
}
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
    // Valid indexes are 0 to 13, and operator[] does not check them. Index 3 is stream_id in
    // kWrittenKeys and picks kFields[4], the row of the same key.
    return reading::fieldText(*this, kFields[size_t(index) + 1]); // the row key is read, never written
}

WrittenMap ChannelLive::toJson() const { return reading::writtenMap(*this, kWrittenKeys); }

QString ChannelLive::numberOrPlace(const std::optional<QString> &num, qsizetype place)
{
    const int number = wholeNumber(num);
    return QString::number(number > 0 ? qsizetype(number) : place);
}

int ChannelLive::number() const { return wholeNumber(num); }
