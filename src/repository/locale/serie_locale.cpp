#include "serie_locale.h"

#include "logging.h"

#include <QPointer>

namespace {
const QString kErrorToast = QStringLiteral("Error: could not save Series");
// The section's rows: movies and series share `channels`, told apart by kind.
const QString kSection = QStringLiteral("account_name = ? AND stream_type IN (?, ?)");

SqlArgs sectionArgs(const QString &account) { return {account, QStringLiteral("series"), QStringLiteral("serie")}; }

template <class Feed>
qsizetype replaceRows(const SqlConnection &c, const QString &account, Feed &&feed)
{
    return store::replaceSection<ChannelSerie>(
        c, "channels", kSection, sectionArgs(account), "series_id",
        []( const ChannelSerie &r) { return r.seriesId; },
        [&account](ChannelSerie &r) { r.accountName = account; r.streamType = QStringLiteral("series"); }, feed);
}
} // namespace

SerieLocale::SerieLocale(SqlDb *db, QObject *parent)
    : QObject(parent), m_db(db)
{
}

QFuture<bool> SerieLocale::saveAllSeries(const QList<ChannelSerie> &list)
{
    QPointer<SerieLocale> self(this);
    return store::run(m_db, [self, list](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            replaceRows(c, account, store::listFeed(list));
            qCDebug(lcStore).noquote() << "Serie-Created: " + account + " || INDEX: " + QString::number(list.size());
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "Error save Series: " + QString::fromUtf8(e.what());
            store::postMessage(self, kErrorToast);
            return false;
        }
    });
}

QFuture<store::BulkResult> SerieLocale::saveSeriesFromJson(QByteArray json)
{
    QPointer<SerieLocale> self(this);
    return store::run(m_db, [self, json = std::move(json)](SqlConnection &c) mutable {
        store::BulkResult result;
        try {
            const QString account = store::requireAccount(c);
            const qsizetype n = replaceRows(c, account, store::jsonFeed<ChannelSerie>(json));
            json = QByteArray(); // free the answer before anything else runs
            result.count = n;
            result.saved = true;
            qCDebug(lcStore).noquote() << "Serie-Created: " + account + " || INDEX: " + QString::number(n);
        } catch (const RecordError &e) {
            result.unreadable = true;
            result.error = QString::fromUtf8(e.what());
        } catch (const std::exception &e) {
            result.error = QString::fromUtf8(e.what());
            qCDebug(lcStore).noquote() << "Error save Series: " + result.error;
            store::postMessage(self, kErrorToast);
        }
        return result;
    });
}

QFuture<QList<ChannelSerie>> SerieLocale::query(const QString &where, const SqlArgs &args, const QString &orderLimit,
                                     const QString &okLine, const QString &errorLine)
{
    return store::run(m_db, [=](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            SqlArgs all = sectionArgs(account);
            all.append(args);
            const QByteArray sql = "SELECT * FROM channels WHERE " + kSection.toUtf8() + where.toUtf8()
                                   + (orderLimit.isEmpty() ? QByteArray(" ORDER BY id") : orderLimit.toUtf8());
            QList<ChannelSerie> out = store::readRecords<ChannelSerie>(c, sql.toStdString(), all);
            if (!okLine.isEmpty())
                qCDebug(lcStore).noquote() << okLine + QString::number(out.size());
            return out;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << errorLine + QString::fromUtf8(e.what());
            return QList<ChannelSerie>();
        }
    });
}

QFuture<QList<ChannelSerie>> SerieLocale::getAllSeries()
{
    return query(QStringLiteral(""), {}, QStringLiteral(""), QStringLiteral("LIST SERIE: "), QStringLiteral("Error All Series: "));
}

QFuture<QList<ChannelSerie>> SerieLocale::getSeriesByCaty(const QString &categoryId)
{
    return query(QStringLiteral(" AND category_id = ?"), {categoryId}, QStringLiteral(""), QString(), QStringLiteral("Error tv show by ") + categoryId + QStringLiteral(": "));
}

QFuture<QList<ChannelSerie>> SerieLocale::getSeriesByName(const QString &text)
{
    return query(QStringLiteral(" AND name LIKE ?"), {QLatin1Char('%') + text + QLatin1Char('%')}, QStringLiteral(""), QStringLiteral("SERIES: "), QStringLiteral("Error Locale Get Series: "));
}

QFuture<int> SerieLocale::getSeriesCount()
{
    return store::run(m_db, [](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            const int n = store::count(c, ("SELECT COUNT(*) FROM channels WHERE " + kSection.toUtf8()).toStdString(),
                                       sectionArgs(account));
            qCDebug(lcStore).noquote() << "ACC:" + account + " || SERIES COUNT: " + QString::number(n);
            return n;
        } catch (const std::exception &) {
            return 0;
        }
    });
}
