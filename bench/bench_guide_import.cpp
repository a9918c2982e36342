// The whole programme guide of a large provider, fetched from the test provider (in a
// process of its own, so its copy of the file is not counted here), read and stored:
//   - the time next to a floor measured in the same run on the same bytes (fetched,
//     read by a plain QXmlStreamReader, one prepared INSERT per programme, one
//     transaction), with the ratio (target: at most 1.25);
//   - memory above idle during the import (target: under 100 MB; run it again with
//     --days at five times the default to see that it does not follow the file);
//   - the longest UI-thread stall while the guide downloads and saves (target: 17 ms);
//   - now and next of a screen of 20 channel rows read from the stored guide (target: 5 ms).
// Each figure is printed with its target on one line.
//   ./bench/bench_guide_import [--channels 2000] [--days 8] [--gzip]
#include "catalogue_fixture.h"
#include "demo/provider_guide.h"
#include "logic/cubits/download/download_cubit.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/models/xmltv_reader.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/serie_locale.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <sqlite3.h>

namespace {
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The floor: the same bytes fetched and read by a plain streaming reader, each programme
// one prepared INSERT of the same texts the program keeps, all in one transaction; on a
// thread of its own like the import.
double floorSeconds(const QUrl &url, const QString &dbPath, qint64 *programmes)
{
    double seconds = -1;
    QThread thread;
    QObject::connect(&thread, &QThread::started, [&] {
        sqlite3 *db = nullptr;
        sqlite3_open(dbPath.toUtf8().constData(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE p (account_name TEXT NOT NULL, "
                     "channel_key TEXT NOT NULL, start INTEGER NOT NULL, stop INTEGER, title TEXT, description TEXT, "
                     "category TEXT, episode_num TEXT, "
                     "PRIMARY KEY (account_name, channel_key, start)) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO p VALUES (?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
        QElapsedTimer clock;
        clock.start();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        QNetworkAccessManager network;
        QXmlStreamReader xml;
        QString channel, title, description, category, episode, field;
        qint64 start = 0, stop = 0, count = 0;
        auto drain = [&] {
            while (!xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::StartElement) {
                    if (xml.name() == QLatin1String("programme")) {
                        const auto a = xml.attributes();
                        channel = a.value(QLatin1String("channel")).toString();
                        start = xmltv::parseTime(a.value(QLatin1String("start"))).value_or(0);
                        stop = xmltv::parseTime(a.value(QLatin1String("stop"))).value_or(0);
                        title.clear();
                        description.clear();
                        category.clear();
                        episode.clear();
                    }
                    field = xml.name().toString();
                } else if (token == QXmlStreamReader::Characters) {
                    if (field == QLatin1String("title"))
                        title += xml.text();
                    else if (field == QLatin1String("desc"))
                        description += xml.text();
                    else if (field == QLatin1String("category"))
                        category += xml.text();
                    else if (field == QLatin1String("episode-num"))
                        episode += xml.text();
                } else if (token == QXmlStreamReader::EndElement) {
                    field.clear();
                    if (xml.name() == QLatin1String("programme")) {
                        sqlite3_bind_text(insert, 1, "bench", -1, SQLITE_STATIC);
                        sqlite3_bind_text16(insert, 2, channel.utf16(), int(channel.size() * 2), SQLITE_TRANSIENT);
                        sqlite3_bind_int64(insert, 3, start);
                        sqlite3_bind_int64(insert, 4, stop);
                        sqlite3_bind_text16(insert, 5, title.utf16(), int(title.size() * 2), SQLITE_TRANSIENT);
                        sqlite3_bind_text16(insert, 6, description.utf16(), int(description.size() * 2),
                                            SQLITE_TRANSIENT);
                        sqlite3_bind_text16(insert, 7, category.utf16(), int(category.size() * 2), SQLITE_TRANSIENT);
                        sqlite3_bind_text16(insert, 8, episode.utf16(), int(episode.size() * 2), SQLITE_TRANSIENT);
                        sqlite3_step(insert);
                        sqlite3_reset(insert);
                        ++count;
                    }
                } else if (token == QXmlStreamReader::Invalid) {
                    return;
                }
            }
        };
        QEventLoop loop;
        QNetworkReply *reply = network.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::readyRead, [&] {
            xml.addData(reply->readAll());
            drain();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        xml.addData(reply->readAll());
        drain();
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        seconds = clock.nsecsElapsed() / 1e9;
        *programmes = count;
        sqlite3_finalize(insert);
        sqlite3_close(db);
        delete reply;
        thread.quit();
    });
    thread.start();
    thread.wait();
    return seconds;
}

int serve(const QString &path)
{
    TestProvider provider;
    if (!provider.start())
        return 1;
    provider.route(QString::fromLatin1(ProviderGuide::kPath),
                   [path](const ProviderRequest &) { return ProviderResponse::file(path, "application/xml"); });
    std::printf("PORT %d\n", int(provider.port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tavolin.*=false"));
    QCommandLineParser parser;
    parser.addOption({"channels", "guide channels", "n", "2000"});
    parser.addOption({"days", "days of programmes", "n", "8"});
    parser.addOption({"gzip", "serve the guide as a gzip file"});
    parser.addOption({"serve", "internal: serve this guide file", "path"});
    parser.process(app);
    if (parser.isSet("serve"))
        return serve(parser.value("serve"));

    const int channels = parser.value("channels").toInt();
    const int days = parser.value("days").toInt();
    QTemporaryDir dir;
    const QString guidePath = dir.filePath(parser.isSet("gzip") ? "guide.xml.gz" : "guide.xml");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 from = GuideLocale::localDayStart(now);
    const qint64 written = ProviderGuide::writeLargeGuide(guidePath, channels, days, from, parser.isSet("gzip"));
    const double megabytes = QFileInfo(guidePath).size() / 1e6;
    std::printf("guide: %d channels x %d days, %lld programmes, %.1f MB%s\n", channels, days, written, megabytes,
                parser.isSet("gzip") ? " (gzip)" : "");

    QProcess server;
    server.start(QCoreApplication::applicationFilePath(), {"--serve", guidePath});
    if (!server.waitForReadyRead(60000)) {
        std::fprintf(stderr, "the provider did not start\n");
        return 1;
    }
    const int port = server.readLine().trimmed().mid(5).toInt();
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);

    // The account, its channels (one per guide channel) and the stores, as the program has them.
    qputenv("TAVOLIN_DATA_DIR", dir.filePath("data").toUtf8());
    SqlDb db(dir.filePath("data"));
    awaitFuture(db.insertMapData("users", {{"account_name", "bench"}, {"active", 1}}));
    LiveLocale lives(&db);
    MoviesLocale movies(&db);
    SerieLocale series(&db);
    GuideLocale guide(&db);
    QList<ChannelLive> list;
    for (int c = 0; c < channels; ++c) {
        ChannelLive live;
        live.name = QStringLiteral("Bench %1").arg(c);
        live.streamId = QString::number(c + 1);
        live.epgChannelId = QStringLiteral("bench%1").arg(c);
        live.tvArchive = QStringLiteral("1");
        live.tvArchiveDuration = QStringLiteral("3");
        list.append(live);
    }
    awaitFuture(lives.saveLiveByCaty(list));
    IpTvApi api(fixedAccount(providerAccount(base, "bench", "u", "p")));
    api.setTransferTimeout(60000);
    DownloadCubit download(&api, &lives, &movies, &series);
    download.setGuide(&guide);

    // Idle: everything made, nothing running.
    QThread::msleep(200);
    const qint64 idleKb = statusKb("VmRSS:");
    resetPeak();
    QElapsedTimer stallClock;
    double longestStallMs = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double gap = stallClock.nsecsElapsed() / 1e6;
        longestStallMs = std::max(longestStallMs, gap);
        stallClock.restart();
    });
    // Memory while the guide arrives, and while it is read and stored.
    qint64 fetchPeakKb = 0, savePeakKb = 0;
    QElapsedTimer clock;
    double fetchedAt = 0; // the last report of bytes alone: the whole file has arrived
    const QMetaObject::Connection watch = QObject::connect(&download, &DownloadCubit::guideChanged, [&] {
        const qint64 rss = statusKb("VmRSS:");
        const bool arriving = download.guideSavedEntries() < 0;
        qint64 &phase = arriving ? fetchPeakKb : savePeakKb;
        phase = std::max(phase, rss);
        if (arriving && download.guideLoading())
            fetchedAt = clock.nsecsElapsed() / 1e9;
    });
    clock.start();
    stallClock.start();
    ticker.start();
    const bool saved = awaitFuture(download.downloadGuide(), 600000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    ticker.stop();
    QObject::disconnect(watch);
    const qint64 peakKb = statusKb("VmHWM:");
    const int stored = awaitFuture(db.run([](SqlConnection &c) {
        return store::count(c, "SELECT COUNT(*) FROM epg_programmes WHERE account_name = 'bench'", {});
    }));
    std::printf("import %s: %d programmes stored\n", saved ? "complete" : "FAILED", stored);

    // The floor right after the import, on the same machine state.
    qint64 floorCount = 0;
    const double floor = parser.isSet("gzip") ? -1
                                              : floorSeconds(QUrl(base + QStringLiteral("/xmltv.php")),
                                                             dir.filePath("floor.db"), &floorCount);

    // Now and next for a screen of 20 channel rows, as a list asks for them (one job).
    std::vector<double> reads;
    for (int round = 0; round < 50; ++round) {
        QStringList keys;
        for (int r = 0; r < 20; ++r)
            keys << QStringLiteral("bench%1").arg((round * 20 + r) % channels);
        QElapsedTimer read;
        read.start();
        const auto slots = awaitFuture(guide.nowNext(keys, now));
        reads.push_back(read.nsecsElapsed() / 1e6);
        if (slots.size() != 20)
            std::printf("now and next: only %lld of 20 rows found\n", qint64(slots.size()));
    }
    std::sort(reads.begin(), reads.end());

    // A title search over the whole stored guide (the grid's search), one that finds
    // nothing so every programme is looked at.
    QStringList allKeys;
    for (int c = 0; c < channels; ++c)
        allKeys << QStringLiteral("bench%1").arg(c);
    QElapsedTimer searchClock;
    searchClock.start();
    const qsizetype found = awaitFuture(guide.search(QStringLiteral("no such title"), allKeys, now)).size();
    const double searchMs = searchClock.nsecsElapsed() / 1e6;

    // A refresh: the same guide again over the stored one (today and ahead replaced).
    QElapsedTimer refreshClock;
    refreshClock.start();
    const bool refreshed = awaitFuture(download.downloadGuide(), 600000);
    const double refreshSeconds = refreshClock.nsecsElapsed() / 1e9;

    std::printf("%-58s %9.2f s\n", "fetch, read and store the guide", seconds);
    std::printf("%-58s %9.2f s / %.2f s\n", "  of it fetched / read and stored", fetchedAt, seconds - fetchedAt);
    if (floor > 0) {
        std::printf("%-58s %9.2f s  (%lld programmes)\n", "floor: plain reader, one INSERT each, one transaction",
                    floor, floorCount);
        std::printf("%-58s %9.2f    target <= 1.25\n", "ratio to the floor", seconds / floor);
    }
    std::printf("%-58s %9.1f MB  target < 100 MB (file: %.0f MB)\n", "memory above idle during the import",
                (peakKb - idleKb) / 1024.0, megabytes);
    std::printf("%-58s %9.1f MB / %.1f MB\n", "  of it while it arrives / while it is read and stored",
                (fetchPeakKb - idleKb) / 1024.0, (savePeakKb - idleKb) / 1024.0);
    std::printf("%-58s %9.2f ms  target < 5 ms (slowest %.2f ms)\n", "now and next of 20 rows, median of 50",
                reads[reads.size() / 2], reads.back());
    std::printf("%-58s %9.1f ms  target < 17 ms\n", "longest UI-thread stall during the import", longestStallMs);
    std::printf("%-58s %9.2f s  (%s)\n", "refresh over the stored guide", refreshSeconds,
                refreshed ? "stored" : "FAILED");
    std::printf("%-58s %9.1f ms  (%lld found; a database job, not the UI thread)\n",
                "title search through the whole stored guide", searchMs, qint64(found));
    server.kill();
    server.waitForFinished();
    return saved ? 0 : 1;
}
