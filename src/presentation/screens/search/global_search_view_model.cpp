#include "presentation/screens/search/global_search_view_model.h"

#include "repository/locale/catalogue_search.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/models/video_live_model.h"

#include <QDateTime>

GlobalSearchViewModel::GlobalSearchViewModel(QObject *parent)
    : QObject(parent)
    , m_results(new RecordList<SearchHit>(this))
{
}

CatalogueSearch *GlobalSearchViewModel::catalogueSearch() const { return m_search; }
LiveLocale *GlobalSearchViewModel::liveLocale() const { return m_lives; }
GuideLocale *GlobalSearchViewModel::guide() const { return m_guide; }

void GlobalSearchViewModel::setCatalogueSearch(CatalogueSearch *search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT dependenciesChanged();
}

void GlobalSearchViewModel::setLiveLocale(LiveLocale *store)
{
    if (store == m_lives)
        return;
    m_lives = store;
    Q_EMIT dependenciesChanged();
}

void GlobalSearchViewModel::setGuide(GuideLocale *guide)
{
    if (guide == m_guide)
        return;
    m_guide = guide;
    Q_EMIT dependenciesChanged();
}

void GlobalSearchViewModel::setAnswered(bool answered)
{
    m_answered = answered;
    Q_EMIT answeredChanged();
}

void GlobalSearchViewModel::search(const QString &text)
{
    const quint64 ticket = ++m_ticket;
    m_latest->store(ticket);
    m_text = text;
    if (text.trimmed().isEmpty() || !m_search) {
        m_results->clear();
        setAnswered(false);
        return;
    }
    setAnswered(false);
    const auto stale = [latest = m_latest, ticket] { return latest->load() != ticket; };
    const qint64 now = m_guide ? m_guide->now() : QDateTime::currentSecsSinceEpoch();
    QPointer<GlobalSearchViewModel> self(this);
    m_search->searchCatalogue(text, kPerSection, stale)
        .then(this, [self, ticket, text, now, stale](QList<SearchHit> hits) {
            if (!self || ticket != self->m_ticket)
                return;
            self->m_results->setRecords(hits);
            self->setAnswered(true);
            Q_EMIT self->resultsShown();
            self->m_search->searchProgrammes(text, now, kPerSection, stale)
                .then(self, [self, ticket, hits](const QList<SearchHit> &programmes) {
                    if (!self || ticket != self->m_ticket || programmes.isEmpty())
                        return;
                    self->m_results->setRecords(hits + programmes);
                    Q_EMIT self->resultsShown();
                });
        });
}

void GlobalSearchViewModel::open(int row)
{
    if (row < 0 || row >= m_results->count())
        return;
    const SearchHit &hit = m_results->at(row);
    if (hit.movie) {
        Q_EMIT openRoute(QStringLiteral("movies-details"), QVariant::fromValue(*hit.movie));
        return;
    }
    if (hit.serie) {
        Q_EMIT openRoute(QStringLiteral("series-details"), QVariant::fromValue(*hit.serie));
        return;
    }
    if (!hit.live)
        return;
    // A channel plays among the channels of its category, as if chosen there: the
    // player's zapping then walks that list.
    const ChannelLive channel = *hit.live;
    const auto play = [this](const ChannelLive &chosen, QList<ChannelLive> list) {
        VideoLiveModel argument;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).streamId == chosen.streamId) {
                argument.index = int(i);
                argument.channels = std::move(list);
                break;
            }
        }
        if (argument.channels.isEmpty())
            argument.channels = {chosen};
        Q_EMIT openRoute(QStringLiteral("full-live"), QVariant::fromValue(argument));
    };
    if (!m_lives || !channel.categoryId) {
        play(channel, {});
        return;
    }
    m_lives->getLiveById(*channel.categoryId).then(this, [play, channel](const QList<ChannelLive> &list) {
        play(channel, list);
    });
}

QString GlobalSearchViewModel::programmeTime(int row, bool is12h) const
{
    if (row < 0 || row >= m_results->count() || m_results->at(row).start == 0)
        return QString();
    const SearchHit &hit = m_results->at(row);
    const auto clock = [is12h](qint64 utc) {
        return QDateTime::fromSecsSinceEpoch(utc).toLocalTime().toString(is12h ? QStringLiteral("h:mm AP")
                                                                               : QStringLiteral("HH:mm"));
    };
    return clock(hit.start) + QStringLiteral(" - ") + clock(hit.stop);
}
