#pragma once
#include "repository/models/channel_live.h"
#include "repository/models/channel_movie.h"
#include "repository/models/channel_serie.h"
#include "repository/db/sql_db.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief Recently-viewed marks of live channels, movies and series (recent_viewed of the catalogue rows).
class RecentLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RecentLocale is created by the application")
public:
    explicit RecentLocale(SqlDb *db, QObject *parent = nullptr);

    /// Marks the active account's live rows with that stream id; none does nothing.
    QFuture<bool> updateLiveRecent(const std::optional<QString> &streamId);
    /// Marks the movie or series row with that row key; none does nothing.
    QFuture<bool> updateVodRecent(const std::optional<QString> &id);
    QFuture<QList<ChannelLive>> getRecentLives();
    QFuture<QList<ChannelMovie>> getRecentMovies();
    QFuture<QList<ChannelSerie>> getRecentSeries();
    /// Clears every recently-viewed mark of the active account.
    QFuture<bool> clearAllRecent();

private:
    SqlDb *m_db;
};
