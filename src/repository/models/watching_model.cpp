/*
 * Maps a viewing-progress record to and from a `watching` row. Both directions use the same eight
 * keys, so a key changed in one must change in the other.
 */
#include "repository/models/watching_model.h"

WatchingModel WatchingModel::fromJson(const QVariantMap &map)
{
    WatchingModel out;
    out.id = map.value(QStringLiteral("id")).toString();
    out.url = map.value(QStringLiteral("url")).toString();
    out.title = map.value(QStringLiteral("title")).toString();
    out.image = map.value(QStringLiteral("image")).toString();
    // Only 1 means a series. A missing value, text that is not a number, or another number such as
    // 2 gives a movie.
    out.typeVod = map.value(QStringLiteral("type_vod")).toInt() == 1 ? TypeVOD::serie : TypeVOD::movie;
    // Missing or unreadable numbers become 0 rather than an error.
    out.duration = map.value(QStringLiteral("duration")).toDouble();
    out.slideValue = map.value(QStringLiteral("slideValue")).toDouble();
    out.accountName = map.value(QStringLiteral("account_name")).toString();
    return out;
}

QVariantMap WatchingModel::toMap() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("url"), url},
        {QStringLiteral("title"), title},
        {QStringLiteral("image"), image},
        {QStringLiteral("type_vod"), int(typeVod)},
        {QStringLiteral("duration"), duration},
        {QStringLiteral("slideValue"), slideValue},
        {QStringLiteral("account_name"), accountName},
    };
}
