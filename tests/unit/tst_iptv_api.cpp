#include "catalogue_fixture.h"
#include "test_helpers.h"
#include "repository/api/iptv_api.h"
#include "demo/provider_catalogue.h"
#include "repository/api/receive_buffer.h"
#include "repository/api/user_agent.h"

#include <QFile>
#include <QTest>
#include <sys/resource.h>

namespace {
// Bytes of address space the process holds now (VmSize).
qint64 virtualMemoryInUse()
{
    // Gives -1 when the file or the line cannot be read, which the caller's check for a positive
    // number catches.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line holds a label of seven characters, then a number in kB: "VmSize: 123456 kB" gives
    // 123456 * 1024 = 126418944 bytes.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}
} // namespace

Q_DECLARE_METATYPE(ListAnswer::Failure)
Q_DECLARE_METATYPE(ProviderResponse)

class TstIpTvApi : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    // The first three sizes are the 40 channels, 30 movies and 10 series expected below. The name
    // and password hold a space, "&", "=", "+" and a non-ASCII letter, so a missing escape would
    // break the query.
    ProviderCatalogue m_catalogue{CatalogueSize{40, 30, 10, 9, 7}, QStringLiteral("vi ewer"),
                                  QStringLiteral("p@ss &=+ é/?")};
    // Created in initTestCase, since its account needs the address of the running provider.
    // Members are destroyed in reverse order, so it goes before the catalogue and the provider.
    std::unique_ptr<IpTvApi> m_api;
    CatalogueAccount m_account;

private Q_SLOTS:
    void initTestCase()
    {
        // The provider has to start first, because the account below is built from its base
        // address.
        QVERIFY(m_provider.start());
        m_catalogue.install(m_provider);
        m_account = providerAccount(m_provider.baseUrl(), "home", m_catalogue.username(), m_catalogue.password());
        m_api = std::make_unique<IpTvApi>(fixedAccount(m_account));
        // In milliseconds: short enough that the row with a hanging provider ends soon.
        m_api->setTransferTimeout(1500);
    }
    void init()
    {
        // QtTest calls this before each data row as well, so request counts start at zero there
        // too.
        m_provider.clearRequests();
        m_provider.clearOverride();
    }

    void readsTheWholeCatalogue()
    {
        const auto lives = awaitFuture(m_api->getLiveChannelsAll());
        // The size is checked before indexing, because a failed request gives an empty list.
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
        // This is the text of four letters, not a missing value.
        QCOMPARE(vod[1].isHide, QString("null"));
    }

    void queryInProviderOrderAndEncoded()
    {
        awaitFuture(m_api->getMovieDetails("500003"));
        // The future has finished, so the last recorded request is the one just made.
        const ProviderRequest request = m_provider.requests().constLast();
        QCOMPARE(request.path, QString("/player_api.php"));
        // queryItems keeps the order of the address, which a lookup by key would hide.
        QStringList keys;
        for (const auto &item : request.query.queryItems())
            keys << item.first;
        QCOMPARE(keys, QStringList({"password", "username", "action", "vod_id"}));
        QCOMPARE(request.arg("password"), m_catalogue.password());
        QCOMPARE(request.arg("username"), m_catalogue.username());
        // A space travels as "+", and the provider reads it back as a space. The real "+" in the
        // password must therefore be escaped for the comparison above to hold.
        QVERIFY(IpTvApi::requestUrl(m_account, "get_series").toString(QUrl::FullyEncoded).contains("username=vi+ewer"));
    }

    void passwordNeverLogged()
    {
        LogCapture log;
        awaitFuture(m_api->getLiveChannelsAll());
        awaitFuture(m_api->getSerieDetails(m_catalogue.seriesId(1)));
        awaitFuture(m_api->getEPGbyStreamId("1000"));
        // These counts prove that the lines were written at all; otherwise an empty log would pass
        // the checks for the password.
        QCOMPARE(log.countStartingWith("LIVE URL: "), 1);
        QCOMPARE(log.countStartingWith("GET SERIE DETAILS: "), 1);
        QCOMPARE(log.countStartingWith("GET EPG: "), 1);
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(m_catalogue.password()));
        for (const QString &line : log.lines()) {
            QVERIFY2(!line.contains(m_catalogue.password()) && !line.contains(encoded), qPrintable(line));
            // Catches an encoding that differs from toPercentEncoding further on, such as a space
            // written as "+" instead of "%20".
            QVERIFY2(!line.contains("p%40ss"), qPrintable(line));
        }
        // The password has twelve characters, so a run of twelve bullets must appear.
        QVERIFY(log.contains(QString(m_catalogue.password().size(), QChar(0x2022))));
    }

    // Every failed list request is empty, writes its line and tells why.
    void failedListsAreEmpty_data()
    {
        using Failure = ListAnswer::Failure;
        QTest::addColumn<ProviderResponse>("response");
        QTest::addColumn<Failure>("failure"); // of the raw answer; None: the answer came whole, its reading fails
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        // The body is a valid empty list, so nothing but the status shows the failure.
        QTest::newRow("401") << ProviderResponse::json("[]", 401) << Failure::Status << 401
                             << "Error ALlMovies: the provider answered with status 401";
        QTest::newRow("404") << ProviderResponse::notFound() << Failure::Status << 404
                             << "Error ALlMovies: the provider answered with status 404";
        // Were the status ignored, this body would read as a list with one entry.
        QTest::newRow("500") << ProviderResponse::json("[{}]", 500) << Failure::Status << 500
                             << "Error ALlMovies: the provider answered with status 500";
        // The transfer succeeds here, so the raw answer is ok and the error arises in the reading.
        // The reason after the prefix is left open.
        QTest::newRow("object instead of list")
            << ProviderResponse::json(R"({"user_info":{}})") << Failure::None << 200 << "Error ALlMovies: ";
        QTest::newRow("not JSON") << ProviderResponse::text("<html>busy</html>", "text/html") << Failure::None << 200
                                  << "Error ALlMovies: ";
        QTest::newRow("unknown character set")
            << ProviderResponse::text("[]", "application/json; charset=x-unheard-of") << Failure::Unreadable << 200
            << "Error ALlMovies: unsupported character set";
        // No head arrives, so the status stays 0.
        ProviderResponse drop;
        drop.drop = true;
        QTest::newRow("connection dropped") << drop << Failure::Connection << 0 << "Error ALlMovies: ";
        ProviderResponse cut = ProviderResponse::json(R"([{"name":"a"},{"name":"b"}])");
        // This cut counts from the start of the answer, head included, unlike dropAfterBodyBytes
        // below. The status is still 0.
        cut.dropAfterBytes = 20;
        QTest::newRow("cut in the head") << cut << Failure::Connection << 0 << "Error ALlMovies: ";
        // A 200 whose body breaks off: the head said 200, but what came is not the list.
        const QByteArray list = m_catalogue.body(IpTvApi::kVodStreams);
        ProviderResponse afterHead = ProviderResponse::json(list);
        afterHead.dropAfterBodyBytes = 0;
        QTest::newRow("cut after the head") << afterHead << Failure::Connection << 200 << "Error ALlMovies: ";
        ProviderResponse midBody = ProviderResponse::json(list);
        // Half of the list has come under a status of 200, and the failure must still be
        // Connection.
        midBody.dropAfterBodyBytes = int(list.size() / 2);
        QTest::newRow("cut mid-body") << midBody << Failure::Connection << 200 << "Error ALlMovies: ";
        // A whole, valid list, but the head announced more than came.
        ProviderResponse lying = ProviderResponse::json(list);
        // Multiplying as qint64 matters: 3221225472 is above 2147483647, the largest 32-bit int.
        lying.declaredLength = qint64(3) * 1024 * 1024 * 1024;
        QTest::newRow("announced 3 GB, sent a list") << lying << Failure::Connection << 200 << "Error ALlMovies: ";
        ProviderResponse hang;
        // Nothing is ever sent, so the transfer timeout set in initTestCase ends the request.
        hang.hang = true;
        QTest::newRow("provider hangs") << hang << Failure::TimedOut << 0
                                        << "Error ALlMovies: the provider sent nothing";
    }
    void failedListsAreEmpty()
    {
        QFETCH(ProviderResponse, response);
        QFETCH(ListAnswer::Failure, failure);
        QFETCH(int, status);
        QFETCH(QString, line);
        // The replacement answer serves two requests: first the parsed list, then the raw one. The
        // log is cleared in between, so each is counted on its own.
        m_catalogue.setActionResponse(IpTvApi::kVodStreams, response);
        LogCapture log;
        const auto movies = awaitFuture(m_api->getMovieChannelsAll());
        QVERIFY2(log.countStartingWith(line) == 1, qPrintable(log.all()));
        log.clear();
        const ListAnswer raw = awaitFuture(m_api->fetchList(IpTvApi::kVodStreams));
        // Taken back before the checks, since a failed check returns at once and would leave the
        // answer in place for the following tests.
        m_catalogue.clearActionResponse(IpTvApi::kVodStreams);
        QVERIFY(movies.isEmpty());
        QCOMPARE(raw.failure, failure);
        QCOMPARE(raw.ok, failure == ListAnswer::Failure::None);
        QCOMPARE(raw.status, status);
        QCOMPARE(raw.accountName, QString("home"));
        // The raw request writes the line when the request itself failed; a whole
        // answer is left to its reader, who writes it when the reading fails.
        QCOMPARE(log.countStartingWith(line), raw.ok ? 0 : 1);
        // For a wrong status the error text is not required; the status itself is the reason.
        if (!raw.ok && failure != ListAnswer::Failure::Status)
            QVERIFY(!raw.error.isEmpty());
    }

    // Category lists fail the same way, under their action's name.
    void failedCategoryListsWriteTheirLine()
    {
        m_catalogue.setActionResponse(IpTvApi::kVodCategories, ProviderResponse::json("[]", 500));
        LogCapture log;
        // The result tests as false here, which keeps a failed request apart from a list that is
        // merely empty.
        QVERIFY(!awaitFuture(m_api->fetchCategories(IpTvApi::kVodCategories)));
        m_catalogue.clearActionResponse(IpTvApi::kVodCategories);
        QCOMPARE(log.countStartingWith("Error get_vod_categories: the provider answered with status 500"), 1);
    }

    // A header may announce any length: the body's buffer is never reserved
    // beyond what came plus one step. With the address space held to a margin
    // below the announced size, trusting the header would fail the allocation.
    void announcedLengthIsNotReserved()
    {
        const QByteArray list = m_catalogue.body(IpTvApi::kVodStreams);
        ProviderResponse lying = ProviderResponse::json(list);
        // This is 2147479552, just below the largest 32-bit int, so even a length kept in an int
        // could hold it.
        lying.declaredLength = (qint64(1) << 31) - 4096;
        // The whole list is sent before the connection ends, so the body is valid JSON and only
        // the announced length tells that something is lacking.
        lying.dropAfterBodyBytes = int(list.size());
        m_catalogue.setActionResponse(IpTvApi::kVodStreams, lying);

        rlimit previous{};
        QVERIFY(getrlimit(RLIMIT_AS, &previous) == 0);
        // The limit covers all address space of the process, so the margin is added to what is in
        // use now.
        const qint64 inUse = virtualMemoryInUse();
        QVERIFY(inUse > 0);
        rlimit tight = previous;
        // The margin is 768 * 1048576 = 805306368 bytes: ample for the small list, too little for
        // the nearly 2 GiB announced.
        tight.rlim_cur = rlim_t(inUse + (qint64(768) << 20));
        // Never loosens a lower limit that was already in force. The hard limit is left alone, so
        // the earlier soft limit can be restored afterwards.
        if (previous.rlim_cur != RLIM_INFINITY && previous.rlim_cur < tight.rlim_cur)
            tight.rlim_cur = previous.rlim_cur;
        QVERIFY(setrlimit(RLIMIT_AS, &tight) == 0);
        LogCapture log;
        const ListAnswer raw = awaitFuture(m_api->fetchList(IpTvApi::kVodStreams));
        // Restored before any check, because a failed check returns at once and would leave the
        // process short of memory.
        setrlimit(RLIMIT_AS, &previous);
        m_catalogue.clearActionResponse(IpTvApi::kVodStreams);

        QCOMPARE(raw.failure, ListAnswer::Failure::Connection);
        QCOMPARE(log.countStartingWith("Error ALlMovies: "), 1);
        // The provider answers normally again afterwards.
        QCOMPARE(awaitFuture(m_api->getMovieChannelsAll()).size(), 30);
    }

    // The buffer's growth, chunk by chunk: never more than one step ahead of the
    // data, and an honest announced length ends exactly at length + padding.
    void receiveBufferGrowth_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<qsizetype>("total");
        QTest::addColumn<qsizetype>("chunk");
        // Announced and total are equal, so this row and the next also reach the check of the
        // exact final capacity: 5000000 + 64 here.
        QTest::newRow("honest length") << qint64(5'000'000) << qsizetype(5'000'000) << qsizetype(16384);
        QTest::newRow("honest, large chunks") << qint64(90'000'000) << qsizetype(90'000'000) << qsizetype(4'000'000);
        QTest::newRow("announced 3 GB, 100 bytes come") << qint64(3'000'000'000) << qsizetype(100) << qsizetype(100);
        QTest::newRow("announced 3 GB, 2 MB come") << qint64(3'000'000'000) << qsizetype(2'000'000) << qsizetype(65536);
        // The data outgrows the announcement, so the buffer has to go on growing past it.
        QTest::newRow("announced too little") << qint64(10) << qsizetype(1'000'000) << qsizetype(65536);
        // A length of -1 stands for no announcement, and growth follows the data alone.
        QTest::newRow("nothing announced") << qint64(-1) << qsizetype(3'000'000) << qsizetype(65536);
    }
    void receiveBufferGrowth()
    {
        QFETCH(qint64, announced);
        QFETCH(qsizetype, total);
        QFETCH(qsizetype, chunk);
        constexpr qsizetype padding = 64;
        ReceiveBuffer buffer(padding);
        // Announced before the first append, as the head comes before the body.
        buffer.announce(announced);
        qsizetype sent = 0;
        while (sent < total) {
            // The last chunk is what remains: 5000000 bytes in chunks of 16384 are 305 full ones
            // and then 2880 bytes.
            const qsizetype n = std::min(chunk, total - sent);
            // Taken before the append, because the allowed step depends on what the buffer held at
            // that time.
            const qsizetype before = buffer.size();
            buffer.append(QByteArray(n, 'x'));
            sent += n;
            QCOMPARE(buffer.size(), sent);
            // The padding must be there after each append, not just at the end.
            QVERIFY2(buffer.capacity() >= sent + padding, qPrintable(QString::number(buffer.capacity())));
            // An empty buffer may run kMinStep ahead. From there the allowance equals the bytes
            // already held, up to kMaxStep, so the capacity can about double at first and then
            // grows by a bounded step.
            const qsizetype ahead = std::clamp(before, ReceiveBuffer::kMinStep, ReceiveBuffer::kMaxStep) + padding;
            QVERIFY2(buffer.capacity() - sent <= ahead,
                     qPrintable(QStringLiteral("%1 ahead after %2 bytes").arg(buffer.capacity() - sent).arg(sent)));
        }
        if (announced == total)
            QCOMPARE(buffer.capacity(), total + padding);
        // Read before take, which leaves the buffer empty.
        const qsizetype capacity = buffer.capacity();
        const QByteArray body = buffer.take();
        QCOMPARE(body.size(), total);
        QCOMPARE(body.capacity(), capacity); // handed on without a copy
        QCOMPARE(buffer.size(), 0);
    }

    void everyRequestCarriesTheUserAgent()
    {
        awaitFuture(m_api->getLiveChannelsAll());
        awaitFuture(m_api->getCategories(IpTvApi::kSeriesCategories));
        awaitFuture(m_api->getMovieDetails(m_catalogue.movieStreamId(0)));
        awaitFuture(m_api->getSerieDetails(m_catalogue.seriesId(0)));
        awaitFuture(m_api->getEPGbyStreamId("1000"));
        const QList<ProviderRequest> requests = m_provider.requests();
        // init emptied the record, so five calls must give exactly five requests, none repeated
        // and none extra.
        QCOMPARE(requests.size(), 5);
        for (const ProviderRequest &request : requests)
            QCOMPARE(request.headers.value("user-agent"), QByteArray(http::kUserAgent));
    }

    // The request address: the provider's port, else the scheme's own one.
    void requestAddressPort_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<std::optional<QString>>("port");
        QTest::addColumn<int>("asked"); // -1: no address
        QTest::newRow("provider's port") << "http://h.tv" << std::optional<QString>("8080") << 8080;
        QTest::newRow("https with a port") << "https://h.tv" << std::optional<QString>("8443") << 8443;
        QTest::newRow("no port, http") << "http://h.tv" << std::optional<QString>() << 80;
        QTest::newRow("no port, https") << "https://h.tv" << std::optional<QString>() << 443;
        // A port that is present but empty counts as missing and falls back to the scheme's own.
        QTest::newRow("empty port") << "http://h.tv" << std::optional<QString>("") << 80;
        // A port that cannot be read gives no address; it does not fall back to 80.
        QTest::newRow("port not a number") << "http://h.tv" << std::optional<QString>("abc") << -1;
        // Only http and https get a port of their own here, though ftp has a well-known one too.
        QTest::newRow("no port, other scheme") << "ftp://h.tv" << std::optional<QString>() << -1;
    }
    void requestAddressPort()
    {
        QFETCH(QString, domain);
        QFETCH(std::optional<QString>, port);
        QFETCH(int, asked);
        // A copy, so the account shared by the other tests keeps its address.
        CatalogueAccount account = m_account;
        account.domain = domain;
        account.port = port;
        const QUrl url = IpTvApi::requestUrl(account, IpTvApi::kSeries);
        if (asked < 0) {
            QVERIFY(!url.isValid());
            return;
        }
        QVERIFY(url.isValid());
        // QUrl::port gives -1 when the address names no port, so even 80 and 443 must be written
        // out.
        QCOMPARE(url.port(), asked);
        QCOMPARE(url.host(), QString("h.tv"));
        QVERIFY(IpTvApi::maskedUrl(account, IpTvApi::kSeries).startsWith(domain + ":" + QString::number(asked) + "/"));
    }

    void noAccountOrBrokenPortSendsNothing()
    {
        LogCapture log;
        // Without an account the calls still finish: lists come back empty, details without a
        // value, and the raw request names NoAccount.
        IpTvApi none(fixedAccount(std::nullopt));
        QVERIFY(awaitFuture(none.getLiveChannelsAll()).isEmpty());
        QVERIFY(!awaitFuture(none.getMovieDetails("1")));
        QCOMPARE(awaitFuture(none.fetchList(IpTvApi::kVodStreams)).failure, ListAnswer::Failure::NoAccount);
        QCOMPARE(log.countStartingWith("Error All Channels: no active account"), 1);
        CatalogueAccount badPort = m_account;
        // The text "null" is not a number, so no address can be built from it.
        badPort.port = QStringLiteral("null");
        IpTvApi broken(fixedAccount(badPort));
        QVERIFY(awaitFuture(broken.getSeriesChannelsAll()).isEmpty());
        QCOMPARE(log.countStartingWith("Error ALL Channel Series : invalid address "), 1);
        QCOMPARE(awaitFuture(broken.fetchList(IpTvApi::kVodStreams)).failure, ListAnswer::Failure::InvalidAddress);
        // The broken account still points to the running provider's domain, so a request sent
        // regardless would be counted here.
        QCOMPARE(m_provider.requestCount(), 0);
    }

    void characterSets_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name"); // empty: the reading fails
        // The same letter in two encodings: the single byte E9 in Latin-1, the pair C3 A9 in
        // UTF-8.
        const QByteArray latin1 = "[{\"name\":\"Caf\xe9\"}]";
        const QByteArray utf8 = "[{\"name\":\"Caf\xc3\xa9\"}]";
        QTest::newRow("html without charset is Latin-1")
            << QByteArray("text/html") << latin1 << QString::fromUtf8("Café");
        // Each byte is read as one Latin-1 character, so C3 A9 becomes two letters. The content
        // type decides; the bytes are not used to guess.
        QTest::newRow("html without charset, UTF-8 bytes")
            << QByteArray("text/html") << utf8 << QString::fromUtf8("CafÃ©");
        QTest::newRow("json without charset is UTF-8")
            << QByteArray("application/json") << utf8 << QString::fromUtf8("Café");
        // E9 followed by a quote is not valid UTF-8, so the whole list is refused rather than read
        // with a replacement character.
        QTest::newRow("json, Latin-1 bytes") << QByteArray("application/json") << latin1 << QString();
        QTest::newRow("declared Latin-1")
            << QByteArray("application/json; charset=ISO-8859-1") << latin1 << QString::fromUtf8("Café");
        // The quotes belong to the header's syntax and must not become part of the character set's
        // name.
        QTest::newRow("declared quoted utf-8")
            << QByteArray("text/plain; charset=\"utf-8\"") << utf8 << QString::fromUtf8("Café");
    }
    void characterSets()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        m_catalogue.setActionResponse(IpTvApi::kLiveStreams, ProviderResponse::text(body, contentType));
        const auto lives = awaitFuture(m_api->getLiveChannelsAll());
        m_catalogue.clearActionResponse(IpTvApi::kLiveStreams);
        // A failed reading must yield no entries at all, not an entry without a name.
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
        // The later lines dereference these parts, so all must be present first.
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
        // Episodes are looked up by the season number as a text.
        QCOMPARE(serie->episodesOf("3").size(), 3);
        QVERIFY(serie->episodesOf("1").at(0).info);
        // In the same season the first episode has info and the third lacks it, and the reading
        // accepts both.
        QVERIFY(!serie->episodesOf("1").at(2).info);
        const auto noEpisodes = awaitFuture(m_api->getSerieDetails(m_catalogue.seriesId(4)));
        // A series without episodes is still a valid answer, unlike the movie whose info has the
        // wrong type.
        QVERIFY(noEpisodes && !noEpisodes->episodes);

        LogCapture log;
        m_catalogue.setActionResponse("get_series_info", ProviderResponse::json("{}", 500));
        QVERIFY(!awaitFuture(m_api->getSerieDetails("9")));
        m_catalogue.clearActionResponse("get_series_info");
        const QStringList lines = log.lines();
        // Exactly two lines: the one for the request and one for the failure, which names neither
        // the status nor the action.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("GET SERIE DETAILS: "));
        QCOMPARE(lines[1], QString("Error: null"));
    }

    void shortGuide()
    {
        LogCapture log;
        const auto epg = awaitFuture(m_api->getEPGbyStreamId("1004"));
        QCOMPARE(epg.size(), 4);
        // The title stays in base64 as delivered; decoding gives UTF-8 bytes. toLatin1 loses
        // nothing, since base64 is plain ASCII.
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(epg[0].title.toLatin1())), QString::fromUtf8("Show 0 é"));
        QCOMPARE(epg[0].channelId, QString("1004"));
        QVERIFY(log.contains("EPG length: 4"));
        QCOMPARE(log.countStartingWith("EPG List: ["), 1);

        // A missing key, an object in place of the list and a list in place of the object: all
        // three count as an empty guide and write no error, unlike the lists above.
        for (const QByteArray body :
             {QByteArray(R"({"listings":[]})"), QByteArray(R"({"epg_listings":{}})"), QByteArray("[]")}) {
            m_catalogue.setActionResponse("get_short_epg", ProviderResponse::json(body));
            // Cleared on each pass, so a line from one body cannot be blamed on the next.
            log.clear();
            QVERIFY(awaitFuture(m_api->getEPGbyStreamId("1")).isEmpty());
            QVERIFY2(log.lines().filter("Error").isEmpty(), body.constData());
        }
        m_catalogue.clearActionResponse("get_short_epg");
    }

    // The detail and guide requests tell a failure (and which) apart from a real
    // empty answer, for the screens to say so; the plain operations stay as they were.
    void failuresApartFromEmptyAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<ProviderResponse>("response");
        QTest::addColumn<int>("failure"); // FetchFailure
        QTest::addColumn<int>("status");
        ProviderResponse reset;
        reset.drop = true;
        const auto none = int(FetchFailure::None);
        QTest::newRow("guide empty") << "get_short_epg" << ProviderResponse::json(R"({"epg_listings":[]})") << none
                                     << 0;
        QTest::newRow("guide empty array") << "get_short_epg" << ProviderResponse::json("[]") << none << 0;
        QTest::newRow("guide without listings") << "get_short_epg" << ProviderResponse::json("{}") << none << 0;
        QTest::newRow("guide 500") << "get_short_epg" << ProviderResponse::json("{}", 500)
                                   << int(FetchFailure::ServerError) << 500;
        QTest::newRow("guide 403") << "get_short_epg" << ProviderResponse::json("{}", 403) << int(FetchFailure::Refused)
                                   << 403;
        QTest::newRow("guide reset") << "get_short_epg" << reset << int(FetchFailure::NoAnswer) << 0;
        QTest::newRow("guide not JSON") << "get_short_epg" << ProviderResponse::text("<html>", "text/html")
                                        << int(FetchFailure::Unreadable) << 200;
        QTest::newRow("archive empty") << "get_simple_data_table" << ProviderResponse::json(R"({"epg_listings":[]})")
                                       << none << 0;
        QTest::newRow("archive 502") << "get_simple_data_table" << ProviderResponse::json("{}", 502)
                                     << int(FetchFailure::ServerError) << 502;
        QTest::newRow("movie 404") << "get_vod_info" << ProviderResponse::json("{}", 404) << int(FetchFailure::Refused)
                                   << 404;
        QTest::newRow("movie reset") << "get_vod_info" << reset << int(FetchFailure::NoAnswer) << 0;
        QTest::newRow("series 503") << "get_series_info" << ProviderResponse::json("{}", 503)
                                    << int(FetchFailure::ServerError) << 503;
        QTest::newRow("series not an object")
            << "get_series_info" << ProviderResponse::json("[1]") << int(FetchFailure::Unreadable) << 200;
    }
    void failuresApartFromEmptyAnswers()
    {
        QFETCH(QString, action);
        QFETCH(ProviderResponse, response);
        QFETCH(int, failure);
        QFETCH(int, status);
        m_catalogue.setActionResponse(action, response);
        FetchFailure got = FetchFailure::None;
        int gotStatus = -1;
        bool empty = false;
        if (action == QLatin1String("get_short_epg") || action == QLatin1String("get_simple_data_table")) {
            const auto answer = awaitFuture(action == QLatin1String("get_short_epg") ? m_api->fetchGuide("1")
                                                                                     : m_api->fetchArchive("1"));
            got = answer.failure;
            gotStatus = answer.status;
            empty = answer.ok() && answer.value && answer.value->isEmpty();
            // The plain operation still gives an empty list for every one of them.
            QVERIFY(awaitFuture(action == QLatin1String("get_short_epg") ? m_api->getEPGbyStreamId("1")
                                                                         : m_api->getArchiveByStreamId("1"))
                        .isEmpty());
        } else if (action == QLatin1String("get_vod_info")) {
            const auto answer = awaitFuture(m_api->fetchMovieDetails("1"));
            got = answer.failure;
            gotStatus = answer.status;
            QVERIFY(!answer.value);
            QVERIFY(!awaitFuture(m_api->getMovieDetails("1")));
        } else {
            const auto answer = awaitFuture(m_api->fetchSerieDetails("1"));
            got = answer.failure;
            gotStatus = answer.status;
            QVERIFY(!answer.value);
            QVERIFY(!awaitFuture(m_api->getSerieDetails("1")));
        }
        m_catalogue.clearActionResponse(action);
        QCOMPARE(int(got), failure);
        if (failure == int(FetchFailure::None))
            QVERIFY(empty);
        else
            QCOMPARE(gotStatus, status);
    }
};

QTEST_GUILESS_MAIN(TstIpTvApi)
#include "tst_iptv_api.moc"
