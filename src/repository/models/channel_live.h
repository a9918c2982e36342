#pragma once
#include "repository/models/record_reading.h"

#include <QStringList>
#include <QMetaType>

/// @brief One live channel of the provider (a row of `lives`).
struct ChannelLive {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> accountName;
    std::optional<QString> streamType;
    std::optional<QString> streamId;
    std::optional<QString> streamIcon;
    std::optional<QString> epgChannelId;
    std::optional<QString> added;
    std::optional<QString> categoryId;
    std::optional<QString> customSid;
    std::optional<QString> tvArchive;
    std::optional<QString> tvArchiveDuration;
    std::optional<QString> directSource;
    std::optional<QString> isFavourite;
    std::optional<QString> recentViewed;
    /// Every category the provider files the channel under (its JSON list), when it names them.
    std::optional<QString> categoryIds;
    /// The channel's number: the provider's `num` (a playlist's `tvg-chno`), or, when it
    /// sends none, the channel's place in the catalogue as saved (see numberOrPlace).
    std::optional<QString> num;
    bool favourite() const { return isFlagSet(isFavourite); }
    bool recent() const { return isFlagSet(recentViewed); }
    /// True when the provider keeps an archive of the channel (catch-up).
    bool hasArchive() const { return isFlagSet(tvArchive); }

    static ChannelLive fromJson(const QVariantMap &row);
    static ChannelLive fromJson(simdjson::ondemand::object object);
    static ChannelLive fromJson(simdjson::dom::object object);

    /// Keys in the order the record writes them (the columns of a bulk insert).
    static constexpr std::array<const char *, 16> kWrittenKeys{
        {"name", "account_name", "stream_type", "stream_id", "stream_icon", "epg_channel_id", "added", "category_id",
         "custom_sid", "tv_archive", "tv_archive_duration", "direct_source", "is_favourite", "recent_viewed",
         "category_ids", "num"}};
    static const QStringList &writtenKeys();
    /// The value written under kWrittenKeys[index]; none is written as NULL.
    std::optional<QString> writtenValue(int index) const;
    WrittenMap toJson() const;

    /// The number a viewer tunes by: a whole `num` of 1 or more as written in decimals
    /// ("007" and 7.0 are 7), else `place` (from 1). A provider's 0, empty or odd number
    /// would leave the channel without a number to type.
    static QString numberOrPlace(const std::optional<QString> &num, qsizetype place);
    /// The channel's number as a whole number; 0 for none.
    int number() const;
};

Q_DECLARE_METATYPE(ChannelLive)
