#pragma once
#include "repository/models/category_model.h"
#include "repository/db/sql_db.h"
#include "repository/locale/store_support.h"

#include <QFuture>
#include <QObject>

/// @brief The active account's categories (table `categories`) with the viewer's lock and hide flags.
class ChannelsLocale : public QObject {
    Q_OBJECT
public:
    explicit ChannelsLocale(SqlDb *db, QObject *parent = nullptr);

    /// Replaces the account's categories of one type ("lives", "movies", "series") in
    /// one transaction; locks and hidden flags of categories still there are kept.
    QFuture<bool> saveChannels(const QList<CategoryModel> &categories, const QString &type);
    /// The same for a download: the categories of account, the one the request was made
    /// for. An empty list while categories of that type are stored keeps them (so do
    /// their locks and hidden flags), and an account removed meanwhile gets nothing.
    QFuture<store::BulkResult> replaceFromProvider(const QList<CategoryModel> &categories, const QString &type,
                                                   const QString &account);
    /// The active account's name, as the saves and queries see it.
    QFuture<std::optional<QString>> activeAccountName() const;
    QFuture<QList<CategoryModel>> getCategoriesByType(const QString &type);
    QFuture<std::optional<CategoryModel>> getCategoriesById(const QString &categoryId);
    /// Sets parental_control on the row with that row key, then re-reads the type's list.
    QFuture<QList<CategoryModel>> updateParentalItem(const QString &type, const QString &id, const QString &value);
    /// Sets is_hide on the row with that row key, then re-reads the type's list.
    QFuture<QList<CategoryModel>> updateHideItem(const QString &type, const QString &id, const QString &value);

    /// Unlocks every category of the active account (a forgotten code was reset);
    /// hidden flags stay. False on failure.
    QFuture<bool> clearLocks();

Q_SIGNALS:
    void shortMessage(const QString &text);

private:
    QFuture<QList<CategoryModel>> updateFlag(const char *column, const QString &type, const QString &id,
                                             const QString &value, const QString &errorLine);
    SqlDb *m_db;
};
