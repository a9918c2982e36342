#pragma once
#include "repository/models/channel_movie.h"
#include "repository/db/sql_db.h"
#include "repository/locale/section_store.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The active account's movies (movie rows of `channels`).
class MoviesLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MoviesLocale is created by the application")
public:
    explicit MoviesLocale(SqlDb *db, QObject *parent = nullptr);

    /// Replaces the account's section in one transaction; viewer marks of items
    /// that are still there are kept.
    QFuture<bool> saveAllMovies(const QList<ChannelMovie> &list);
    /// Replaces the section of account (none: the active account) with a provider's
    /// answer, read straight into the rows on the database thread. An unreadable
    /// answer, an empty list over stored rows and a removed account change nothing.
    QFuture<store::BulkResult> saveMoviesFromJson(QByteArray json, const std::optional<QString> &account = std::nullopt,
                                                 store::RowProgress onRows = {});
    /// The active account's name, as the saves and queries see it.
    QFuture<std::optional<QString>> activeAccountName() const;

    QFuture<QList<ChannelMovie>> getAllMovies(store::Columns columns = store::Columns::Full);
    QFuture<QList<ChannelMovie>> getMoviesByCaty(const QString &categoryId, store::Columns columns = store::Columns::Full);
    QFuture<QList<ChannelMovie>> getRecentAddedMovies(store::Columns columns = store::Columns::Full);
    QFuture<QList<ChannelMovie>> getMoviesByName(const QString &text, store::Columns columns = store::Columns::Full);
    QFuture<int> getMovieCount();

Q_SIGNALS:
    /// A short message for the viewer (a failed save).
    void shortMessage(const QString &text);

private:
    store::SectionStore<ChannelMovie> m_section;
};
