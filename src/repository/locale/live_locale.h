#pragma once
#include "repository/models/channel_live.h"
#include "repository/db/sql_db.h"
#include "repository/locale/section_store.h"
#include "repository/locale/sort_order.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The active account's live channels (table `lives`).
class LiveLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("LiveLocale is created by the application")
public:
    explicit LiveLocale(SqlDb *db, QObject *parent = nullptr);

    /// Replaces the account's live channels in one transaction; viewer marks of
    /// channels that are still there are kept.
    QFuture<bool> saveLiveByCaty(const QList<ChannelLive> &lives);
    /// The same from a feed that makes the records on the database thread (see SectionStore::saveFeed).
    QFuture<bool> saveLivesFrom(store::SectionStore<ChannelLive>::RecordFeed feed, qsizetype rows);
    /// Replaces the section of account (none: the active account) with a provider's
    /// answer, read straight into the rows on the database thread. An unreadable
    /// answer, an empty list over stored rows and a removed account change nothing.
    QFuture<store::BulkResult> saveLivesFromJson(QByteArray json, const std::optional<QString> &account = std::nullopt,
                                                 store::RowProgress onRows = {});
    /// The active account's name, as the saves and queries see it.
    QFuture<std::optional<QString>> activeAccountName() const;

    /// `order` puts the channels in the viewer's chosen order (the provider's by default).
    QFuture<QList<ChannelLive>> getAllLives(store::SortOrder order = {});
    /// The first `count` rows of getAllLives(), for a screen's first page while the rest is read.
    QFuture<QList<ChannelLive>> getFirstLives(int count);
    QFuture<QList<ChannelLive>> getLiveById(const QString &categoryId, store::SortOrder order = {});
    QFuture<QList<ChannelLive>> getLivesByName(const QString &text, store::SortOrder order = {});
    /// The channels numbered `number` (stored as ChannelLive::numberOrPlace writes it).
    QFuture<QList<ChannelLive>> getLivesByNumber(int number);
    QFuture<QList<ChannelLive>> getCatchAll();
    QFuture<QList<ChannelLive>> getCatchUpByCaty(const QString &categoryId);
    QFuture<int> getLiveCount();

Q_SIGNALS:
    /// A short message for the viewer (a failed save).
    void shortMessage(const QString &text);

private:
    store::SectionStore<ChannelLive> m_section;
};
