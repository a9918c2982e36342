#pragma once
#include "repository/models/channel_movie.h"
#include "repository/db/sql_db.h"
#include "repository/locale/section_store.h"
#include "repository/locale/sort_order.h"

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
    /// The same from a feed that makes the records on the database thread (see SectionStore::saveFeed).
    QFuture<bool> saveMoviesFrom(store::SectionStore<ChannelMovie>::RecordFeed feed, qsizetype rows);
    /// Replaces the section of account (none: the active account) with a provider's
    /// answer, read straight into the rows on the database thread. An unreadable
    /// answer, an empty list over stored rows and a removed account change nothing.
    QFuture<store::BulkResult> saveMoviesFromJson(QByteArray json, const std::optional<QString> &account = std::nullopt,
                                                  store::RowProgress onRows = {});
    /// The active account's name, as the saves and queries see it.
    QFuture<std::optional<QString>> activeAccountName() const;

    QFuture<QList<ChannelMovie>> getAllMovies();
    QFuture<QList<ChannelMovie>> getMoviesByCaty(const QString &categoryId);
    QFuture<QList<ChannelMovie>> getRecentAddedMovies();
    QFuture<QList<ChannelMovie>> getMoviesByName(const QString &text);
    /// The movie with this stream id (continue watching opens it), if the viewer may reach it.
    QFuture<QList<ChannelMovie>> getMovieByStreamId(const QString &streamId);

    /// The same lists as the poster grid reads them: the columns it draws and opens a tile
    /// with, as text. A long list hands its first rows to `first` while the rest is read;
    /// a name search ends early with no rows once stop() says true.
    /// `order` puts the list in the viewer's chosen order (the provider's by default).
    QFuture<RowTable> getAllMovieRows(store::FirstRows first = {}, store::SortOrder order = {});
    QFuture<RowTable> getMovieRowsByCaty(const QString &categoryId, store::FirstRows first = {},
                                         store::SortOrder order = {});
    QFuture<RowTable> getRecentAddedMovieRows();
    QFuture<RowTable> getMovieRowsByName(const QString &text, std::function<bool()> stop = {},
                                         store::SortOrder order = {}, store::FirstRows first = {});
    QFuture<int> getMovieCount();

Q_SIGNALS:
    /// A short message for the viewer (a failed save).
    void shortMessage(const QString &text);

private:
    store::SectionStore<ChannelMovie> m_section;
};
