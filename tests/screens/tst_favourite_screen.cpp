// The favourites screen through the real QML, over a real database in a temporary
// folder: its three sections by keys, the pages a chosen entry opens, and its lists
// following the favourites holder while the screen is open.
#include "presentation/models/record_table.h"
#include "app/my_app.h"
#include "catalogue_fixture.h"
#include "helpers/app_router.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "qml_screen.h"
#include "repository/db/sql_db.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/models/video_live_model.h"
#include "test_helpers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Six channels, six movies and six series of the active account; a second account
// holds favourites of its own that must never show.
struct FavouriteFixture {
    QTemporaryDir dir;
    SqlDb db{dir.path()};
    LiveLocale lives{&db};
    MoviesLocale movies{&db};
    SerieLocale series{&db};
    FavoriteLocale store{&db};
    FavoritesCubit favourites{&store};

    FavouriteFixture()
    {
        awaitFuture(db.insertMapData("users", {{"account_name", "other"}, {"active", 1}}));
        saveCatalogue("Other ");
        awaitFuture(favourites.addLive(liveAt(0), true));
        awaitFuture(db.updateData("UPDATE users SET active = 0"));
        awaitFuture(db.insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        saveCatalogue(QString());
    }
    void saveCatalogue(const QString &prefix)
    {
        QList<ChannelLive> ls;
        QList<ChannelMovie> ms;
        QList<ChannelSerie> ss;
        for (int i = 0; i < 6; ++i) {
            ChannelLive l;
            l.name = prefix + QStringLiteral("Channel %1").arg(i);
            l.streamId = QString::number(100 + i);
            l.streamType = QStringLiteral("live");
            ls << l;
            ChannelMovie m;
            m.name = prefix + QStringLiteral("Movie %1").arg(i);
            m.streamId = QString::number(200 + i);
            m.streamType = i % 2 ? QStringLiteral("movies") : QStringLiteral("movie");
            m.streamIcon = QString();
            ms << m;
            ChannelSerie s;
            s.name = prefix + QStringLiteral("Serie %1").arg(i);
            s.seriesId = QString::number(300 + i);
            s.streamType = QStringLiteral("series");
            ss << s;
        }
        QVERIFY(awaitFuture(lives.saveLiveByCaty(ls)));
        QVERIFY(awaitFuture(movies.saveAllMovies(ms)));
        QVERIFY(awaitFuture(series.saveAllSeries(ss)));
    }
    ChannelLive liveAt(int i) { return awaitFuture(lives.getAllLives()).at(i); }
    // As a poster grid hands a tile's record over.
    ChannelMovie movieAt(int i)
    {
        RecordTable<ChannelMovie> grid;
        grid.setRows(awaitFuture(movies.getAllMovieRows()));
        return grid.at(i);
    }
    ChannelSerie serieAt(int i)
    {
        RecordTable<ChannelSerie> grid;
        grid.setRows(awaitFuture(series.getAllSerieRows()));
        return grid.at(i);
    }
    void markSome()
    {
        for (int i : {1, 3, 4})
            awaitFuture(favourites.addLive(liveAt(i), true));
        for (int i : {0, 2, 5})
            awaitFuture(favourites.addMovie(movieAt(i), true));
        for (int i : {1, 2})
            awaitFuture(favourites.addSerie(serieAt(i), true));
    }
};

// Saves what the window shows when TAVOLIN_SHOT_DIR is set, to look at by eye.
void shoot(const QmlScreen &screen, const QString &name)
{
    if (qEnvironmentVariableIsSet("TAVOLIN_SHOT_DIR"))
        screen.window()->grabWindow().save(qEnvironmentVariable("TAVOLIN_SHOT_DIR") + "/" + name + ".png");
}

// The screen in a stack like the program's: what the router opens on top is a plain
// stand-in, and closing it brings the screen back.
const QByteArray kHost = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property FavoritesCubit favs
    LayoutMirroring.enabled: QueryApp.isArabic
    LayoutMirroring.childrenInherit: true
    KeyDispatcher { window: win }
    StackView {
        id: stack
        anchors.fill: parent
        focus: true
        onCurrentItemChanged: if (stack.currentItem) stack.currentItem.forceActiveFocus()
    }
    Component {
        id: screenComponent
        FavouriteScreen { objectName: "screen"; favorites: win.favs }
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
    Component.onCompleted: stack.push(screenComponent, {}, StackView.Immediate)
}
)";

QStringList titles(QmlScreen &screen, const QString &view, const QString &prefix)
{
    QStringList out;
    const int count = screen.item(view)->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *entry = screen.item(prefix + QString::number(i));
        out << (entry ? entry->property("title").toString() : QStringLiteral("<not made>"));
    }
    return out;
}
// A view's delegates are its items' children, not its objects'.
QQuickItem *below(QQuickItem *item, const QString &name)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = below(child, name))
            return found;
    }
    return nullptr;
}
QQuickItem *tile(QmlScreen &s, const char *grid, int i)
{
    return below(s.item(QString::fromLatin1(grid)), QStringLiteral("tile_%1").arg(i));
}
QStringList liveTitles(QmlScreen &s) { return titles(s, QStringLiteral("favouriteLives"), QStringLiteral("channel_")); }
QStringList gridTitles(QmlScreen &s, const char *grid)
{
    QStringList out;
    QQuickItem *view = s.item(QString::fromLatin1(grid));
    for (int i = 0; i < view->property("count").toInt(); ++i) {
        QQuickItem *made = below(view, QStringLiteral("tile_%1").arg(i));
        out << (made ? made->property("title").toString() : QStringLiteral("<not made>"));
    }
    return out;
}
bool shown(QmlScreen &s, const char *name) { return s.item(QString::fromLatin1(name))->isVisible(); }

} // namespace

class TstFavouriteScreen : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;
    AppRouter &router() { return m_app->router(); }

    std::unique_ptr<QmlScreen> open(FavouriteFixture &f)
    {
        auto screen = std::make_unique<QmlScreen>(kHost, QVariantMap{{"favs", QVariant::fromValue<QObject *>(&f.favourites)}});
        if (screen->isReady())
            spinUntil([&] { return screen->focused() == QLatin1String("section_lives"); }, 5000);
        return screen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        m_app->query().setIsTV(true);
        m_app->query().setSize(1000, 600);
    }
    void init() { router().go(QStringLiteral("/welcome")); }
    void cleanup() { m_app->localisation().setLanguage(QStringLiteral("en")); }
    void cleanupTestCase() { m_app.reset(); }

    void noFavouritesLeavesEverySectionEmpty()
    {
        FavouriteFixture f;
        awaitFuture(f.favourites.initialFavourites());
        auto screen = open(f);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QCOMPARE(screen->focused(), QStringLiteral("section_lives"));
        for (const char *section : {"section_lives", "section_movies", "section_series"}) {
            QVERIFY(screen->choose(screen->item(section)));
            QCOMPARE(screen->item(section)->property("isSelected").toBool(), true);
        }
        QCOMPARE(screen->item("favouriteLives")->property("count").toInt(), 0);
        QCOMPARE(screen->item("favouriteMovies")->property("count").toInt(), 0);
        QCOMPARE(screen->item("favouriteSeries")->property("count").toInt(), 0);
        // Nothing to reach to the side: the focus stays in the column.
        screen->press(Qt::Key_Right);
        QCOMPARE(screen->focused(), QStringLiteral("section_series"));
    }

    // Each section by keys shows the account's favourites in catalogue order, and only
    // the chosen section's page is shown; the screen opens on the live channels every time.
    void sectionsByKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Arabic") << "ar";
    }
    void sectionsByKeys()
    {
        QFETCH(QString, language);
        m_app->localisation().setLanguage(language);
        FavouriteFixture f;
        f.markSome();
        auto screen = open(f);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QCOMPARE(screen->focused(), QStringLiteral("section_lives"));
        QCOMPARE(screen->item("section_lives")->property("title").toString(), qtTrId("lives"));
        QVERIFY(shown(*screen, "favouriteLives"));
        QVERIFY(!shown(*screen, "favouriteMovies"));
        QTRY_COMPARE(liveTitles(*screen), (QStringList{"Channel 1", "Channel 3", "Channel 4"}));
        shoot(*screen, QStringLiteral("favourites-lives-") + language);

        QVERIFY(screen->choose(screen->item("section_movies")));
        QVERIFY(shown(*screen, "favouriteMovies"));
        QVERIFY(!shown(*screen, "favouriteLives"));
        QTRY_COMPARE(gridTitles(*screen, "favouriteMovies"), (QStringList{"Movie 0", "Movie 2", "Movie 5"}));
        QVERIFY(screen->item("section_movies")->property("isSelected").toBool());
        QVERIFY(!screen->item("section_lives")->property("isSelected").toBool());

        QVERIFY(screen->choose(screen->item("section_series")));
        QVERIFY(shown(*screen, "favouriteSeries"));
        QTRY_COMPARE(gridTitles(*screen, "favouriteSeries"), (QStringList{"Serie 1", "Serie 2"}));
        // The page sits on the reading side after the column: the arrow that way reaches it.
        screen->press(language == QLatin1String("ar") ? Qt::Key_Left : Qt::Key_Right);
        QTRY_COMPARE(screen->focused(), QStringLiteral("tile_0"));
        shoot(*screen, QStringLiteral("favourites-series-") + language);

        auto again = open(f);
        QVERIFY(shown(*again, "favouriteLives"));
        QVERIFY(again->item("section_lives")->property("isSelected").toBool());
    }

    // The third favourite channel opens the full-screen player on the favourite channels
    // only; a movie and a series open their detail pages; back, the focus is where it was.
    void choosingOpensThePage()
    {
        FavouriteFixture f;
        f.markSome();
        auto screen = open(f);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QCOMPARE(screen->focused(), QStringLiteral("section_lives"));
        QTRY_VERIFY(screen->item("channel_2"));
        QVERIFY(screen->choose(screen->item("channel_2")));
        QCOMPARE(router().currentPath(), QStringLiteral("/full-live"));
        const auto live = router().currentArgument().value<VideoLiveModel>();
        QCOMPARE(live.index, 2);
        QCOMPARE(live.isCatchUp, false);
        QStringList names;
        for (const ChannelLive &c : live.channels)
            names << *c.name;
        QCOMPARE(names, (QStringList{"Channel 1", "Channel 3", "Channel 4"}));
        QVERIFY(router().pop());
        QTRY_COMPARE(screen->focused(), QStringLiteral("channel_2"));

        QVERIFY(screen->choose(screen->item("section_movies")));
        QTRY_VERIFY(tile(*screen, "favouriteMovies", 1));
        QVERIFY(screen->choose(tile(*screen, "favouriteMovies", 1)));
        QCOMPARE(router().currentPath(), QStringLiteral("/movies-details"));
        QCOMPARE(router().currentArgument().value<ChannelMovie>().streamId, f.movieAt(2).streamId);
        QVERIFY(router().pop());
        QTRY_COMPARE(screen->focused(), QStringLiteral("tile_1"));

        QVERIFY(screen->choose(screen->item("section_series")));
        QTRY_VERIFY(tile(*screen, "favouriteSeries", 1));
        // The pointer opens a tile as OK does.
        screen->click(tile(*screen, "favouriteSeries", 1));
        QCOMPARE(router().currentPath(), QStringLiteral("/series-details"));
        QCOMPARE(router().currentArgument().value<ChannelSerie>().seriesId, f.serieAt(2).seriesId);
    }

    // Marks set or removed elsewhere while the screen is open show at once; a movie
    // unmarked on its detail page is gone when the viewer comes back.
    void followsTheFavourites()
    {
        FavouriteFixture f;
        f.markSome();
        auto screen = open(f);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QCOMPARE(screen->focused(), QStringLiteral("section_lives"));
        QTRY_COMPARE(liveTitles(*screen).size(), 3);
        awaitFuture(f.favourites.addLive(f.liveAt(5), true));
        QTRY_COMPARE(liveTitles(*screen), (QStringList{"Channel 1", "Channel 3", "Channel 4", "Channel 5"}));
        awaitFuture(f.favourites.addLive(f.liveAt(1), false));
        QTRY_COMPARE(liveTitles(*screen), (QStringList{"Channel 3", "Channel 4", "Channel 5"}));

        QVERIFY(screen->choose(screen->item("section_movies")));
        QTRY_VERIFY(tile(*screen, "favouriteMovies", 2));
        QVERIFY(screen->choose(tile(*screen, "favouriteMovies", 2)));
        QCOMPARE(router().currentPath(), QStringLiteral("/movies-details"));
        awaitFuture(f.favourites.addMovie(router().currentArgument().value<ChannelMovie>(), false));
        QVERIFY(router().pop());
        QTRY_COMPARE(gridTitles(*screen, "favouriteMovies"), (QStringList{"Movie 0", "Movie 2"}));
        // The tile opened is gone: its neighbour takes the focus.
        QTRY_COMPARE(screen->focused(), QStringLiteral("tile_1"));
    }
};

QTEST_MAIN(TstFavouriteScreen)
#include "tst_favourite_screen.moc"
