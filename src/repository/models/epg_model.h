#pragma once
#include "repository/models/record_reading.h"

#include <QStringList>

/// @brief One entry of a channel's short programme guide; title and description stay Base64 as sent.
struct EpgModel {
    QString id;
    QString epgId;
    QString title;
    QString lang;
    QString start;
    QString end;
    QString description;
    QString channelId;
    QString startTimestamp;
    QString stopTimestamp;
    /// "1" when the provider keeps this programme in the channel's archive (archive guide only).
    QString hasArchive;

    bool archived() const { return hasArchive == QLatin1String("1"); }

    static EpgModel fromJson(const QVariantMap &row);
    static EpgModel fromJson(simdjson::ondemand::object object);
    static EpgModel fromJson(simdjson::dom::object object);
};
