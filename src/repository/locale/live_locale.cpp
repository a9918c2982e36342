#include "repository/locale/live_locale.h"

#include "helpers/logging.h"

namespace {
store::SectionRows<ChannelLive> livesSection()
{
    store::SectionRows<ChannelLive> section;
    section.table = "lives";
    section.categoryType = store::kLiveCategories;
    section.where = QStringLiteral("account_name = ?");
    section.keyColumn = "stream_id";
    section.keyOf = [](const ChannelLive &live) { return live.streamId; };
    // Every channel gets a number to tune by, so a list that numbers none is numbered
    // by its order, the order of "all".
    section.setPlace
        = [](ChannelLive &live, qsizetype place) { live.num = ChannelLive::numberOrPlace(live.num, place); };
    section.toast = QStringLiteral("Error: could not save live channels");
    section.saveErrorLine = QStringLiteral("Error save live: ");
    section.saved = [](const QString &account, qsizetype n) {
        qCDebug(lcStore).noquote() << "SAVE LIVES SIZE: " + QString::number(n);
        qCDebug(lcStore).noquote() << "Live-Created: " + account + " || INDEX: All items";
    };
    return section;
}
} // namespace

// `this` is passed as the owner, to which a failed save posts the toast text.
LiveLocale::LiveLocale(SqlDb *db, QObject *parent)
    : QObject(parent)
    , m_section(db, this, livesSection())
{
}

QFuture<bool> LiveLocale::saveLiveByCaty(const QList<ChannelLive> &lives) { return m_section.saveList(lives); }

QFuture<bool> LiveLocale::saveLivesFrom(store::SectionStore<ChannelLive>::RecordFeed feed, qsizetype rows)
{
    return m_section.saveFeed(std::move(feed), rows);
}

QFuture<store::BulkResult> LiveLocale::saveLivesFromJson(QByteArray json, const std::optional<QString> &account,
                                                         store::RowProgress onRows)
{
    return m_section.saveJson(std::move(json), account, std::move(onRows));
}

QFuture<std::optional<QString>> LiveLocale::activeAccountName() const { return m_section.activeAccountName(); }

QFuture<QList<ChannelLive>> LiveLocale::getAllLives(store::SortOrder order)
{
    return m_section.query(QString(), {}, store::orderClause(order), QStringLiteral("ACC:%account || LIVES: "),
                           QStringLiteral("Error get All Lives: "));
}

QFuture<QList<ChannelLive>> LiveLocale::getFirstLives(int count)
{
    return m_section.query(QString(), {}, QStringLiteral(" ORDER BY id LIMIT %1").arg(std::max(0, count)), QString(),
                           QStringLiteral("Error get All Lives: "));
}

QFuture<QList<ChannelLive>> LiveLocale::getLiveById(const QString &categoryId, store::SortOrder order)
{
    return m_section.query(QStringLiteral(" AND category_id = ?"), {categoryId}, store::orderClause(order), QString(),
                           QStringLiteral("Error Live by ") + categoryId + QStringLiteral(": "));
}

QFuture<QList<ChannelLive>> LiveLocale::getLivesByName(const QString &text, store::SortOrder order)
{
    return m_section.searchName(text, QStringLiteral("size: "), QStringLiteral("Error Locale Get Channels: "),
                                store::orderClause(order));
}

QFuture<QList<ChannelLive>> LiveLocale::getLivesByNumber(int number)
{
    return m_section.query(QStringLiteral(" AND num = ?"), {QString::number(number)}, QString(), QString(),
                           QStringLiteral("Error Live by number: "));
}

QFuture<QList<ChannelLive>> LiveLocale::getCatchAll()
{
    return m_section.query(QStringLiteral(" AND tv_archive = ?"), {QStringLiteral("1")}, QString(),
                           QStringLiteral("size catchup: "), QStringLiteral("Error Locale CatchUp: "));
}

QFuture<QList<ChannelLive>> LiveLocale::getCatchUpByCaty(const QString &categoryId)
{
    // Arguments follow the order of the placeholders: after the account come "1" for tv_archive,
    // then categoryId.
    return m_section.query(QStringLiteral(" AND tv_archive = ? AND category_id = ?"), {QStringLiteral("1"), categoryId},
                           QString(), QStringLiteral("size catchup: "), QStringLiteral("Error Locale CatchUp: "));
}

QFuture<int> LiveLocale::getLiveCount() { return m_section.count(QStringLiteral("ACC:%account || LIVE COUNT: ")); }
