#pragma once
#include "repository/models/record_reading.h"

#include <QStringList>
#include <QMetaType>
#include <QtQml/qqmlregistration.h>

/// @brief One movie of the provider (a movie row of `channels`). A QML value type: the
/// details and player pages take it as a typed property.
struct ChannelMovie {
    Q_GADGET
    QML_VALUE_TYPE(channelMovie)

public:
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> accountName;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> streamType;
    std::optional<QString> streamId;
    std::optional<QString> streamIcon;
    std::optional<QString> rating;
    std::optional<QString> rating5based;
    std::optional<QString> added;
    std::optional<QString> plot;
    std::optional<QString> cast;
    std::optional<QString> director;
    std::optional<QString> genre;
    std::optional<QString> releaseDate;
    std::optional<QString> youtubeTrailer;
    std::optional<QString> categoryId;
    std::optional<QString> containerExtension;
    std::optional<QString> customSid;
    std::optional<QString> directSource;
    std::optional<QString> isFavourite;
    std::optional<QString> recentViewed;
    /// Every category the provider files the movie under (its JSON list), when it names them.
    std::optional<QString> categoryIds;
    bool favourite() const { return isFlagSet(isFavourite); }
    bool recent() const { return isFlagSet(recentViewed); }

    static ChannelMovie fromJson(const QVariantMap &row);
    static ChannelMovie fromJson(simdjson::ondemand::object object);
    // Selected by reading::readObject and detail::nested, which both hold a DOM object.
    static ChannelMovie fromJson(simdjson::dom::object object);

    /// Keys in the order the record writes them (the columns of a bulk insert).
    static constexpr std::array<const char *, 23> kWrittenKeys{{"name",          "account_name",
                                                                "title",         "year",
                                                                "stream_type",   "stream_id",
                                                                "stream_icon",   "rating",
                                                                "rating_5based", "added",
                                                                "plot",          "cast",
                                                                "director",      "genre",
                                                                "release_date",  "youtube_trailer",
                                                                "category_id",   "container_extension",
                                                                "custom_sid",    "direct_source",
                                                                "is_favourite",  "recent_viewed",
                                                                "category_ids"}};
    // Position n in this list belongs to writtenValue(n), for n from 0 to 21.
    static const QStringList &writtenKeys();
    /// The value written under kWrittenKeys[index]; none is written as NULL.
    std::optional<QString> writtenValue(int index) const;
    WrittenMap toJson() const;
};

// Lets a QVariant carry a ChannelMovie. The macro needs the complete struct and must stay outside
// any namespace.
Q_DECLARE_METATYPE(ChannelMovie)
