#pragma once
#include "repository/models/channel_live.h"

#include <QDateTime>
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
    Q_PROPERTY(bool hasProgramme READ hasProgramme FINAL)

public:
    int count() const { return int(channels.size()); }
    /// A past programme of the channel at `index` is what opens (from catch-up or the guide).
    bool hasProgramme() const { return programmeMinutes > 0 && programmeStart.isValid(); }

    int index = 0;
    QList<ChannelLive> channels;
    /// Opened from the catch-up screen: every entry plays as a time-shifted stream.
    bool isCatchUp = false;
    /// The past programme the page opens on, on the channel at `index` (among archives
    /// from catch-up, among live channels from the guide): where it starts
    /// and how many minutes it runs, its title, and the second of it to start at.
    QDateTime programmeStart{};
    qint64 programmeMinutes = 0;
    QString programmeTitle{};
    qint64 programmePosition = 0;
};

Q_DECLARE_METATYPE(VideoLiveModel)
