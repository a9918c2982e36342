// A playlist account's programme guide and catch-up against the test provider, on a
// real SQLite file: the guide its header names (or its own, which comes first) is
// fetched after its playlist and matched by tvg-id, or by tvg-name without one; its
// entries' catch-up forms are stored with their channels and give the address of a
// past programme.
#include "catalogue_fixture.h"
#include "demo/provider_catalogue.h"
#include "demo/provider_guide.h"
#include "demo/provider_playlists.h"
#include "logic/cubits/download/download_cubit.h"
#include "logic/cubits/download/playlist_download.h"
#include "player/playlist_catchup.h"
#include "player/stream_addresses.h"
#include "repository/api/iptv_api.h"
#include "repository/db/sql_db.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/models/catalogue_account.h"
#include "repository/models/playlist_account.h"
#include "test_helpers.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TstPlaylistGuide : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    std::shared_ptr<ProviderCatalogue> m_catalogue;
    std::unique_ptr<ProviderGuide> m_guideSource;
    QTemporaryDir m_dir;
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<AuthLocale> m_accounts;
    std::unique_ptr<IpTvApi> m_api;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<SerieLocale> m_series;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<GuideLocale> m_guide;
    std::unique_ptr<PlaylistApi> m_playlistApi;
    std::unique_ptr<PlaylistDownload> m_playlists;
    std::unique_ptr<DownloadCubit> m_download;
    int m_dbIndex = 0;

    QString getUrl() const
    {
        return m_provider.baseUrl() + "/get.php?username=viewer&password=" + QUrl::toPercentEncoding("t0k3n&pw")
               + "&type=m3u_plus";
    }
    void addAccount(const QString &playlist, const QString &guide = QString())
    {
        QVERIFY(awaitFuture(m_accounts->saveActiveUser(PlaylistAccount::make("list", {playlist, guide, {}}))));
    }
    QString storedNow(const QString &guideId)
    {
        const QString key = GuideLocale::channelKey(guideId);
        const auto slots = awaitFuture(m_guide->nowNext({key}, QDateTime::currentSecsSinceEpoch()));
        return slots.contains(key) && slots.value(key).now ? slots.value(key).now->title : QString();
    }
    int storedProgrammes()
    {
        return awaitFuture(m_db->run([](SqlConnection &c) {
            return store::count(c, "SELECT COUNT(*) FROM epg_programmes WHERE account_name = ?", {"list"});
        }));
    }
    // The whole first download of the account, then the guide that follows it.
    bool downloadAll()
    {
        const bool catalogue = awaitFuture(m_download->downloadCatalogue(nullptr, this));
        awaitFuture(m_download->downloadGuide()); // joins the one the catalogue started
        return catalogue;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_catalogue = std::make_shared<ProviderCatalogue>(CatalogueSize{24, 2, 2, 6, 3}, "viewer", "t0k3n&pw");
        m_guideSource = std::make_unique<ProviderGuide>(*m_catalogue);
        QVERIFY(m_provider.start());
        m_catalogue->install(m_provider);
        m_guideSource->install(m_provider);
        ProviderPlaylists::install(m_provider, m_catalogue);
    }

    void init()
    {
        m_guideSource->setNow(QDateTime::currentSecsSinceEpoch());
        m_db = std::make_unique<SqlDb>(m_dir.filePath(QString::number(++m_dbIndex)));
        m_accounts = std::make_unique<AuthLocale>(m_db.get(), nullptr, nullptr);
        m_api = std::make_unique<IpTvApi>(activeAccountOf(m_accounts.get()));
        m_api->setTransferTimeout(3000);
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_movies = std::make_unique<MoviesLocale>(m_db.get());
        m_series = std::make_unique<SerieLocale>(m_db.get());
        m_categories = std::make_unique<ChannelsLocale>(m_db.get());
        m_guide = std::make_unique<GuideLocale>(m_db.get());
        m_playlistApi = std::make_unique<PlaylistApi>();
        m_playlists = std::make_unique<PlaylistDownload>(m_playlistApi.get(), m_categories.get(), m_lives.get(),
                                                         m_movies.get());
        m_download = std::make_unique<DownloadCubit>(m_api.get(), m_lives.get(), m_movies.get(), m_series.get());
        m_download->setGuide(m_guide.get());
        AuthLocale *accounts = m_accounts.get();
        m_download->setPlaylists(
            m_playlists.get(), [accounts] { return accounts->getUser(); },
            [accounts](const UserModel &user, const QStringList &guides) {
                return PlaylistDownload::rememberHeaderGuides(accounts, user, guides);
            });
        m_provider.clearRequests();
    }

    void cleanup()
    {
        m_download.reset();
        m_playlists.reset();
        m_playlistApi.reset();
        m_guide.reset();
        m_categories.reset();
        m_series.reset();
        m_movies.reset();
        m_lives.reset();
        m_api.reset();
        m_accounts.reset();
        m_db.reset();
    }

    // The provider's own playlist names its guide in its header: fetched once after the
    // playlist, its programmes stored for the channels with a tvg-id, the token nowhere.
    void theHeadersGuideIsFetchedAfterThePlaylist()
    {
        addAccount(getUrl());
        LogCapture log;
        QSignalSpy messages(m_download.get(), &DownloadCubit::shortMessage);
        QVERIFY(downloadAll());
        QCOMPARE(m_provider.requestCount(ProviderGuide::kPath), 1);
        QCOMPARE(messages.count(), 0);
        int matched = 0;
        for (int i = 0; i < m_catalogue->size().lives; ++i) {
            const QString id = ProviderGuide::channelId(i);
            if (id.isEmpty())
                continue;
            const auto programmes = m_guideSource->programmesOf(i, QDateTime::currentSecsSinceEpoch());
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            const auto on = std::find_if(programmes.begin(), programmes.end(),
                                         [now](const auto &p) { return p.start <= now && now < p.stop; });
            QVERIFY(on != programmes.end());
            QCOMPARE(storedNow(id), on->title);
            ++matched;
        }
        QVERIFY(matched > 10);
        // The header's guide stays with the account, sealed with its other addresses.
        const auto user = awaitFuture(m_accounts->getUser());
        QVERIFY(user);
        const auto sources = PlaylistAccount::sources(*user);
        QVERIFY(sources);
        QCOMPARE(sources->headerGuides.size(), 1);
        QVERIFY(sources->headerGuides.first().startsWith(m_provider.baseUrl() + ProviderGuide::kPath));
        QVERIFY2(!log.all().contains("t0k3n"), qPrintable(log.all()));
        QVERIFY2(log.all().contains("xmltv.php?…"), qPrintable(log.all()));

        // A refresh of the playlist keeps the guide's address and fetches it again.
        m_download->refreshSection(DownloadCubit::Section::Movies, nullptr);
        // Busy and loading at once, while the account is still being read: a second press
        // starts nothing, and nobody waiting for the end sees the idle state first.
        QVERIFY(m_download->busy());
        QVERIFY(!m_download->allDone());
        m_download->refreshSection(DownloadCubit::Section::Lives, nullptr);
        QTRY_COMPARE(m_provider.requestCount(ProviderGuide::kPath), 2);
        QTRY_VERIFY(!m_download->busy() && !m_download->guideLoading());
        QCOMPARE(m_provider.requestCount(ProviderPlaylists::kGetPath), 2);
        QCOMPARE(m_provider.requestCount("/player_api.php"), 0); // a playlist has no provider lists
    }

    void whichGuideIsFetched_data()
    {
        QTest::addColumn<QString>("source"); // "quirks" over HTTP, or "file" without a header guide
        QTest::addColumn<QString>("ownGuide");
        QTest::addColumn<int>("quirksGuideRequests");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("told");
        QTest::newRow("the header's") << "quirks"
                                      << "" << 1 << true << false;
        QTest::newRow("the account's own before the header's") << "quirks"
                                                               << "/playlists/missing.xml" << 0 << false << true;
        QTest::newRow("none at all") << "file"
                                     << "" << 0 << false << false;
    }
    void whichGuideIsFetched()
    {
        QFETCH(QString, source);
        QFETCH(QString, ownGuide);
        QFETCH(int, quirksGuideRequests);
        QFETCH(bool, stored);
        QFETCH(bool, told);
        QString playlist = m_provider.baseUrl() + ProviderPlaylists::kQuirksPath;
        if (source == "file") {
            playlist = m_dir.filePath("plain.m3u");
            QFile file(playlist);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#EXTM3U\n#EXTINF:-1 tvg-id=\"news.example\",News\n" + m_provider.baseUrl().toUtf8()
                       + "/live/a/b/1.ts\n");
        }
        addAccount(playlist, ownGuide.isEmpty() ? QString() : m_provider.baseUrl() + ownGuide);
        QSignalSpy messages(m_download.get(), &DownloadCubit::shortMessage);
        QVERIFY(downloadAll());
        QCOMPARE(m_provider.requestCount(ProviderPlaylists::kQuirksGuidePath), quirksGuideRequests);
        QCOMPARE(m_provider.requestCount(ProviderGuide::kPath), 0);
        if (!ownGuide.isEmpty())
            QCOMPARE(m_provider.requestCount(ownGuide), 1);
        QCOMPARE(messages.count(), told ? 1 : 0);
        if (told)
            QVERIFY2(messages.first().first().toString().contains("Programme guide not updated"),
                     qPrintable(messages.first().first().toString()));
        if (!stored) {
            QCOMPARE(storedProgrammes(), 0);
            return;
        }
        // One channel by its tvg-id, one by its tvg-name: each on now is the second of four.
        QCOMPARE(storedNow("news.example"), QStringLiteral("news.example 2"));
        QCOMPARE(storedNow("Kids"), QStringLiteral("Kids 2"));
        QCOMPARE(storedProgrammes(), 8);
    }

    // Each entry's catch-up form goes with its channel and gives a past programme's address.
    // A channel's tvg-shift (else the header's) moves its guide's times, fractions and
    // negative hours too: the "+1" copy of a channel shows its guide an hour later, in
    // now and next and in the programmes the grid and catch-up read.
    void tvgShiftMovesAChannelsGuide()
    {
        const QByteArray base = m_provider.baseUrl().toUtf8();
        QTemporaryDir files;
        const QString path = files.filePath("shifted.m3u");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Every channel plays two days back, so the guide's past hour is kept even just after midnight.
        file.write("#EXTM3U x-tvg-url=\"" + base + ProviderPlaylists::kQuirksGuidePath
                   + "\" x-tvg-shift=\"-0.5\" catchup=\"append\" catchup-days=\"2\" catchup-source=\"?t={utc}\"\n"
                     "#EXTINF:-1 tvg-id=\"news.example\" tvg-shift=\"0\",World News\n"
                   + base + "/live/demo/demo/1000.ts\n#EXTINF:-1 tvg-id=\"news.example\" tvg-shift=1,World News +1\n"
                   + base + "/live/demo/demo/1001.ts\n#EXTINF:-1 tvg-name=\"Kids\",Kids\n" + base
                   + "/live/demo/demo/1002.ts\n");
        file.close();
        addAccount(path);
        QVERIFY(downloadAll());
        const QList<ChannelLive> lives = awaitFuture(m_lives->getAllLives());
        QCOMPARE(lives.size(), 3);
        QStringList keys;
        for (const ChannelLive &live : lives)
            keys << GuideLocale::channelKey(live.epgChannelId.value_or(QString()));
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 3); // one guide per shift
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const auto stored = awaitFuture(m_guide->programmes(keys, now - 86400, now + 86400));
        const auto startsOf = [&stored](const QString &key) {
            QList<qint64> starts;
            for (const StoredProgramme &p : stored.value(key))
                starts << p.start;
            return starts;
        };
        const QList<qint64> news = startsOf(keys[0]);
        QCOMPARE(news.size(), 4);
        const auto moved = [&news](qint64 by) {
            QList<qint64> out;
            for (const qint64 start : news)
                out << start + by;
            return out;
        };
        QCOMPARE(startsOf(keys[1]), moved(3600));
        QCOMPARE(startsOf(keys[2]), moved(-1800));
        QCOMPARE(stored.value(keys[1]).first().title, QStringLiteral("news.example 0"));
        QCOMPARE(stored.value(keys[1]).first().stop, news.first() + 3600 + 1800);
        QCOMPARE(stored.value(keys[2]).last().title, QStringLiteral("Kids 3"));

        // An hour into the guide: the channel itself is on its third programme, its "+1" copy
        // on its first, and the channel half an hour early on its fourth.
        const qint64 at = news.first() + 3600 + 60;
        const auto slots = awaitFuture(m_guide->nowNext(keys, at));
        QCOMPARE(slots.value(keys[0]).now->title, QStringLiteral("news.example 2"));
        QCOMPARE(slots.value(keys[1]).now->title, QStringLiteral("news.example 0"));
        QCOMPARE(slots.value(keys[1]).next->title, QStringLiteral("news.example 1"));
        QCOMPARE(slots.value(keys[2]).now->title, QStringLiteral("Kids 3"));
    }

    void catchUpFormsAreStoredWithTheirChannels()
    {
        addAccount(m_provider.baseUrl() + ProviderPlaylists::kQuirksPath);
        QVERIFY(awaitFuture(m_download->downloadPlaylist()));
        const QList<ChannelLive> lives = awaitFuture(m_lives->getAllLives());
        QVERIFY(lives.size() >= 2);
        const QDateTime start = QDateTime::fromSecsSinceEpoch(1767261600, Qt::UTC);
        const QDateTime end = start.addSecs(1800);
        const QDateTime now = start.addSecs(7200);
        const ChannelLive &news = lives.at(0);
        QVERIFY(news.hasArchive());
        QCOMPARE(news.tvArchiveDuration.value_or(QString()), QStringLiteral("2"));
        const QString own = StreamAddresses::splitHeaders(*news.directSource).url;
        // append: the source after the entry's address; the entry's user agent goes with it.
        const QString past = PlaylistCatchup::address(news, start, end, now);
        const auto split = StreamAddresses::splitHeaders(past);
        QCOMPARE(split.url, own + "?from=1767261600&to=1767263400");
        QCOMPARE(split.userAgent, QStringLiteral("QuirkBox/2"));
        // An entry that declares no archive has none.
        QVERIFY(!lives.at(1).hasArchive());
        QVERIFY(PlaylistCatchup::address(lives.at(1), start, end, now).isEmpty());

        // The provider's playlist: xc channels reach their past through the time-shift form.
        cleanup();
        init();
        addAccount(getUrl());
        QVERIFY(awaitFuture(m_download->downloadPlaylist()));
        const QList<ChannelLive> provider = awaitFuture(m_lives->getAllLives());
        int archived = 0;
        for (int i = 0; i < provider.size(); ++i) {
            QCOMPARE(provider.at(i).hasArchive(), ProviderCatalogue::liveHasArchive(i));
            // Stored with the playlist's password hidden; played with it put back.
            const QString stored = PlaylistCatchup::address(provider.at(i), start, end, now);
            QVERIFY(!stored.contains("t0k3n"));
            const QString address = PlaylistAccount::revealSecrets(stored, PlaylistAccount::secretsOf(getUrl()));
            if (!ProviderCatalogue::liveHasArchive(i)) {
                QVERIFY(address.isEmpty());
                continue;
            }
            ++archived;
            const QUrl url(address);
            QCOMPARE(url.adjusted(QUrl::RemovePath).toString(), m_provider.baseUrl());
            QCOMPARE(url.path(QUrl::FullyDecoded),
                     "/timeshift/viewer/t0k3n&pw/30/2026-01-01:10-00/" + m_catalogue->liveStreamId(i) + ".ts");
        }
        QVERIFY(archived > 0);
    }
};

QTEST_GUILESS_MAIN(TstPlaylistGuide)
#include "tst_playlist_guide.moc"
