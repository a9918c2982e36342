#pragma once
#include "repository/models/channel_live.h"

#include <QList>
#include <QMetaType>
#include <QtQml/qqmlregistration.h>

/// @brief Argument of the live player page: the channels in the order the caller showed them.
struct VideoLiveModel {
    Q_GADGET
    QML_VALUE_TYPE(videoLiveModel)
    Q_PROPERTY(int index MEMBER index FINAL)
    Q_PROPERTY(bool isCatchUp MEMBER isCatchUp FINAL)
    Q_PROPERTY(int count READ count FINAL)

public:
    int count() const { return int(channels.size()); }

    int index = 0;
    QList<ChannelLive> channels;
    /// Opened from the catch-up screen: every entry plays as a time-shifted stream.
    bool isCatchUp = false;
};

Q_DECLARE_METATYPE(VideoLiveModel)
