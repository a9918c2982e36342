#include "presentation/screens/details/detail_content_view_model.h"

#include "helpers/load_failure.h"

#include "helpers/detail_values.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "presentation/screens/holder_slot.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/recent_locale.h"

DetailContentViewModel::DetailContentViewModel(QObject *parent)
    : QObject(parent)
{
}

IpTvApi *DetailContentViewModel::iptv() const { return m_iptv; }
FavoritesCubit *DetailContentViewModel::favorites() const { return m_favorites; }
RecentLocale *DetailContentViewModel::recentLocale() const { return m_recent; }

void DetailContentViewModel::setIptv(IpTvApi *api)
{
    if (api == m_iptv)
        return;
    m_iptv = api;
    Q_EMIT dependenciesChanged();
}

void DetailContentViewModel::setFavorites(FavoritesCubit *favorites)
{
    if (!viewmodel::swapHolder(this, m_favorites, favorites))
        return;
    if (m_favorites)
        connect(m_favorites, &FavoritesCubit::stateChanged, this, &DetailContentViewModel::readFavourite);
    // Read once by hand, since the signal only reports later changes.
    readFavourite();
    Q_EMIT dependenciesChanged();
}

WatchingCubit *DetailContentViewModel::watching() const { return m_watching; }

void DetailContentViewModel::setWatching(WatchingCubit *watching)
{
    if (!viewmodel::swapHolder(this, m_watching, watching))
        return;
    if (m_watching)
        connect(m_watching, &WatchingCubit::stateChanged, this, &DetailContentViewModel::readWatchState);
    readWatchState();
    Q_EMIT dependenciesChanged();
}

void DetailContentViewModel::readWatchState()
{
    const bool watched = m_watching && readWatched(*m_watching);
    const QString label = m_watching ? readContinue(*m_watching) : QString();
    if (watched == m_watched && label == m_continueLabel)
        return;
    m_watched = watched;
    m_continueLabel = label;
    Q_EMIT watchedChanged();
}

void DetailContentViewModel::toggleWatched()
{
    if (!m_watching)
        return;
    const QList<WatchingModel> models = watchedModels();
    if (!models.isEmpty())
        m_watching->markWatched(models, !m_watched);
}

void DetailContentViewModel::setRecentLocale(RecentLocale *store)
{
    if (store == m_recent)
        return;
    m_recent = store;
    Q_EMIT dependenciesChanged();
}

void DetailContentViewModel::setArgument(const QVariant &argument)
{
    m_argument = argument;
    m_record = readRecord(argument);
    readFavourite();
    readWatchState();
    Q_EMIT argumentChanged();
}

QStringList DetailContentViewModel::backgrounds() const
{
    // The record's own picture leads, then the details' pictures as they come.
    QStringList all{m_record.poster};
    all << m_facts.backgrounds;
    return detailvalues::pictures(all);
}

void DetailContentViewModel::load()
{
    const quint64 ticket = ++m_ticket;
    if (!m_loading) {
        m_loading = true;
        Q_EMIT detailsChanged();
    }
    if (!m_iptv) {
        m_hasDetails = false;
        m_facts = {};
        m_loading = false;
        Q_EMIT detailsChanged();
        return;
    }
    // The context object drops the answer together with the page that asked for it.
    requestDetails(*m_iptv, m_record.key).then(this, [this, ticket](const Fetched<Facts> &answer) {
        ++m_answers;
        if (ticket != m_ticket)
            return;
        const std::optional<Facts> &facts = answer.value;
        // An answer without details is a failure too, read as the provider's answer being wrong.
        m_failure = facts ? FetchFailure::None
                          : (answer.failure == FetchFailure::None ? FetchFailure::Unreadable : answer.failure);
        m_failureStatus = answer.status;
        m_hasDetails = facts.has_value();
        m_facts = facts.value_or(Facts{});
        m_loading = false;
        readWatchState();
        Q_EMIT detailsChanged();
    });
}

QString DetailContentViewModel::failureText() const
{
    return failed() ? loadfailure::text(loadfailure::What::Details, m_failure, m_failureStatus) : QString();
}

void DetailContentViewModel::toggleFavourite()
{
    if (!m_favorites)
        return;
    // The flag is not flipped here; it follows when the cubit's stateChanged runs readFavourite().
    setFavourite(*m_favorites, !m_favourite);
}

void DetailContentViewModel::markRecent()
{
    // Every call is answered by recentMarked: false at once when there is no store or id,
    // otherwise the store's own result once it arrives.
    if (!m_recent || m_record.id.isEmpty()) {
        Q_EMIT recentMarked(false);
        return;
    }
    m_recent->updateVodRecent(m_record.id).then(this, [this](bool stored) { Q_EMIT recentMarked(stored); });
}

void DetailContentViewModel::readFavourite()
{
    // A record without a key never counts as a favourite, nor does anything while no cubit is set.
    const bool now = m_favorites && !m_record.key.isEmpty() && isFavourite(*m_favorites);
    if (now == m_favourite)
        return;
    m_favourite = now;
    Q_EMIT favouriteChanged();
}
