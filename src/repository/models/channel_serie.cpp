#include "repository/models/channel_serie.h"

namespace {
using Field = reading::FlatField<ChannelSerie>;
const std::array<Field, 22> kFields{{
    {"id", &ChannelSerie::id, nullptr, reading::Rule::OptionalText},
    {"name", &ChannelSerie::name, nullptr, reading::Rule::OptionalText},
    {"account_name", &ChannelSerie::accountName, nullptr, reading::Rule::OptionalText},
    {"title", &ChannelSerie::title, nullptr, reading::Rule::OptionalText},
    {"year", &ChannelSerie::year, nullptr, reading::Rule::OptionalText},
    {"stream_type", &ChannelSerie::streamType, nullptr, reading::Rule::OptionalText},
    {"series_id", &ChannelSerie::seriesId, nullptr, reading::Rule::OptionalText},
    {"cover", &ChannelSerie::cover, nullptr, reading::Rule::OptionalText},
    {"plot", &ChannelSerie::plot, nullptr, reading::Rule::OptionalText},
    {"cast", &ChannelSerie::cast, nullptr, reading::Rule::OptionalText},
    {"director", &ChannelSerie::director, nullptr, reading::Rule::OptionalText},
    {"genre", &ChannelSerie::genre, nullptr, reading::Rule::OptionalText},
    {"release_date", &ChannelSerie::releaseDate, nullptr, reading::Rule::OptionalText},
    {"rating", &ChannelSerie::rating, nullptr, reading::Rule::OptionalText},
    {"rating_5based", &ChannelSerie::rating5based, nullptr, reading::Rule::OptionalText},
    {"youtube_trailer", &ChannelSerie::youtubeTrailer, nullptr, reading::Rule::OptionalText},
    {"episode_run_time", &ChannelSerie::episodeRunTime, nullptr, reading::Rule::OptionalText},
    {"category_id", &ChannelSerie::categoryId, nullptr, reading::Rule::OptionalText},
    {"is_favourite", &ChannelSerie::isFavourite, nullptr, reading::Rule::OptionalText},
    {"recent_viewed", &ChannelSerie::recentViewed, nullptr, reading::Rule::OptionalText},
    {"category_ids", &ChannelSerie::categoryIds, nullptr, reading::Rule::OptionalText},
    {"last_modified", &ChannelSerie::lastModified, nullptr, reading::Rule::OptionalText},
}};

// Written as a JSON list of texts ("[]" for a series read from the provider).
QString backdropJson(const QStringList &list)
{
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            out += QLatin1Char(',');
        QString item = list.at(i);
        // Backslashes are doubled before quotes are escaped. For a"b this gives a\"b; in the
        // reverse order the backslash added for the quote would itself be doubled, and the quote
        // would end the text early.
        item.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        out += QLatin1Char('"') + item + QLatin1Char('"');
    }
    return out + QLatin1Char(']');
}
} // namespace

ChannelSerie ChannelSerie::fromJson(const QVariantMap &row) { return reading::readFlat(kFields, row); }

ChannelSerie ChannelSerie::fromJson(simdjson::ondemand::object object) { return reading::readFlat(kFields, object); }

ChannelSerie ChannelSerie::fromJson(simdjson::dom::object object) { return reading::readFlat(kFields, object); }

const QStringList &ChannelSerie::writtenKeys()
{
    static const QStringList keys = reading::keyList(kWrittenKeys);
    return keys;
}

std::optional<QString> ChannelSerie::writtenValue(int index) const
{
    // 14 is the place of backdrop_path in kWrittenKeys, so a key inserted before it moves this
    // number and the one below. An empty list gives "[]", never NULL.
    if (index == 14)
        return backdropJson(backdropPath);
    // Before backdrop_path the row key shifts the table by one; after it, the row missing from
    // kFields cancels the shift. Index 13 gives kFields[14], rating_5based, and index 15 gives
    // kFields[15], youtube_trailer.
    const Field &field = kFields[size_t(index < 14 ? index + 1 : index)];
    // Relies on each row of kFields setting the optional member pointer; a row with nullptr there
    // could not be read this way.
    return this->*field.optional;
}

WrittenMap ChannelSerie::toJson() const { return reading::writtenMap(*this, kWrittenKeys); }
