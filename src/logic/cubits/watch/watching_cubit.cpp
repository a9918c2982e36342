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

std::optional<WatchingModel> WatchingState::latestOfSeries(const QString &seriesId) const
{
    std::optional<WatchingModel> latest;
    if (seriesId.isEmpty())
        return latest;
    for (const WatchingModel &entry : watchingSeries) {
        if (entry.seriesId == seriesId && (!latest || entry.updatedAt > latest->updatedAt))
            latest = entry;
    }
    return latest;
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
    auto next = std::make_shared<WatchingState>();
    return m_store->getWatching(TypeVOD::movie)
        .then(this,
              [this, next](const QList<WatchingModel> &movies) {
                  next->watchingMovies = movies;
                  return m_store ? m_store->getWatching(TypeVOD::serie)
                                 : QtFuture::makeReadyFuture(QList<WatchingModel>());
              })
        .unwrap()
        .then(this,
              [this, next](const QList<WatchingModel> &series) {
                  next->watchingSeries = series;
                  return m_store ? m_store->getContinueWatching(kContinueLimit)
                                 : QtFuture::makeReadyFuture(QList<WatchingModel>());
              })
        .unwrap()
        .then(this, [this, next](const QList<WatchingModel> &row) {
            next->continueWatching = row;
            publish(std::move(*next));
        });
}

void WatchingCubit::publish(WatchingState next)
{
    m_state = std::move(next);
    // The grids ask for every tile in view on each publication: a lookup, not a walk.
    m_movieAt.clear();
    m_episodeAt.clear();
    m_latestOfSeries.clear();
    for (qsizetype i = m_state.watchingMovies.size() - 1; i >= 0; --i)
        m_movieAt.insert(m_state.watchingMovies.at(i).id, i);
    for (qsizetype i = m_state.watchingSeries.size() - 1; i >= 0; --i) {
        const WatchingModel &entry = m_state.watchingSeries.at(i);
        m_episodeAt.insert(entry.id, i);
        if (entry.seriesId.isEmpty())
            continue;
        const auto at = m_latestOfSeries.constFind(entry.seriesId);
        if (at == m_latestOfSeries.cend() || m_state.watchingSeries.at(*at).updatedAt <= entry.updatedAt)
            m_latestOfSeries.insert(entry.seriesId, i);
    }
    Q_EMIT stateChanged();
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

QFuture<void> WatchingCubit::removeWatching(const QString &id)
{
    if (!m_store)
        return QtFuture::makeReadyFuture();
    return m_store->removeWatching(id).then(this, [this](bool) { return initialWatching(); }).unwrap();
}

QFuture<void> WatchingCubit::markWatched(const QList<WatchingModel> &models, bool watched)
{
    if (!m_store || models.isEmpty())
        return QtFuture::makeReadyFuture();
    return m_store->markWatched(models, watched).then(this, [this](bool) { return initialWatching(); }).unwrap();
}

namespace {
double fraction(const WatchingModel &entry)
{
    if (entry.watched)
        return -1;
    // An item the engine reported no length for shows an empty bar rather than a full one.
    if (entry.duration <= 0)
        return 0;
    return qBound(0.0, entry.slideValue / entry.duration, 1.0);
}
} // namespace

double WatchingCubit::progressOf(bool serie, const QString &id) const
{
    const auto &index = serie ? m_episodeAt : m_movieAt;
    const auto at = index.constFind(id);
    if (at == index.cend())
        return -1;
    return fraction((serie ? m_state.watchingSeries : m_state.watchingMovies).at(*at));
}

bool WatchingCubit::isWatched(bool serie, const QString &id) const
{
    const auto &index = serie ? m_episodeAt : m_movieAt;
    const auto at = index.constFind(id);
    return at != index.cend() && (serie ? m_state.watchingSeries : m_state.watchingMovies).at(*at).watched;
}

double WatchingCubit::seriesProgress(const QString &seriesId) const
{
    const auto at = m_latestOfSeries.constFind(seriesId);
    if (at == m_latestOfSeries.cend())
        return -1;
    const WatchingModel &entry = m_state.watchingSeries.at(*at);
    // The episode last played was finished: the series is under way, its bar full.
    return entry.watched ? 1.0 : fraction(entry);
}

bool WatchingCubit::takeResumeAtOnce(const QString &id)
{
    if (id.isEmpty() || m_resumeAtOnce != id)
        return false;
    m_resumeAtOnce.clear();
    return true;
}
