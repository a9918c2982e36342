// The movie and series detail pages and the seasons page, driven by keys through the
// real QML against the test provider, over a real database in a temporary folder.
#include "presentation/models/record_table.h"
#include "app/my_app.h"
#include "catalogue_fixture.h"
#include "helpers/app_router.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "player/player_controller.h"
#include "presentation/screens/player/vod_player_view_model.h"
#include "demo/provider_catalogue.h"
#include "helpers/load_failure.h"
#include "qml_screen.h"
#include "repository/api/iptv_api.h"
#include "repository/db/sql_db.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/locale/watching_locale.h"
#include "repository/models/video_serie_model.h"
#include "test_helpers.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr const char *kAccount = "alpha";

// The provider with its generated catalogue, and the account's stores on a fresh database.
struct DetailFixture {
    TestProvider provider;
    // The 12 and the 6 are the counts the constructor's two loops run to; change them together, or
    // the loops ask for entries outside the catalogue or leave some unstored.
    ProviderCatalogue catalogue{CatalogueSize{0, 12, 6, 3, 1}};
    QTemporaryDir dir;
    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the folder exists before the database, and the database outlives the stores
    // below that were given its address.
    SqlDb db{dir.path()};
    std::unique_ptr<IpTvApi> api;
    MoviesLocale movies{&db};
    SerieLocale series{&db};
    FavoriteLocale favouriteStore{&db};
    FavoritesCubit favourites{&favouriteStore};
    RecentLocale recent{&db};

    DetailFixture()
    {
        provider.start();
        catalogue.install(provider);
        api = std::make_unique<IpTvApi>(
            fixedAccount(providerAccount(provider.baseUrl(), kAccount, catalogue.username(), catalogue.password())));
        awaitFuture(db.insertMapData("users", {{"account_name", kAccount}, {"active", 1}}));
        QList<ChannelMovie> ms;
        for (int i = 0; i < 12; ++i) {
            ChannelMovie m;
            m.name = catalogue.movieName(i);
            m.streamId = catalogue.movieStreamId(i);
            m.streamType = QStringLiteral("movie");
            m.rating = QStringLiteral("4");
            ms << m;
        }
        awaitFuture(movies.saveAllMovies(ms));
        QList<ChannelSerie> ss;
        for (int i = 0; i < 6; ++i) {
            ChannelSerie s;
            s.name = catalogue.seriesName(i);
            s.seriesId = catalogue.seriesId(i);
            s.streamType = QStringLiteral("series");
            ss << s;
        }
        awaitFuture(series.saveAllSeries(ss));
    }
    // The stored record (with its row id), as the grid hands it to the page.
    ChannelMovie movie(int index)
    {
        RecordTable<ChannelMovie> grid;
        grid.setRows(awaitFuture(movies.getAllMovieRows()));
        const int row = grid.indexOf(QStringLiteral("stream_id"), catalogue.movieStreamId(index));
        return row < 0 ? ChannelMovie() : grid.at(row);
    }
    ChannelSerie serie(int index)
    {
        RecordTable<ChannelSerie> grid;
        grid.setRows(awaitFuture(series.getAllSerieRows()));
        const int row = grid.indexOf(QStringLiteral("series_id"), catalogue.seriesId(index));
        return row < 0 ? ChannelSerie() : grid.at(row);
    }
    QVariantMap properties(const QVariant &record)
    {
        return {{"record", record},
                {"api", QVariant::fromValue<QObject *>(api.get())},
                {"favs", QVariant::fromValue<QObject *>(&favourites)},
                {"recentStore", QVariant::fromValue<QObject *>(&recent)}};
    }
};

// The page in a stack like the program's: what the router opens on top is a plain
// stand-in, and closing it brings the page back.
QByteArray host(const QByteArray &page, const QByteArray &extra = QByteArray())
{
    return R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property var record
    property IpTvApi api
    property FavoritesCubit favs
    property RecentLocale recentStore
    // Arabic: the layout mirrored.
    property bool rtl: false
    LayoutMirroring.enabled: win.rtl
    LayoutMirroring.childrenInherit: true
    KeyDispatcher { window: win }
    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        focus: true
        onCurrentItemChanged: if (stack.currentItem) stack.currentItem.forceActiveFocus()
    }
    Component {
        id: pageComponent
        )" + page
           + R"( {
            objectName: "screen"
            argument: win.record; iptv: win.api; recentLocale: win.recentStore
            )"
           + extra + R"(
        }
    }
    Component {
        id: standIn
        Item { objectName: "standIn"; focus: true }
    }
    Connections {
        target: AppRouter
        function onPushRequested(component, properties) { stack.push(standIn, {}, StackView.Immediate) }
        function onPopRequested() { stack.pop(StackView.Immediate) }
    }
    Component.onCompleted: stack.push(pageComponent, {}, StackView.Immediate)
}
)";
}

// Every text the page draws, the hidden ones left out.
QStringList shownTexts(QQuickItem *root)
{
    // Walks the item tree breadth first with a queue, starting from the given item.
    QStringList out;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // Children are queued further down, so skipping a hidden item drops its whole subtree as
        // well.
        if (!item->isVisible())
            continue;
        // The class is asked for by name, because QQuickText is not part of Qt's public headers.
        if (item->inherits("QQuickText"))
            out << item->property("text").toString();
        pending.append(item->childItems());
    }
    return out;
}

bool visible(QmlScreen &screen, const QString &name)
{
    // An item that does not exist counts as not visible, so a negated check passes both for a
    // hidden item and for one the page never made.
    QQuickItem *item = screen.item(name);
    return item && item->isVisible();
}

// A series' details whose seasons carry the given keys, three episodes a season plus a
// fourth without a name.
QByteArray seriesAnswer(const QStringList &keys, int firstEpisodeId)
{
    QByteArray out = R"({"seasons":[],"info":{"name":"Keyed","cover":"","youtube_trailer":""},"episodes":{)";
    int id = firstEpisodeId;
    for (int s = 0; s < keys.size(); ++s) {
        if (s)
            out += ',';
        out += '"' + keys.at(s).toUtf8() + "\":[";
        for (int e = 1; e <= 4; ++e) {
            if (e > 1)
                out += ',';
            const QByteArray info = e == 4
                                        ? QByteArray("[]")
                                        : R"({"name":"Chapter )" + QByteArray::number(e) + R"(","duration_secs":1500})";
            out += R"({"id":")" + QByteArray::number(id++) + R"(","episode_num":)" + QByteArray::number(e)
                   + R"(,"container_extension":"mp4","season":)" + QByteArray::number(s + 1) + R"(,"info":)" + info
                   + '}';
        }
        out += ']';
    }
    out += "}}";
    return out;
}

} // namespace

Q_DECLARE_METATYPE(ProviderResponse)

class TstDetailPages : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;

    WatchingCubit &watching() { return *m_app->holder<WatchingCubit>(); }
    // Saves a position and then has the cubit load the entries again, since the row was written
    // straight to the store and not through the cubit. Both steps are awaited, so a page opened
    // afterwards starts from the new position. The id doubles as the title.
    void savePosition(const QString &id, TypeVOD kind, double at, double duration)
    {
        WatchingModel w;
        w.id = id;
        w.title = id;
        w.typeVod = kind;
        w.slideValue = at;
        w.duration = duration;
        QVERIFY(awaitFuture(m_app->store<WatchingLocale>()->saveWatching(w)));
        awaitFuture(watching().initialWatching());
    }

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        m_app->query().setIsTV(true);
        m_app->query().setSize(1000, 600);
        // The continue-watching entries the poster and episode bars read are the program's own.
        awaitFuture(m_app->sqlDb().insertMapData("users", {{"account_name", kAccount}, {"active", 1}}));
    }
    void init() { m_app->router().go(QStringLiteral("/favourite")); }
    void cleanupTestCase() { m_app.reset(); }

    // Details by keys: watch takes the focus, the facts are there, the bar under the
    // poster follows the saved position, the heart adds and removes the favourite, and
    // after the player has closed the movie counts as recently viewed.
    void movieByKeys()
    {
        DetailFixture f;
        const ChannelMovie movie = f.movie(0);
        savePosition(*movie.streamId, TypeVOD::movie, 1800, 3600);
        QmlScreen screen(host("MovieContent", "favorites: win.favs"), f.properties(QVariant::fromValue(movie)));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(visible(screen, "watchButton"));
        QTRY_COMPARE(screen.focused(), QStringLiteral("watchButton"));
        QCOMPARE(screen.item("detailName")->property("text").toString(), f.catalogue.movieName(0));
        QCOMPARE(screen.item("infoDirector")->property("shownValue").toString(), QStringLiteral("Cleo"));
        QVERIFY(!screen.item("infoRelease")->property("shownValue").toString().isEmpty());
        QVERIFY(visible(screen, "trailerButton"));
        QVERIFY(!visible(screen, "noData"));

        QQuickItem *bar = screen.item("progressBar");
        QVERIFY(bar && bar->isVisible());
        // 1800 of 3600 is one half, so the fill must be half as wide as the bar.
        QCOMPARE(screen.item("progressFill")->width(), bar->width() / 2);

        QQuickItem *heart = screen.item("favouriteButton");
        QVERIFY(screen.choose(heart));
        QTRY_COMPARE(f.favourites.movieCount(), 1);
        QTRY_VERIFY(heart->property("icon").toString().endsWith(QLatin1String("ic_heart_filled.svg")));
        // The heart still has the focus from the choice above, so the key acts on it again and
        // takes the favourite back out.
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(f.favourites.movieCount(), 0);
        QTRY_VERIFY(heart->property("icon").toString().endsWith(QLatin1String("ic_heart.svg")));

        // The database is fresh, so an entry found from here on comes from this page.
        QVERIFY(awaitFuture(f.recent.getRecentMovies()).isEmpty());
        QVERIFY(screen.choose(screen.item("watchButton")));
        QTRY_COMPARE(m_app->router().currentPath(), QStringLiteral("/full-movie"));
        QCOMPARE(m_app->router().currentArgument().value<ChannelMovie>().streamId, movie.streamId);
        // Not before the player has closed.
        QVERIFY(awaitFuture(f.recent.getRecentMovies()).isEmpty());
        QVERIFY(m_app->router().pop());
        // QTRY_COMPARE evaluates its expression again on each try, so the store is queried until
        // the entry has been written.
        QTRY_COMPARE(awaitFuture(f.recent.getRecentMovies()).size(), 1);
        QCOMPARE(awaitFuture(f.recent.getRecentMovies()).first().streamId, movie.streamId);
        QTRY_VERIFY(visible(screen, "watchButton"));
        QTRY_COMPARE(screen.focused(), QStringLiteral("watchButton"));
    }

    // The trailer button only with a trailer id; absent and "null" values never reach
    // the screen as "null", "NULL" or "error".
    // Each page takes its record as a typed, required property: a page made without one
    // does not load at all, rather than showing an empty title at run time.
    void pagesNeedTheirRecord_data()
    {
        QTest::addColumn<QByteArray>("page");
        for (const char *page :
             {"MovieContent", "SerieContent", "SerieSeasons", "FullVideoMoviePage", "FullVideoSeriePage"})
            QTest::newRow(page) << QByteArray(page);
    }
    void pagesNeedTheirRecord()
    {
        QFETCH(QByteArray, page);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Required property argument was not initialized"));
        QmlScreen screen("import QtQuick\nimport QtQuick.Window\nimport Tavolin\nWindow { " + page + " { } }\n");
        QVERIFY(!screen.isReady());
        QVERIFY2(screen.errors().contains(QStringLiteral("Required property argument was not initialized")),
                 qPrintable(screen.errors()));
    }

    void movieShapes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("trailer");
        QTest::newRow("full") << int(DetailShape::Full) << 0 << true;
        QTest::newRow("absent members") << int(DetailShape::Absent) << 0 << false;
        QTest::newRow("null members") << int(DetailShape::Nulls) << 0 << false;
    }
    void movieShapes()
    {
        QFETCH(int, shape);
        QFETCH(int, index);
        QFETCH(bool, trailer);
        DetailFixture f;
        f.catalogue.setDetailShape(DetailShape(shape));
        QmlScreen screen(host("MovieContent", "favorites: win.favs"),
                         f.properties(QVariant::fromValue(f.movie(index))));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(visible(screen, "watchButton"));
        QTRY_COMPARE(screen.focused(), QStringLiteral("watchButton"));
        QCOMPARE(visible(screen, "trailerButton"), trailer);
        QVERIFY(visible(screen, "favouriteButton"));
        const QStringList texts = shownTexts(screen.item("screen"));
        static const QRegularExpression junk(QStringLiteral("\\b(null|error)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
        for (const QString &text : texts)
            QVERIFY2(!junk.match(text).hasMatch(), qPrintable(text));
    }

    // The provider fails: the failure panel with Reload in focus; once it answers
    // again, Reload shows the details.
    void movieFailsThenReloads()
    {
        DetailFixture f;
        f.catalogue.setActionResponse(QStringLiteral("get_vod_info"), ProviderResponse::json("{}", 500));
        QmlScreen screen(host("MovieContent", "favorites: win.favs"), f.properties(QVariant::fromValue(f.movie(1))));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("reloadButton"));
        QVERIFY(!visible(screen, "watchButton"));
        QVERIFY(!visible(screen, "detailsLoading"));
        // The reason in words, apart from the heading.
        QCOMPARE(screen.item("noDataReason")->property("text").toString(),
                 loadfailure::text(loadfailure::What::Details, FetchFailure::ServerError, 500));

        f.catalogue.clearActionResponse(QStringLiteral("get_vod_info"));
        screen.press(Qt::Key_Return);
        QTRY_VERIFY(visible(screen, "watchButton"));
        QTRY_COMPARE(screen.focused(), QStringLiteral("watchButton"));
        QVERIFY(!visible(screen, "reloadButton"));
        QCOMPARE(screen.item("detailName")->property("text").toString(), f.catalogue.movieName(1));
    }

    // The series page: its facts, no trailer button without an id, no bar under the
    // poster, and watch opens its seasons with the same record.
    void serieDetails()
    {
        DetailFixture f;
        const ChannelSerie serie = f.serie(1);
        QmlScreen screen(host("SerieContent", "favorites: win.favs"), f.properties(QVariant::fromValue(serie)));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(visible(screen, "watchButton"));
        QTRY_COMPARE(screen.focused(), QStringLiteral("watchButton"));
        QCOMPARE(screen.item("infoDirector")->property("shownValue").toString(), QStringLiteral("Fay"));
        QCOMPARE(screen.item("infoRelease")->property("shownValue").toString(), QStringLiteral("2010-01-01"));
        // The two negative checks on duration and bar hold for a series as a whole; progress
        // belongs to its episodes, which the seasons page shows.
        QVERIFY(!visible(screen, "infoDuration"));
        QVERIFY(!visible(screen, "trailerButton"));
        QVERIFY(!visible(screen, "progressBar"));

        // By mouse this time.
        screen.click(screen.item("favouriteButton"));
        QTRY_COMPARE(f.favourites.seriesCount(), 1);

        QVERIFY(screen.choose(screen.item("watchButton")));
        QTRY_COMPARE(m_app->router().currentPath(), QStringLiteral("/series-episode"));
        // The series page passes on the record it was given, so the ids must agree.
        QCOMPARE(m_app->router().currentArgument().value<ChannelSerie>().seriesId, serie.seriesId);
        QVERIFY(m_app->router().pop());
    }

    // Seasons keep the provider's key: each key lists its own episodes, the nameless
    // fourth is "Episode 4", only the episode with a saved position has a bar, OK plays
    // the season from that episode, and back from the player the series is recently
    // viewed and the episode has the focus again.
    void seasonKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("labels");
        // The keys are what the provider sends, the labels what the page shows. "01" and "S1" both
        // come out as "1", while "Extras" has no number and is shown unchanged.
        QTest::newRow("plain") << QStringList{"1", "2"} << QStringList{"1", "2"};
        QTest::newRow("zero-padded") << QStringList{"01", "02"} << QStringList{"1", "2"};
        QTest::newRow("lettered") << QStringList{"S1", "S2"} << QStringList{"1", "2"};
        QTest::newRow("no number") << QStringList{"Extras", "S2"} << QStringList{"Extras", "2"};
    }
    void seasonKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, labels);
        DetailFixture f;
        // Replaces the generated seasons before the page opens, so that the keys and the episode
        // ids are known.
        f.catalogue.setActionResponse(QStringLiteral("get_series_info"),
                                      ProviderResponse::json(seriesAnswer(keys, 8100)));
        const ChannelSerie serie = f.serie(2);
        // Episode 8105 is the second of the second season.
        savePosition(QStringLiteral("8105"), TypeVOD::serie, 300, 1500);
        QmlScreen screen(host("SerieSeasons"), f.properties(QVariant::fromValue(serie)));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("season_0"));
        for (int i = 0; i < keys.size(); ++i) {
            QQuickItem *entry = screen.item("season_" + QString::number(i));
            QVERIFY(entry);
            QCOMPARE(entry->findChild<QQuickItem *>("seasonText")->property("text").toString(),
                     labels.at(i) + QStringLiteral(" SEASONS"));
        }
        QTRY_VERIFY(visible(screen, "episode_0"));
        QTRY_COMPARE(screen.item("episode_0")->property("title").toString(), QStringLiteral("Chapter 1"));

        // No OK is pressed here: moving the focus to a season is enough to select it and list its
        // episodes.
        screen.press(Qt::Key_Down);
        QTRY_COMPARE(screen.focused(), QStringLiteral("season_1"));
        QVERIFY(screen.item("season_1")->property("isSelected").toBool());
        QVERIFY(!screen.item("season_0")->property("isSelected").toBool());
        QQuickItem *list = screen.item("episodeList");
        QTRY_COMPARE(list->property("count").toInt(), 4);
        // The row is awaited before its title is read, since the next line would otherwise go
        // through a null pointer.
        QTRY_VERIFY(screen.item("episode_3"));
        QTRY_COMPARE(screen.item("episode_3")->property("title").toString(), QStringLiteral("Episode 4"));
        // True only if the row exists, has the piece and shows it. The negated checks below
        // therefore also accept a piece that was never created.
        const auto part = [&](const char *episode, const char *piece) {
            QQuickItem *row = screen.item(QLatin1String(episode));
            QQuickItem *item = row ? row->findChild<QQuickItem *>(QLatin1String(piece)) : nullptr;
            return item && item->isVisible();
        };
        // Rows count from 0 and the second season starts at 8104, so the saved 8105 belongs to
        // episode_1.
        QVERIFY(part("episode_1", "episodeProgress"));
        QVERIFY(!part("episode_0", "episodeProgress"));
        QVERIFY(part("episode_1", "episodeDuration"));
        // The nameless episode came without duration_secs, so there is no duration to show.
        QVERIFY(!part("episode_3", "episodeDuration"));

        QVERIFY(screen.choose(screen.item("episode_1")));
        QTRY_COMPARE(m_app->router().currentPath(), QStringLiteral("/full-serie"));
        const auto argument = m_app->router().currentArgument().value<VideoSerieModel>();
        // The argument must carry the provider's key and not the label: "02" in the zero-padded
        // row, where the page shows "2".
        QCOMPARE(argument.season, keys.at(1));
        QCOMPARE(argument.episodeIndex, 1);
        // The player finds the season's episodes under that key and starts on the chosen one.
        VodPlayerViewModel player;
        // The real player model gets the very argument the page sent, so page and player are
        // checked to agree on the season key and the episode index.
        player.setArgument(m_app->router().currentArgument());
        QCOMPARE(player.episodeCount(), 4);
        // The key is the episode's id, the same one the position was saved under above.
        QCOMPARE(player.itemKey(), QStringLiteral("8105"));

        QVERIFY(awaitFuture(f.recent.getRecentSeries()).isEmpty());
        QVERIFY(m_app->router().pop());
        QTRY_COMPARE(awaitFuture(f.recent.getRecentSeries()).size(), 1);
        QCOMPARE(awaitFuture(f.recent.getRecentSeries()).first().seriesId, serie.seriesId);
        // The focus returns to the episode that was played, not to the season that had it when the
        // page opened.
        QTRY_COMPARE(screen.focused(), QStringLiteral("episode_1"));
    }

    // Mirrored (Arabic), the detail pages settle with the poster on the right of the facts
    // and the seasons on the right of the episodes.
    void mirroredPages()
    {
        DetailFixture f;
        QVariantMap movie = f.properties(QVariant::fromValue(f.movie(0)));
        movie.insert("rtl", true);
        QmlScreen details(host("MovieContent", "favorites: win.favs"), movie);
        QVERIFY2(details.isReady(), qPrintable(details.errors()));
        QTRY_VERIFY(visible(details, "watchButton"));
        QTRY_COMPARE(details.focused(), QStringLiteral("watchButton"));
        const auto left = [](QQuickItem *item) { return item->mapToScene(QPointF(0, 0)).x(); };
        QVERIFY(left(details.item("posterRate")) > left(details.item("detailName")));
        // The plot, the buttons and the facts keep to one side: the right, where the name starts.
        const auto right = [](QQuickItem *item) { return item->mapToScene(QPointF(item->width(), 0)).x(); };
        const qreal edge = right(details.item("detailName"));
        QQuickItem *plot = details.item("infoPlot");
        for (QQuickItem *item : {details.item("actions"), details.item("infoDirector"),
                                 plot->findChild<QQuickItem *>("infoTitle")->parentItem()}) {
            QVERIFY2(qAbs(right(item) - edge) < 2, qPrintable(QStringLiteral("%1 ends at %2, the name at %3")
                                                                  .arg(QmlScreen::pathOf(item))
                                                                  .arg(right(item))
                                                                  .arg(edge)));
        }
        QCOMPARE(plot->findChild<QQuickItem *>("infoValue")->property("effectiveHorizontalAlignment").toInt(),
                 int(Qt::AlignRight));

        QVariantMap serie = f.properties(QVariant::fromValue(f.serie(1)));
        serie.insert("rtl", true);
        QmlScreen seasons(host("SerieSeasons"), serie);
        QVERIFY2(seasons.isReady(), qPrintable(seasons.errors()));
        QTRY_COMPARE(seasons.focused(), QStringLiteral("season_0"));
        QTRY_VERIFY(visible(seasons, "episode_0"));
        QVERIFY(left(seasons.item("season_0")) > left(seasons.item("episode_0")));
    }

    // A provider that fails the seasons: the page says why (not "NO DATA") and Reload,
    // reached by keys, brings the seasons once the provider answers again.
    void seasonsFailThenReload_data()
    {
        QTest::addColumn<ProviderResponse>("response");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("status");
        ProviderResponse reset;
        reset.drop = true;
        QTest::newRow("server error") << ProviderResponse::json("", 500) << int(FetchFailure::ServerError) << 500;
        QTest::newRow("refused") << ProviderResponse::json("", 403) << int(FetchFailure::Refused) << 403;
        QTest::newRow("no answer") << reset << int(FetchFailure::NoAnswer) << 0;
    }
    void seasonsFailThenReload()
    {
        QFETCH(ProviderResponse, response);
        QFETCH(int, failure);
        QFETCH(int, status);
        DetailFixture f;
        f.catalogue.setActionResponse(QStringLiteral("get_series_info"), response);
        QmlScreen screen(host("SerieSeasons"), f.properties(QVariant::fromValue(f.serie(0))));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(visible(screen, "seasonsFailure"));
        QCOMPARE(screen.item("loadFailureText")->property("text").toString(),
                 loadfailure::text(loadfailure::What::Seasons, FetchFailure(failure), status));
        QVERIFY(!visible(screen, "noData"));
        QVERIFY(!visible(screen, "seasonColumn"));
        f.catalogue.clearActionResponse(QStringLiteral("get_series_info"));
        QVERIFY(screen.choose(screen.item("reloadButton")));
        QTRY_VERIFY(visible(screen, "seasonColumn"));
        QVERIFY(!visible(screen, "seasonsFailure"));
    }
};

// As in the other test program, the moc file follows because the class with Q_OBJECT lives in this
// .cpp file.
QTEST_MAIN(TstDetailPages)
#include "tst_detail_pages.moc"
