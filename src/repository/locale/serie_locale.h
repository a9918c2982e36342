#pragma once
#include "repository/models/channel_serie.h"
#include "repository/db/sql_db.h"
#include "repository/locale/section_store.h"
#include "repository/locale/sort_order.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The active account's series (series rows of `channels`).
class SerieLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SerieLocale is created by the application")
public:
    explicit SerieLocale(SqlDb *db, QObject *parent = nullptr);

    /// Replaces the account's section in one transaction; viewer marks of items
    /// that are still there are kept.
    QFuture<bool> saveAllSeries(const QList<ChannelSerie> &list);
    /// Replaces the section of account (none: the active account) with a provider's
    /// answer, read straight into the rows on the database thread. An unreadable
    /// answer, an empty list over stored rows and a removed account change nothing.
    QFuture<store::BulkResult> saveSeriesFromJson(QByteArray json, const std::optional<QString> &account = std::nullopt,
                                                  store::RowProgress onRows = {});
    /// The active account's name, as the saves and queries see it.
    QFuture<std::optional<QString>> activeAccountName() const;

    QFuture<QList<ChannelSerie>> getAllSeries();
    QFuture<QList<ChannelSerie>> getSeriesByCaty(const QString &categoryId);
    QFuture<QList<ChannelSerie>> getSeriesByName(const QString &text);

    /// The same lists as the poster grid reads them: the columns it draws and opens a tile
    /// with, as text. A long list hands its first rows to `first` while the rest is read;
    /// a name search ends early with no rows once stop() says true.
    /// `order` puts the list in the viewer's chosen order (the provider's by default).
    QFuture<RowTable> getAllSerieRows(store::FirstRows first = {}, store::SortOrder order = {});
    QFuture<RowTable> getSerieRowsByCaty(const QString &categoryId, store::FirstRows first = {},
                                         store::SortOrder order = {});
    QFuture<RowTable> getSerieRowsByName(const QString &text, std::function<bool()> stop = {},
                                         store::SortOrder order = {}, store::FirstRows first = {});
    QFuture<int> getSeriesCount();

Q_SIGNALS:
    /// A short message for the viewer (a failed save).
    void shortMessage(const QString &text);

private:
    store::SectionStore<ChannelSerie> m_section;
};
