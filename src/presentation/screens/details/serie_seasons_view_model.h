#pragma once
// The seasons page of a series (SerieSeasons): its own copy of the series'
// details, the seasons by the provider's own keys ("1", "01", "S1", ...), and
// the episodes of the chosen season.
#include "presentation/models/record_list_model.h"
#include "repository/models/channel_serie.h"
#include "repository/models/serie_details.h"

#include "repository/api/fetched.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class IpTvApi;
class RecentLocale;
Q_MOC_INCLUDE("repository/api/iptv_api.h")
Q_MOC_INCLUDE("repository/locale/recent_locale.h")

/// @brief View-model of the seasons page: seasons, the chosen season's episodes, the
/// player's argument for an episode, and the series' recently viewed mark.
///
/// Seasons are kept by the key the provider gave them, and the episodes are looked
/// up by that key, so a season keyed "01" or "S1" lists and plays its episodes.
class SerieSeasonsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IpTvApi *iptv READ iptv WRITE setIptv NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(RecentLocale *recentLocale READ recentLocale WRITE setRecentLocale NOTIFY dependenciesChanged FINAL)
    /// The route's ChannelSerie.
    Q_PROPERTY(QVariant argument READ argument WRITE setArgument NOTIFY argumentChanged FINAL)
    Q_PROPERTY(QString cover READ cover NOTIFY argumentChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY detailsChanged FINAL)
    /// Loading is over and the provider gave details ("NO DATA" otherwise).
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY detailsChanged FINAL)
    /// The request failed (not an answer without seasons): its reason, with Reload.
    Q_PROPERTY(bool failed READ failed NOTIFY detailsChanged FINAL)
    Q_PROPERTY(QString failureText READ failureText NOTIFY detailsChanged FINAL)
    /// The seasons' keys, in the provider's order.
    Q_PROPERTY(QStringList seasons READ seasons NOTIFY detailsChanged FINAL)
    /// The chosen season's key; empty until a season is focused or chosen.
    Q_PROPERTY(QString selectedSeason READ selectedSeason NOTIFY selectedSeasonChanged FINAL)
    /// The episodes of the chosen season.
    Q_PROPERTY(RecordListModel *episodes READ episodes CONSTANT FINAL)
public:
    explicit SerieSeasonsViewModel(QObject *parent = nullptr);

    IpTvApi *iptv() const;
    void setIptv(IpTvApi *api);
    RecentLocale *recentLocale() const;
    void setRecentLocale(RecentLocale *store);
    QVariant argument() const { return m_argument; }
    void setArgument(const QVariant &argument);
    QString cover() const;

    bool loading() const { return m_loading; }
    bool hasDetails() const { return !m_loading && m_details.has_value(); }
    bool failed() const { return !m_loading && m_failure != FetchFailure::None; }
    QString failureText() const;
    /// Asks for the seasons again (the Reload under a failure).
    Q_INVOKABLE void reload();
    QStringList seasons() const { return m_seasons; }
    QString selectedSeason() const { return m_selected; }
    RecordListModel *episodes() const { return m_episodes; }
    const QList<Episode> &episodeList() const { return m_episodes->records(); }

    /// The season's number as the viewer reads it: "01" and "S1" are season 1; a key
    /// without a number is shown as it is.
    Q_INVOKABLE static QString seasonLabel(const QString &key);
    /// Asks for the details once (the page does at start).
    Q_INVOKABLE void load();
    /// Lists the episodes of the season with this key (focused or chosen).
    Q_INVOKABLE void chooseSeason(const QString &key);
    /// The episode's title: its name, or "Episode " and its place in the season from 1.
    Q_INVOKABLE QString episodeTitle(int row) const;
    /// The episode's length as shown ("00h 25m "); from its seconds when the provider gave
    /// no duration text; empty when it gave neither.
    Q_INVOKABLE QString episodeDuration(int row) const;
    /// The episode player's argument for the episode at `row` of the chosen season.
    Q_INVOKABLE QVariant episodeArgument(int row) const;
    /// Marks the series as recently viewed (after an episode's player has closed).
    Q_INVOKABLE void markRecent();

Q_SIGNALS:
    void dependenciesChanged();
    void argumentChanged();
    void detailsChanged();
    void selectedSeasonChanged();
    /// markRecent() has been stored (true) or failed.
    void recentMarked(bool stored);

private:
    QPointer<IpTvApi> m_iptv;
    QPointer<RecentLocale> m_recent;
    QVariant m_argument;
    ChannelSerie m_serie;
    std::optional<SerieDetails> m_details;
    FetchFailure m_failure = FetchFailure::None;
    int m_failureStatus = 0;
    quint64 m_ticket = 0; // the request whose answer counts
    QStringList m_seasons;
    QString m_selected;
    RecordList<Episode> *m_episodes;
    bool m_loading = true;
    bool m_requested = false;
};
