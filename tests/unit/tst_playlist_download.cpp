#include "catalogue_fixture.h"
#include "demo/provider_catalogue.h"
#include "demo/provider_playlists.h"
#include "logic/cubits/download/playlist_download.h"
#include "player/stream_addresses.h"
#include "repository/models/playlist_account.h"
#include "repository/db/sql_db.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Failure = PlaylistAnswer::Failure;

namespace {
template <class R> QStringList names(const QList<R> &list)
{
    QStringList out;
    for (const R &r : list)
        out << r.name.value_or("<none>");
    return out;
}
} // namespace

class TstPlaylistDownload : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    std::shared_ptr<ProviderCatalogue> m_catalogue;
    QTemporaryDir m_dir;
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<PlaylistApi> m_api;
    std::unique_ptr<PlaylistDownload> m_download;
    int m_dbIndex = 0;

    // More channels than several batches of a row stream.
    QByteArray largePlaylist() const
    {
        const ProviderCatalogue large(CatalogueSize{int(PlaylistRowStream::kBatch) * 3 + 7, 2, 0, 30, 1}, "viewer",
                                      "t0k3n&pw");
        return ProviderPlaylists::providerPlaylist(large, m_provider.baseUrl());
    }

    QString getUrl(const QString &password) const
    {
        return m_provider.baseUrl() + "/get.php?username=viewer&password=" + QUrl::toPercentEncoding(password)
               + "&type=m3u_plus&output=ts";
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_catalogue = std::make_shared<ProviderCatalogue>(CatalogueSize{40, 10, 4, 9, 5}, "viewer", "t0k3n&pw");
        QVERIFY(m_provider.start());
        ProviderPlaylists::install(m_provider, m_catalogue);
    }

    void init()
    {
        m_provider.clearOverride();
        m_db = std::make_unique<SqlDb>(m_dir.filePath(QString::number(++m_dbIndex)));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "list"}, {"active", 1}}));
        m_categories = std::make_unique<ChannelsLocale>(m_db.get());
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_movies = std::make_unique<MoviesLocale>(m_db.get());
        m_api = std::make_unique<PlaylistApi>();
        m_download = std::make_unique<PlaylistDownload>(m_api.get(), m_categories.get(), m_lives.get(), m_movies.get());
    }

    void cleanup()
    {
        m_download.reset();
        m_api.reset();
        m_movies.reset();
        m_lives.reset();
        m_categories.reset();
        m_db.reset();
    }

    void providerPlaylistIsStoredLikeACatalogue()
    {
        LogCapture log;
        const PlaylistDownloadResult result = awaitFuture(m_download->download(getUrl("t0k3n&pw")));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.lives, 40);
        QCOMPARE(result.movies, ProviderPlaylists::kMoviesListed);
        QCOMPARE(result.guideUrls.size(), 1);

        const QList<ChannelLive> lives = awaitFuture(m_lives->getAllLives());
        QCOMPARE(lives.size(), 40);
        QStringList expected;
        for (int i = 0; i < 40; ++i)
            expected << m_catalogue->liveName(i);
        QCOMPARE(names(lives), expected); // the playlist's order
        for (int i = 0; i < 40; ++i) {
            QCOMPARE(lives[i].hasArchive(), ProviderCatalogue::liveHasArchive(i));
            QVERIFY(lives[i].directSource->endsWith("/" + m_catalogue->liveStreamId(i) + ".ts"));
            // Without a tvg-id the guide matches by tvg-name.
            QCOMPARE(*lives[i].epgChannelId, i % 4 == 0 ? m_catalogue->liveName(i) : QString("ch%1.example").arg(i));
        }
        const QList<CategoryModel> groups = awaitFuture(m_categories->getCategoriesByType("lives"));
        QCOMPARE(groups.size(), m_catalogue->liveCategoryCount());
        QCOMPARE(groups.first().categoryName, ProviderPlaylists::liveGroup(*m_catalogue, 0)); // first seen first
        QCOMPARE(lives.first().categoryId.value_or(QString()), groups.first().categoryId);
        QCOMPARE(awaitFuture(m_movies->getMovieCount()), ProviderPlaylists::kMoviesListed);
        QCOMPARE(awaitFuture(m_categories->getCategoriesByType("movies")).size(), 1);
        // The token of the address is never written out, as typed or encoded: not in a
        // line, not in the database's files (the entries' addresses hold it as a marker).
        QVERIFY(!log.all().contains("t0k3n"));
        awaitFuture(m_db->run([](SqlConnection &c) {
            c.exec("PRAGMA wal_checkpoint(TRUNCATE)");
            return true;
        }));
        const QDir folder(m_dir.filePath(QString::number(m_dbIndex)));
        QVERIFY(folder.entryList(QDir::Files).contains(SqlDb::kFileName));
        for (const QString &name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(!bytes.contains("t0k3n"), qPrintable(name));
        }
        // Played with it put back.
        StreamAccount account;
        account.directAddresses = true;
        account.secrets = PlaylistAccount::secretsOf(getUrl("t0k3n&pw"));
        QCOMPARE(account.direct(lives[1].directSource),
                 m_provider.baseUrl() + "/live/viewer/t0k3n%26pw/" + m_catalogue->liveStreamId(1) + ".ts");
        QVERIFY2(log.all().contains("get.php?…"), qPrintable(log.all()));
    }

    void refreshKeepsMarksAndLocks()
    {
        QVERIFY(awaitFuture(m_download->download(getUrl("t0k3n&pw"))).ok);
        FavoriteLocale favourites(m_db.get());
        const QList<ChannelLive> lives = awaitFuture(m_lives->getAllLives());
        QVERIFY(awaitFuture(favourites.updateLiveFav(lives.at(5), true)));
        const CategoryModel group = awaitFuture(m_categories->getCategoriesByType("lives")).at(1);
        awaitFuture(m_categories->updateParentalItem("lives", QString::number(*group.id), "1"));

        QVERIFY(awaitFuture(m_download->download(getUrl("t0k3n&pw"))).ok);
        const QList<ChannelLive> fav = awaitFuture(favourites.getLives());
        QCOMPARE(names(fav), QStringList{m_catalogue->liveName(5)});
        const QList<CategoryModel> groups = awaitFuture(m_categories->getCategoriesByType("lives"));
        const auto locked = std::find_if(groups.begin(), groups.end(),
                                         [&](const CategoryModel &c) { return c.categoryId == group.categoryId; });
        QVERIFY(locked != groups.end());
        QVERIFY(locked->locked());
    }

    void failuresKeepWhatIsStored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("failure");
        QTest::newRow("wrong password (401)") << "401" << int(Failure::Status);
        QTest::newRow("an HTML page") << "html" << int(Failure::NotPlaylist);
        QTest::newRow("a JSON answer") << "json" << int(Failure::NotPlaylist);
        QTest::newRow("no entries") << "empty" << int(Failure::Empty);
        QTest::newRow("connection dropped") << "drop" << int(Failure::Connection);
        QTest::newRow("no answer within the time-out") << "hang" << int(Failure::TimedOut);
        QTest::newRow("a large body cut halfway") << "cut" << int(Failure::Connection);
        QTest::newRow("a large body stalled halfway") << "stall" << int(Failure::TimedOut);
        QTest::newRow("not a web address") << "ftp" << int(Failure::InvalidSource);
        QTest::newRow("no such file") << "nofile" << int(Failure::InvalidSource);
    }

    void failuresKeepWhatIsStored()
    {
        QFETCH(QString, kind);
        QFETCH(int, failure);
        QVERIFY(awaitFuture(m_download->download(getUrl("t0k3n&pw"))).ok);
        m_api->setTransferTimeout(500);
        QString source = getUrl("t0k3n&pw");
        if (kind == "401") {
            source = getUrl("wrong");
        } else if (kind == "ftp") {
            source = "ftp://127.0.0.1/list.m3u";
        } else if (kind == "nofile") {
            source = m_dir.filePath("missing.m3u");
        } else {
            ProviderResponse r = ProviderResponse::text("", "audio/x-mpegurl");
            if (kind == "html")
                r = ProviderResponse::text("<!DOCTYPE html><html><body>Login</body></html>", "text/html");
            else if (kind == "json")
                r = ProviderResponse::json("{\"user_info\":{\"auth\":0}}");
            else if (kind == "empty")
                r.body = "#EXTM3U\n";
            else if (kind == "drop")
                r.drop = true;
            else if (kind == "hang")
                r.hang = true;
            else if (kind == "cut" || kind == "stall") {
                // Batches of channels are read before the body breaks off: none is written.
                r.body = largePlaylist();
                (kind == "cut" ? r.dropAfterBodyBytes : r.stallAfterBodyBytes) = int(r.body.size() / 2);
            }
            m_provider.setOverride([r](const ProviderRequest &) { return r; });
        }
        LogCapture log;
        const PlaylistDownloadResult result = awaitFuture(m_download->download(source));
        m_provider.clearOverride();
        QVERIFY2(!result.ok, qPrintable(QStringLiteral("read %1 live entries").arg(result.lives)));
        QCOMPARE(int(result.failure), failure);
        QVERIFY(!result.error.isEmpty());
        QVERIFY(!log.all().contains("t0k3n"));
        QCOMPARE(awaitFuture(m_lives->getLiveCount()), 40);
        QCOMPARE(awaitFuture(m_categories->getCategoriesByType("lives")).size(), m_catalogue->liveCategoryCount());
    }

    void quirkyPlaylistOverHttpAndFromAFile()
    {
        QTemporaryDir files;
        const QString path = files.filePath("quirks.m3u");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ProviderPlaylists::quirkyPlaylist(m_provider.baseUrl()));
        file.close();
        for (const QString &source : {m_provider.baseUrl() + ProviderPlaylists::kQuirksPath, path}) {
            const PlaylistDownloadResult result = awaitFuture(m_download->download(source));
            QVERIFY2(result.ok, qPrintable(source + ": " + result.error));
            QStringList stored = names(awaitFuture(m_lives->getAllLives()));
            stored += names(awaitFuture(m_movies->getAllMovies()));
            QStringList expected = ProviderPlaylists::quirkNames();
            expected.move(expected.indexOf("A Film"), expected.size() - 1); // movies are their own section
            QCOMPARE(stored, expected);
            const QList<ChannelLive> lives = awaitFuture(m_lives->getAllLives());
            // The relative address resolves against the playlist's own, over HTTP and on disk alike.
            const QString relative = *lives.at(1).directSource;
            QVERIFY2(StreamAddresses::splitHeaders(relative).url.endsWith("/relative/1001.ts"), qPrintable(relative));
            QCOMPARE(StreamAddresses::splitHeaders(relative).userAgent, QStringLiteral("Rel Agent"));
            QVERIFY(relative.startsWith(source.startsWith("http") ? "http://" : "file://"));
            // A channel's tvg-chno is its number; the others are numbered by their place.
            QStringList numbers;
            for (const ChannelLive &live : lives)
                numbers << live.num.value_or("<none>");
            QCOMPARE(numbers, (QStringList{"1", "7", "3", "4", "5"}));
            const QList<CategoryModel> groups = awaitFuture(m_categories->getCategoriesByType("lives"));
            QStringList groupNames;
            for (const CategoryModel &g : groups)
                groupNames << g.categoryName;
            QCOMPARE(groupNames, (QStringList{"News, World", "Kids", "Sport", "", "Unsafe"}));
        }
    }

    // A playlist of more channels than a batch is written while it is still read (once its
    // body is in): what is stored is the playlist read whole, in its order, with its ids,
    // over HTTP and from a file alike.
    void aLargePlaylistIsStoredAsItIsRead()
    {
        const QByteArray body = largePlaylist();
        QTemporaryDir files;
        const QString path = files.filePath("large.m3u");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
        file.close();
        const QString address = m_provider.baseUrl() + "/large.m3u";
        m_provider.setOverride(
            [body](const ProviderRequest &) { return ProviderResponse::text(body, "audio/x-mpegurl"); });
        for (const QString &source : {address, path}) {
            PlaylistCatalogue whole;
            const QUrl base = source.startsWith("http") ? QUrl(source) : QUrl::fromLocalFile(path);
            for (const PlaylistEntry &entry : PlaylistReader::readAll(body, base))
                whole.add(entry);
            const PlaylistDownloadResult result = awaitFuture(m_download->download(source));
            QVERIFY2(result.ok, qPrintable(source + ": " + result.error));
            QCOMPARE(result.lives, int(whole.liveCount()));
            const QList<ChannelLive> stored = awaitFuture(m_lives->getAllLives());
            const QList<ChannelLive> expected = whole.lives();
            QCOMPARE(stored.size(), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i) {
                QCOMPARE(stored[i].streamId, expected[i].streamId);
                QCOMPARE(stored[i].name, expected[i].name);
                QCOMPARE(stored[i].categoryId, expected[i].categoryId);
                QCOMPARE(stored[i].directSource, expected[i].directSource);
            }
            QCOMPARE(awaitFuture(m_categories->getCategoriesByType("lives")).size(), whole.liveCategories().size());
        }
    }

    // The program closing while a body still arrives ends the download as failed, at once.
    void closingWhileABodyArrives()
    {
        QVERIFY(awaitFuture(m_download->download(getUrl("t0k3n&pw"))).ok);
        ProviderResponse r = ProviderResponse::text(largePlaylist(), "audio/x-mpegurl");
        r.stallAfterBodyBytes = int(r.body.size() / 2);
        m_provider.setOverride([r](const ProviderRequest &) { return r; });
        const qsizetype asked = m_provider.requests().size();
        const QFuture<PlaylistDownloadResult> pending = m_download->download(getUrl("t0k3n&pw"));
        QTRY_VERIFY(m_provider.requests().size() > asked);
        m_api.reset(); // waits for its reader
        const PlaylistDownloadResult result = awaitFuture(pending);
        QVERIFY(!result.ok);
        QCOMPARE(int(result.failure), int(Failure::Connection));
        QCOMPARE(awaitFuture(m_lives->getLiveCount()), 40);
    }

    // The save of a row stream writes every batch, and rolls back, keeping what was stored,
    // when the stream ends without the playlist read whole.
    void aRowStreamIsWrittenWholeOrNotAtAll()
    {
        QVERIFY(awaitFuture(m_download->download(getUrl("t0k3n&pw"))).ok);
        const QList<PlaylistEntry> entries
            = PlaylistReader::readAll(ProviderPlaylists::quirkyPlaylist(m_provider.baseUrl()));
        PlaylistCatalogue whole;
        for (const PlaylistEntry &entry : entries)
            whole.add(entry);
        for (const bool read : {false, true}) {
            auto stream = std::make_shared<PlaylistRowStream>();
            PlaylistCatalogue catalogue;
            catalogue.setLiveRowsSink([stream](QByteArray &&rows) { stream->push(std::move(rows)); }, 2);
            const QFuture<bool> saved = m_lives->saveLivesFrom(PlaylistDownload::liveFeed(stream), 5);
            for (const PlaylistEntry &entry : entries)
                catalogue.add(entry);
            catalogue.flushLiveRows();
            QVERIFY(!saved.isFinished()); // it waits for the stream's end
            stream->end(read);
            QCOMPARE(awaitFuture(saved), read);
            const QList<ChannelLive> stored = awaitFuture(m_lives->getAllLives());
            if (read) {
                QCOMPARE(stored.size(), catalogue.liveCount());
                QCOMPARE(names(stored), names(whole.lives()));
            } else {
                QCOMPARE(stored.size(), 40);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstPlaylistDownload)
#include "tst_playlist_download.moc"
