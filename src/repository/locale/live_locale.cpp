#include "live_locale.h"

#include "logging.h"

#include <QPointer>

namespace {
const QString kErrorToast = QStringLiteral("Error: could not save live channels");
}

LiveLocale::LiveLocale(SqlDb *db, QObject *parent)
    : QObject(parent), m_db(db)
{
}

namespace {
template <class Feed>
qsizetype replaceLives(const SqlConnection &c, const QString &account, Feed &&feed)
{
    return store::replaceSection<ChannelLive>(
        c, "lives", QStringLiteral("account_name = ?"), {account}, "stream_id",
        [](const ChannelLive &live) { return live.streamId; },
        [&account](ChannelLive &live) { live.accountName = account; }, feed);
}
} // namespace

QFuture<bool> LiveLocale::saveLiveByCaty(const QList<ChannelLive> &lives)
{
    qCDebug(lcStore).noquote() << "SAVE LIVES SIZE: " + QString::number(lives.size());
    QPointer<LiveLocale> self(this);
    return store::run(m_db, [self, lives](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            replaceLives(c, account, store::listFeed(lives));
            qCDebug(lcStore).noquote() << "Live-Created: " + account + " || INDEX: All items";
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "Error save live: " + QString::fromUtf8(e.what());
            store::postMessage(self, kErrorToast);
            return false;
        }
    });
}

QFuture<store::BulkResult> LiveLocale::saveLivesFromJson(QByteArray json)
{
    QPointer<LiveLocale> self(this);
    return store::run(m_db, [self, json = std::move(json)](SqlConnection &c) mutable {
        store::BulkResult result;
        try {
            const QString account = store::requireAccount(c);
            result.count = replaceLives(c, account, store::jsonFeed<ChannelLive>(json));
            json = QByteArray(); // free the answer before anything else runs
            qCDebug(lcStore).noquote() << "SAVE LIVES SIZE: " + QString::number(result.count);
            qCDebug(lcStore).noquote() << "Live-Created: " + account + " || INDEX: All items";
            result.saved = true;
        } catch (const RecordError &e) {
            result.unreadable = true;
            result.error = QString::fromUtf8(e.what());
        } catch (const std::exception &e) {
            result.error = QString::fromUtf8(e.what());
            qCDebug(lcStore).noquote() << "Error save live: " + result.error;
            store::postMessage(self, kErrorToast);
        }
        return result;
    });
}

QFuture<QList<ChannelLive>> LiveLocale::query(const QString &where, const SqlArgs &args, const QString &okLine,
                                              const QString &errorLine)
{
    return store::run(m_db, [=](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            SqlArgs all{account};
            all.append(args);
            const QByteArray sql = "SELECT * FROM lives WHERE account_name = ?" + where.toUtf8();
            QList<ChannelLive> out = store::readRecords<ChannelLive>(c, sql.toStdString(), all);
            if (!okLine.isEmpty())
                qCDebug(lcStore).noquote() << QString(okLine).replace(QLatin1String("%account"), account)
                                                  + QString::number(out.size());
            return out;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << errorLine + QString::fromUtf8(e.what());
            return QList<ChannelLive>();
        }
    });
}

QFuture<QList<ChannelLive>> LiveLocale::getAllLives()
{
    return query(QString(), {}, QStringLiteral("ACC:%account || LIVES: "), QStringLiteral("Error get All Lives: "));
}

QFuture<QList<ChannelLive>> LiveLocale::getLiveById(const QString &categoryId)
{
    return query(QStringLiteral(" AND category_id = ?"), {categoryId}, QString(),
                 QStringLiteral("Error Live by ") + categoryId + QStringLiteral(": "));
}

QFuture<QList<ChannelLive>> LiveLocale::getLivesByName(const QString &text)
{
    // The viewer's text goes between two "%" as a bound value: "%" and "_" act as
    // wildcards, but it can never change the statement.
    return query(QStringLiteral(" AND name LIKE ?"), {QLatin1Char('%') + text + QLatin1Char('%')},
                 QStringLiteral("size: "), QStringLiteral("Error Locale Get Channels: "));
}

QFuture<QList<ChannelLive>> LiveLocale::getCatchAll()
{
    return query(QStringLiteral(" AND tv_archive = ?"), {QStringLiteral("1")}, QStringLiteral("size catchup: "),
                 QStringLiteral("Error Locale CatchUp: "));
}

QFuture<QList<ChannelLive>> LiveLocale::getCatchUpByCaty(const QString &categoryId)
{
    return query(QStringLiteral(" AND tv_archive = ? AND category_id = ?"), {QStringLiteral("1"), categoryId},
                 QStringLiteral("size catchup: "), QStringLiteral("Error Locale CatchUp: "));
}

QFuture<int> LiveLocale::getLiveCount()
{
    return store::run(m_db, [](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            const int n = store::count(c, "SELECT COUNT(*) FROM lives WHERE account_name = ?", {account});
            qCDebug(lcStore).noquote() << "ACC:" + account + " || LIVE COUNT: " + QString::number(n);
            return n;
        } catch (const std::exception &) {
            return 0;
        }
    });
}
