/*
 * Keeps the favourites in memory in step with the store. Reads and updates run as future chains
 * whose steps are bound to this object, and each successful chain ends in publish, which replaces
 * the state and signals it. A full load reads the three lists in turn and publishes once; an add
 * operation writes one item, re-reads only the list of that kind and merges it into the current
 * state. Each later step checks the store again, because it may be destroyed while a chain is
 * waiting.
 */
#include "logic/cubits/favorites/favorites_cubit.h"

#include "repository/locale/favorite_locale.h"
#include "helpers/logging.h"

FavoritesCubit::FavoritesCubit(FavoriteLocale *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

// The state is replaced before the signal, so a slot that reads the counts already sees the new
// lists.
void FavoritesCubit::publish(const FavoritesState &state)
{
    m_state = state;
    Q_EMIT stateChanged();
}

// Nothing is published until all three reads are done, so no half-loaded state is seen. If a read
// throws, the later steps are skipped, m_state stays as it was and the exception remains in the
// returned future.
QFuture<void> FavoritesCubit::initialFavourites()
{
    if (!m_store)
        return QtFuture::makeReadyFuture();
    // The steps run after this function has returned, so the lists collected so far live in a
    // shared object that each step keeps alive.
    auto next = std::make_shared<FavoritesState>();
    return m_store->getLives()
        .then(this,
              [this, next](const QList<ChannelLive> &lives) {
                  next->favLives = lives;
                  return m_store ? m_store->getMovies() : QtFuture::makeReadyFuture(QList<ChannelMovie>());
              })
        .unwrap()
        .then(this,
              [this, next](const QList<ChannelMovie> &movies) {
                  next->favMovies = movies;
                  return m_store ? m_store->getSeries() : QtFuture::makeReadyFuture(QList<ChannelSerie>());
              })
        .unwrap()
        .then(this, [this, next](const QList<ChannelSerie> &series) {
            next->favSeries = series;
            publish(*next);
        });
}

QFuture<void> FavoritesCubit::addLive(const ChannelLive &live, bool isFav)
{
    if (!m_store)
        return QtFuture::makeReadyFuture();
    // A failed update still re-reads, so the list shows what is stored.
    return m_store->updateLiveFav(live, isFav)
        .then(this,
              [this](bool) { return m_store ? m_store->getLives() : QtFuture::makeReadyFuture(QList<ChannelLive>()); })
        .unwrap()
        .then(this, [this](const QList<ChannelLive> &lives) { publish(m_state.copyWith(lives)); })
        .onFailed(this, [](const std::exception &e) {
            // The exception ends here: the returned future finishes normally, and a caller cannot
            // tell from it that the update failed.
            qCDebug(lcLogic).noquote() << "Error Fav Live: " + QString::fromUtf8(e.what());
        });
}

QFuture<void> FavoritesCubit::addMovie(const ChannelMovie &movie, bool isFav)
{
    if (!m_store)
        return QtFuture::makeReadyFuture();
    // The same chain as addLive, but the new list goes in as the second argument of copyWith;
    // std::nullopt in first place keeps the live channels.
    return m_store->updateMovieFav(movie, isFav)
        .then(
            this,
            [this](bool) { return m_store ? m_store->getMovies() : QtFuture::makeReadyFuture(QList<ChannelMovie>()); })
        .unwrap()
        .then(this, [this](const QList<ChannelMovie> &movies) { publish(m_state.copyWith(std::nullopt, movies)); })
        .onFailed(this, [](const std::exception &e) {
            qCDebug(lcLogic).noquote() << "Error Fav Movie: " + QString::fromUtf8(e.what());
        });
}

QFuture<void> FavoritesCubit::addSerie(const ChannelSerie &serie, bool isFav)
{
    if (!m_store)
        return QtFuture::makeReadyFuture();
    // Series are the third argument of copyWith, so two std::nullopt come first to keep lives and
    // movies.
    return m_store->updateSerieFav(serie, isFav)
        .then(
            this,
            [this](bool) { return m_store ? m_store->getSeries() : QtFuture::makeReadyFuture(QList<ChannelSerie>()); })
        .unwrap()
        .then(this,
              [this](const QList<ChannelSerie> &series) {
                  publish(m_state.copyWith(std::nullopt, std::nullopt, series));
              })
        .onFailed(this, [](const std::exception &e) {
            qCDebug(lcLogic).noquote() << "Error Fav Serie: " + QString::fromUtf8(e.what());
        });
}
