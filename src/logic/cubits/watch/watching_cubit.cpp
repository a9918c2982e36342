/*
 * Loads the continue-watching entries of both kinds and answers how far an item was watched.
 * Movies and series are read one after the other and published together, and saving an entry runs
 * that whole load again. Progress lookups use only the lists in memory, so they show a saved entry
 * once the reload is done.
 */
#include "logic/cubits/watch/watching_cubit.h"

#include "repository/locale/watching_locale.h"

// Any kind other than movie searches the series list. The result is a copy, so it stays valid when
// a reload replaces the lists.
std::optional<WatchingModel> WatchingState::find(TypeVOD kind, const QString &id) const
{
    for (const WatchingModel &entry : kind == TypeVOD::movie ? watchingMovies : watchingSeries) {
        if (entry.id == id)
            return entry;
    }
    return std::nullopt;
}

WatchingCubit::WatchingCubit(WatchingLocale *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

QFuture<void> WatchingCubit::initialWatching()
{
    if (!m_store)
        return QtFuture::makeReadyFuture();
    // Shared by the two steps, which run after this function has returned; m_state is untouched
    // until both lists are in.
    auto next = std::make_shared<WatchingState>();
    return m_store->getWatching(TypeVOD::movie)
        .then(this,
              [this, next](const QList<WatchingModel> &movies) {
                  next->watchingMovies = movies;
                  return m_store ? m_store->getWatching(TypeVOD::serie)
                                 : QtFuture::makeReadyFuture(QList<WatchingModel>());
              })
        .unwrap()
        .then(this, [this, next](const QList<WatchingModel> &series) {
            next->watchingSeries = series;
            m_state = *next;
            Q_EMIT stateChanged();
        });
}

QFuture<void> WatchingCubit::addWatching(const WatchingModel &model)
{
    if (!m_store)
        return QtFuture::makeReadyFuture();
    // The save's bool result is ignored, so the lists are read again even after false; an
    // exception skips the reload and passes to the caller. unwrap makes the returned future finish
    // only when the reload has.
    return m_store->saveWatching(model).then(this, [this](bool) { return initialWatching(); }).unwrap();
}

double WatchingCubit::progressOf(bool serie, const QString &id) const
{
    const auto entry = m_state.find(serie ? TypeVOD::serie : TypeVOD::movie, id);
    if (!entry)
        return -1;
    // An item the engine reported no length for shows an empty bar rather than a full one.
    if (entry->duration <= 0)
        return 0;
    // The bound keeps a position outside the item within the bar: 150 in a length of 120 gives 1,
    // and a negative position gives 0.
    return qBound(0.0, entry->slideValue / entry->duration, 1.0);
}
