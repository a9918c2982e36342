#include "repository/models/watching_model.h"

WatchingModel WatchingModel::fromJson(const QVariantMap &map)
{
    WatchingModel out;
    out.id = map.value(QStringLiteral("id")).toString();
    out.url = map.value(QStringLiteral("url")).toString();
    out.title = map.value(QStringLiteral("title")).toString();
    out.image = map.value(QStringLiteral("image")).toString();
    out.typeVod = map.value(QStringLiteral("type_vod")).toInt() == 1 ? TypeVOD::serie : TypeVOD::movie;
    out.duration = map.value(QStringLiteral("duration")).toDouble();
    out.slideValue = map.value(QStringLiteral("slideValue")).toDouble();
    out.accountName = map.value(QStringLiteral("account_name")).toString();
    out.seriesId = map.value(QStringLiteral("series_id")).toString();
    out.seriesName = map.value(QStringLiteral("series_name")).toString();
    out.season = map.value(QStringLiteral("season")).toString();
    const QVariant episode = map.value(QStringLiteral("episode_index"));
    out.episodeIndex = episode.isValid() && !episode.isNull() ? episode.toInt() : -1;
    out.updatedAt = map.value(QStringLiteral("updated_at")).toLongLong();
    out.watched = map.value(QStringLiteral("watched")).toInt() == 1;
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
        {QStringLiteral("series_id"), seriesId},
        {QStringLiteral("series_name"), seriesName},
        {QStringLiteral("season"), season},
        {QStringLiteral("episode_index"), episodeIndex},
        {QStringLiteral("updated_at"), updatedAt},
        {QStringLiteral("watched"), watched ? 1 : 0},
    };
}
