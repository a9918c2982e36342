/*
 * Holds the favourite channels, movies and series as one value and offers their counts to QML. The
 * lists change only through publish, which the load and add operations reach once the store has
 * answered. One signal serves all three counts, so a change to one list makes bindings on the
 * others read again too.
 */
#pragma once
#include "repository/models/channel_live.h"
#include "repository/models/channel_movie.h"
#include "repository/models/channel_serie.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class FavoriteLocale;

/// @brief The three favourite lists of the active account.
struct FavoritesState {
    QList<ChannelMovie> favMovies;
    QList<ChannelSerie> favSeries;
    QList<ChannelLive> favLives;

    // An argument left out keeps the current list. An empty list is a value of its own and clears
    // it, which is what removing the last favourite needs.
    FavoritesState copyWith(std::optional<QList<ChannelLive>> lives = std::nullopt,
                            std::optional<QList<ChannelMovie>> movies = std::nullopt,
                            std::optional<QList<ChannelSerie>> series = std::nullopt) const
    {
        // The values follow the order of the fields (movies, series, lives), not that of the
        // parameters (lives, movies, series).
        return {movies.value_or(favMovies), series.value_or(favSeries), lives.value_or(favLives)};
    }
};

/// @brief State holder of the favourites; the add operations also remove (isFav false).
class FavoritesCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FavoritesCubit is created by the application")
    Q_PROPERTY(int liveCount READ liveCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(int movieCount READ movieCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(int seriesCount READ seriesCount NOTIFY stateChanged FINAL)
public:
    explicit FavoritesCubit(FavoriteLocale *store, QObject *parent = nullptr);

    const FavoritesState &state() const { return m_state; }
    int liveCount() const { return int(m_state.favLives.size()); }
    int movieCount() const { return int(m_state.favMovies.size()); }
    int seriesCount() const { return int(m_state.favSeries.size()); }

    // Runs asynchronously; the old state stays readable until the new one is published.
    QFuture<void> initialFavourites();
    Q_INVOKABLE void refresh() { initialFavourites(); }
    QFuture<void> addLive(const ChannelLive &live, bool isFav);
    QFuture<void> addMovie(const ChannelMovie &movie, bool isFav);
    QFuture<void> addSerie(const ChannelSerie &serie, bool isFav);

Q_SIGNALS:
    void stateChanged();

private:
    void publish(const FavoritesState &state);
    // Not owned: the pointer turns null when the store is destroyed, and the operations test it
    // before use.
    QPointer<FavoriteLocale> m_store;
    FavoritesState m_state;
};
