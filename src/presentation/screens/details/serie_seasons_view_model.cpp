#include "presentation/screens/details/serie_seasons_view_model.h"

#include "helpers/load_failure.h"

#include "helpers/app_router.h"
#include "helpers/detail_values.h"
#include "helpers/formatting.h"
#include "helpers/logging.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/recent_locale.h"
#include "repository/models/video_serie_model.h"

#include <QRegularExpression>
#include <QTime>

SerieSeasonsViewModel::SerieSeasonsViewModel(QObject *parent)
    : QObject(parent)
    , m_episodes(new RecordList<Episode>(this))
{
}

IpTvApi *SerieSeasonsViewModel::iptv() const { return m_iptv; }
RecentLocale *SerieSeasonsViewModel::recentLocale() const { return m_recent; }

void SerieSeasonsViewModel::setIptv(IpTvApi *api)
{
    if (api == m_iptv)
        return;
    m_iptv = api;
    Q_EMIT dependenciesChanged();
}

void SerieSeasonsViewModel::setRecentLocale(RecentLocale *store)
{
    if (store == m_recent)
        return;
    m_recent = store;
    Q_EMIT dependenciesChanged();
}

void SerieSeasonsViewModel::setArgument(const QVariant &argument)
{
    m_argument = argument;
    m_serie = routeArgument<ChannelSerie>(argument);
    Q_EMIT argumentChanged();
}

QString SerieSeasonsViewModel::cover() const { return detailvalues::shown(m_serie.cover.value_or(QString())); }

QString SerieSeasonsViewModel::seasonLabel(const QString &key)
{
    // The digits must be the only ones and end the key: "S01" gives 01, while "S1E2" does not
    // match and is shown unchanged.
    static const QRegularExpression numbered(QStringLiteral("^\\D*(\\d+)\\s*$"));
    const QRegularExpressionMatch match = numbered.match(key.trimmed());
    if (!match.hasMatch())
        return key.trimmed();
    bool ok = false;
    const qulonglong number = match.captured(1).toULongLong(&ok);
    // Going through a number drops leading zeros, so "01" becomes "1". Digits too long for 64 bits
    // are shown as captured.
    return ok ? QString::number(number) : match.captured(1);
}

void SerieSeasonsViewModel::load()
{
    if (m_requested)
        return;
    m_requested = true;
    if (!m_iptv) {
        m_loading = false;
        Q_EMIT detailsChanged();
        return;
    }
    const QString seriesId = detailvalues::shown(m_serie.seriesId.value_or(QString()));
    const quint64 ticket = ++m_ticket;
    // The context object drops the answer together with the page that asked for it.
    m_iptv->fetchSerieDetails(seriesId).then(this, [this, ticket](const Fetched<SerieDetails> &answer) {
        if (ticket != m_ticket)
            return;
        const std::optional<SerieDetails> &details = answer.value;
        m_failure = answer.failure;
        m_failureStatus = answer.status;
        m_details = details;
        m_seasons.clear();
        if (details && details->episodes) {
            for (const SeasonEpisodes &season : *details->episodes)
                m_seasons << season.first;
        }
        QStringList labels;
        for (const QString &key : std::as_const(m_seasons))
            labels << seasonLabel(key);
        qCDebug(lcUi).noquote() << QStringLiteral("SEASON: [%1]").arg(labels.join(QStringLiteral(", ")));
        m_loading = false;
        Q_EMIT detailsChanged();
    });
}

void SerieSeasonsViewModel::reload()
{
    m_requested = false;
    m_loading = true;
    m_failure = FetchFailure::None;
    Q_EMIT detailsChanged();
    load();
}

QString SerieSeasonsViewModel::failureText() const
{
    return loadfailure::text(loadfailure::What::Seasons, m_failure, m_failureStatus);
}

void SerieSeasonsViewModel::chooseSeason(const QString &key)
{
    // Focusing and then choosing the same season would otherwise refill the list and announce a
    // change twice. Unknown keys leave the current season in place.
    if (key == m_selected || !m_details || !m_seasons.contains(key))
        return;
    m_selected = key;
    // The raw key is used for the lookup, never its label: "01" and "1" share a label but are
    // different keys.
    m_episodes->setRecords(m_details->episodesOf(key));
    Q_EMIT selectedSeasonChanged();
}

QString SerieSeasonsViewModel::episodeTitle(int row) const
{
    if (row < 0 || row >= m_episodes->count())
        return QString();
    const Episode &episode = m_episodes->at(row);
    const QString name = episode.info && episode.info->name ? detailvalues::shown(*episode.info->name) : QString();
    // Rows count from 0 and titles from 1, so an unnamed episode at row 0 is "Episode 1".
    return name.isEmpty() ? QStringLiteral("Episode ") + QString::number(row + 1) : name;
}

QString SerieSeasonsViewModel::episodeDuration(int row) const
{
    if (row < 0 || row >= m_episodes->count() || !m_episodes->at(row).info)
        return QString();
    const InfoEpisode &info = *m_episodes->at(row).info;
    QString text = detailvalues::shown(info.duration);
    if (text.isEmpty()) {
        bool ok = false;
        const int seconds = detailvalues::shown(info.durationSecs).toInt(&ok);
        // QTime wraps at midnight, so a day or more cannot be shown: 90000 seconds would read as
        // 01:00:00.
        if (!ok || seconds <= 0 || seconds >= 24 * 3600)
            return QString();
        // Seconds are first put in clock form for getDurationMovie(): 1500 becomes "00:25:00".
        text = QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
    }
    return detailvalues::shown(getDurationMovie(text));
}

QVariant SerieSeasonsViewModel::episodeArgument(int row) const
{
    if (!m_details || row < 0 || row >= m_episodes->count())
        return QVariant();
    VideoSerieModel model;
    model.episodeIndex = row;
    model.season = m_selected;
    model.serieDetails = *m_details;
    model.seriesId = detailvalues::shown(m_serie.seriesId.value_or(QString()));
    return QVariant::fromValue(model);
}

void SerieSeasonsViewModel::markRecent()
{
    const QString id = m_serie.id.value_or(QString());
    if (!m_recent || id.isEmpty()) {
        // Nothing to store still gives an answer, so a listener is not left waiting; here it
        // arrives before markRecent() returns.
        Q_EMIT recentMarked(false);
        return;
    }
    m_recent->updateVodRecent(id).then(this, [this](bool stored) { Q_EMIT recentMarked(stored); });
}
