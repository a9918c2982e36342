#include "catalogue_fixture.h"
#include "test_helpers.h"
#include "repository/api/iptv_api.h"
#include "provider_catalogue.h"

#include <QTest>

class TstIpTvApi : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    ProviderCatalogue m_catalogue{CatalogueSize{40, 30, 10, 9, 7}, QStringLiteral("vi ewer"),
                                  QStringLiteral("p@ss &=+ é/?")};
    std::unique_ptr<IpTvApi> m_api;
    CatalogueAccount m_account;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_provider.start());
        m_catalogue.install(m_provider);
        m_account = providerAccount(m_provider.baseUrl(), "home", m_catalogue.username(), m_catalogue.password());
        m_api = std::make_unique<IpTvApi>(fixedAccount(m_account));
        m_api->setTransferTimeout(1500);
    }
    void init()
    {
        m_provider.clearRequests();
        m_provider.clearOverride();
    }

    void readsTheWholeCatalogue()
    {
        const auto lives = awaitFuture(m_api->getLiveChannelsAll());
        QCOMPARE(lives.size(), 40);
        QCOMPARE(*lives[0].streamId, m_catalogue.liveStreamId(0)); // sent as a number
        QCOMPARE(*lives[1].streamId, m_catalogue.liveStreamId(1)); // sent as a text
        QCOMPARE(*lives[17].name, m_catalogue.liveName(17));
        QVERIFY(!lives[0].customSid); // empty text reads as none
        QCOMPARE(lives[3].hasArchive(), ProviderCatalogue::liveHasArchive(3));

        const auto movies = awaitFuture(m_api->getMovieChannelsAll());
        QCOMPARE(movies.size(), 30);
        QCOMPARE(*movies[29].name, m_catalogue.movieName(29));
        QCOMPARE(*movies[7].streamType, QString("movies"));

        const auto series = awaitFuture(m_api->getSeriesChannelsAll());
        QCOMPARE(series.size(), 10);
        QVERIFY(!series[0].streamType); // left out by the provider
        QCOMPARE(*series[4].seriesId, m_catalogue.seriesId(4));

        const auto live = awaitFuture(m_api->getCategories(IpTvApi::kLiveCategories));
        const auto vod = awaitFuture(m_api->getCategories(IpTvApi::kVodCategories));
        const auto ser = awaitFuture(m_api->getCategories(IpTvApi::kSeriesCategories));
        QCOMPARE(live.size(), m_catalogue.liveCategoryCount());
        QCOMPARE(vod.size(), m_catalogue.movieCategoryCount());
        QCOMPARE(ser.size(), m_catalogue.seriesCategoryCount());
        QCOMPARE(vod[1].categoryId, QString("1002"));
        QCOMPARE(vod[1].isHide, QString("null"));
    }

    void queryInProviderOrderAndEncoded()
    {
        awaitFuture(m_api->getMovieDetails("500003"));
        const ProviderRequest request = m_provider.requests().constLast();
        QCOMPARE(request.path, QString("/player_api.php"));
        QStringList keys;
        for (const auto &item : request.query.queryItems())
            keys << item.first;
        QCOMPARE(keys, QStringList({"password", "username", "action", "vod_id"}));
        QCOMPARE(request.arg("password"), m_catalogue.password());
        QCOMPARE(request.arg("username"), m_catalogue.username());
        QVERIFY(IpTvApi::requestUrl(m_account, "get_series").toString(QUrl::FullyEncoded).contains("username=vi+ewer"));
    }

    void passwordNeverLogged()
    {
        LogCapture log;
        awaitFuture(m_api->getLiveChannelsAll());
        awaitFuture(m_api->getSerieDetails(m_catalogue.seriesId(1)));
        awaitFuture(m_api->getEPGbyStreamId("1000"));
        QCOMPARE(log.countStartingWith("LIVE URL: "), 1);
        QCOMPARE(log.countStartingWith("GET SERIE DETAILS: "), 1);
        QCOMPARE(log.countStartingWith("GET EPG: "), 1);
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(m_catalogue.password()));
        for (const QString &line : log.lines()) {
            QVERIFY2(!line.contains(m_catalogue.password()) && !line.contains(encoded), qPrintable(line));
            QVERIFY2(!line.contains("p%40ss"), qPrintable(line));
        }
        QVERIFY(log.contains(QString(m_catalogue.password().size(), QChar(0x2022))));
    }

    void failedListsAreEmpty_data()
    {
        QTest::addColumn<ProviderResponse>("response");
        QTest::addColumn<QString>("line"); // the error line expected, empty: none at all
        QTest::newRow("401") << ProviderResponse::json("[]", 401) << QString();
        QTest::newRow("404") << ProviderResponse::notFound() << QString();
        QTest::newRow("500") << ProviderResponse::json("[{}]", 500) << QString();
        QTest::newRow("object instead of list") << ProviderResponse::json(R"({"user_info":{}})") << "Error ALlMovies: ";
        QTest::newRow("not JSON") << ProviderResponse::text("<html>busy</html>", "text/html") << "Error ALlMovies: ";
        ProviderResponse drop;
        drop.drop = true;
        QTest::newRow("connection dropped") << drop << "Error ALlMovies: ";
        ProviderResponse cut = ProviderResponse::json(R"([{"name":"a"},{"name":"b"}])");
        cut.dropAfterBytes = 20;
        QTest::newRow("cut short") << cut << "Error ALlMovies: ";
        ProviderResponse hang;
        hang.hang = true;
        QTest::newRow("provider hangs") << hang << "Error ALlMovies: ";
    }
    void failedListsAreEmpty()
    {
        QFETCH(ProviderResponse, response);
        QFETCH(QString, line);
        m_catalogue.setActionResponse(IpTvApi::kVodStreams, response);
        LogCapture log;
        const auto movies = awaitFuture(m_api->getMovieChannelsAll());
        const ListAnswer raw = awaitFuture(m_api->fetchList(IpTvApi::kVodStreams));
        m_catalogue.clearActionResponse(IpTvApi::kVodStreams);
        QVERIFY(movies.isEmpty());
        QVERIFY(!raw.ok || QTest::currentDataTag() == QLatin1String("object instead of list")
                || QTest::currentDataTag() == QLatin1String("not JSON"));
        if (line.isEmpty())
            QVERIFY2(log.lines().filter("Error").isEmpty(), qPrintable(log.lines().join('\n')));
        else
            QVERIFY(log.countStartingWith(line) >= 1);
    }

    void noAccountOrNoPortSendsNothing()
    {
        LogCapture log;
        IpTvApi none(fixedAccount(std::nullopt));
        QVERIFY(awaitFuture(none.getLiveChannelsAll()).isEmpty());
        QVERIFY(!awaitFuture(none.getMovieDetails("1")));
        CatalogueAccount noPort = m_account;
        noPort.port.reset();
        IpTvApi broken(fixedAccount(noPort));
        QVERIFY(awaitFuture(broken.getSeriesChannelsAll()).isEmpty());
        QVERIFY(log.countStartingWith("Error ALL Channel Series : ") == 1);
        QCOMPARE(m_provider.requestCount(), 0);
    }

    void characterSets_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name"); // empty: the reading fails
        const QByteArray latin1 = "[{\"name\":\"Caf\xe9\"}]";
        const QByteArray utf8 = "[{\"name\":\"Caf\xc3\xa9\"}]";
        QTest::newRow("html without charset is Latin-1") << QByteArray("text/html") << latin1 << QString::fromUtf8("Café");
        QTest::newRow("html without charset, UTF-8 bytes") << QByteArray("text/html") << utf8 << QString::fromUtf8("CafÃ©");
        QTest::newRow("json without charset is UTF-8") << QByteArray("application/json") << utf8 << QString::fromUtf8("Café");
        QTest::newRow("json, Latin-1 bytes") << QByteArray("application/json") << latin1 << QString();
        QTest::newRow("declared Latin-1") << QByteArray("application/json; charset=ISO-8859-1") << latin1
                                          << QString::fromUtf8("Café");
        QTest::newRow("declared quoted utf-8") << QByteArray("text/plain; charset=\"utf-8\"") << utf8
                                               << QString::fromUtf8("Café");
    }
    void characterSets()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        m_catalogue.setActionResponse(IpTvApi::kLiveStreams, ProviderResponse::text(body, contentType));
        const auto lives = awaitFuture(m_api->getLiveChannelsAll());
        m_catalogue.clearActionResponse(IpTvApi::kLiveStreams);
        if (name.isEmpty()) {
            QVERIFY(lives.isEmpty());
        } else {
            QCOMPARE(lives.size(), 1);
            QCOMPARE(*lives[0].name, name);
        }
    }

    void details()
    {
        const auto movie = awaitFuture(m_api->getMovieDetails(m_catalogue.movieStreamId(0)));
        QVERIFY(movie && movie->info && movie->movieData);
        QCOMPARE(movie->movieData->streamId, m_catalogue.movieStreamId(0));
        QCOMPARE(movie->info->rating, QString("7.5"));
        QVERIFY(movie->info->video);
        // `info` as an empty array makes the whole reading fail.
        QVERIFY(!ProviderCatalogue::movieHasInfo(5));
        QVERIFY(!awaitFuture(m_api->getMovieDetails(m_catalogue.movieStreamId(5))));

        const auto serie = awaitFuture(m_api->getSerieDetails(m_catalogue.seriesId(2)));
        QVERIFY(serie && serie->episodes);
        QCOMPARE(serie->seasons.size(), 3);
        QCOMPARE(serie->episodesOf("3").size(), 3);
        QVERIFY(serie->episodesOf("1").at(0).info);
        QVERIFY(!serie->episodesOf("1").at(2).info);
        const auto noEpisodes = awaitFuture(m_api->getSerieDetails(m_catalogue.seriesId(4)));
        QVERIFY(noEpisodes && !noEpisodes->episodes);

        LogCapture log;
        m_catalogue.setActionResponse("get_series_info", ProviderResponse::json("{}", 500));
        QVERIFY(!awaitFuture(m_api->getSerieDetails("9")));
        m_catalogue.clearActionResponse("get_series_info");
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("GET SERIE DETAILS: "));
        QCOMPARE(lines[1], QString("Error: null"));
    }

    void shortGuide()
    {
        LogCapture log;
        const auto epg = awaitFuture(m_api->getEPGbyStreamId("1004"));
        QCOMPARE(epg.size(), 4);
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(epg[0].title.toLatin1())), QString::fromUtf8("Show 0 é"));
        QCOMPARE(epg[0].channelId, QString("1004"));
        QVERIFY(log.contains("EPG length: 4"));
        QCOMPARE(log.countStartingWith("EPG List: ["), 1);

        for (const QByteArray body : {QByteArray(R"({"listings":[]})"), QByteArray(R"({"epg_listings":{}})"),
                                      QByteArray("[]")}) {
            m_catalogue.setActionResponse("get_short_epg", ProviderResponse::json(body));
            log.clear();
            QVERIFY(awaitFuture(m_api->getEPGbyStreamId("1")).isEmpty());
            QVERIFY2(log.lines().filter("Error").isEmpty(), body.constData());
        }
        m_catalogue.clearActionResponse("get_short_epg");
    }
};

QTEST_GUILESS_MAIN(TstIpTvApi)
#include "tst_iptv_api.moc"
