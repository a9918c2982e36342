#pragma once
// CatyBloc: the three category lists (live, movies, series) every browsing
// screen shows, with the viewer's lock and hide flags. Each event's handler
// starts as soon as the event arrives; the handler that finishes last emits last.
#include "logic/cubits/download/list_failure.h"
#include "repository/models/category_model.h"

#include <QHash>

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <variant>

class IpTvApi;
class ChannelsLocale;

/// @brief The categories state: three lists, replaced whole.
struct CatyState {
    QList<CategoryModel> movies;
    QList<CategoryModel> lives;
    QList<CategoryModel> series;

    CatyState copyWith(std::optional<QList<CategoryModel>> lives = std::nullopt,
                       std::optional<QList<CategoryModel>> movies = std::nullopt,
                       std::optional<QList<CategoryModel>> series = std::nullopt) const
    {
        return {movies.value_or(this->movies), lives.value_or(this->lives), series.value_or(this->series)};
    }
};

struct InitialCatyEvent { };
struct DownloadLiveEvent { };
struct DownloadMovieEvent { };
struct DownloadSerieEvent { };
/// id: the category's row key as text; type: "lives", "movies" or "series"; value: "1" or "0".
struct UpdateParentalEvent {
    QString id;
    QString type;
    QString value;
};
struct UpdateHideCatyEvent {
    QString id;
    QString type;
    QString value;
};
using CatyEvent = std::variant<InitialCatyEvent, DownloadLiveEvent, DownloadMovieEvent, DownloadSerieEvent,
                               UpdateParentalEvent, UpdateHideCatyEvent>;

/// @brief State holder of the category lists, driven by CatyEvent records.
class CatyBloc : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CatyBloc is created by the application")
    Q_PROPERTY(int liveCount READ liveCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(int movieCount READ movieCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(int seriesCount READ seriesCount NOTIFY stateChanged FINAL)
public:
    CatyBloc(IpTvApi *api, ChannelsLocale *store, QObject *parent = nullptr);

    const CatyState &state() const { return m_state; }
    int liveCount() const { return int(m_state.lives.size()); }
    int movieCount() const { return int(m_state.movies.size()); }
    int seriesCount() const { return int(m_state.series.size()); }

    /// Starts the event's handler. The future tells whether its work succeeded
    /// (for a download: the provider answered and the list was saved).
    QFuture<bool> add(const CatyEvent &event);

    Q_INVOKABLE void initial() { add(InitialCatyEvent{}); }
    Q_INVOKABLE void downloadLives() { add(DownloadLiveEvent{}); }
    Q_INVOKABLE void downloadMovies() { add(DownloadMovieEvent{}); }
    Q_INVOKABLE void downloadSeries() { add(DownloadSerieEvent{}); }
    /// Unlocks every category of the active account, then reads the lists again.
    QFuture<bool> clearLocks();

Q_SIGNALS:
    /// Every publication, equal to the previous state or not.
    void stateChanged();
    /// A short message for the viewer (a category list that could not be updated, and why).
    void shortMessage(const QString &text);
    /// A category list from the provider was saved and published ("lives", "movies", "series").
    void categoriesSaved(const QString &type);

private:
    QFuture<bool> download(const QString &action, const QString &type);
    void reportFailure(const QString &action, listfailure::Reason reason, int status = 0);
    QFuture<bool> update(bool parental, const QString &id, const QString &type, const QString &value);
    void replace(const QString &type, const QList<CategoryModel> &list);

    QPointer<IpTvApi> m_api;
    QPointer<ChannelsLocale> m_store;
    CatyState m_state;
    QHash<QString, QFuture<bool>> m_running; ///< category downloads on their way, by type
};
