#include "repository/locale/favorite_locale.h"

#include "helpers/logging.h"
#include "repository/locale/store_support.h"
#include "repository/locale/visible_rows.h"

namespace {
// Stored as text. The queries below look for is_favourite = '1', so another value for "on" would
// make marked rows vanish from the lists.
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
QString yesNo(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

// sql selects the account's marked rows (its one argument, the account); the rows of
// barred categories are left out, then the rows come in stored order.
template <class R> QFuture<QList<R>> favourites(SqlDb *db, const char *sql, const char *type, const char *sizeLine)
{
    return store::run(db, [lock = &db->parentalLock(), sql, type, sizeLine](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            const store::RowFilter visible = store::visibleRows(c, *lock, account, QString::fromLatin1(type));
            SqlArgs args{account};
            args.append(visible.args);
            const QString text = QString::fromLatin1(sql) + visible.sql + QStringLiteral(" ORDER BY id");
            const QList<R> out = store::readRecords<R>(c, text.toUtf8().toStdString(), args);
            if (sizeLine)
                qCDebug(lcStore).noquote() << QString::fromLatin1(sizeLine) + QString::number(out.size());
            return out;
        } catch (const std::exception &) {
            return QList<R>();
        }
    });
}
} // namespace

FavoriteLocale::FavoriteLocale(SqlDb *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
{
}

QFuture<bool> FavoriteLocale::updateLiveFav(const ChannelLive &live, bool isFav)
{
    // Taken out of live before the task is queued, so the task holds no reference to the caller's
    // object. An absent id becomes an invalid QVariant, not an empty string.
    const QVariant id = live.id ? QVariant(*live.id) : QVariant();
    return store::run(m_db, [id, isFav](SqlConnection &c) {
        try {
            const int n = c.execute("UPDATE lives SET is_favourite = ? WHERE id = ?", {flag(isFav), id});
            qCDebug(lcStore).noquote() << "FAV LIVE IS :" + QString::number(n) + " || isFav: " + yesNo(isFav) + " ";
            // True means that the statement did not throw; n is logged but does not affect the
            // result.
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "UPDATE LIVES: " + QString::fromUtf8(e.what());
            return false;
        }
    });
}

QFuture<bool> FavoriteLocale::updateMovieFav(const ChannelMovie &movie, bool isFav)
{
    // An absent id becomes an empty string, and the statement still runs with it.
    const QString id = movie.id.value_or(QString());
    return store::run(m_db, [id, isFav](SqlConnection &c) {
        try {
            const int n = c.execute("UPDATE channels SET is_favourite = ? WHERE id = ?", {flag(isFav), id});
            qCDebug(lcStore).noquote() << "FAV MOVIE RES IS : " + QString::number(n) + " || isFav: " + yesNo(isFav)
                                              + " || id: " + id;
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "UPDATE Movie: " + QString::fromUtf8(e.what());
            return false;
        }
    });
}

QFuture<bool> FavoriteLocale::updateSerieFav(const ChannelSerie &serie, bool isFav)
{
    const QString id = serie.id.value_or(QString());
    return store::run(m_db, [id, isFav](SqlConnection &c) {
        try {
            // The same table and key as for movies: the row id alone picks the row, without a
            // check of stream_type.
            const int n = c.execute("UPDATE channels SET is_favourite = ? WHERE id = ?", {flag(isFav), id});
            qCDebug(lcStore).noquote() << "FAV SERIE IS :" + QString::number(n) + " || isFav: " + yesNo(isFav) + " ";
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "UPDATE SERIE: " + QString::fromUtf8(e.what());
            return false;
        }
    });
}

QFuture<QList<ChannelLive>> FavoriteLocale::getLives()
{
    return favourites<ChannelLive>(m_db, "SELECT * FROM lives WHERE account_name = ? AND is_favourite = '1'",
                                   store::kLiveCategories, "FAV SIZE: ");
}

QFuture<QList<ChannelMovie>> FavoriteLocale::getMovies()
{
    return favourites<ChannelMovie>(m_db,
                                    "SELECT * FROM channels WHERE account_name = ? AND stream_type IN ('movie', "
                                    "'movies') AND is_favourite = '1'",
                                    store::kMovieCategories, nullptr);
}

QFuture<QList<ChannelSerie>> FavoriteLocale::getSeries()
{
    return favourites<ChannelSerie>(m_db,
                                    "SELECT * FROM channels WHERE account_name = ? AND stream_type IN ('series', "
                                    "'serie') AND is_favourite = '1'",
                                    store::kSeriesCategories, nullptr);
}
