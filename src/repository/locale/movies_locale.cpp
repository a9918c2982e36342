#include "movies_locale.h"

#include "logging.h"

#include <QPointer>

namespace {
const QString kErrorToast = QStringLiteral("Error save movies");
// The section's rows: movies and series share `channels`, told apart by kind.
const QString kSection = QStringLiteral("account_name = ? AND stream_type IN (?, ?)");

SqlArgs sectionArgs(const QString &account) { return {account, QStringLiteral("movie"), QStringLiteral("movies")}; }

template <class Feed>
qsizetype replaceRows(const SqlConnection &c, const QString &account, Feed &&feed)
{
    return store::replaceSection<ChannelMovie>(
        c, "channels", kSection, sectionArgs(account), "stream_id",
        []( const ChannelMovie &r) { return r.streamId; },
        [&account](ChannelMovie &r) { r.accountName = account; }, feed);
}
} // namespace

MoviesLocale::MoviesLocale(SqlDb *db, QObject *parent)
    : QObject(parent), m_db(db)
{
}

QFuture<bool> MoviesLocale::saveAllMovies(const QList<ChannelMovie> &list)
{
    QPointer<MoviesLocale> self(this);
    return store::run(m_db, [self, list](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            replaceRows(c, account, store::listFeed(list));
            qCDebug(lcStore).noquote() << "Movies-Created: " + account + " || INDEX: All items";
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "Error save movies: " + QString::fromUtf8(e.what());
            store::postMessage(self, kErrorToast);
            return false;
        }
    });
}

QFuture<store::BulkResult> MoviesLocale::saveMoviesFromJson(QByteArray json)
{
    QPointer<MoviesLocale> self(this);
    return store::run(m_db, [self, json = std::move(json)](SqlConnection &c) mutable {
        store::BulkResult result;
        try {
            const QString account = store::requireAccount(c);
            const qsizetype n = replaceRows(c, account, store::jsonFeed<ChannelMovie>(json));
            json = QByteArray(); // free the answer before anything else runs
            result.count = n;
            result.saved = true;
            qCDebug(lcStore).noquote() << "Movies-Created: " + account + " || INDEX: All items";
        } catch (const RecordError &e) {
            result.unreadable = true;
            result.error = QString::fromUtf8(e.what());
        } catch (const std::exception &e) {
            result.error = QString::fromUtf8(e.what());
            qCDebug(lcStore).noquote() << "Error save movies: " + result.error;
            store::postMessage(self, kErrorToast);
        }
        return result;
    });
}

QFuture<QList<ChannelMovie>> MoviesLocale::query(const QString &where, const SqlArgs &args, const QString &orderLimit,
                                     const QString &okLine, const QString &errorLine)
{
    return store::run(m_db, [=](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            SqlArgs all = sectionArgs(account);
            all.append(args);
            const QByteArray sql = "SELECT * FROM channels WHERE " + kSection.toUtf8() + where.toUtf8()
                                   + (orderLimit.isEmpty() ? QByteArray(" ORDER BY id") : orderLimit.toUtf8());
            QList<ChannelMovie> out = store::readRecords<ChannelMovie>(c, sql.toStdString(), all);
            if (!okLine.isEmpty())
                qCDebug(lcStore).noquote() << okLine + QString::number(out.size());
            return out;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << errorLine + QString::fromUtf8(e.what());
            return QList<ChannelMovie>();
        }
    });
}

QFuture<QList<ChannelMovie>> MoviesLocale::getAllMovies()
{
    return query(QStringLiteral(""), {}, QStringLiteral(""), QString(), QStringLiteral("Error all movies: "));
}

QFuture<QList<ChannelMovie>> MoviesLocale::getMoviesByCaty(const QString &categoryId)
{
    return query(QStringLiteral(" AND category_id = ?"), {categoryId}, QStringLiteral(""), QString(), QStringLiteral("Error movies by ") + categoryId + QStringLiteral(": "));
}

QFuture<QList<ChannelMovie>> MoviesLocale::getRecentAddedMovies()
{
    return query(QStringLiteral(""), {}, QStringLiteral(" ORDER BY added DESC LIMIT 50"), QString(), QStringLiteral("Error recent added movies: "));
}

QFuture<QList<ChannelMovie>> MoviesLocale::getMoviesByName(const QString &text)
{
    return query(QStringLiteral(" AND name LIKE ?"), {QLatin1Char('%') + text + QLatin1Char('%')}, QStringLiteral(""), QStringLiteral("MOVIES: "), QStringLiteral("Error Locale Get Movies: "));
}

QFuture<int> MoviesLocale::getMovieCount()
{
    return store::run(m_db, [](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            const int n = store::count(c, ("SELECT COUNT(*) FROM channels WHERE " + kSection.toUtf8()).toStdString(),
                                       sectionArgs(account));
            qCDebug(lcStore).noquote() << "ACC:" + account + " || MOVIES COUNT: " + QString::number(n);
            return n;
        } catch (const std::exception &) {
            return 0;
        }
    });
}
