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
    explicit WatchingLocale(SqlDb *db, QObject *parent = nullptr);

    QFuture<QList<WatchingModel>> getWatching(TypeVOD kind);
    QFuture<QList<WatchingModel>> getAllWatching();
    QFuture<std::optional<WatchingModel>> getWatchingModel(const QString &id);
    /// Updates the account's entry for model.id, or creates it. False on any failure,
    /// including a database that cannot be opened.
    QFuture<bool> saveWatching(const WatchingModel &model);

private:
    SqlDb *m_db;
};
