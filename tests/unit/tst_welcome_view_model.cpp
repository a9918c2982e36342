/*
 * Drives the welcome and update pages' view models through a catalogue download and checks the
 * counts, the loading flags and the number of requests that reached the test provider. The
 * provider and its catalogue are started once; init() then builds a fresh database, preferences
 * and chain of cubits for each test, and cleanup() takes them down and empties the request log.
 * Tests create their screens over those shared cubits, so a screen can come and go while a
 * download continues beneath it. Request counts are the main evidence that a list was fetched
 * once, or not at all.
 */
#include "catalogue_fixture.h"
#include "test_helpers.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "repository/locale/channels_locale.h"
#include "logic/cubits/download/download_cubit.h"
#include "presentation/screens/welcome/download_page_view_model.h"
#include "repository/locale/favorite_locale.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "demo/provider_catalogue.h"
#include "repository/locale/serie_locale.h"
#include "repository/db/shared_prefer_service.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/locale/watching_locale.h"
#include "presentation/screens/welcome/welcome_view_model.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The home screen's logic against the real provider, database and preferences:
// the shared holders live for the whole test, as they do for the whole run.
class TstWelcomeViewModel : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    // The first three sizes return in the tests as the expected counts: 40 live channels, 60
    // movies and 12 series.
    ProviderCatalogue m_catalogue{CatalogueSize{40, 60, 12, 9, 5}};
    // One directory serves the whole run, so cleanup() has to delete the database and prefs.ini
    // inside it or the next test would start with them.
    QTemporaryDir m_dir;
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<SharedPreferService> m_prefs;
    std::unique_ptr<IpTvApi> m_api;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<SerieLocale> m_series;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<FavoriteLocale> m_favouriteStore;
    std::unique_ptr<WatchingLocale> m_watchingStore;
    std::unique_ptr<CatyBloc> m_caty;
    std::unique_ptr<DownloadCubit> m_download;
    std::unique_ptr<FavoritesCubit> m_favourites;
    std::unique_ptr<WatchingCubit> m_watching;
    std::unique_ptr<CatchupCubit> m_catchup;

    // Each call gives a new view model over the same cubits and preferences, which it receives as
    // raw pointers. The caller owns it and must let it go before cleanup() resets them; a local
    // variable in the test does that.
    std::unique_ptr<WelcomeViewModel> screen()
    {
        return std::make_unique<WelcomeViewModel>(m_caty.get(), m_download.get(), m_favourites.get(), m_watching.get(),
                                                  m_catchup.get(), m_prefs.get());
    }
    // Counts requests for whole lists and leaves out those for categories: get_live_streams,
    // get_vod_streams and get_series count, get_vod_categories does not. One complete download
    // therefore adds exactly 3.
    int listRequests() const
    {
        int n = 0;
        for (const ProviderRequest &r : m_provider.requests()) {
            const QString action = r.arg("action");
            n += action.startsWith("get_") && (action.endsWith("_streams") || action == "get_series");
        }
        return n;
    }

    int requestsFor(const QString &action) const
    {
        int n = 0;
        for (const ProviderRequest &r : m_provider.requests())
            n += r.arg("action") == action;
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before init(), which puts the provider's base URL into the account. If it
        // fails, Qt Test runs none of the test functions.
        QVERIFY(m_provider.start());
        m_catalogue.install(m_provider);
    }
    void init()
    {
        m_db = std::make_unique<SqlDb>(m_dir.filePath("db"));
        // Awaited so that the active user's row is stored before anything reads the database. Its
        // name, "home", is the one given to the account below.
        awaitFuture(m_db->insertMapData("users", {{"account_name", "home"}, {"active", 1}}));
        m_prefs = std::make_unique<SharedPreferService>(m_dir.filePath("prefs.ini"),
                                                        SharedPreferService::HashCost::Minimum);
        m_api = std::make_unique<IpTvApi>(fixedAccount(
            providerAccount(m_provider.baseUrl(), "home", m_catalogue.username(), m_catalogue.password())));
        // From here on the objects take raw pointers to those built above them, so the order of
        // construction matters.
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_movies = std::make_unique<MoviesLocale>(m_db.get());
        m_series = std::make_unique<SerieLocale>(m_db.get());
        m_categories = std::make_unique<ChannelsLocale>(m_db.get());
        m_favouriteStore = std::make_unique<FavoriteLocale>(m_db.get());
        m_watchingStore = std::make_unique<WatchingLocale>(m_db.get());
        m_caty = std::make_unique<CatyBloc>(m_api.get(), m_categories.get());
        m_download = std::make_unique<DownloadCubit>(m_api.get(), m_lives.get(), m_movies.get(), m_series.get());
        m_favourites = std::make_unique<FavoritesCubit>(m_favouriteStore.get());
        m_watching = std::make_unique<WatchingCubit>(m_watchingStore.get());
        m_catchup = std::make_unique<CatchupCubit>(m_lives.get(), m_categories.get());
    }

    void firstVisitDownloadsLaterVisitsDoNot()
    {
        LogCapture log;
        {
            auto home = screen();
            home->opened();
            home->firstFrameShown();
            // Neither call has sent a list request by the time it returns; the download starts
            // later.
            QCOMPARE(listRequests(), 0);
            // About a second after the first frame the live tile is updating and the others are inert.
            QVERIFY(spinUntil([&] { return home->liveLoading(); }, 5000));
            // A count of -1 means not loaded yet, unlike the 0 that a failed download leaves in
            // the next test.
            QVERIFY(home->isDisabled() && !home->moviesLoading() && home->liveCount() == -1);
            QVERIFY(log.contains("firstTime: false"));
            QVERIFY(log.contains("Starting download for first time login..."));
            // The flag is the signal that the whole first download succeeded, so the counts can be
            // read without further waiting.
            QVERIFY(spinUntil([&] { return m_prefs->firstTimeDownload(); }));
            QCOMPARE(home->liveCount(), 40);
            QCOMPARE(home->movieCount(), 60);
            QCOMPARE(home->serieCount(), 12);
            QVERIFY(!home->isDisabled());
            // Categories are waited for separately, as the flag does not promise that they have
            // arrived.
            QVERIFY(spinUntil([&] { return m_caty->state().series.size() == m_catalogue.seriesCategoryCount(); }));
            QCOMPARE(listRequests(), 3);
        }
        // Emptied so that the message awaited below can only come from the second visit.
        log.clear();
        {
            auto home = screen();
            home->opened();
            home->firstFrameShown();
            QVERIFY(spinUntil([&] { return log.contains("Channels already loaded, skipping download."); }, 5000));
            // A request that must not happen cannot be waited for, so this leaves time for a stray
            // one to show up in the count.
            QTest::qWait(100);
            QCOMPARE(listRequests(), 3); // no second download
            QCOMPARE(home->movieCount(), 60);
        }
    }

    void refreshButtonsAndAFailedFirstDownload()
    {
        m_catalogue.setActionResponse("get_series", ProviderResponse::json("{}", 500));
        auto home = screen();
        home->opened();
        // Calls the check directly instead of going through firstFrameShown(), to get at its
        // result. The series list answers with status 500, so the result is false although the
        // live channels were stored.
        QVERIFY(!awaitFuture(home->firstTimeCheck()));
        QVERIFY(!m_prefs->firstTimeDownload()); // the next visit tries again
        QCOMPARE(home->serieCount(), 0);
        QCOMPARE(home->liveCount(), 40);
        m_catalogue.clearActionResponse("get_series");

        // While one section loads, the other refresh buttons do nothing.
        QSignalSpy states(m_download.get(), &DownloadCubit::stateChanged);
        home->refresh(WelcomeViewModel::Series);
        QVERIFY(home->seriesLoading());
        home->refresh(WelcomeViewModel::Movies);
        QVERIFY(spinUntil([&] { return home->serieCount() == 12; }));
        QCOMPARE(m_download->stateName(), QString("DownloadAllDone"));
        QCOMPARE(states.count(), 2); // DoSeriesLoading, DownloadAllDone: movies never started
        QVERIFY(spinUntil([&] { return m_caty->state().series.size() == m_catalogue.seriesCategoryCount(); }));
    }

    void closedHomeStopsTheFirstDownload()
    {
        ProviderResponse slow = ProviderResponse::json(m_catalogue.body("get_live_streams"));
        // Holds the live list back long enough for the screen to be destroyed while that request
        // is still open.
        slow.delayMs = 300;
        m_catalogue.setActionResponse("get_live_streams", slow);
        auto home = screen();
        QFuture<bool> run = home->firstTimeCheck();
        QVERIFY(m_download->catalogueRunning());
        home.reset();
        // The future has to finish even though the view model that returned it is gone.
        QVERIFY(spinUntil([&] { return run.isFinished(); }));
        QVERIFY(!m_prefs->firstTimeDownload());
        // The cubit outlives the screen, so the live request already sent runs to its end; only
        // the lists after it are dropped.
        QVERIFY(spinUntil([&] { return !m_download->isLoading(); }));
        QTest::qWait(100);
        QCOMPARE(listRequests(), 1); // movies and series never asked for
        m_catalogue.clearActionResponse("get_live_streams");
    }

    void updatePageStartsADownloadAndGoesHome()
    {
        awaitFuture(m_download->initialSizeData()); // DownloadAllDone already current: that one does not count
        DownloadPageViewModel page(m_download.get(), m_caty.get());
        page.setLeaveDelay(200);
        QSignalSpy leave(&page, &DownloadPageViewModel::leave);
        page.opened();
        QVERIFY(m_download->catalogueRunning());
        QVERIFY(spinUntil([&] { return leave.count() == 1; }));
        // The page leaves before the whole catalogue is in. Waiting for the rest lets the last
        // check prove that later states do not emit leave a second time.
        QVERIFY(spinUntil([&] { return !m_download->catalogueRunning(); }));
        QCOMPARE(m_download->movieCount(), 60);
        QCOMPARE(leave.count(), 1);
    }

    void homeBackFromTheUpdatePageKeepsShowingTheDownload()
    {
        m_prefs->setFirstTimeDownload(true); // the settings' update entry: the account was loaded before
        ProviderResponse slow = ProviderResponse::json(m_catalogue.body("get_vod_streams"));
        // Long enough to keep the movies loading while the page leaves, the home screen opens and
        // the refreshes below are tried.
        slow.delayMs = 2000;
        m_catalogue.setActionResponse("get_vod_streams", slow);
        DownloadPageViewModel page(m_download.get(), m_caty.get());
        page.setLeaveDelay(50);
        QSignalSpy leave(&page, &DownloadPageViewModel::leave);
        page.opened();
        // The page leaves after the live channels' DownloadAllDone, with the movies on their way.
        QVERIFY(spinUntil([&] { return leave.count() == 1 && requestsFor("get_vod_streams") == 1; }));
        // Created after the page has left, so it counts only the state changes that follow the
        // home screen's opening.
        QSignalSpy states(m_download.get(), &DownloadCubit::stateChanged);
        auto home = screen();
        home->opened(); // its first loads ask for the counts
        QVERIFY(spinUntil([&] { return states.count() == 1; }));
        QCOMPARE(m_download->stateName(), QString("DoMoviesLoading"));
        QVERIFY(home->moviesLoading());
        QVERIFY(home->isDisabled());
        // No refresh starts a second download of the list on its way, nor any other.
        home->refresh(WelcomeViewModel::Movies);
        home->refresh(WelcomeViewModel::Live);
        // Asks the cubit itself, so the guard is tested there too and not just behind the view
        // model's buttons.
        m_download->refreshMovies();
        // Joins the movie download under way: its future ends with that run and reports true,
        // while the provider still sees a single get_vod_streams.
        QFuture<bool> joined = m_download->downloadMovies();
        QVERIFY(spinUntil([&] { return !m_download->catalogueRunning(); }));
        QVERIFY(joined.isFinished() && joined.result());
        QCOMPARE(requestsFor("get_vod_streams"), 1);
        QCOMPARE(requestsFor("get_live_streams"), 1);
        QCOMPARE(requestsFor("get_vod_categories"), 1);
        QCOMPARE(home->movieCount(), 60);
        QVERIFY(!home->isDisabled() && !home->moviesLoading());
        m_catalogue.clearActionResponse("get_vod_streams");
    }

    void cleanup()
    {
        // Reverse order of init(): users go before what they point to, with the database last.
        m_catchup.reset();
        m_watching.reset();
        m_favourites.reset();
        m_download.reset();
        m_caty.reset();
        m_watchingStore.reset();
        m_favouriteStore.reset();
        m_categories.reset();
        m_series.reset();
        m_movies.reset();
        m_lives.reset();
        m_api.reset();
        m_prefs.reset();
        m_db.reset();
        // The files are removed once the objects that hold them are gone. Without this a
        // firstTimeDownload flag set by one test would make the next skip its download.
        QFile::remove(m_dir.filePath("prefs.ini"));
        QDir(m_dir.filePath("db")).removeRecursively();
        // The provider outlives each test, so its log is emptied to let the exact request counts
        // start from zero.
        m_provider.clearRequests();
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstWelcomeViewModel)
#include "tst_welcome_view_model.moc"
