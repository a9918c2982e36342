#include "repository/locale/movies_locale.h"

#include "helpers/logging.h"

namespace {
store::SectionRows<ChannelMovie> moviesSection()
{
    store::SectionRows<ChannelMovie> section;
    // Movies and series share `channels`, told apart by kind.
    section.table = "channels";
    section.categoryType = store::kMovieCategories;
    section.where = QStringLiteral("account_name = ? AND stream_type IN (?, ?)");
    section.kinds = {QStringLiteral("movie"), QStringLiteral("movies")};
    section.keyColumn = "stream_id";
    section.keyOf = [](const ChannelMovie &r) { return r.streamId; };
    // Every movie query asks for these two kinds: a movie the provider files under
    // another kind (or none) is stored as "movie", or no query would ever see it.
    section.setKind = [](ChannelMovie &r) {
        if (r.streamType != QLatin1String("movie") && r.streamType != QLatin1String("movies"))
            r.streamType = QStringLiteral("movie");
    };
    // A replace also removes the account's movie rows that an older version stored
    // under another kind: everything in `channels` that is not a series.
    section.replaceWhere = QStringLiteral("account_name = ? AND (stream_type IS NULL OR stream_type NOT IN (?, ?))");
    section.replaceKinds = {QStringLiteral("series"), QStringLiteral("serie")};
    section.nameIndex = QString::fromLatin1(SqlDb::kChannelsNameIndex);
    section.nameIndexCreate = SqlDb::kChannelsNameIndexCreate;
    // What a tile draws (name, poster), and what opening it needs: the detail page's
    // facts and favourite, the player's address; plot, cast and the like come from the
    // provider's details.
    section.browseColumns = "id, name, stream_type, stream_id, stream_icon, rating, rating_5based, added, "
                            "category_id, container_extension, is_favourite, recent_viewed";
    section.toast = QStringLiteral("Error save movies");
    section.saveErrorLine = QStringLiteral("Error save movies: ");
    section.saved = [](const QString &account, qsizetype) {
        qCDebug(lcStore).noquote() << "Movies-Created: " + account + " || INDEX: All items";
    };
    return section;
}
} // namespace

MoviesLocale::MoviesLocale(SqlDb *db, QObject *parent)
    : QObject(parent)
    , m_section(db, this, moviesSection())
{
}

QFuture<bool> MoviesLocale::saveAllMovies(const QList<ChannelMovie> &list) { return m_section.saveList(list); }

QFuture<bool> MoviesLocale::saveMoviesFrom(store::SectionStore<ChannelMovie>::RecordFeed feed, qsizetype rows)
{
    return m_section.saveFeed(std::move(feed), rows);
}

QFuture<store::BulkResult> MoviesLocale::saveMoviesFromJson(QByteArray json, const std::optional<QString> &account,
                                                            store::RowProgress onRows)
{
    return m_section.saveJson(std::move(json), account, std::move(onRows));
}

QFuture<std::optional<QString>> MoviesLocale::activeAccountName() const { return m_section.activeAccountName(); }

namespace {
const QString kAllError = QStringLiteral("Error all movies: ");
const QString kByCaty = QStringLiteral(" AND category_id = ?");
QString byCatyError(const QString &categoryId)
{
    return QStringLiteral("Error movies by ") + categoryId + QStringLiteral(": ");
}
const QString kNewestFirst = QStringLiteral(" ORDER BY added DESC LIMIT 50");
const QString kRecentAddedError = QStringLiteral("Error recent added movies: ");
const QString kNameLine = QStringLiteral("MOVIES: ");
const QString kNameError = QStringLiteral("Error Locale Get Movies: ");
} // namespace

QFuture<QList<ChannelMovie>> MoviesLocale::getAllMovies() { return m_section.query({}, {}, {}, {}, kAllError); }

QFuture<QList<ChannelMovie>> MoviesLocale::getMoviesByCaty(const QString &categoryId)
{
    return m_section.query(kByCaty, {categoryId}, {}, {}, byCatyError(categoryId));
}

QFuture<QList<ChannelMovie>> MoviesLocale::getMovieByStreamId(const QString &streamId)
{
    return m_section.query(QStringLiteral(" AND stream_id = ?"), {streamId}, QStringLiteral(" ORDER BY id LIMIT 1"), {},
                           QStringLiteral("Error get movie: "));
}

QFuture<QList<ChannelMovie>> MoviesLocale::getRecentAddedMovies()
{
    return m_section.query({}, {}, kNewestFirst, {}, kRecentAddedError);
}

QFuture<QList<ChannelMovie>> MoviesLocale::getMoviesByName(const QString &text)
{
    return m_section.searchName(text, kNameLine, kNameError);
}

QFuture<RowTable> MoviesLocale::getAllMovieRows(store::FirstRows first, store::SortOrder order)
{
    return m_section.queryRows({}, {}, store::orderClause(order), {}, kAllError, std::move(first));
}

QFuture<RowTable> MoviesLocale::getMovieRowsByCaty(const QString &categoryId, store::FirstRows first,
                                                   store::SortOrder order)
{
    return m_section.queryRows(kByCaty, {categoryId}, store::orderClause(order), {}, byCatyError(categoryId),
                               std::move(first));
}

QFuture<RowTable> MoviesLocale::getRecentAddedMovieRows()
{
    return m_section.queryRows({}, {}, kNewestFirst, {}, kRecentAddedError);
}

QFuture<RowTable> MoviesLocale::getMovieRowsByName(const QString &text, std::function<bool()> stop,
                                                   store::SortOrder order, store::FirstRows first)
{
    return m_section.searchNameRows(text, kNameLine, kNameError, std::move(stop), store::orderClause(order),
                                    std::move(first));
}

QFuture<int> MoviesLocale::getMovieCount() { return m_section.count(QStringLiteral("ACC:%account || MOVIES COUNT: ")); }
