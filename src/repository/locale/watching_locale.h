#pragma once
#include "repository/db/sql_db.h"
#include "repository/models/watching_model.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The active account's continue-watching entries (table `watching`), one per item.
class WatchingLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("WatchingLocale is created by the application")
public:
    /// A position this close to the end counts as finished: no resume, not continued.
    static constexpr int kFinishedMarginSeconds = 3;

    explicit WatchingLocale(SqlDb *db, QObject *parent = nullptr);

    QFuture<QList<WatchingModel>> getWatching(TypeVOD kind);
    QFuture<QList<WatchingModel>> getAllWatching();
    /// The "Continue watching" row: started and not finished, newest first, at most limit,
    /// less the entries of movies and series the parental rule leaves out.
    QFuture<QList<WatchingModel>> getContinueWatching(int limit);
    QFuture<std::optional<WatchingModel>> getWatchingModel(const QString &id);
    /// Updates the account's entry for model.id, or creates it. False on any failure,
    /// including a database that cannot be opened.
    QFuture<bool> saveWatching(const WatchingModel &model);
    /// Forgets the account's entry of id (removed from continue watching).
    QFuture<bool> removeWatching(const QString &id);
    /// Marks the items watched (an entry is made where none is) or unwatched (their
    /// entries go), in one transaction.
    QFuture<bool> markWatched(const QList<WatchingModel> &models, bool watched);

private:
    SqlDb *m_db;
};
