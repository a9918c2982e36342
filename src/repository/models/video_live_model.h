#pragma once
#include "repository/models/channel_live.h"

#include <QList>
#include <QMetaType>

/// @brief Argument of the live player page: the channels in the order the caller showed them.
struct VideoLiveModel {
    int index = 0;
    QList<ChannelLive> channels;
    /// Opened from the catch-up screen: every entry plays as a time-shifted stream.
    bool isCatchUp = false;
};

Q_DECLARE_METATYPE(VideoLiveModel)
