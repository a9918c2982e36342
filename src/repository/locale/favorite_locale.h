/*
 * Declares the object through which favourites are set and listed, with results delivered as
 * futures.
 */
#pragma once
#include "repository/models/channel_live.h"
#include "repository/models/channel_movie.h"
#include "repository/models/channel_serie.h"
#include "repository/db/sql_db.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief Favourite marks of live channels, movies and series (is_favourite of the catalogue rows).
class FavoriteLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FavoriteLocale is created by the application")
public:
    explicit FavoriteLocale(SqlDb *db, QObject *parent = nullptr);

    // The future yields false if the update threw an error.
    QFuture<bool> updateLiveFav(const ChannelLive &live, bool isFav);
    QFuture<bool> updateMovieFav(const ChannelMovie &movie, bool isFav);
    QFuture<bool> updateSerieFav(const ChannelSerie &serie, bool isFav);
    // The lists cover the active account and come back empty on an error.
    QFuture<QList<ChannelLive>> getLives();
    QFuture<QList<ChannelMovie>> getMovies();
    QFuture<QList<ChannelSerie>> getSeries();

private:
    // Not owned: the pointer is handed to store::run with each task.
    SqlDb *m_db;
};
