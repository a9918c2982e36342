// The first download of a very large catalogue, measured against its floor.
//
// A child process (this program with --serve) runs the test provider with a
// generated catalogue, so the measured process holds only the client side.
// The parent then measures, in one run:
//  - the floor: fetching the same six answers, reading them with the same JSON
//    reader and inserting the same rows with one prepared statement per table
//    in one transaction per answer, with no records in between, into tables
//    without the program's extra name index;
//  - the same floor into tables that keep that index up to date, to tell what
//    the index costs from what the program adds;
//  - the program's full first download (DownloadCubit::downloadCatalogue: three
//    sections, counts, three category lists, all committed);
//  - the longest stall of the UI thread during it (a 1 ms timer on that thread);
//  - the peak memory of the process during it, above the idle program;
//  - name search and count over the stored movies.
// Each figure is printed with its target on one line.
#include "logic/blocs/categories/caty_bloc.h"
#include "bench_support.h"
#include "catalogue_fixture.h"
#include "repository/locale/channels_locale.h"
#include "logic/cubits/download/download_cubit.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "demo/provider_catalogue.h"
#include "repository/locale/serie_locale.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include <sqlite3.h>

namespace {
// serve() prints the size of each of these six answers, and the parent keeps the largest as the
// base of its memory limit.
const QStringList kActions{"get_live_streams",    "get_vod_streams",    "get_series",
                           "get_live_categories", "get_vod_categories", "get_series_categories"};

// The child's side of a small line protocol on stdout: six lines like "SIZE get_series 1234", then
// "PORT n", then it stays alive until its stdin ends. Returns 1 without a PORT line if the
// provider can't start.
int serve(const CatalogueSize &size)
{
    TestProvider provider;
    ProviderCatalogue catalogue(size);
    for (const QString &action : kActions)
        std::printf("SIZE %s %lld\n", qPrintable(action), qint64(catalogue.body(action).size()));
    catalogue.install(provider);
    if (!provider.start())
        return 1;
    // PORT has to be the last line, since the parent stops reading the child's output once it
    // knows the port; a SIZE line after it could be missed.
    std::printf("PORT %d\n", int(provider.port()));
    // Output to a pipe is held in a buffer, so without the flush the parent would wait for lines
    // that are still in this process.
    std::fflush(stdout);
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    in.readLine(); // the parent closes our stdin when it is done
    return 0;
}

// Gathers the body piece by piece as it arrives, and blocks the caller in a local event loop until
// the reply has finished.
QByteArray fetch(QNetworkAccessManager &network, const QUrl &url)
{
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    QByteArray body;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] { body.append(reply->readAll()); });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished won't send the signal again, and the loop would then never
    // quit.
    if (!reply->isFinished())
        loop.exec();
    body.append(reply->readAll());
    reply->deleteLater();
    return body;
}

// The floor's insert: the answer's members bound straight from the parser's
// text into one prepared single-row statement.
qsizetype floorInsert(sqlite3 *db, QByteArray &json, const char *table, const QStringList &columns,
                      const QString &account, const char *fixedType)
{
    // For columns a and b in "lives" this builds INSERT INTO lives ("a","b",account_name) VALUES
    // (?,?,?). With a fixed type one more column and one more placeholder follow, so the parameter
    // order is: the columns, the account, the type.
    QByteArray sql = "INSERT INTO " + QByteArray(table) + " (";
    for (const QString &c : columns)
        sql += '"' + c.toUtf8() + "\",";
    sql += "account_name";
    if (fixedType)
        sql += QByteArray(",") + (QByteArray(table) == "categories" ? "type" : "stream_type");
    sql += ") VALUES (";
    for (int i = 0; i < columns.size(); ++i)
        sql += "?,";
    sql += fixedType ? "?,?)" : "?)";
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    const QByteArray accountUtf8 = account.toUtf8();
    std::vector<std::string> keys;
    for (const QString &c : columns)
        keys.push_back(c.toStdString());
    // simdjson may read a little beyond the end of the text, so the buffer needs spare room, and
    // needs it before its address and capacity are handed to iterate().
    reading::ensurePadding(json);
    simdjson::ondemand::parser parser;
    // The on-demand parser reads values only as the loops below reach them, so both the parser and
    // the JSON buffer must stay in place and unchanged until the last row is inserted.
    auto doc = parser.iterate(json.constData(), size_t(json.size()), size_t(json.capacity()));
    qsizetype n = 0;
    std::string text;
    for (auto element : doc.get_array()) {
        simdjson::ondemand::object object = element.get_object();
        for (auto member : object) {
            std::string_view key = member.unescaped_key();
            int index = -1;
            // Finds the column by its position in the list. Positions count from 0 and SQLite's
            // parameters from 1, hence index + 1 in the binds below.
            for (size_t i = 0; i < keys.size(); ++i) {
                if (keys[i] == key) {
                    index = int(i);
                    break;
                }
            }
            // Members without a column are passed over; the parser skips their values when it
            // moves to the next member.
            if (index < 0)
                continue;
            simdjson::ondemand::value value = member.value();
            switch (value.type()) {
            case simdjson::ondemand::json_type::string: {
                std::string_view s = value.get_string();
                // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the row doesn't
                // depend on the parser's memory. The account and the fixed type are bound as
                // SQLITE_STATIC, because both outlive the statement.
                sqlite3_bind_text(stmt, index + 1, s.data(), int(s.size()), SQLITE_TRANSIENT);
                break;
            }
            case simdjson::ondemand::json_type::null: sqlite3_bind_null(stmt, index + 1); break;
            // Numbers and booleans are bound as they are spelled in the JSON, so 7.5 goes in as
            // text and the column's affinity decides how it is stored. For an array or object the
            // raw token is just the opening bracket, so such members don't belong in the column
            // list.
            default: {
                std::string_view raw = value.raw_json_token();
                sqlite3_bind_text(stmt, index + 1, raw.data(), int(raw.size()), SQLITE_TRANSIENT);
            }
            }
        }
        // The account and the type take the two places after the columns: with 7 columns they are
        // parameters 8 and 9. They are bound again for each row because the bindings are cleared
        // after each one.
        sqlite3_bind_text(stmt, int(columns.size()) + 1, accountUtf8.constData(), int(accountUtf8.size()),
                          SQLITE_STATIC);
        if (fixedType)
            sqlite3_bind_text(stmt, int(columns.size()) + 2, fixedType, -1, SQLITE_STATIC);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
        // A reset keeps the bound values. Without this, an element that lacks a member would be
        // stored with the value of the row before it.
        sqlite3_clear_bindings(stmt);
        ++n;
    }
    sqlite3_finalize(stmt);
    return n;
}

double floorRun(const QString &folder, const CatalogueAccount &account, bool withNameIndex)
{
    QNetworkAccessManager network;
    // The same schema as the program's database.
    {
        SqlDb schema(folder);
        awaitFuture(schema.getCount(QStringLiteral("users")));
    }
    sqlite3 *db = nullptr;
    sqlite3_open(QDir(folder).filePath("kovel_db.db").toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (!withNameIndex)
        sqlite3_exec(db, (std::string("DROP INDEX IF EXISTS ") + SqlDb::kChannelsNameIndex).c_str(), nullptr, nullptr,
                     nullptr);
    QStringList liveColumns = ChannelLive::writtenKeys();
    liveColumns.removeAll("account_name");
    QStringList movieColumns = ChannelMovie::writtenKeys();
    movieColumns.removeAll("account_name");
    QStringList serieColumns = ChannelSerie::writtenKeys();
    serieColumns.removeAll("account_name");
    serieColumns.removeAll("stream_type");
    serieColumns.removeAll("backdrop_path");
    QStringList categoryColumns = CategoryModel::writtenKeys();
    QElapsedTimer timer;
    timer.start();
    const struct {
        const char *action;
        const char *table;
        QStringList columns;
        const char *fixed;
    } jobs[] = {{"get_live_streams", "lives", liveColumns, nullptr},
                {"get_vod_streams", "channels", movieColumns, nullptr},
                {"get_series", "channels", serieColumns, "series"},
                {"get_live_categories", "categories", categoryColumns, "lives"},
                {"get_vod_categories", "categories", categoryColumns, "movies"},
                {"get_series_categories", "categories", categoryColumns, "series"}};
    QStringList split;
    for (const auto &job : jobs) {
        QElapsedTimer step;
        step.start();
        QByteArray body = fetch(network, IpTvApi::requestUrl(account, job.action));
        const double fetchMs = step.nsecsElapsed() / 1e6;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        floorInsert(db, body, job.table, job.columns, account.accountName, job.fixed);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        split << QStringLiteral("%1 %2+%3")
                     .arg(job.action)
                     .arg(fetchMs, 0, 'f', 0)
                     .arg(step.nsecsElapsed() / 1e6 - fetchMs, 0, 'f', 0);
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("  floor split (fetch+store ms): %s\n", qPrintable(split.join(", ")));
    sqlite3_close(db);
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"serve", "run the provider (internal)"});
    parser.addOption({"lives", "live channels", "n", "30000"});
    parser.addOption({"movies", "movies", "n", "150000"});
    parser.addOption({"series", "series", "n", "30000"});
    parser.addOption({"categories", "categories", "n", "600"});
    parser.process(app);
    const CatalogueSize size{parser.value("lives").toInt(), parser.value("movies").toInt(),
                             parser.value("series").toInt(), parser.value("categories").toInt(), 1};
    if (parser.isSet("serve"))
        return serve(size);

    // The provider in its own process.
    QProcess child;
    qint64 largest = 0;
    const int port = bench::startProviderChild(child, [&](const QList<QByteArray> &words) {
        if (words.value(0) == "SIZE")
            largest = qMax(largest, words.value(2).toLongLong());
    });
    if (port == 0) {
        std::fprintf(stderr, "provider did not start\n");
        return 1;
    }
    QTemporaryDir dir;
    qputenv("QT_LOGGING_RULES", "tavolin.*.debug=false");
    QLoggingCategory::setFilterRules(QStringLiteral("tavolin.*.debug=false"));
    const ProviderCatalogue names(size); // for the account's credentials only (nothing generated)
    CatalogueAccount account
        = providerAccount(QStringLiteral("http://127.0.0.1:%1").arg(port), "bench", names.username(), names.password());

    std::printf("catalogue: %d live channels, %d movies, %d series, %d categories; largest answer %.1f MB\n",
                size.lives, size.movies, size.series, size.categories, largest / 1e6);
    // Warm the provider and the file cache once, then the floor.
    floorRun(dir.filePath("warm"), account, false);
    const double floorMs = floorRun(dir.filePath("floor"), account, false);
    const double indexedFloorMs = floorRun(dir.filePath("indexed"), account, true);

    // The program.
    SqlDb db(dir.filePath("program"));
    awaitFuture(db.insertMapData("users", {{"account_name", "bench"}, {"active", 1}}));
    IpTvApi api(fixedAccount(account));
    LiveLocale lives(&db);
    MoviesLocale movies(&db);
    SerieLocale series(&db);
    ChannelsLocale categories(&db);
    CatyBloc caty(&api, &categories);
    DownloadCubit download(&api, &lives, &movies, &series);
    QObject owner;
    awaitFuture(download.initialSizeData());
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    qint64 longestStallNs = 0;
    QElapsedTimer tick;
    QTimer stallProbe;
    stallProbe.setTimerType(Qt::PreciseTimer);
    stallProbe.setInterval(1);
    QStringList stalls; // where the long ones happened, for whoever tunes this
    QStringList phases;
    QObject::connect(&download, &DownloadCubit::stateChanged, [&] {
        phases << QStringLiteral("%1 %2").arg(download.stateName()).arg(timer.nsecsElapsed() / 1e6, 0, 'f', 0);
    });
    QObject::connect(&stallProbe, &QTimer::timeout, [&] {
        const qint64 gap = tick.nsecsElapsed();
        if (gap > 17'000'000)
            stalls << QStringLiteral("%1 ms in %2 at %3 ms")
                          .arg(gap / 1e6, 0, 'f', 0)
                          .arg(download.stateName())
                          .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 0);
        longestStallNs = qMax(longestStallNs, gap);
        tick.restart();
    });

    const qint64 idleKb = bench::statusKb("VmRSS:");
    bench::resetPeak();
    timer.start();
    tick.start();
    stallProbe.start();
    const bool ok = awaitFuture(download.downloadCatalogue(&caty, &owner), 600000);
    const double programMs = timer.nsecsElapsed() / 1e6;
    stallProbe.stop();
    const qint64 peakKb = bench::statusKb("VmHWM:");
    const auto done = std::get<DownloadAllDone>(download.state());

    // Queries over the stored catalogue, from the call to the answer on this thread.
    double searchMs = 0, countMs = 0;
    int found = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        found = int(awaitFuture(movies.getMoviesByName(QStringLiteral("Film 1234"))).size());
        searchMs = qMax(searchMs, t.nsecsElapsed() / 1e6);
        t.restart();
        awaitFuture(movies.getMovieCount());
        countMs = qMax(countMs, t.nsecsElapsed() / 1e6);
    }
    child.closeWriteChannel();
    child.waitForFinished(5000);

    const double ratio = programMs / floorMs;
    const double memoryMb = (peakKb - idleKb) / 1024.0;
    const double memoryLimitMb = 3.0 * largest / (1024.0 * 1024.0);
    std::printf("download %s: %d live, %d movies, %d series, %d+%d+%d categories\n", ok ? "complete" : "FAILED",
                done.liveCount, done.movieCount, done.serieCount, int(caty.state().lives.size()),
                int(caty.state().movies.size()), int(caty.state().series.size()));
    std::printf("full first download: %.0f ms; plain floor %.0f ms; ratio %.2f (target <= 1.0) %s\n", programMs,
                floorMs, ratio, ratio <= 1.0 ? "OK" : "MISSED");
    std::printf("  floor with the name index %.0f ms; ratio to it %.2f (for comparison)\n", indexedFloorMs,
                programMs / indexedFloorMs);
    std::printf("longest UI-thread stall during the download: %.1f ms (target <= 17 ms) %s\n", longestStallNs / 1e6,
                longestStallNs / 1e6 <= 17 ? "OK" : "MISSED");
    std::printf("  phases (ms): %s\n", qPrintable(phases.join(QLatin1String(", "))));
    if (!stalls.isEmpty())
        std::printf("  stalls over 17 ms: %s\n", qPrintable(stalls.join(QLatin1String("; "))));
    std::printf("peak memory above idle: %.0f MB (idle %.0f MB; target < 3 x largest answer = %.0f MB) %s\n", memoryMb,
                idleKb / 1024.0, memoryLimitMb, memoryMb < memoryLimitMb ? "OK" : "MISSED");
    std::printf("movie name search (%d found): %.1f ms (target <= 50 ms) %s\n", found, searchMs,
                searchMs <= 50 ? "OK" : "MISSED");
    std::printf("getMovieCount: %.1f ms (target <= 50 ms) %s\n", countMs, countMs <= 50 ? "OK" : "MISSED");
    return ok ? 0 : 1;
}
