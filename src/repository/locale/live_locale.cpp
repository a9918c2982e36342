#include "live_locale.h"

#include "logging.h"

namespace {
store::SectionSpec<ChannelLive> livesSection()
{
    store::SectionSpec<ChannelLive> spec;
    spec.table = "lives";
    spec.where = QStringLiteral("account_name = ?");
    spec.keyColumn = "stream_id";
    spec.keyOf = [](const ChannelLive &live) { return live.streamId; };
    spec.toast = QStringLiteral("Error: could not save live channels");
    spec.saveErrorLine = QStringLiteral("Error save live: ");
    spec.saved = [](const QString &account, qsizetype n) {
        qCDebug(lcStore).noquote() << "SAVE LIVES SIZE: " + QString::number(n);
        qCDebug(lcStore).noquote() << "Live-Created: " + account + " || INDEX: All items";
    };
    return spec;
}
} // namespace

LiveLocale::LiveLocale(SqlDb *db, QObject *parent)
    : QObject(parent), m_section(db, this, livesSection())
{
}

QFuture<bool> LiveLocale::saveLiveByCaty(const QList<ChannelLive> &lives) { return m_section.saveList(lives); }

QFuture<store::BulkResult> LiveLocale::saveLivesFromJson(QByteArray json) { return m_section.saveJson(std::move(json)); }

QFuture<QList<ChannelLive>> LiveLocale::getAllLives()
{
    return m_section.query(QString(), {}, QString(), QStringLiteral("ACC:%account || LIVES: "),
                           QStringLiteral("Error get All Lives: "));
}

QFuture<QList<ChannelLive>> LiveLocale::getLiveById(const QString &categoryId)
{
    return m_section.query(QStringLiteral(" AND category_id = ?"), {categoryId}, QString(), QString(),
                           QStringLiteral("Error Live by ") + categoryId + QStringLiteral(": "));
}

QFuture<QList<ChannelLive>> LiveLocale::getLivesByName(const QString &text)
{
    return m_section.searchName(text, QStringLiteral("size: "), QStringLiteral("Error Locale Get Channels: "));
}

QFuture<QList<ChannelLive>> LiveLocale::getCatchAll()
{
    return m_section.query(QStringLiteral(" AND tv_archive = ?"), {QStringLiteral("1")}, QString(),
                           QStringLiteral("size catchup: "), QStringLiteral("Error Locale CatchUp: "));
}

QFuture<QList<ChannelLive>> LiveLocale::getCatchUpByCaty(const QString &categoryId)
{
    return m_section.query(QStringLiteral(" AND tv_archive = ? AND category_id = ?"), {QStringLiteral("1"), categoryId},
                           QString(), QStringLiteral("size catchup: "), QStringLiteral("Error Locale CatchUp: "));
}

QFuture<int> LiveLocale::getLiveCount() { return m_section.count(QStringLiteral("ACC:%account || LIVE COUNT: ")); }
