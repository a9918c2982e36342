#include "catalogue_fixture.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "repository/locale/channels_locale.h"
#include "logic/cubits/download/download_cubit.h"
#include "repository/locale/favorite_locale.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "provider_catalogue.h"
#include "repository/locale/serie_locale.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/locale/watching_locale.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TstCatalogueState : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    ProviderCatalogue m_catalogue{CatalogueSize{50, 70, 15, 12, 11}};
    QTemporaryDir m_dir;
    int m_dbIndex = 0;
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<IpTvApi> m_api;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<SerieLocale> m_series;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<CatyBloc> m_caty;
    std::unique_ptr<DownloadCubit> m_download;
    QStringList m_downloadStates;

    void activate(const QString &account)
    {
        awaitFuture(m_db->updateData("UPDATE users SET active = (account_name = ?)", {account}));
    }
    DownloadAllDone counts() const { return std::get<DownloadAllDone>(m_download->state()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_provider.start());
        m_catalogue.install(m_provider);
    }
    void init()
    {
        m_db = std::make_unique<SqlDb>(m_dir.filePath(QString::number(++m_dbIndex)));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "beta"}, {"active", 0}}));
        m_api = std::make_unique<IpTvApi>(fixedAccount(providerAccount(m_provider.baseUrl(), "alpha",
                                                                       m_catalogue.username(), m_catalogue.password())));
        m_api->setTransferTimeout(2000);
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_movies = std::make_unique<MoviesLocale>(m_db.get());
        m_series = std::make_unique<SerieLocale>(m_db.get());
        m_categories = std::make_unique<ChannelsLocale>(m_db.get());
        m_caty = std::make_unique<CatyBloc>(m_api.get(), m_categories.get());
        m_download = std::make_unique<DownloadCubit>(m_api.get(), m_lives.get(), m_movies.get(), m_series.get());
        m_downloadStates.clear();
        connect(m_download.get(), &DownloadCubit::stateChanged, this,
                [this] { m_downloadStates << m_download->stateName(); });
    }
    void cleanup()
    {
        m_download.reset();
        m_caty.reset();
        m_categories.reset();
        m_series.reset();
        m_movies.reset();
        m_lives.reset();
        m_api.reset();
        m_db.reset();
        for (const char *action : {"get_live_streams", "get_vod_streams", "get_series", "get_vod_categories"})
            m_catalogue.clearActionResponse(action);
    }

    void fullDownloadPublishesTheSevenStates()
    {
        QCOMPARE(m_download->stateName(), QString("DownloadInitial"));
        QVERIFY(awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        QCOMPARE(m_downloadStates, QStringList({"DoLivesLoading", "DownloadAllDone", "DoMoviesLoading", "DownloadAllDone",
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
        QVERIFY(first.id);
        QSignalSpy published(m_caty.get(), &CatyBloc::stateChanged);
        QVERIFY(awaitFuture(m_caty->add(UpdateParentalEvent{QString::number(*first.id), "movies", "1"})));
        QCOMPARE(published.count(), 1);
        QVERIFY(m_caty->state().movies.first().locked());
        QVERIFY(!awaitFuture(m_caty->add(UpdateHideCatyEvent{QString::number(*first.id), "films", "1"})));
        QCOMPARE(published.count(), 1); // an unknown type does nothing
    }

    void initialCategoriesArriveInOrder()
    {
        QVERIFY(awaitFuture(m_caty->add(DownloadLiveEvent{})));
        QVERIFY(awaitFuture(m_caty->add(DownloadMovieEvent{})));
        QVERIFY(awaitFuture(m_caty->add(DownloadSerieEvent{})));
        CatyBloc fresh(m_api.get(), m_categories.get());
        QList<QList<qsizetype>> seen;
        connect(&fresh, &CatyBloc::stateChanged, this, [&] {
            seen << QList<qsizetype>{fresh.state().lives.size(), fresh.state().movies.size(), fresh.state().series.size()};
        });
        QVERIFY(awaitFuture(fresh.add(InitialCatyEvent{})));
        const qsizetype l = m_catalogue.liveCategoryCount(), m = m_catalogue.movieCategoryCount(),
                        s = m_catalogue.seriesCategoryCount();
        QCOMPARE(seen, (QList<QList<qsizetype>>{{l, 0, 0}, {l, m, 0}, {l, m, s}}));
    }

    void failedRequestsKeepWhatIsStored_data()
    {
        QTest::addColumn<ProviderResponse>("failure");
        QTest::newRow("status 500") << ProviderResponse::json("[]", 500);
        QTest::newRow("unreadable body") << ProviderResponse::json("[{\"name\":\"cut");
        ProviderResponse drop;
        drop.drop = true;
        QTest::newRow("connection dropped") << drop;
    }
    void failedRequestsKeepWhatIsStored()
    {
        QFETCH(ProviderResponse, failure);
        QVERIFY(awaitFuture(m_download->downloadCatalogue(m_caty.get(), this)));
        m_catalogue.setActionResponse("get_vod_streams", failure);
        m_catalogue.setActionResponse("get_vod_categories", failure);
        QVERIFY(!awaitFuture(m_download->downloadMovies()));
        QVERIFY(!awaitFuture(m_caty->add(DownloadMovieEvent{})));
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
        // The provider now has an empty movie list: a real answer does replace.
        m_catalogue.setActionResponse("get_vod_streams", ProviderResponse::json("[]"));
        m_downloadStates.clear();
        QVERIFY(awaitFuture(m_download->downloadMovies()));
        QCOMPARE(m_downloadStates, QStringList({"DoMoviesLoading", "DownloadAllDone"}));
        QCOMPARE(counts().liveCount, 50);
        QCOMPARE(counts().movieCount, 0);
        QCOMPARE(counts().serieCount, 15);
    }

    void countsFollowTheActiveAccount()
    {
        awaitFuture(m_download->initialSizeData());
        QCOMPARE(m_downloadStates, QStringList{"DownloadAllDone"});
        QCOMPARE(counts().liveCount + counts().movieCount + counts().serieCount, 0);
        QVERIFY(awaitFuture(m_download->downloadLives()));
        activate("beta");
        awaitFuture(m_download->initialSizeData());
        QCOMPARE(counts().liveCount, 0);
        activate("alpha");
        awaitFuture(m_download->initialSizeData());
        QCOMPARE(counts().liveCount, 50);
    }

    void removedOwnerStopsAfterTheRunningStep()
    {
        ProviderResponse slow = ProviderResponse::json(m_catalogue.body("get_live_streams"));
        slow.delayMs = 300;
        m_catalogue.setActionResponse("get_live_streams", slow);
        auto owner = std::make_unique<QObject>();
        QFuture<bool> run = m_download->downloadCatalogue(m_caty.get(), owner.get());
        QVERIFY(m_download->catalogueRunning());
        QVERIFY(spinUntil([&] { return m_downloadStates.size() == 1; }));
        owner.reset(); // the screen goes away while the live channels load
        QVERIFY(spinUntil([&] { return run.isFinished(); }));
        QVERIFY(!run.result());
        QVERIFY(spinUntil([&] { return m_downloadStates.size() == 2; }));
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
        awaitFuture(catchup.initialCatchUp());
        QVERIFY(catchup.state().categories.isEmpty());
        auto category = [](const QString &id) {
            CategoryModel c;
            c.categoryId = id;
            c.categoryName = "Cat " + id;
            return c;
        };
        QVERIFY(awaitFuture(m_categories->saveChannels({category("3"), category("7"), category("9")}, "lives")));
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty({channel("a", "7", "1"), channel("b", "9", "0"),
                                                     channel("c", "7", "1"), channel("d", "3", "1"),
                                                     channel("e", "404", "1")})));
        QSignalSpy published(&catchup, &CatchupCubit::stateChanged);
        awaitFuture(catchup.initialCatchUp());
        QCOMPARE(published.count(), 1);
        QStringList ids;
        for (const auto &c : catchup.state().categories)
            ids << c.categoryId;
        QCOMPARE(ids, QStringList({"7", "3"})); // 404 has no category record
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
        awaitFuture(favourites.addLive(lives[4], true));
        awaitFuture(favourites.addMovie(movies[2], true));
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
        awaitFuture(watching.addWatching(WatchingModel{"5", "", "Film", "", TypeVOD::movie, 100, 25, ""}));
        awaitFuture(watching.addWatching(WatchingModel{"9", "", "Ep", "", TypeVOD::serie, 0, 25, ""}));
        QCOMPARE(watching.state().watchingMovies.size(), 1);
        QCOMPARE(watching.state().watchingSeries.size(), 1);
        QCOMPARE(watching.progressOf(false, "5"), 0.25);
        QCOMPARE(watching.progressOf(true, "9"), 0.0);
        QCOMPARE(watching.progressOf(false, "9"), -1.0);
        activate("beta");
        awaitFuture(watching.initialWatching());
        QVERIFY(watching.state().watchingMovies.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstCatalogueState)
#include "tst_catalogue_state.moc"
