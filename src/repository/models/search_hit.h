#pragma once
#include "repository/models/channel_live.h"
#include "repository/models/channel_movie.h"
#include "repository/models/channel_serie.h"

#include <QMetaType>
#include <QString>
#include <optional>

/// @brief One result of the search across sections: what the list shows, and the record
/// that opens it where it lives.
struct SearchHit {
    /// "live", "movies", "series" or "programmes": the group the result is listed under.
    QString section;
    QString title; ///< the name of the channel, movie or series, or the programme's title
    QString category; ///< the name of the category it is filed under (a programme: its channel's)
    QString picture; ///< logo, poster or cover
    QString channel; ///< a programme: the name of the channel it is on
    qint64 start = 0; ///< a programme: UTC seconds
    qint64 stop = 0;
    std::optional<ChannelLive> live; ///< a channel, or the channel of a programme
    std::optional<ChannelMovie> movie;
    std::optional<ChannelSerie> serie;
};

Q_DECLARE_METATYPE(SearchHit)
