#pragma once
#include "repository/models/watching_model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class WatchingLocale;

/// @brief Continue-watching entries of the active account, by kind.
struct WatchingState {
    QList<WatchingModel> watchingMovies;
    QList<WatchingModel> watchingSeries;
    static WatchingState defaultData() { return {}; }

    /// The first entry of that kind with that id (a movie's stream_id, an episode's id).
    std::optional<WatchingModel> find(TypeVOD kind, const QString &id) const;
};

/// @brief State holder of continue watching.
class WatchingCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("WatchingCubit is created by the application")
public:
    explicit WatchingCubit(WatchingLocale *store, QObject *parent = nullptr);

    const WatchingState &state() const { return m_state; }

    QFuture<void> initialWatching();
    Q_INVOKABLE void refresh() { initialWatching(); }
    /// Saves the entry, then re-reads both lists.
    QFuture<void> addWatching(const WatchingModel &model);
    /// The saved progress (0..1) of an item, or -1 without an entry; 0 when its length is unknown.
    Q_INVOKABLE double progressOf(bool serie, const QString &id) const;

Q_SIGNALS:
    void stateChanged();

private:
    QPointer<WatchingLocale> m_store;
    WatchingState m_state = WatchingState::defaultData();
};
