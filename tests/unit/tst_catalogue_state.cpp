#include "catalogue_fixture.h"
#include "test_helpers.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "repository/locale/channels_locale.h"
#include "logic/cubits/download/download_cubit.h"
#include "repository/locale/favorite_locale.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "demo/provider_catalogue.h"
#include "repository/locale/serie_locale.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/locale/watching_locale.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TstCatalogueState : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    // The first three sizes return as literals in the tests: 50 live channels, 70 movies and 15
    // series. Whoever changes them here has to change those expectations too.
    ProviderCatalogue m_catalogue{CatalogueSize{50, 70, 15, 12, 11}};
    QTemporaryDir m_dir;
    // Raised before use in init(), so the first database file is named "1", the next "2" and so
    // on. Qt Test runs init() for each data row as well, so rows do not share a database either.
    int m_dbIndex = 0;
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<IpTvApi> m_api;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<SerieLocale> m_series;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<CatyBloc> m_caty;
    std::unique_ptr<DownloadCubit> m_download;
    // State names in the order they were published since init(). A test that cares about one step
    // clears the list just before that step.
    QStringList m_downloadStates;

    void activate(const QString &account)
    {
        awaitFuture(m_db->updateData("UPDATE users SET active = (account_name = ?)", {account}));
    }
    DownloadAllDone counts() const { return counts(*m_download); }
    static DownloadAllDone counts(const DownloadCubit &download) { return std::get<DownloadAllDone>(download.state()); }

    /// The account the database holds as active, as the program's own source reads it.
    ActiveAccountSource activeFromDatabase() const
    {
        // Taken into locals so that the lambda copies the values instead of holding this. The
        // database pointer is still a raw one, so the source must not be called after m_db is
        // reset.
        SqlDb *db = m_db.get();
        const QString base = m_provider.baseUrl(), user = m_catalogue.username(), password = m_catalogue.password();
        // The query runs again on each call, so a switch in the users table shows at the next
        // lookup. No active account gives nullopt. User and password are the same for whichever
        // name comes back, so both accounts would be served the same catalogue.
        return [=] {
            return db->run([](SqlConnection &c) { return store::activeAccount(c); })
                .then([=](const std::optional<QString> &name) -> std::optional<CatalogueAccount> {
                    if (!name)
                        return std::nullopt;
                    return providerAccount(base, *name, user, password);
                });
        };
    }
    int requestsFor(const QString &action) const
    {
        // Each comparison adds 0 or 1. The count covers the requests since cleanup() last cleared
        // the provider's record, in other words those of the running test.
        int n = 0;
        for (const ProviderRequest &r : m_provider.requests())
            n += r.arg("action") == action;
        return n;
    }
    /// Starts the download of the list that action asks for, with these holders.
    static QFuture<bool> start(const QString &action, DownloadCubit &download, CatyBloc &caty)
    {
        // Streams go to the download cubit, categories to the bloc as events. The last return also
        // catches an action that matches none of the names, so a misspelt action in a data row
        // would quietly download the series categories.
        if (action == "get_live_streams")
            return download.downloadLives();
        if (action == "get_vod_streams")
            return download.downloadMovies();
        if (action == "get_series")
            return download.downloadSeries();
        if (action == "get_live_categories")
            return caty.add(DownloadLiveEvent{});
        if (action == "get_vod_categories")
            return caty.add(DownloadMovieEvent{});
        return caty.add(DownloadSerieEvent{});
    }
    // The account is bound as a value, but where is pasted into the SQL after AND. It therefore
    // cannot be empty: a list that fills a table of its own passes "1 = 1".
    int rows(const QString &table, const QString &where, const QString &account)
    {
        return awaitFuture(m_db->getCount(table, "account_name = ? AND " + where, {account}));
    }
    /// Where each list is stored, and how its rows are told apart in its table.
    static void listColumns()
    {
        // Shared by two data functions, which call it before adding their own columns. Their rows
        // must therefore stream action, table and where first, in this order.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("where");
    }

private Q_SLOTS:
    // Runs once before the tests. If the provider does not start, the failed check here makes Qt
    // Test skip the test functions instead of letting each one run into its time-outs.
    void initTestCase()
    {
        QVERIFY(m_provider.start());
        m_catalogue.install(m_provider);
    }
    void init()
    {
        m_db = std::make_unique<SqlDb>(m_dir.filePath(QString::number(++m_dbIndex)));
        // Both accounts exist from the start, with alpha active. Tests that switch to beta can
        // thus tell rows saved under the wrong account from rows that were there before, since
        // beta starts with none.
        awaitFuture(m_db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "beta"}, {"active", 0}}));
        // This API object is handed one ready account, alpha, and does not look in the users
        // table. The account switch test builds its own object on activeFromDatabase() for that
        // reason.
        m_api = std::make_unique<IpTvApi>(fixedAccount(
            providerAccount(m_provider.baseUrl(), "alpha", m_catalogue.username(), m_catalogue.password())));
        // Delayed answers sent through this object wait 300 ms, well under these 2000 ms, so they
        // count as slow and not as timed out.
        m_api->setTransferTimeout(2000);
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_movies = std::make_unique<MoviesLocale>(m_db.get());
        m_series = std::make_unique<SerieLocale>(m_db.get());
        m_categories = std::make_unique<ChannelsLocale>(m_db.get());
        m_caty = std::make_unique<CatyBloc>(m_api.get(), m_categories.get());
        m_download = std::make_unique<DownloadCubit>(m_api.get(), m_lives.get(), m_movies.get(), m_series.get());
        m_downloadStates.clear();
        // Connected after the cubit is built, so its starting state DownloadInitial is not in the
        // list. The name is read while the signal is delivered, which keeps short-lived loading
        // states that a later look at the cubit would miss.
        connect(m_download.get(), &DownloadCubit::stateChanged, this,
                [this] { m_downloadStates << m_download->stateName(); });
    }
    void cleanup()
    {
        // Users go before what they use: holders, then stores, then API and database. Without
        // these resets the next init() would replace m_db first, while the old stores and holders
        // still pointed at it.
        m_download.reset();
        m_caty.reset();
        m_categories.reset();
        m_series.reset();
        m_movies.reset();
        m_lives.reset();
        m_api.reset();
        m_db.reset();
        // The provider outlives the test, so an answer set for one action would otherwise reach
        // the next test. The six names cover the actions the tests override; a new one has to be
        // added here.
        for (const char *action : {"get_live_streams", "get_vod_streams", "get_series", "get_live_categories",
                                   "get_vod_categories", "get_series_categories"})
            m_catalogue.clearActionResponse(action);
        m_provider.clearRequests();
    }

    void fullDownloadPublishesTheSevenStates()
    {
        QCOMPARE(m_download->stateName(), QString("DownloadInitial"));
        QVERIFY(awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        // Three pairs of loading and done, in the order lives, movies, series, and one more
        // DownloadAllDone that closes the whole run. That makes seven entries.
        QCOMPARE(m_downloadStates,
                 QStringList({"DoLivesLoading", "DownloadAllDone", "DoMoviesLoading", "DownloadAllDone",
                              "DoSeriesLoading", "DownloadAllDone", "DownloadAllDone"}));
        QCOMPARE(counts().liveCount, 50);
        QCOMPARE(counts().movieCount, 70);
        QCOMPARE(counts().serieCount, 15);
        QVERIFY(!m_download->catalogueRunning());
        QCOMPARE(m_caty->state().lives.size(), m_catalogue.liveCategoryCount());
        QCOMPARE(m_caty->state().movies.size(), m_catalogue.movieCategoryCount());
        QCOMPARE(m_caty->state().series.size(), m_catalogue.seriesCategoryCount());
        // Right after a download every category carries its row key, so a lock works at once.
        const CategoryModel first = m_caty->state().movies.first();
        // The key is optional and is dereferenced below, so this check must come first. Note that
        // first is a copy: the lock set next shows in the bloc's current state, not in this
        // variable.
        QVERIFY(first.id);
        // Created after the download, so it counts just the publication the lock causes. The
        // second event must leave that count at 1 and finish with false.
        QSignalSpy published(m_caty.get(), &CatyBloc::stateChanged);
        QVERIFY(awaitFuture(m_caty->add(UpdateParentalEvent{QString::number(*first.id), "movies", "1"})));
        QCOMPARE(published.count(), 1);
        QVERIFY(m_caty->state().movies.first().locked());
        QVERIFY(!awaitFuture(m_caty->add(UpdateHideCatyEvent{QString::number(*first.id), "films", "1"})));
        QCOMPARE(published.count(), 1); // an unknown type does nothing
    }

    // The full download asks for each list as soon as the one before it has come, so it
    // comes while that one is still being saved; the sections are still saved (and shown)
    // one after another, each with its own progress.
    void nextListIsAskedForWhileThePreviousIsSaved()
    {
        IpTvApi api(activeFromDatabase()); // the account is read through the database, as in the program
        DownloadCubit download(&api, m_lives.get(), m_movies.get(), m_series.get());
        CatyBloc caty(&api, m_categories.get());
        // The last live channel's row takes a long moment to write.
        const QList<ChannelLive> lives = reading::readList<ChannelLive>(m_catalogue.body("get_live_streams"));
        QVERIFY(
            awaitFuture(m_db->updateData(
                "CREATE TRIGGER slow_live AFTER INSERT ON lives WHEN NEW.stream_id = '" + lives.last().streamId.value()
                + "' BEGIN SELECT count(*) FROM (WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                  "WHERE x < 3000000) SELECT x FROM n); END"))
            >= 0);
        // The movies come slowly, in pieces: each piece reports its bytes.
        ProviderResponse slowMovies = ProviderResponse::json(m_catalogue.body("get_vod_streams"));
        slowMovies.chunkBytes = 2048;
        slowMovies.chunkDelayMs = 25;
        m_catalogue.setActionResponse("get_vod_streams", slowMovies);

        QStringList states;
        int moviesAskedWhenLivesSaved = -1;
        connect(&download, &DownloadCubit::stateChanged, this, [&] {
            states << download.stateName();
            if (states.size() == 2) // the live channels are saved
                moviesAskedWhenLivesSaved = requestsFor("get_vod_streams");
        });
        const qint64 liveBytes = m_catalogue.body("get_live_streams").size();
        qint64 largestWhileLives = -1;
        connect(&download, &DownloadCubit::progressChanged, this, [&] {
            if (download.stateName() == "DoLivesLoading")
                largestWhileLives = qMax(largestWhileLives, download.receivedBytes());
        });
        QVERIFY(awaitFuture(download.downloadCatalogue(&caty, this), 30000));
        QCOMPARE(moviesAskedWhenLivesSaved, 1);
        QCOMPARE(largestWhileLives, liveBytes); // the movies' bytes were not shown as the channels'
        QCOMPARE(states, QStringList({"DoLivesLoading", "DownloadAllDone", "DoMoviesLoading", "DownloadAllDone",
                                      "DoSeriesLoading", "DownloadAllDone", "DownloadAllDone"}));
        QCOMPARE(counts(download).liveCount, 50);
        QCOMPARE(counts(download).movieCount, 70);
        QCOMPARE(counts(download).serieCount, 15);
        for (const char *action : {"get_live_streams", "get_vod_streams", "get_series"})
            QCOMPARE(requestsFor(action), 1);
    }

    void initialCategoriesArriveInOrder()
    {
        QVERIFY(awaitFuture(m_caty->add(DownloadLiveEvent{})));
        QVERIFY(awaitFuture(m_caty->add(DownloadMovieEvent{})));
        QVERIFY(awaitFuture(m_caty->add(DownloadSerieEvent{})));
        // A second bloc on the same stores starts with empty lists, so what it shows after
        // InitialCatyEvent comes from what m_caty saved and not from m_caty's own state.
        CatyBloc fresh(m_api.get(), m_categories.get());
        QList<QList<qsizetype>> seen;
        connect(&fresh, &CatyBloc::stateChanged, this, [&] {
            seen << QList<qsizetype>{fresh.state().lives.size(), fresh.state().movies.size(),
                                     fresh.state().series.size()};
        });
        QVERIFY(awaitFuture(fresh.add(InitialCatyEvent{})));
        const qsizetype l = m_catalogue.liveCategoryCount(), m = m_catalogue.movieCategoryCount(),
                        s = m_catalogue.seriesCategoryCount();
        // Each publication adds one list and keeps the earlier ones: live categories first, then
        // movies, then series. One publication with the three lists together would fail here, as
        // would another order.
        QCOMPARE(seen, (QList<QList<qsizetype>>{{l, 0, 0}, {l, m, 0}, {l, m, s}}));
    }

    void failedRequestsKeepWhatIsStored_data()
    {
        QTest::addColumn<ProviderResponse>("failure");
        QTest::newRow("status 500") << ProviderResponse::json("[]", 500);
        // The text ends inside a string, so it is not valid JSON. This row covers an answer that
        // arrives but cannot be parsed, unlike the dropped connection below, where there is no
        // answer to parse.
        QTest::newRow("unreadable body") << ProviderResponse::json("[{\"name\":\"cut");
        ProviderResponse drop;
        drop.drop = true;
        QTest::newRow("connection dropped") << drop;
    }
    void failedRequestsKeepWhatIsStored()
    {
        QFETCH(ProviderResponse, failure);
        // A good download comes first so that there is something to keep. The failures are set
        // afterwards and hit the movie list and the movie categories, leaving the other actions
        // with their normal answers.
        QVERIFY(awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        m_catalogue.setActionResponse("get_vod_streams", failure);
        m_catalogue.setActionResponse("get_vod_categories", failure);
        QVERIFY(!awaitFuture(m_download->downloadMovies()));
        QVERIFY(!awaitFuture(m_caty->add(DownloadMovieEvent{})));
        // The count is still 70 after a failed refresh. Old rows may therefore be replaced only
        // once a usable answer is at hand; deleting them before the request would give 0 here.
        QCOMPARE(counts().movieCount, 70);
        QCOMPARE(m_caty->state().movies.size(), m_catalogue.movieCategoryCount());
        // The full download reports the failure, so the first-time flag stays unset.
        QVERIFY(!awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        QCOMPARE(counts().movieCount, 70);
        QCOMPARE(counts().liveCount, 50);
    }

    void refreshOfOneSectionLeavesTheOthers()
    {
        QVERIFY(awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        // The provider now has two movies only: a real answer does replace.
        m_catalogue.setActionResponse(
            "get_vod_streams",
            ProviderResponse::json(R"([{"name":"One","stream_id":1},{"name":"Two","stream_id":2}])"));
        // The full download has already left seven names in the list. Clearing it lets the
        // comparison below see just the pair that this one refresh publishes.
        m_downloadStates.clear();
        QVERIFY(awaitFuture(m_download->downloadMovies()));
        QCOMPARE(m_downloadStates, QStringList({"DoMoviesLoading", "DownloadAllDone"}));
        QCOMPARE(counts().liveCount, 50);
        // The movies drop from 70 to 2 because the answer was a valid, non-empty list. The
        // neighbouring counts stay at 50 and 15, although movies and series share the channels
        // table.
        QCOMPARE(counts().movieCount, 2);
        QCOMPARE(counts().serieCount, 15);
    }

    void accountSwitchWhileAListIsOnItsWay_data()
    {
        listColumns();
        QTest::addColumn<bool>("removed"); // the account asked for is removed, not only left
        QTest::addColumn<int>("expected"); // rows the account asked for holds afterwards
        // Movies and series lie in the same table and differ by stream_type, with two spellings
        // counted as movies. Live channels have the table lives to themselves and need no such
        // condition.
        const QString movieKinds = "stream_type IN ('movie', 'movies')";
        QTest::newRow("live channels") << "get_live_streams"
                                       << "lives"
                                       << "1 = 1" << false << 50;
        QTest::newRow("movies") << "get_vod_streams"
                                << "channels" << movieKinds << false << 70;
        QTest::newRow("series") << "get_series"
                                << "channels"
                                << "stream_type = 'series'" << false << 15;
        QTest::newRow("movie categories") << "get_vod_categories"
                                          << "categories"
                                          << "type = 'movies'" << false << m_catalogue.movieCategoryCount();
        // With the account gone its list has no owner, so 0 rows are expected. The rows above
        // expect the full list, since an account that was merely left still gets what was asked
        // for in its name.
        QTest::newRow("movies, account removed") << "get_vod_streams"
                                                 << "channels" << movieKinds << true << 0;
        QTest::newRow("series categories, account removed") << "get_series_categories"
                                                            << "categories"
                                                            << "type = 'series'" << true << 0;
    }
    void accountSwitchWhileAListIsOnItsWay()
    {
        QFETCH(QString, action);
        QFETCH(QString, table);
        QFETCH(QString, where);
        QFETCH(bool, removed);
        QFETCH(int, expected);
        // Reads the active account from the database, so the switch below can really affect it.
        // With m_api the account would be alpha whatever the users table says.
        IpTvApi api(activeFromDatabase());
        DownloadCubit download(&api, m_lives.get(), m_movies.get(), m_series.get());
        CatyBloc caty(&api, m_categories.get());
        ProviderResponse slow = ProviderResponse::json(m_catalogue.body(action));
        slow.delayMs = 400;
        m_catalogue.setActionResponse(action, slow);
        QFuture<bool> run = start(action, download, caty);
        // Waiting until the provider has seen the request makes sure the account was chosen while
        // alpha was active. The 400 ms delay then leaves time for the switch before the list
        // arrives.
        QVERIFY(spinUntil([&] { return requestsFor(action) == 1; }));
        // The viewer switches to the other account while the list is on its way.
        if (removed)
            awaitFuture(m_db->deleteData("DELETE FROM users WHERE account_name = ?", {"alpha"}));
        activate("beta");
        // Example for movies: after a plain switch the run gives true, alpha holds 70 rows and
        // beta 0. After a removal it gives false and both hold 0. The list must be saved under the
        // account it was asked for, not the one active when it arrives.
        QCOMPARE(awaitFuture(run), !removed);
        QCOMPARE(rows(table, where, "alpha"), expected);
        QCOMPARE(rows(table, where, "beta"), 0);
    }

    void emptyListKeepsTheListAndTheViewersFlags_data()
    {
        listColumns();
        // Streams and categories keep different marks: is_favourite and recent_viewed for the
        // first, parental_control and is_hide for the second. The test sets one of each pair on a
        // row of its own.
        QTest::addColumn<QString>("flag1");
        QTest::addColumn<QString>("flag2");
        QTest::addColumn<QString>("message");
        // Compared with the start of the log lines, so capitals, spaces and odd spellings must
        // match the logged text exactly.
        QTest::addColumn<QString>("errorLine");
        const QString kept = " not updated: the provider sent an empty list, what was stored is kept";
        QTest::newRow("live channels") << "get_live_streams"
                                       << "lives"
                                       << "1 = 1"
                                       << "is_favourite"
                                       << "recent_viewed"
                                       << "Live TV" + kept << "Error All Channels: ";
        QTest::newRow("movies") << "get_vod_streams"
                                << "channels"
                                << "stream_type IN ('movie', 'movies')"
                                << "is_favourite"
                                << "recent_viewed"
                                << "Movies" + kept << "Error ALlMovies: ";
        QTest::newRow("series") << "get_series"
                                << "channels"
                                << "stream_type = 'series'"
                                << "is_favourite"
                                << "recent_viewed"
                                << "Series" + kept << "Error ALL Channel Series : ";
        QTest::newRow("live categories") << "get_live_categories"
                                         << "categories"
                                         << "type = 'lives'"
                                         << "parental_control"
                                         << "is_hide"
                                         << "Live TV categories" + kept << "Error get_live_categories: ";
        QTest::newRow("movie categories") << "get_vod_categories"
                                          << "categories"
                                          << "type = 'movies'"
                                          << "parental_control"
                                          << "is_hide"
                                          << "Movie categories" + kept << "Error get_vod_categories: ";
        QTest::newRow("series categories") << "get_series_categories"
                                           << "categories"
                                           << "type = 'series'"
                                           << "parental_control"
                                           << "is_hide"
                                           << "Series categories" + kept << "Error get_series_categories: ";
    }
    void emptyListKeepsTheListAndTheViewersFlags()
    {
        QFETCH(QString, action);
        QFETCH(QString, table);
        QFETCH(QString, where);
        QFETCH(QString, flag1);
        QFETCH(QString, flag2);
        QFETCH(QString, message);
        QFETCH(QString, errorLine);
        QVERIFY(awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        // The viewer's marks (favourite, recently viewed) or flags (lock, hidden) on two rows.
        for (const auto &[flag, end] : {std::pair{flag1, QString("MIN")}, std::pair{flag2, QString("MAX")}}) {
            awaitFuture(m_db->updateData(QString("UPDATE %1 SET %2 = '1' WHERE id = (SELECT %3(id) FROM %1 WHERE %4)")
                                             .arg(table, flag, end, where)));
        }
        const int stored = rows(table, where, "alpha");
        // With nothing stored an empty list is accepted, as the end of this test shows, so the
        // refusal checked next needs stored rows.
        QVERIFY(stored > 0);
        // An empty array with blanks and a line break around it. Comparing the body with "[]"
        // would not recognise it; it has to be parsed.
        m_catalogue.setActionResponse(action, ProviderResponse::json(" [ ]\n"));
        // Streams report through the cubit and categories through the bloc. Both are watched and
        // joined below, so exactly one message in total is allowed, whichever holder sends it.
        QSignalSpy sectionMessages(m_download.get(), &DownloadCubit::shortMessage);
        QSignalSpy categoryMessages(m_caty.get(), &CatyBloc::shortMessage);
        LogCapture log;
        QVERIFY(!awaitFuture(start(action, *m_download, *m_caty)));
        QCOMPARE(rows(table, where, "alpha"), stored);
        QCOMPARE(rows(table, where + " AND " + flag1 + " = '1'", "alpha"), 1);
        QCOMPARE(rows(table, where + " AND " + flag2 + " = '1'", "alpha"), 1);
        QStringList messages;
        for (const auto &spy : {&sectionMessages, &categoryMessages}) {
            for (const QList<QVariant> &args : *spy)
                messages << args.at(0).toString();
        }
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(log.countStartingWith(errorLine), 1);
        // The holders still show what is stored.
        QCOMPARE(counts().liveCount, 50);
        QCOMPARE(counts().movieCount, 70);
        QCOMPARE(counts().serieCount, 15);
        QCOMPARE(m_caty->state().lives.size(), m_catalogue.liveCategoryCount());
        QCOMPARE(m_caty->state().movies.size(), m_catalogue.movieCategoryCount());
        QCOMPARE(m_caty->state().series.size(), m_catalogue.seriesCategoryCount());
        // A section with nothing stored takes an empty list as it is, without a word.
        activate("beta");
        // Drops the message from alpha's refused list. The provider's answer is still the empty
        // one; what differs is that beta has nothing stored, so the same answer now succeeds
        // silently while alpha's rows are still in the tables.
        sectionMessages.clear();
        categoryMessages.clear();
        QVERIFY(awaitFuture(start(action, *m_download, *m_caty)));
        QCOMPARE(sectionMessages.count() + categoryMessages.count(), 0);
    }

    // Every flag reads "0" or "1" after a first download, a refresh and a clear: a query
    // that asks for "0" finds every row the viewer has not marked.
    void flagsAreStoredAsZeroOrOne()
    {
        const QList<std::pair<QString, QString>> flags{
            {"lives", "is_favourite"},     {"lives", "recent_viewed"},         {"channels", "is_favourite"},
            {"channels", "recent_viewed"}, {"categories", "parental_control"}, {"categories", "is_hide"}};
        const auto check = [&](const char *when, int marked) {
            for (const auto &[table, column] : flags) {
                const int all = rows(table, "1 = 1", "alpha");
                QVERIFY2(all > 0, when);
                QCOMPARE(rows(table, column + " = '0'", "alpha") + rows(table, column + " = '1'", "alpha"), all);
                QCOMPARE(rows(table, column + " = '1'", "alpha"), marked);
            }
        };
        QVERIFY(awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        check("first download", 0);
        for (const auto &[table, column] : flags)
            awaitFuture(m_db->updateData(
                QString("UPDATE %1 SET %2 = '1' WHERE id = (SELECT MIN(id) FROM %1)").arg(table, column)));
        QVERIFY(awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        check("refresh", 1);
        // Cleared: the catalogue deleted and downloaded again.
        for (const QString table : {"lives", "channels", "categories"})
            QVERIFY(awaitFuture(m_db->deleteRowData(table, "alpha")) > 0);
        QVERIFY(awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        check("clear", 0);
    }

    void failureMessagePerReason_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<ProviderResponse>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("401") << "get_vod_streams" << ProviderResponse::json("{}", 401)
                             << "Movies not updated: the provider refused the account (401)";
        QTest::newRow("500") << "get_vod_streams" << ProviderResponse::json("[]", 500)
                             << "Movies not updated: the provider answered with error 500";
        ProviderResponse drop;
        drop.drop = true;
        QTest::newRow("reset connection")
            << "get_live_streams" << drop << "Live TV not updated: the connection was cut";
        // Starts from the real series list and ends the connection after 400 bytes. The start of
        // an answer has then arrived, yet the viewer must read the same reason as for a connection
        // that gave none.
        ProviderResponse cut = ProviderResponse::json(m_catalogue.body("get_series"));
        cut.dropAfterBytes = 400;
        QTest::newRow("body cut after the headers")
            << "get_series" << cut << "Series not updated: the connection was cut";
        // No answer comes, so this row lasts until the transfer time-out, which the test lowers
        // for that purpose.
        ProviderResponse hang;
        hang.hang = true;
        QTest::newRow("time-out") << "get_series" << hang << "Series not updated: the provider stopped answering";
        QTest::newRow("unreadable body") << "get_vod_streams" << ProviderResponse::json("[{\"name\":\"cut")
                                         << "Movies not updated: the answer could not be read";
        QTest::newRow("empty list") << "get_live_streams" << ProviderResponse::json("[]")
                                    << "Live TV not updated: the provider sent an empty list, what was stored is kept";
        QTest::newRow("categories 500") << "get_vod_categories" << ProviderResponse::json("[]", 500)
                                        << "Movie categories not updated: the provider answered with error 500";
        // Valid JSON, but an object where a list is expected. It has to be reported as unreadable
        // and not taken for an empty list.
        QTest::newRow("categories unreadable") << "get_live_categories" << ProviderResponse::json("{\"a\":1}")
                                               << "Live TV categories not updated: the answer could not be read";
        QTest::newRow("categories empty list")
            << "get_series_categories" << ProviderResponse::json("[]")
            << "Series categories not updated: the provider sent an empty list, what was stored is kept";
        // The response here only fills the column: the test does not install it for this row but
        // uses an address where the connection is refused.
        QTest::newRow("unreachable") << "get_vod_streams" << ProviderResponse()
                                     << "Movies not updated: the provider could not be reached";
    }
    void failureMessagePerReason()
    {
        QFETCH(QString, action);
        QFETCH(ProviderResponse, failure);
        QFETCH(QString, message);
        // Fills the section first. The rows with an empty list depend on it, because without
        // stored entries an empty answer would succeed without a message.
        QVERIFY(awaitFuture(start(action, *m_download, *m_caty)));
        // No provider listens on this address: the connection is refused.
        const bool unreachable = QByteArray(QTest::currentDataTag()) == "unreachable";
        IpTvApi deadEnd(fixedAccount(providerAccount("http://127.0.0.1:1", "alpha", "u", "p")));
        IpTvApi &api = unreachable ? deadEnd : *m_api;
        // Keeps the row that hangs down to about half a second. When api refers to m_api this
        // changes the shared object, which does no harm beyond this row because init() builds a
        // new one.
        api.setTransferTimeout(500);
        // New holders work on the same stores, so the spies below see the failing attempt alone,
        // while the rows saved by the first download are still in the database.
        DownloadCubit download(&api, m_lives.get(), m_movies.get(), m_series.get());
        CatyBloc caty(&api, m_categories.get());
        if (!unreachable)
            m_catalogue.setActionResponse(action, failure);
        QSignalSpy sectionMessages(&download, &DownloadCubit::shortMessage);
        QSignalSpy categoryMessages(&caty, &CatyBloc::shortMessage);
        QVERIFY(!awaitFuture(start(action, download, caty)));
        QStringList messages;
        for (const auto &spy : {&sectionMessages, &categoryMessages}) {
            for (const QList<QVariant> &args : *spy)
                messages << args.at(0).toString();
        }
        QCOMPARE(messages, QStringList{message});
    }

    void aListOnItsWayIsNotAskedForAgain()
    {
        // The 300 ms delay keeps both lists on their way while the second calls are made. With an
        // immediate answer the first download might be over and the repeat would rightly ask
        // again.
        for (const char *action : {"get_vod_streams", "get_vod_categories"}) {
            ProviderResponse slow = ProviderResponse::json(m_catalogue.body(action));
            slow.delayMs = 300;
            m_catalogue.setActionResponse(action, slow);
        }
        QFuture<bool> first = m_download->downloadMovies();
        // Checked without returning to the event loop, so the section must be marked as running
        // inside downloadMovies() itself. Marking it later would let the second call through.
        QVERIFY(m_download->busy() && m_download->sectionRunning(DownloadCubit::Section::Movies));
        QFuture<bool> second = m_download->downloadMovies();
        m_download->refreshLives(); // inert while anything downloads
        QFuture<bool> firstCategories = m_caty->add(DownloadMovieEvent{});
        QFuture<bool> secondCategories = m_caty->add(DownloadMovieEvent{});
        // The repeated call still gets a future that ends with true, although it sent nothing: one
        // request per action is counted below, and the states show a single pair of loading and
        // done.
        QVERIFY(awaitFuture(first) && awaitFuture(second));
        QVERIFY(awaitFuture(firstCategories) && awaitFuture(secondCategories));
        QCOMPARE(requestsFor("get_vod_streams"), 1);
        QCOMPARE(requestsFor("get_vod_categories"), 1);
        QCOMPARE(requestsFor("get_live_streams"), 0);
        QCOMPARE(m_downloadStates, QStringList({"DoMoviesLoading", "DownloadAllDone"}));
        QVERIFY(!m_download->busy());
        // Once it is done, a refresh asks again.
        QVERIFY(awaitFuture(m_download->downloadMovies()));
        // The count includes the first request, so 2 means exactly one new one. The block on
        // repeats ends with the download.
        QCOMPARE(requestsFor("get_vod_streams"), 2);
    }

    // A list that comes slowly tells how far it has come: the bytes received while it
    // arrives (growing, published while the section loads), then the entries saved.
    void slowListReportsItsProgress()
    {
        // A separate catalogue, used just to build a body with 1500 movies. The body is then
        // served by m_catalogue in place of its usual 70.
        ProviderCatalogue big(CatalogueSize{1, 1500, 1, 3, 5});
        const QByteArray body = big.body("get_vod_streams");
        ProviderResponse slow = ProviderResponse::json(body);
        // Pieces of 32 KiB with 40 ms between them make the body arrive over several turns of the
        // event loop, so that there is progress to report in between.
        slow.chunkBytes = 32 * 1024;
        slow.chunkDelayMs = 40;
        m_catalogue.setActionResponse("get_vod_streams", slow);
        QList<qint64> bytes;
        QList<int> saved;
        bool outsideLoading = false;
        connect(m_download.get(), &DownloadCubit::progressChanged, this, [&] {
            if (m_download->receivedBytes() < 0)
                return; // the reset at the start
            outsideLoading = outsideLoading || m_download->stateName() != "DoMoviesLoading";
            // The signal also comes when just the other number has changed, so a value equal to
            // the last one is skipped. A negative savedEntries() means nothing has been reported
            // as saved yet.
            if (bytes.isEmpty() || bytes.last() != m_download->receivedBytes())
                bytes << m_download->receivedBytes();
            if (m_download->savedEntries() >= 0 && (saved.isEmpty() || saved.last() != m_download->savedEntries()))
                saved << m_download->savedEntries();
        });
        QVERIFY(awaitFuture(m_download->downloadMovies()));
        // These checks must stay ahead of downloadSeries(): the listener remains connected, and
        // progress under DoSeriesLoading would set outsideLoading.
        QVERIFY(!outsideLoading);
        // A lower limit and not an exact number, since the network may join or split the pieces.
        // The values must still rise, start below the full size and end exactly on it.
        QVERIFY2(bytes.size() >= 3, qPrintable(QString::number(bytes.size())));
        QVERIFY(std::is_sorted(bytes.cbegin(), bytes.cend()));
        QVERIFY(bytes.first() < body.size());
        QCOMPARE(bytes.last(), qint64(body.size()));
        // Saving reports after each 500 entries, so 1500 movies give three reports. The 15 series
        // below do not reach the first one, which leaves the value at -1.
        QCOMPARE(saved, (QList<int>{500, 1000, 1500}));
        QCOMPARE(counts().movieCount, 1500);

        // The next section starts from nothing.
        QVERIFY(awaitFuture(m_download->downloadSeries()));
        QVERIFY(m_download->receivedBytes() < body.size());
        QCOMPARE(m_download->savedEntries(), -1); // fewer series than one report
    }

    void countsFollowTheActiveAccount()
    {
        // Nothing is downloaded yet: this reads the stored counts and publishes DownloadAllDone
        // directly, without a loading state. An empty database gives three zeros and not an error.
        awaitFuture(m_download->initialSizeData());
        QCOMPARE(m_downloadStates, QStringList{"DownloadAllDone"});
        QCOMPARE(counts().liveCount + counts().movieCount + counts().serieCount, 0);
        QVERIFY(awaitFuture(m_download->downloadLives()));
        activate("beta");
        awaitFuture(m_download->initialSizeData());
        QCOMPARE(counts().liveCount, 0);
        activate("alpha");
        awaitFuture(m_download->initialSizeData());
        // Back on alpha the 50 channels are there again without another download. Counting is per
        // account, and switching away removes nothing.
        QCOMPARE(counts().liveCount, 50);
    }

    void removedOwnerStopsAfterTheRunningStep()
    {
        ProviderResponse slow = ProviderResponse::json(m_catalogue.body("get_live_streams"));
        slow.delayMs = 300;
        m_catalogue.setActionResponse("get_live_streams", slow);
        // Stands for the screen that started the download. Its life limits the run: once it is
        // destroyed, no further section may begin.
        auto owner = std::make_unique<QObject>();
        QFuture<bool> run = m_download->downloadCatalogue(m_caty.get(), owner.get());
        QVERIFY(m_download->catalogueRunning());
        // One published state means DoLivesLoading is out and the live list is on its way.
        // Destroying the owner earlier would test a run that had not begun its first step.
        QVERIFY(spinUntil([&] { return m_downloadStates.size() == 1; }));
        owner.reset(); // the screen goes away while the live channels load
        QVERIFY(spinUntil([&] { return run.isFinished(); }));
        QVERIFY(!run.result());
        // The live step that was already running still ends normally and publishes its
        // DownloadAllDone, even though the run as a whole has given false.
        QVERIFY(spinUntil([&] { return m_downloadStates.size() == 2; }));
        // Gives a movie step that was wrongly started time to publish its loading state. Without
        // the pause the comparison could pass before such a state appeared.
        QTest::qWait(200);
        QCOMPARE(m_downloadStates, QStringList({"DoLivesLoading", "DownloadAllDone"}));
        QVERIFY(!m_download->catalogueRunning());
    }

    void catchupCategoriesInFirstOrder()
    {
        auto channel = [](const QString &name, const QString &category, const QString &archive) {
            ChannelLive c;
            c.name = name;
            c.streamId = name;
            c.categoryId = category;
            c.tvArchive = archive;
            return c;
        };
        CatchupCubit catchup(m_lives.get(), m_categories.get());
        // With no channels and no categories stored the result is an empty list.
        awaitFuture(catchup.initialCatchUp());
        QVERIFY(catchup.state().categories.isEmpty());
        auto category = [](const QString &id) {
            CategoryModel c;
            c.categoryId = id;
            c.categoryName = "Cat " + id;
            return c;
        };
        QVERIFY(awaitFuture(m_categories->saveChannels({category("3"), category("7"), category("9")}, "lives")));
        // Traced in channel order: a brings category 7, b has no archive so 9 stays out, c repeats
        // 7, d brings 3, and e points to 404. The result is 7, 3: the order follows the channels,
        // not the stored categories, which begin with 3.
        QVERIFY(
            awaitFuture(m_lives->saveLiveByCaty({channel("a", "7", "1"), channel("b", "9", "0"), channel("c", "7", "1"),
                                                 channel("d", "3", "1"), channel("e", "404", "1")})));
        QSignalSpy published(&catchup, &CatchupCubit::stateChanged);
        awaitFuture(catchup.initialCatchUp());
        QCOMPARE(published.count(), 1);
        QStringList ids;
        for (const auto &c : catchup.state().categories)
            ids << c.categoryId;
        QCOMPARE(ids, QStringList({"7", "3"})); // 404 has no category record
    }

    // Loaded before there is any catalogue (the home screen right after a sign-in), the
    // catch-up list fills in once the catalogue has been saved, in the same session, and
    // follows each later save of the live channels or their categories.
    void catchupFollowsCatalogueSaves()
    {
        CatchupCubit catchup(m_lives.get(), m_categories.get());
        catchup.followSaves(m_download.get(), m_caty.get());
        awaitFuture(catchup.initialCatchUp());
        QCOMPARE(catchup.count(), 0);
        QVERIFY(awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        QVERIFY(spinUntil([&] { return catchup.count() > 0; }));
        // Every category that holds an archived channel, as the stores read them.
        const QList<ChannelLive> archived = awaitFuture(m_lives->getCatchAll());
        QVERIFY(!archived.isEmpty());
        QSet<QString> expected;
        for (const ChannelLive &c : archived)
            expected.insert(*c.categoryId);
        QVERIFY(spinUntil([&] { return catchup.count() == expected.size(); }));

        // The provider's live categories are renamed: the next save shows the new names.
        QString answer = "[";
        for (const QString &id : expected)
            answer += QStringLiteral(R"({"category_id":"%1","category_name":"Renamed %1","parent_id":0},)").arg(id);
        answer.chop(1);
        m_catalogue.setActionResponse("get_live_categories", ProviderResponse::json(answer.toUtf8() + "]"));
        QVERIFY(awaitFuture(m_caty->add(DownloadLiveEvent{})));
        QVERIFY(spinUntil([&] {
            return !catchup.state().categories.isEmpty()
                   && catchup.state().categories.first().categoryName.startsWith(QLatin1String("Renamed"));
        }));
        // The channels now have no archive left: saved again, the list empties.
        m_catalogue.setActionResponse("get_live_streams",
                                      ProviderResponse::json(R"([{"name":"One","stream_id":1,"category_id":")"
                                                             + expected.begin()->toUtf8() + R"(","tv_archive":0}])"));
        QVERIFY(awaitFuture(m_download->downloadLives()));
        QVERIFY(spinUntil([&] { return catchup.count() == 0; }));
    }

    void favouritesAddAndRemove()
    {
        QVERIFY(awaitFuture(m_download->downloadLives()));
        QVERIFY(awaitFuture(m_download->downloadMovies()));
        FavoriteLocale store(m_db.get());
        FavoritesCubit favourites(&store);
        awaitFuture(favourites.initialFavourites());
        QVERIFY(favourites.state().favLives.isEmpty());
        const auto lives = awaitFuture(m_lives->getAllLives());
        const auto movies = awaitFuture(m_movies->getAllMovies());
        // The second argument chooses the direction: true adds the entry, false takes it out
        // again. The positions 4 and 2 are within the 50 channels and 70 movies downloaded above.
        awaitFuture(favourites.addLive(lives[4], true));
        awaitFuture(favourites.addMovie(movies[2], true));
        // Also guards the next line: QCOMPARE leaves the test on a mismatch, so favLives[0] is not
        // read from an empty list.
        QCOMPARE(favourites.state().favLives.size(), 1);
        QCOMPARE(*favourites.state().favLives[0].streamId, *lives[4].streamId);
        QCOMPARE(favourites.state().favMovies.size(), 1);
        awaitFuture(favourites.addLive(lives[4], false));
        QVERIFY(favourites.state().favLives.isEmpty());
        QCOMPARE(favourites.state().favMovies.size(), 1); // the other lists are taken over
    }

    void watchingFollowsSavesAndAccounts()
    {
        WatchingLocale store(m_db.get());
        WatchingCubit watching(&store);
        // The two numbers give the progress: 25 of 100 is 0.25. The series entry below has 0 in
        // the first place, which must yield 0.0 instead of a division by zero.
        awaitFuture(watching.addWatching(WatchingModel{"5", "", "Film", "", TypeVOD::movie, 100, 25, ""}));
        awaitFuture(watching.addWatching(WatchingModel{"9", "", "Ep", "", TypeVOD::serie, 0, 25, ""}));
        QCOMPARE(watching.state().watchingMovies.size(), 1);
        QCOMPARE(watching.state().watchingSeries.size(), 1);
        QCOMPARE(watching.progressOf(false, "5"), 0.25);
        QCOMPARE(watching.progressOf(true, "9"), 0.0);
        // Entry "9" exists as a series, and false asks among the movies. The result -1.0 means
        // there is no such entry, which is different from 0.0 for one without measurable progress.
        QCOMPARE(watching.progressOf(false, "9"), -1.0);
        activate("beta");
        // The switch alone changes the database, not the cubit. Reading again replaces alpha's
        // entries with those of beta, which has none.
        awaitFuture(watching.initialWatching());
        QVERIFY(watching.state().watchingMovies.isEmpty());
    }
};

// Provides a main() with an event loop but no GUI, which futures, timers and network replies need.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TstCatalogueState)
#include "tst_catalogue_state.moc"
