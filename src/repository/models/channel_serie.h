#pragma once
#include "repository/models/record_reading.h"

#include <QStringList>
#include <QMetaType>
#include <QtQml/qqmlregistration.h>

/// @brief One series of the provider (a series row of `channels`). A QML value type: the
/// details and seasons pages take it as a typed property.
struct ChannelSerie {
    Q_GADGET
    QML_VALUE_TYPE(channelSerie)

public:
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> accountName;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> streamType;
    std::optional<QString> seriesId;
    std::optional<QString> cover;
    std::optional<QString> plot;
    std::optional<QString> cast;
    std::optional<QString> director;
    std::optional<QString> genre;
    std::optional<QString> releaseDate;
    std::optional<QString> rating;
    std::optional<QString> rating5based;
    std::optional<QString> youtubeTrailer;
    std::optional<QString> episodeRunTime;
    std::optional<QString> categoryId;
    std::optional<QString> isFavourite;
    std::optional<QString> recentViewed;
    /// Every category the provider files the series under (its JSON list), when it names them.
    std::optional<QString> categoryIds;
    /// When the provider last changed the series (seconds since 1970, as text): the series'
    /// "newest added". Series stored before it was kept have none.
    std::optional<QString> lastModified;
    /// Backdrop addresses; never read from a map, written under backdrop_path as a JSON list.
    QStringList backdropPath;

    bool favourite() const { return isFlagSet(isFavourite); }
    bool recent() const { return isFlagSet(recentViewed); }

    // None of the three overloads fills backdropPath, so a caller that wants backdrops written
    // must set it after reading.
    static ChannelSerie fromJson(const QVariantMap &row);
    static ChannelSerie fromJson(simdjson::ondemand::object object);
    static ChannelSerie fromJson(simdjson::dom::object object);

    /// Keys in the order the record writes them (the columns of a bulk insert).
    static constexpr std::array<const char *, 22> kWrittenKeys{{"name",
                                                                "account_name",
                                                                "title",
                                                                "year",
                                                                "stream_type",
                                                                "series_id",
                                                                "cover",
                                                                "plot",
                                                                "cast",
                                                                "director",
                                                                "genre",
                                                                "release_date",
                                                                "rating",
                                                                "rating_5based",
                                                                "backdrop_path",
                                                                "youtube_trailer",
                                                                "episode_run_time",
                                                                "category_id",
                                                                "is_favourite",
                                                                "recent_viewed",
                                                                "category_ids",
                                                                "last_modified"}};
    // Returns one shared list for the whole program. Valid positions are 0 to 19, and position 14
    // is the backdrop list.
    static const QStringList &writtenKeys();
    /// The value written under kWrittenKeys[index]; none is written as NULL.
    std::optional<QString> writtenValue(int index) const;
    // Gathers the values under the keys of kWrittenKeys, so backdrop_path is included and the row
    // key is left out.
    WrittenMap toJson() const;
};

// Makes the type usable in a QVariant; it has to follow the complete struct, at global scope.
Q_DECLARE_METATYPE(ChannelSerie)
