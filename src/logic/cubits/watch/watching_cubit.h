#pragma once
#include "repository/models/watching_model.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

class WatchingLocale;

/// @brief Continue-watching entries of the active account, by kind, and the row of the home screen.
struct WatchingState {
    QList<WatchingModel> watchingMovies;
    QList<WatchingModel> watchingSeries;
    /// Started and not finished, newest first (the home screen's "Continue watching").
    QList<WatchingModel> continueWatching;
    static WatchingState defaultData() { return {}; }

    /// The first entry of that kind with that id (a movie's stream_id, an episode's id).
    std::optional<WatchingModel> find(TypeVOD kind, const QString &id) const;
    /// The most recently saved entry of an episode of that series.
    std::optional<WatchingModel> latestOfSeries(const QString &seriesId) const;
};

/// @brief State holder of continue watching.
class WatchingCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("WatchingCubit is created by the application")
    /// How many entries the home screen's row holds.
    Q_PROPERTY(int continueCount READ continueCount NOTIFY stateChanged FINAL)
public:
    /// The home screen's row shows at most this many titles.
    static constexpr int kContinueLimit = 50;

    explicit WatchingCubit(WatchingLocale *store, QObject *parent = nullptr);

    const WatchingState &state() const { return m_state; }
    int continueCount() const { return int(m_state.continueWatching.size()); }

    QFuture<void> initialWatching();
    Q_INVOKABLE void refresh() { initialWatching(); }
    /// Saves the entry, then re-reads the lists.
    QFuture<void> addWatching(const WatchingModel &model);
    /// Forgets an entry (removed from the home screen's row), then re-reads the lists.
    QFuture<void> removeWatching(const QString &id);
    /// Marks items watched or unwatched (Mark as watched / unwatched), then re-reads.
    QFuture<void> markWatched(const QList<WatchingModel> &models, bool watched);

    /// The saved progress (0..1) of an item, or -1 without an entry or when it was
    /// watched to the end; 0 when its length is unknown.
    Q_INVOKABLE double progressOf(bool serie, const QString &id) const;
    /// The item was watched to its end (or marked so).
    Q_INVOKABLE bool isWatched(bool serie, const QString &id) const;
    /// A series tile's bar: the progress of the episode last played, -1 when none was.
    Q_INVOKABLE double seriesProgress(const QString &seriesId) const;

    /// A title chosen in the home screen's row plays from its place at once: the player
    /// page takes this mark (once) instead of asking.
    void resumeAtOnce(const QString &id) { m_resumeAtOnce = id; }
    bool takeResumeAtOnce(const QString &id);

Q_SIGNALS:
    void stateChanged();

private:
    void publish(WatchingState next);

    QPointer<WatchingLocale> m_store;
    WatchingState m_state = WatchingState::defaultData();
    QHash<QString, qsizetype> m_movieAt;
    QHash<QString, qsizetype> m_episodeAt;
    QHash<QString, qsizetype> m_latestOfSeries;
    QString m_resumeAtOnce;
};
