#pragma once
// What the movie and series detail pages share: the details asked of the
// provider (loading, the failure panel, reload), the facts they show with every
// absent or "null" value empty, the favourite heart and the recently viewed mark.
#include "repository/api/fetched.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class FavoritesCubit;
class WatchingCubit;
struct WatchingModel;
class IpTvApi;
class RecentLocale;
Q_MOC_INCLUDE("logic/cubits/favorites/favorites_cubit.h")
Q_MOC_INCLUDE("logic/cubits/watch/watching_cubit.h")
Q_MOC_INCLUDE("repository/api/iptv_api.h")
Q_MOC_INCLUDE("repository/locale/recent_locale.h")

/// @brief State of a detail page (MovieContent, SerieContent) without its record's kind.
///
/// Every load is numbered: a reload while a request is pending starts a second one
/// and only the latest answer is shown. Answers that come after the page (and this
/// object) have gone are dropped with it.
class DetailContentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use MovieContentViewModel or SerieContentViewModel")
    Q_PROPERTY(IpTvApi *iptv READ iptv WRITE setIptv NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(FavoritesCubit *favorites READ favorites WRITE setFavorites NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(RecentLocale *recentLocale READ recentLocale WRITE setRecentLocale NOTIFY dependenciesChanged FINAL)
    /// The route's record (a ChannelMovie or a ChannelSerie).
    Q_PROPERTY(QVariant argument READ argument WRITE setArgument NOTIFY argumentChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY detailsChanged FINAL)
    /// Loading is over and the provider gave details.
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY detailsChanged FINAL)
    /// Loading is over without details: the failure panel with "Reload".
    Q_PROPERTY(bool failed READ failed NOTIFY detailsChanged FINAL)
    /// Why: "Could not load the details: the provider did not answer".
    Q_PROPERTY(QString failureText READ failureText NOTIFY detailsChanged FINAL)
    // From the record (known before the details come).
    Q_PROPERTY(QString name READ name NOTIFY argumentChanged FINAL)
    Q_PROPERTY(QString poster READ poster NOTIFY argumentChanged FINAL)
    Q_PROPERTY(QString rating READ rating NOTIFY argumentChanged FINAL)
    Q_PROPERTY(QString rating5based READ rating5based NOTIFY argumentChanged FINAL)
    /// The id whose continue-watching entry draws the bar under the poster; empty for none.
    Q_PROPERTY(QString progressId READ progressId NOTIFY argumentChanged FINAL)
    // From the details; each empty when absent.
    Q_PROPERTY(QStringList backgrounds READ backgrounds NOTIFY detailsChanged FINAL)
    Q_PROPERTY(QString director READ director NOTIFY detailsChanged FINAL)
    /// As the provider wrote it; the page formats it.
    Q_PROPERTY(QString releaseDate READ releaseDate NOTIFY detailsChanged FINAL)
    Q_PROPERTY(QString duration READ duration NOTIFY detailsChanged FINAL)
    Q_PROPERTY(QString cast READ cast NOTIFY detailsChanged FINAL)
    Q_PROPERTY(QString genre READ genre NOTIFY detailsChanged FINAL)
    Q_PROPERTY(QString plot READ plot NOTIFY detailsChanged FINAL)
    /// The trailer's id; empty: no trailer button.
    Q_PROPERTY(QString trailerId READ trailerId NOTIFY detailsChanged FINAL)
    Q_PROPERTY(bool favourite READ favourite NOTIFY favouriteChanged FINAL)
    Q_PROPERTY(WatchingCubit *watching READ watching WRITE setWatching NOTIFY dependenciesChanged FINAL)
    /// Watched to the end or marked so (a series: every episode): "Mark as unwatched".
    Q_PROPERTY(bool watched READ watched NOTIFY watchedChanged FINAL)
    /// The episode to go on with ("S2E5"); empty when there is none (and for a movie).
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY watchedChanged FINAL)
public:
    IpTvApi *iptv() const;
    void setIptv(IpTvApi *api);
    FavoritesCubit *favorites() const;
    void setFavorites(FavoritesCubit *favorites);
    RecentLocale *recentLocale() const;
    void setRecentLocale(RecentLocale *store);

    QVariant argument() const { return m_argument; }
    void setArgument(const QVariant &argument);

    bool loading() const { return m_loading; }
    bool hasDetails() const { return !m_loading && m_hasDetails; }
    bool failed() const { return !m_loading && !m_hasDetails; }
    QString failureText() const;

    QString name() const { return m_record.name; }
    QString poster() const { return m_record.poster; }
    QString rating() const { return m_record.rating; }
    QString rating5based() const { return m_record.rating5based; }
    QString progressId() const { return m_record.progressId; }

    QStringList backgrounds() const;
    QString director() const { return m_facts.director; }
    QString releaseDate() const { return m_facts.releaseDate; }
    QString duration() const { return m_facts.duration; }
    QString cast() const { return m_facts.cast; }
    QString genre() const { return m_facts.genre; }
    QString plot() const { return m_facts.plot; }
    QString trailerId() const { return m_facts.trailerId; }
    bool favourite() const { return m_favourite; }
    WatchingCubit *watching() const;
    void setWatching(WatchingCubit *watching);
    bool watched() const { return m_watched; }
    QString continueLabel() const { return m_continueLabel; }
    /// "Mark as watched" / "Mark as unwatched".
    Q_INVOKABLE void toggleWatched();
    /// The episode player's argument for the episode to go on with (invalid: none).
    Q_INVOKABLE virtual QVariant continueArgument() const { return QVariant(); }

    /// Asks for the details (at start and from "Reload"); the latest request wins.
    Q_INVOKABLE void load();
    /// The heart: adds the record to the favourites, or takes it out.
    Q_INVOKABLE void toggleFavourite();
    /// Marks the record as recently viewed (after its player has closed).
    Q_INVOKABLE void markRecent();
    /// Answers to load() so far (tests follow them).
    int answers() const { return m_answers; }

Q_SIGNALS:
    void dependenciesChanged();
    void argumentChanged();
    void detailsChanged();
    void favouriteChanged();
    void watchedChanged();
    /// markRecent() has been stored (true) or failed.
    void recentMarked(bool stored);

protected:
    /// What the page shows of the record itself, every absent value empty.
    struct RecordFacts {
        QString id; ///< the row id, for the recently viewed mark
        QString key; ///< stream_id or series_id: the details request and the favourite match
        QString name;
        QString poster;
        QString rating;
        QString rating5based;
        QString progressId;
    };
    /// What the page shows of the details, every absent value empty.
    struct Facts {
        QStringList backgrounds; ///< after the record's poster
        QString director;
        QString releaseDate;
        QString duration;
        QString cast;
        QString genre;
        QString plot;
        QString trailerId;
    };

    explicit DetailContentViewModel(QObject *parent);

    /// Reads (and keeps) the route's record; an empty record when the value holds none of this kind.
    virtual RecordFacts readRecord(const QVariant &argument) = 0;
    /// Requests the details of the record; the facts, or nothing when the provider gave none.
    virtual QFuture<Fetched<Facts>> requestDetails(IpTvApi &api, const QString &key) = 0;
    /// Whether the favourites state lists the record.
    virtual bool isFavourite(const FavoritesCubit &favorites) const = 0;
    virtual void setFavourite(FavoritesCubit &favorites, bool add) = 0;
    /// Whether the record counts as watched, and the episode to go on with ("S2E5").
    virtual bool readWatched(const WatchingCubit &watching) const = 0;
    virtual QString readContinue(const WatchingCubit &) const { return QString(); }
    /// The entries "Mark as watched" makes (or unwatched removes).
    virtual QList<WatchingModel> watchedModels() const = 0;
    /// The details have come (or the record changed): what depends on them is read again.
    void readWatchState();

private:
    FetchFailure m_failure = FetchFailure::None;
    int m_failureStatus = 0;
    void readFavourite();
    QPointer<WatchingCubit> m_watching;
    bool m_watched = false;
    QString m_continueLabel;

    QPointer<IpTvApi> m_iptv;
    QPointer<FavoritesCubit> m_favorites;
    QPointer<RecentLocale> m_recent;
    QVariant m_argument;
    RecordFacts m_record;
    Facts m_facts;
    bool m_loading = true;
    bool m_hasDetails = false;
    bool m_favourite = false;
    quint64 m_ticket = 0;
    int m_answers = 0;
};
