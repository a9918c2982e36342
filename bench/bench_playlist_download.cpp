// A very large playlist account's download, measured against its floor.
//  - the program: PlaylistDownload fetching the playlist from the test provider (in
//    its own process), reading it as it arrives and storing its channels, movies and
//    groups the way every catalogue is stored;
//  - the floor: the same bytes fetched whole, split into lines and inserted with one
//    prepared INSERT per entry in one transaction.
// Prints the ratio, the memory the download takes above idle and the longest stall
// of the UI thread while it runs, each with its target.
#include "bench_support.h"
#include "catalogue_fixture.h"
#include "demo/provider_catalogue.h"
#include "demo/provider_playlists.h"
#include "logic/cubits/download/playlist_download.h"
#include "repository/db/sql_db.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>

#include <sqlite3.h>

namespace {

int serve(const CatalogueSize &size)
{
    TestProvider provider;
    auto catalogue = std::make_shared<ProviderCatalogue>(size);
    ProviderPlaylists::install(provider, catalogue);
    if (!provider.start())
        return 1;
    std::printf("SIZE %lld\n", qint64(ProviderPlaylists::providerPlaylist(*catalogue, provider.baseUrl()).size()));
    std::printf("PORT %d\n", int(provider.port()));
    std::fflush(stdout);
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    in.readLine(); // the parent closes our stdin when it is done
    return 0;
}

QByteArray fetch(const QUrl &url)
{
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    QByteArray body;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] { body.append(reply->readAll()); });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    body.append(reply->readAll());
    reply->deleteLater();
    return body;
}

// The floor: lines split, the name after the last comma of an #EXTINF, the address on
// the next line, one prepared INSERT per entry, one transaction.
double floorRun(const QString &folder, const QUrl &url, qsizetype *entries, double *fetchMs = nullptr)
{
    {
        SqlDb schema(folder);
        awaitFuture(schema.getCount(QStringLiteral("users")));
    }
    sqlite3 *db = nullptr;
    sqlite3_open(QDir(folder).filePath("kovel_db.db").toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    QElapsedTimer timer;
    timer.start();
    const QByteArray body = fetch(url);
    if (fetchMs)
        *fetchMs = timer.nsecsElapsed() / 1e6;
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO lives (account_name, name, direct_source) VALUES ('bench', ?, ?)", -1, &insert,
                       nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    QByteArrayView name;
    qsizetype n = 0;
    for (qsizetype start = 0; start < body.size();) {
        qsizetype end = body.indexOf('\n', start);
        if (end < 0)
            end = body.size();
        const QByteArrayView line = QByteArrayView(body).sliced(start, end - start);
        start = end + 1;
        if (line.startsWith("#EXTINF")) {
            name = line.sliced(line.lastIndexOf(',') + 1);
        } else if (!line.isEmpty() && !line.startsWith('#')) {
            sqlite3_bind_text(insert, 1, name.data(), int(name.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, line.data(), int(line.size()), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
            ++n;
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_finalize(insert);
    sqlite3_close(db);
    *entries = n;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"serve", "run the provider (internal)"});
    parser.addOption({"entries", "live entries of the playlist", "n", "100000"});
    parser.addOption({"groups", "groups (categories are shared out three ways: 3 x this)", "n", "600"});
    parser.process(app);
    const CatalogueSize size{parser.value("entries").toInt(), ProviderPlaylists::kMoviesListed, 0,
                             parser.value("groups").toInt() * 3, 1};
    if (parser.isSet("serve"))
        return serve(size);

    QProcess child;
    qint64 bytes = 0;
    const int port = bench::startProviderChild(child, [&](const QList<QByteArray> &words) {
        if (words.value(0) == "SIZE")
            bytes = words.value(1).toLongLong();
    });
    if (port == 0) {
        std::fprintf(stderr, "provider did not start\n");
        return 1;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("tavolin.*.debug=false"));
    const ProviderCatalogue names(size);
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/get.php?username=%2&password=%3&type=m3u_plus")
                       .arg(port)
                       .arg(names.username(), QString::fromLatin1(QUrl::toPercentEncoding(names.password()))));
    std::printf("playlist: %d live entries + %d movies in %d groups, %.1f MB\n", size.lives, size.movies,
                names.liveCategoryCount() + 1, bytes / 1e6);

    QTemporaryDir dir;
    qsizetype floorEntries = 0;
    floorRun(dir.filePath("warm"), url, &floorEntries);
    std::vector<double> floors;
    std::vector<double> floorFetches;
    for (int i = 0; i < 3; ++i) {
        double fetched = 0;
        floors.push_back(floorRun(dir.filePath("floor%1").arg(i), url, &floorEntries, &fetched));
        floorFetches.push_back(fetched);
    }
    const double floorMs = bench::median(floors);

    std::vector<double> runs;
    qint64 idleKb = 0, peakKb = 0;
    qint64 longestStallNs = 0;
    PlaylistDownloadResult result;
    for (int i = 0; i < 3; ++i) {
        SqlDb db(dir.filePath("program%1").arg(i));
        awaitFuture(db.insertMapData("users", {{"account_name", "bench"}, {"active", 1}}));
        ChannelsLocale categories(&db);
        LiveLocale lives(&db);
        MoviesLocale movies(&db);
        PlaylistApi api;
        PlaylistDownload download(&api, &categories, &lives, &movies);
        awaitFuture(lives.getLiveCount());
        QElapsedTimer tick;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestStallNs = qMax(longestStallNs, tick.nsecsElapsed());
            tick.restart();
        });
        idleKb = bench::statusKb("VmRSS:");
        bench::resetPeak();
        QElapsedTimer timer;
        timer.start();
        tick.start();
        probe.start();
        result = awaitFuture(download.download(url.toString()), 600000);
        runs.push_back(timer.nsecsElapsed() / 1e6);
        probe.stop();
        peakKb = qMax(peakKb, bench::statusKb("VmHWM:") - idleKb);
    }
    // Where the time goes: the fetch and the reading alone (they overlap); the save writes beside
    // the reading once the body is in, so only its tail is added.
    std::vector<double> reads;
    for (int i = 0; i < 3; ++i) {
        PlaylistApi api;
        QElapsedTimer timer;
        timer.start();
        const PlaylistAnswer answer = awaitFuture(api.fetch(url.toString()), 600000);
        reads.push_back(timer.nsecsElapsed() / 1e6);
        if (!answer.ok)
            std::fprintf(stderr, "the fetch alone failed: %s\n", qPrintable(answer.error));
    }
    child.closeWriteChannel();
    child.waitForFinished(5000);

    const double programMs = bench::median(runs);
    const double ratio = programMs / floorMs;
    const double memoryMb = peakKb / 1024.0;
    std::printf("download %s: %d live, %d movies (floor read %lld entries)\n", result.ok ? "complete" : "FAILED",
                result.lives, result.movies, qint64(floorEntries));
    std::printf("read and stored: %.0f ms (median of 3); floor %.0f ms; ratio %.2f (target <= 1.25) %s\n", programMs,
                floorMs, ratio, ratio <= 1.25 ? "OK" : "MISSED");
    std::printf("  of which fetched and read: %.0f ms (median of 3), the save's tail after it: %.0f ms; the floor "
                "fetched in %.0f ms\n",
                bench::median(reads), std::max(0.0, programMs - bench::median(reads)), bench::median(floorFetches));
    std::printf("peak memory above idle: %.0f MB (target < 100 MB) %s\n", memoryMb, memoryMb < 100 ? "OK" : "MISSED");
    std::printf("longest UI-thread stall during the downloads: %.1f ms (target <= 17 ms) %s\n", longestStallNs / 1e6,
                longestStallNs / 1e6 <= 17 ? "OK" : "MISSED");
    return result.ok ? 0 : 1;
}
