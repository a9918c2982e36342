// Continue watching in the real program window, by keys from each screen's first
// focus, against the demo provider's catalogue and media on 127.0.0.1: the home
// screen's row (its titles newest first, the Menu key taking one out, OK playing on
// from the saved place at once), and a series played through its Up next card, Back
// landing on the episode last played, its details offering to go on and to mark it;
// and the favourite and recently viewed grids showing a change made behind them.
#include "app/my_app.h"
#include "demo/demo_provider.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/db/sql_db.h"
#include "player/player_controller.h"
#include "presentation/screens/player/vod_player_view_model.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/locale/watching_locale.h"
#include "repository/models/user_model.h"
#include "test_helpers.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kWait = 20000;
constexpr qint64 kSecond = 1000000;
// Series 1 of the demo catalogue has two seasons of three episodes.
const QString kSeriesId = QStringLiteral("900001");

QQuickItem *find(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

WatchingModel entry(const QString &id, TypeVOD kind, double position, double duration)
{
    WatchingModel m;
    m.id = id;
    m.title = QStringLiteral("Movie ") + id;
    m.image = QStringLiteral("NULL");
    m.typeVod = kind;
    m.slideValue = position;
    m.duration = duration;
    return m;
}
} // namespace

class TstGuiContinueWatching : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    TestProvider m_provider;
    DemoProvider m_demo;

    static QQuickItem *currentScreen(MyApp &app)
    {
        auto *stack = app.window()->findChild<QQuickItem *>(QStringLiteral("routerStack"));
        return stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
    }
    // The screen on top, once its screen change is over (until then the one below still
    // shows, and an arrow could reach it).
    static QString screenName(MyApp &app)
    {
        auto *stack = app.window()->findChild<QQuickItem *>(QStringLiteral("routerStack"));
        if (!currentScreen(app) || (stack && stack->property("busy").toBool()))
            return QString();
        return currentScreen(app)->objectName();
    }
    static QString focused(MyApp &app)
    {
        for (QQuickItem *i = app.window()->activeFocusItem(); i; i = i->parentItem()) {
            if (!i->objectName().isEmpty())
                return i->objectName();
        }
        return QString();
    }
    static void press(MyApp &app, Qt::Key key)
    {
        QTest::keyClick(app.window(), key);
        QTest::qWait(30);
    }
    static QString text(QQuickItem *root, const QString &name)
    {
        QQuickItem *item = find(root, name);
        return item ? item->property("text").toString() : QString();
    }
    // Signed in to the demo account, its catalogue downloaded by the home screen.
    bool startApp(MyApp &app)
    {
        if (!app.start(QLocale(QLocale::English)) || !QTest::qWaitForWindowExposed(app.window()))
            return false;
        app.window()->requestActivate();
        if (!QTest::qWaitForWindowActive(app.window()))
            return false;
        const StreamAccount account = m_demo.streams->account();
        UserModel user;
        user.accountName = QStringLiteral("demo");
        user.domain = account.domain;
        ServerInfo server;
        server.port = account.port;
        user.serverInfo = server;
        UserInfo info;
        info.username = QStringLiteral("demo");
        info.password = QStringLiteral("demo");
        info.expDate = QStringLiteral("1893456000");
        user.userInfo = info;
        if (!await(app.authLocale().saveActiveUser(user)))
            return false;
        {
            // Each test starts with nothing begun, favoured or viewed.
            SqlDb db(QString::fromLocal8Bit(qgetenv("TAVOLIN_DATA_DIR")));
            await(db.run([](SqlConnection &c) {
                c.exec("DELETE FROM watching");
                c.exec("DELETE FROM vod_recent");
                c.exec("UPDATE channels SET is_favourite = '0', recent_viewed = '0'");
            }));
        }
        app.router().go(QStringLiteral("/welcome"));
        // The whole first download over (the rows keep their ids from here on).
        return QTest::qWaitFor(
            [&] {
                return app.prefs().firstTimeDownload() && await(app.store<SerieLocale>()->getSeriesCount()) > 1
                       && screenName(app) == "welcomeScreen";
            },
            kWait);
    }
    WatchingLocale &store(MyApp &app) { return *app.store<WatchingLocale>(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("TAVOLIN_CONFIG_FILE", m_home.filePath(QStringLiteral("config/preferences.ini")).toUtf8());
        qputenv("TAVOLIN_DATA_DIR", m_home.filePath(QStringLiteral("data")).toUtf8());
        m_demo = setupDemoProvider(m_provider, {12, 12, 6, 6, 3}, true);
        QVERIFY(m_demo.streams);
        QVERIFY(m_provider.start());
    }

    // The row lists begun titles newest first (a finished one not at all); the Menu key
    // offers to take the focused one out; OK plays on from the saved place, no question.
    void homeRowByKeys()
    {
        MyApp app;
        QVERIFY(startApp(app));
        WatchingModel episode = entry(QStringLiteral("700121"), TypeVOD::serie, 1, 0);
        episode.title = QStringLiteral("Show S2E1");
        episode.seriesId = kSeriesId;
        episode.seriesName = QStringLiteral("Show One");
        episode.season = QStringLiteral("2");
        episode.episodeIndex = 0;
        WatchingModel finished = entry(QStringLiteral("500003"), TypeVOD::movie, 6, 6);
        finished.watched = true;
        for (const WatchingModel &m : {entry(QStringLiteral("500001"), TypeVOD::movie, 3, 60), episode, finished,
                                       entry(QStringLiteral("500000"), TypeVOD::movie, 2, 60)}) {
            QVERIFY(await(store(app).saveWatching(m)));
            QTest::qWait(5);
        }
        await(app.holder<WatchingCubit>()->initialWatching());
        QQuickItem *home = currentScreen(app);
        QTRY_COMPARE(home->property("showsContinue").toBool(), true);
        auto *list = find(home, QStringLiteral("continueList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 3);

        // From the first focus (the Live TV tile): its refresh button, catch-up, the row.
        QTRY_VERIFY_WITH_TIMEOUT(home->property("firstFrameSeen").toBool(), kWait);
        for (int i = 0; i < 3; ++i)
            press(app, Qt::Key_Down);
        QCOMPARE(focused(app), QStringLiteral("continue_0"));
        const auto tile = [&](int row) { return find(home, QStringLiteral("continue_") + QString::number(row)); };
        QCOMPARE(tile(0)->property("title").toString(), QStringLiteral("Movie 500000"));
        QCOMPARE(tile(2)->property("title").toString(), QStringLiteral("Movie 500001"));
        QCOMPARE(tile(0)->property("subtitle").toString(), QString());
        QCOMPARE(tile(1)->property("title").toString(), QStringLiteral("Show One"));
        QCOMPARE(tile(1)->property("subtitle").toString(), QStringLiteral("S2 E1 · Show S2E1"));
        QCOMPARE(tile(0)->property("progress").toDouble(), 2.0 / 60);
        QCOMPARE(tile(2)->property("progress").toDouble(), 3.0 / 60);

        // Menu, then OK on "Remove": the newest goes, the focus stays in the row.
        press(app, Qt::Key_Menu);
        QTRY_COMPARE(focused(app), QStringLiteral("removeButton"));
        press(app, Qt::Key_Return);
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QTRY_VERIFY(!await(store(app).getWatchingModel(QStringLiteral("500000"))).has_value());
        QTRY_COMPARE(focused(app), QStringLiteral("continue_0"));
        // Menu and Back keeps it.
        press(app, Qt::Key_Menu);
        QTRY_COMPARE(focused(app), QStringLiteral("removeButton"));
        press(app, Qt::Key_Escape);
        QTRY_COMPARE(focused(app), QStringLiteral("continue_0"));
        QCOMPARE(list->property("count").toInt(), 2);

        // OK on the episode: its series' episodes come, and it plays from 1 s at once.
        press(app, Qt::Key_Right);
        QCOMPARE(focused(app), QStringLiteral("continue_1"));
        press(app, Qt::Key_Left);
        QCOMPARE(focused(app), QStringLiteral("continue_0"));
        press(app, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("fullVideoSeriePage"), kWait);
        QQuickItem *page = currentScreen(app);
        auto *player = page->property("player").value<PlayerController *>();
        auto *vm = page->property("viewModel").value<VodPlayerViewModel *>();
        QCOMPARE(vm->itemKey(), QStringLiteral("700121"));
        QCOMPARE(vm->seasonKey(), QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(player->position() >= kSecond * 9 / 10, kWait);
        auto *controls = page->property("controls").value<QQuickItem *>();
        QVERIFY(controls);
        auto *prompt = controls->property("resumePrompt").value<QObject *>();
        QVERIFY(prompt);
        QVERIFY(!prompt->property("visible").toBool()); // chosen to go on: no question
        // It ends: Up next names S2 E2; Back stays on the page, Back again goes home.
        QTRY_VERIFY_WITH_TIMEOUT(vm->upNext(), kWait);
        QCOMPARE(vm->upNextLabel(), QStringLiteral("S2 E2"));
        QTRY_COMPARE(focused(app), QStringLiteral("upNextCard"));
        press(app, Qt::Key_Escape);
        QVERIFY(!vm->upNext());
        QCOMPARE(screenName(app), QStringLiteral("fullVideoSeriePage"));
        press(app, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("welcomeScreen"), kWait);
        // Watched to its end: out of the row.
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 1, kWait);
        QVERIFY(await(store(app).getWatchingModel(QStringLiteral("700121")))->watched);
    }

    // A season played from its list: the end of the first episode counts down to the
    // second, OK plays it now; Back lands on that episode in the list, and the details
    // offer to go on with it and to mark the whole series watched and unwatched again.
    void seriesThroughUpNextAndBack()
    {
        MyApp app;
        QVERIFY(startApp(app));
        ChannelSerie serie;
        for (const ChannelSerie &s : await(app.store<SerieLocale>()->getAllSeries())) {
            if (s.seriesId == kSeriesId)
                serie = s;
        }
        QVERIFY(serie.seriesId.has_value());
        app.router().push(QStringLiteral("series-details"), QVariant::fromValue(serie));
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("serieContent"), kWait);
        QQuickItem *details = currentScreen(app);
        QTRY_COMPARE_WITH_TIMEOUT(focused(app), QStringLiteral("watchButton"), kWait);
        QVERIFY(!find(details, QStringLiteral("continueButton"))->isVisible()); // nothing begun yet
        press(app, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("serieSeasons"), kWait);
        QQuickItem *seasons = currentScreen(app);
        QTRY_COMPARE_WITH_TIMEOUT(focused(app), QStringLiteral("season_0"), kWait);
        press(app, Qt::Key_Right);
        QTRY_COMPARE(focused(app), QStringLiteral("episode_0"));
        press(app, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("fullVideoSeriePage"), kWait);
        auto *vm = currentScreen(app)->property("viewModel").value<VodPlayerViewModel *>();
        QTRY_VERIFY_WITH_TIMEOUT(vm->upNext(), kWait);
        QCOMPARE(vm->upNextLabel(), QStringLiteral("S1 E2"));
        QTRY_COMPARE(focused(app), QStringLiteral("upNextCard"));
        press(app, Qt::Key_Return); // now, not in 10 s
        QTRY_VERIFY_WITH_TIMEOUT(vm->itemKey() == QStringLiteral("700112") && !vm->switching(), kWait);
        press(app, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("serieSeasons"), kWait);
        QTRY_COMPARE(focused(app), QStringLiteral("episode_1"));
        QTRY_VERIFY(find(seasons, QStringLiteral("episode_0"))->property("watched").toBool());

        press(app, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("serieContent"), kWait);
        QTRY_VERIFY(find(details, QStringLiteral("continueButton"))->isVisible());
        QCOMPARE(find(details, QStringLiteral("continueButton"))->property("title").toString(),
                 QStringLiteral("Continue S1E2"));
        QCOMPARE(find(details, QStringLiteral("watchedButton"))->property("title").toString(),
                 QStringLiteral("Mark as watched"));
        QCOMPARE(focused(app), QStringLiteral("watchButton"));
        press(app, Qt::Key_Right);
        QCOMPARE(focused(app), QStringLiteral("continueButton"));
        press(app, Qt::Key_Right);
        QCOMPARE(focused(app), QStringLiteral("watchedButton"));
        press(app, Qt::Key_Return);
        QTRY_COMPARE(find(details, QStringLiteral("watchedButton"))->property("title").toString(),
                     QStringLiteral("Mark as unwatched"));
        for (const QString &id : {"700111", "700113", "700121", "700123"})
            QVERIFY(await(store(app).getWatchingModel(id))->watched);
        QCOMPARE(focused(app), QStringLiteral("watchedButton"));
        press(app, Qt::Key_Return);
        QTRY_COMPARE(find(details, QStringLiteral("watchedButton"))->property("title").toString(),
                     QStringLiteral("Mark as watched"));
        QVERIFY(!await(store(app).getWatchingModel(QStringLiteral("700111"))).has_value());
        QTRY_VERIFY(!find(details, QStringLiteral("continueButton"))->isVisible());
    }

    // Back from a details page the "favourite" grid no longer holds the title just
    // unfavourited, and "recent_view" lists the title just watched first.
    void freshGridsAfterBack()
    {
        MyApp app;
        QVERIFY(startApp(app));
        const QList<ChannelMovie> all = await(app.store<MoviesLocale>()->getAllMovies());
        QVERIFY(all.size() >= 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(await(app.store<FavoriteLocale>()->updateMovieFav(all.at(i), true)));
            QVERIFY(await(app.store<RecentLocale>()->updateVodRecent(all.at(i).id)));
            QTest::qWait(5);
        }
        await(app.holder<FavoritesCubit>()->initialFavourites());
        app.router().push(QStringLiteral("movies"));
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("moviesScreen"), kWait);
        QQuickItem *movies = currentScreen(app);
        QTRY_COMPARE_WITH_TIMEOUT(focused(app), QStringLiteral("fixed_all"), kWait);
        QQuickItem *grid = find(movies, QStringLiteral("posterGrid"));
        // The tile the grid shows at a row (it keeps tiles it may use again out of sight).
        const auto titleAt = [&](int row) {
            QQuickItem *tile = nullptr;
            QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, tile), Q_ARG(int, row));
            return tile ? tile->property("title").toString() : QString();
        };
        // Back on the screen, the list read again and the focus put on the opened title.
        const auto settled = [&] { return !movies->property("refocusAfterRead").toBool(); };

        // "favourite": both; unfavourite the first on its page; Back: one left.
        for (int i = 0; i < 3; ++i)
            press(app, Qt::Key_Down);
        QCOMPARE(focused(app), QStringLiteral("fixed_favourite"));
        press(app, Qt::Key_Return);
        QTRY_COMPARE(grid->property("count").toInt(), 2);
        press(app, Qt::Key_Right);
        QTRY_COMPARE(focused(app), QStringLiteral("tile_0"));
        const QString unfavourited = titleAt(0);
        press(app, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("movieContent"), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(focused(app), QStringLiteral("watchButton"), kWait);
        QObject *detailsVm = currentScreen(app)->property("vm").value<QObject *>();
        // The details come, and with them the focus on Watch again.
        QTRY_VERIFY_WITH_TIMEOUT(detailsVm->property("hasDetails").toBool(), kWait);
        QTRY_COMPARE(focused(app), QStringLiteral("watchButton"));
        QTRY_VERIFY(detailsVm->property("favourite").toBool());
        press(app, Qt::Key_Left);
        QCOMPARE(focused(app), QStringLiteral("favouriteButton"));
        press(app, Qt::Key_Return);
        QTRY_VERIFY(!detailsVm->property("favourite").toBool());
        press(app, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("moviesScreen"), kWait);
        QTRY_COMPARE(grid->property("count").toInt(), 1);
        QTRY_VERIFY(settled());
        QVERIFY(titleAt(0) != unfavourited);
        QTRY_COMPARE(focused(app), QStringLiteral("tile_0"));

        // "recent_view": the title opened last comes first; watch the other one, Back,
        // Back: now it leads, and the focus is on it.
        press(app, Qt::Key_Left);
        QTRY_COMPARE(focused(app), QStringLiteral("fixed_favourite"));
        press(app, Qt::Key_Up);
        press(app, Qt::Key_Up);
        QCOMPARE(focused(app), QStringLiteral("fixed_recent_view"));
        press(app, Qt::Key_Return);
        QTRY_COMPARE(grid->property("count").toInt(), 2);
        QTRY_COMPARE(titleAt(0), all.at(1).name.value_or(QString()));
        QCOMPARE(titleAt(1), all.at(0).name.value_or(QString()));
        press(app, Qt::Key_Right);
        QTRY_COMPARE(focused(app), QStringLiteral("tile_0"));
        press(app, Qt::Key_Right);
        QCOMPARE(focused(app), QStringLiteral("tile_1"));
        press(app, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("movieContent"), kWait);
        QObject *watchedVm = currentScreen(app)->property("vm").value<QObject *>();
        QTRY_VERIFY_WITH_TIMEOUT(watchedVm->property("hasDetails").toBool(), kWait);
        QTRY_COMPARE(focused(app), QStringLiteral("watchButton"));
        press(app, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("fullVideoMoviePage"), kWait);
        auto *player = currentScreen(app)->property("player").value<PlayerController *>();
        QTRY_VERIFY_WITH_TIMEOUT(player->playing(), kWait);
        press(app, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("movieContent"), kWait);
        press(app, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(screenName(app), QStringLiteral("moviesScreen"), kWait);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(titleAt(0), all.at(0).name.value_or(QString()));
        QTRY_COMPARE(focused(app), QStringLiteral("tile_0"));
    }
};

QTEST_MAIN(TstGuiContinueWatching)
#include "tst_gui_continue_watching.moc"
