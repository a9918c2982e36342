// The lists of the movies and series screens over a large catalogue.
//
// 150,000 movies and 30,000 series in 600 categories (the test provider's
// generator) are saved into a real store in a temporary folder; one movie and
// one series in 150 is a favourite and recently viewed. Each list a category
// column entry asks for is then read through the store, as the screens ask,
// from the call on the UI thread to its result back there. Every figure is the
// median of five reads and is printed with its target. The lists are read twice: with
// no category locked or hidden, then with 20 locked and 10 hidden categories of each kind
// while the account has a code, so every list leaves their rows out.
#include "catalogue_fixture.h"
#include "demo/provider_catalogue.h"
#include "repository/db/sql_db.h"
#include "repository/db/row_table.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

qsizetype rowsOf(const RowTable &rows) { return rows.rowCount(); }
template <class L> qsizetype rowsOf(const L &list) { return list.size(); }

template <class Read> void measure(const char *what, Read read, double targetMs)
{
    QList<double> times;
    qsizetype rows = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        rows = rowsOf(awaitFuture(read(), 600000));
        times << double(timer.nsecsElapsed()) / 1e6;
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s %7lld rows %8.2f ms  (target under %.0f ms) %s\n", what, qint64(rows), times[2], targetMs,
                times[2] < targetMs ? "ok" : "OVER");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "tavolin.*.debug=false");
    QCoreApplication app(argc, argv);
    const int movieCount = argc > 1 ? QByteArray(argv[1]).toInt() : 150000;
    const int seriesCount = movieCount / 5;

    QTemporaryDir dir;
    // BENCH_KEEP_DB=<folder> leaves the database there, to look at its query plans.
    const QString folder
        = qEnvironmentVariableIsSet("BENCH_KEEP_DB") ? qEnvironmentVariable("BENCH_KEEP_DB") : dir.path();
    SqlDb db(folder);
    awaitFuture(db.insertMapData("users", {{"account_name", "bench"}, {"active", 1}}));
    MoviesLocale movies(&db);
    SerieLocale series(&db);
    FavoriteLocale favourites(&db);
    RecentLocale recent(&db);
    {
        ProviderCatalogue catalogue(CatalogueSize{0, movieCount, seriesCount, 600});
        const auto m
            = awaitFuture(movies.saveMoviesFromJson(catalogue.body(QStringLiteral("get_vod_streams"))), 600000);
        const auto s = awaitFuture(series.saveSeriesFromJson(catalogue.body(QStringLiteral("get_series"))), 600000);
        if (!m.saved || !s.saved) {
            std::fprintf(stderr, "could not store the catalogue\n");
            return 1;
        }
    }
    awaitFuture(db.updateData("UPDATE channels SET is_favourite = '1', recent_viewed = '1' WHERE id % 150 = 0", {}));
    const QString aCategory
        = awaitFuture(movies.getAllMovies(), 600000).value(movieCount / 2).categoryId.value_or(QString());
    const QString aSerieCategory
        = awaitFuture(series.getAllSeries(), 600000).value(seriesCount / 2).categoryId.value_or(QString());
    std::printf("%d movies and %d series in 600 categories, one in 150 a favourite and recently viewed\n", movieCount,
                seriesCount);

    auto lists = [&] {
        measure(
            "all movies (poster grid)", [&] { return movies.getAllMovieRows(); }, 1000);
        measure(
            "movies of one category", [&] { return movies.getMoviesByCaty(aCategory); }, 100);
        measure(
            "\"Recently Added\" (50 newest movies)", [&] { return movies.getRecentAddedMovies(); }, 100);
        measure(
            "favourite movies", [&] { return favourites.getMovies(); }, 100);
        measure(
            "recently viewed movies", [&] { return recent.getRecentMovies(); }, 100);
        measure(
            "series of one category", [&] { return series.getSeriesByCaty(aSerieCategory); }, 100);
        measure(
            "favourite series", [&] { return favourites.getSeries(); }, 100);
        measure(
            "recently viewed series", [&] { return recent.getRecentSeries(); }, 100);
        measure(
            "movies whose name holds a five-letter text",
            [&] { return movies.getMoviesByName(QStringLiteral("night")); }, 100);
    };
    lists();

    // Categories for every kind, as a download stores them; 20 locked and 10 hidden each.
    for (const char *type : {"movies", "series"}) {
        const char *kinds = qstrcmp(type, "movies") == 0 ? "('movie', 'movies')" : "('series', 'serie')";
        awaitFuture(db.updateData(QStringLiteral("INSERT INTO categories (account_name, type, category_id, "
                                                 "category_name) SELECT DISTINCT 'bench', ?, category_id, category_id "
                                                 "FROM channels WHERE stream_type IN %1")
                                      .arg(QLatin1String(kinds)),
                                  {QString::fromLatin1(type)}));
        awaitFuture(db.updateData(
            "UPDATE categories SET parental_control = '1' WHERE type = ? AND id IN (SELECT id FROM categories WHERE "
            "type = ? ORDER BY id LIMIT 20 OFFSET 1)",
            {QString::fromLatin1(type), QString::fromLatin1(type)}));
        awaitFuture(db.updateData(
            "UPDATE categories SET is_hide = '1' WHERE type = ? AND id IN (SELECT id FROM categories WHERE type = ? "
            "ORDER BY id LIMIT 10 OFFSET 40)",
            {QString::fromLatin1(type), QString::fromLatin1(type)}));
    }
    db.parentalLock().setAccountsWithCode({QStringLiteral("bench")});
    std::printf("the same with 20 locked and 10 hidden categories of each kind, the session locked\n");
    lists();
    return 0;
}
