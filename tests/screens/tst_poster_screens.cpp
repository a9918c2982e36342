// The movies and series screens driven like a remote would: arrows and OK through the
// real QML over a real database in a temporary folder.
#include "app/my_app.h"
#include "catalogue_fixture.h"
#include "helpers/app_router.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "qml_screen.h"
#include "repository/api/iptv_api.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"
#include "test_helpers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

CategoryModel category(const QString &id, const QString &name, const QString &flags = QString())
{
    CategoryModel c;
    c.categoryId = id;
    c.categoryName = name;
    c.parentId = QStringLiteral("0");
    c.parentalControl = flags.contains(u'l') ? QStringLiteral("1") : QStringLiteral("0");
    c.isHide = flags.contains(u'h') ? QStringLiteral("1") : QStringLiteral("0");
    return c;
}

// Movies 1..40 in categories "10" (odd) and "20" (even); the third has no name.
struct PosterFixture {
    QTemporaryDir dir;
    SqlDb db{dir.path()};
    SharedPreferService prefs{dir.filePath("prefs.ini"), SharedPreferService::HashCost::Minimum};
    IpTvApi api{fixedAccount(std::nullopt)};
    ChannelsLocale categories{&db};
    CatyBloc caty{&api, &categories};
    MoviesLocale movies{&db};
    SerieLocale series{&db};
    FavoriteLocale favourites{&db};
    RecentLocale recent{&db};

    PosterFixture()
    {
        // As in the program: the preferences tell the stores which accounts have a code (none here).
        prefs.setParentalLock(&db.parentalLock());
        awaitFuture(db.insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        QList<ChannelMovie> list;
        for (int i = 1; i <= 40; ++i) {
            ChannelMovie m;
            if (i != 3)
                m.name = QStringLiteral("Film %1").arg(i);
            m.streamId = QString::number(i);
            m.categoryId = i % 2 ? QStringLiteral("10") : QStringLiteral("20");
            m.added = QString::number(1000 + i);
            m.streamType = QStringLiteral("movie");
            list << m;
        }
        awaitFuture(movies.saveAllMovies(list));
        awaitFuture(categories.saveChannels(
            {category("10", "Odd", "l"), category("15", "Gone", "h"), category("20", "Even")}, "movies"));
        awaitFuture(caty.add(InitialCatyEvent{}));
    }
    QVariantMap stores()
    {
        const auto object = [](QObject *o) { return QVariant::fromValue(o); };
        return {{"catyHolder", object(&caty)},    {"moviesStore", object(&movies)},
                {"seriesStore", object(&series)}, {"favouriteStore", object(&favourites)},
                {"recentStore", object(&recent)}, {"prefsStore", object(&prefs)}};
    }
};

QByteArray host(const QByteArray &screen, const QByteArray &store)
{
    return R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property CatyBloc catyHolder
    property MoviesLocale moviesStore
    property SerieLocale seriesStore
    property FavoriteLocale favouriteStore
    property RecentLocale recentStore
    property SharedPreferService prefsStore
    KeyDispatcher { window: win }
    )" + screen
           + R"( {
        objectName: "screen"
        anchors.fill: parent
        focus: true
        caty: win.catyHolder; favoriteLocale: win.favouriteStore; recentLocale: win.recentStore
        )" + store
           + R"(
    }
}
)";
}

QString titleOf(QQuickItem *tile) { return tile ? tile->property("title").toString() : QString(); }

} // namespace

class TstPosterScreens : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        m_app->query().setIsTV(true);
        m_app->query().setSize(1000, 600);
    }
    void cleanupTestCase() { m_app.reset(); }
    // Start on "all"; the numbering skips the hidden category; a locked one asks for
    // the code and stays closed on cancel; an open one fills the grid; OK on a tile
    // opens its detail page with that movie.
    void moviesByKeys()
    {
        PosterFixture f;
        QmlScreen screen(host("MoviesScreen", "moviesLocale: win.moviesStore"), f.stores());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY2(screen.focused() == QStringLiteral("fixed_all"), qPrintable(screen.errors()));
        QTRY_VERIFY(screen.item("tile_0"));
        QTRY_COMPARE(screen.item("posterGrid")->property("count").toInt(), 40);
        QCOMPARE(titleOf(screen.item("tile_2")), QStringLiteral("Movie 3"));
        QVERIFY(screen.item("fixed_all")->property("isSelected").toBool());

        QQuickItem *odd = screen.item("category_0");
        QQuickItem *gone = screen.item("category_1");
        QQuickItem *even = screen.item("category_2");
        QVERIFY(odd && gone && even);
        QCOMPARE(odd->property("title").toString(), QStringLiteral("1 Odd"));
        QVERIFY(!gone->isVisible());
        QCOMPARE(even->property("title").toString(), QStringLiteral("2 Even"));

        // Locked: the code dialog; Escape closes it alone and nothing changes.
        QVERIFY(screen.choose(odd));
        QTRY_VERIFY(screen.item("codeField") && screen.item("codeField")->isVisible());
        screen.press(Qt::Key_Escape);
        QTRY_COMPARE(screen.focused(), QStringLiteral("category_0"));
        QVERIFY(screen.item("fixed_all")->property("isSelected").toBool());
        QCOMPARE(screen.item("posterGrid")->property("count").toInt(), 40);

        QVERIFY(screen.choose(even));
        QTRY_COMPARE(screen.item("posterGrid")->property("count").toInt(), 20);
        QVERIFY(even->property("isSelected").toBool());
        QVERIFY(!screen.item("fixed_all")->property("isSelected").toBool());

        // Down through the rows: the grid scrolls so the focused tile stays in view.
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = screen.item("tile_0")));
        QVERIFY(screen.walkTo(first));
        for (int row = 0; row < 3; ++row)
            screen.press(Qt::Key_Down);
        QTRY_COMPARE(screen.focused(), QStringLiteral("tile_15"));
        QVERIFY(screen.item("posterGrid")->property("contentY").toReal() > 0);
        screen.press(Qt::Key_Up);
        QTRY_COMPARE(screen.focused(), QStringLiteral("tile_10"));

        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
        QQuickItem *tile = nullptr;
        QTRY_VERIFY((tile = screen.item("tile_1")) && titleOf(tile) == QStringLiteral("Film 4"));
        QVERIFY(screen.choose(tile));
        QTRY_COMPARE(pushed.count(), 1);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/movies-details"));
        const auto movie = m_app->router().currentArgument().value<ChannelMovie>();
        QCOMPARE(movie.name, std::optional<QString>(QStringLiteral("Film 4")));
    }

    // Back with a search open, in its field or on its close button, closes the search and
    // keeps the screen; only the next Back leaves it. The bar's title search and the
    // category filter alike.
    void backClosesTheOpenSearchOnly_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("closer");
        QTest::addColumn<bool>("onCloser"); // Back pressed on the close button, not in the field
        for (const bool onCloser : {false, true}) {
            const char *where = onCloser ? " on its close button" : " in its field";
            QTest::addRow("movies bar%s", where) << QByteArray("MoviesScreen") << "searchButton"
                                                 << "searchField"
                                                 << "searchButton" << onCloser;
            QTest::addRow("series bar%s", where) << QByteArray("SeriesScreen") << "searchButton"
                                                 << "searchField"
                                                 << "searchButton" << onCloser;
            QTest::addRow("movies categories%s", where) << QByteArray("MoviesScreen") << "searchEntry"
                                                        << "categorySearch"
                                                        << "clearButton" << onCloser;
        }
    }
    void backClosesTheOpenSearchOnly()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QString, opener);
        QFETCH(QString, field);
        QFETCH(QString, closer);
        QFETCH(bool, onCloser);
        PosterFixture f;
        QByteArray qml
            = host(screen, screen == "MoviesScreen" ? "moviesLocale: win.moviesStore" : "serieLocale: win.seriesStore");
        qml.replace("KeyDispatcher { window: win }",
                    "property int backs: 0\n    KeyDispatcher { window: win; onBackRequested: win.backs++ }");
        QmlScreen page(qml, f.stores());
        QVERIFY2(page.isReady(), qPrintable(page.errors()));
        QTRY_COMPARE(page.focused(), QStringLiteral("fixed_all"));
        QVERIFY(page.choose(page.item(opener)));
        QTRY_COMPARE(page.focused(), field);
        page.type("fi");
        if (onCloser) {
            QVERIFY(page.walkTo(page.item(closer)));
        }
        page.press(Qt::Key_Escape);
        QTRY_VERIFY(!page.item(field) || !page.item(field)->isVisible());
        QCOMPARE(page.root()->property("backs").toInt(), 0);
        // The focus stays in sight, on what opens the search again.
        QTRY_VERIFY(page.focusedItem() && page.focusedItem()->isVisible());
        QCOMPARE(page.focused(), opener == "searchEntry" ? QStringLiteral("searchEntry") : opener);
        page.press(Qt::Key_Escape);
        QCOMPARE(page.root()->property("backs").toInt(), 1);
    }

    // The grid by arrows at its edges, in both reading directions: Down under the last row
    // stays; toward the column from the first column goes to the selected entry; from the
    // column into the grid at the first tile in view; Home and End in the column leave the
    // focus on an entry in sight.
    void gridEdges_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void gridEdges()
    {
        QFETCH(bool, arabic);
        PosterFixture f;
        QByteArray qml = host("MoviesScreen", "moviesLocale: win.moviesStore");
        qml.replace("focus: true",
                    "focus: true\n        LayoutMirroring.enabled: " + QByteArray(arabic ? "true" : "false")
                        + "\n        LayoutMirroring.childrenInherit: true");
        QmlScreen screen(qml, f.stores());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        const Qt::Key towardColumn = arabic ? Qt::Key_Right : Qt::Key_Left;
        const Qt::Key towardGrid = arabic ? Qt::Key_Left : Qt::Key_Right;
        QTRY_COMPARE(screen.focused(), QStringLiteral("fixed_all"));
        QTRY_COMPARE(screen.item("posterGrid")->property("count").toInt(), 40);
        screen.press(towardGrid);
        QTRY_COMPARE(screen.focused(), QStringLiteral("tile_0"));
        // Down to the last row, and once more: the focus stays there.
        for (int row = 0; row < 7; ++row)
            screen.press(Qt::Key_Down);
        QTRY_COMPARE(screen.focused(), QStringLiteral("tile_35"));
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("tile_35"));
        // From the first column toward the categories: the selected entry, not the nearest.
        screen.press(towardColumn);
        QCOMPARE(screen.focused(), QStringLiteral("fixed_all"));
        // Back into the scrolled grid: the first tile wholly in view, at the start of its row.
        screen.press(towardGrid);
        QQuickItem *entered = screen.focusedItem();
        QVERIFY(entered && entered->objectName().startsWith(QLatin1String("tile_")));
        const int index = entered->objectName().mid(5).toInt();
        QCOMPARE(index % 5, 0);
        QVERIFY2(index > 0, "the grid was scrolled down: its first tile is out of view");
        QQuickItem *grid = screen.item("posterGrid");
        const QRectF gridRect = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
        const QRectF tileRect = entered->mapRectToScene(QRectF(0, 0, entered->width(), entered->height()));
        QVERIFY(gridRect.contains(tileRect));
        QVERIFY(tileRect.top() - gridRect.top() < tileRect.height());

        // Home and End in the category column.
        screen.press(towardColumn);
        QVERIFY(screen.walkTo(screen.item("category_0")));
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
            screen.press(key);
            QQuickItem *now = screen.focusedItem();
            QVERIFY(now);
            QVERIFY2(now->isVisible() && now->height() > 0, qPrintable(screen.focused()));
            QVERIFY2(now->objectName().startsWith(QLatin1String("category_")), qPrintable(screen.focused()));
        }
        QCOMPARE(screen.focused(), QStringLiteral("category_0"));
        screen.press(Qt::Key_End);
        QCOMPARE(screen.focused(), QStringLiteral("category_2"));
    }

    // The category column draws a thin line under every entry, and its scroll thumb shows
    // while the list moves only, not for ever beside the entries.
    void categoryColumnDividersAndThumb()
    {
        PosterFixture f;
        QList<CategoryModel> many;
        for (int i = 0; i < 40; ++i)
            many << category(QString::number(100 + i), QStringLiteral("Category %1").arg(i));
        awaitFuture(f.categories.saveChannels(many, "movies"));
        awaitFuture(f.caty.add(InitialCatyEvent{}));
        QmlScreen screen(host("MoviesScreen", "moviesLocale: win.moviesStore"), f.stores());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("fixed_all"));
        QQuickItem *column = screen.item("categoryColumn");
        QVERIFY(column);
        QTRY_VERIFY(screen.item("category_5"));
        QVERIFY(column->property("contentHeight").toReal() > column->height()); // the list overflows

        const auto dividerOf = [](QQuickItem *entry) -> QQuickItem * {
            QList<QQuickItem *> pending = entry->childItems();
            while (!pending.isEmpty()) {
                QQuickItem *item = pending.takeFirst();
                if (item->objectName() == QLatin1String("divider"))
                    return item;
                pending += item->childItems();
            }
            return nullptr;
        };
        for (const char *name : {"fixed_all", "category_0", "category_5"}) {
            QQuickItem *entry = screen.item(name);
            QVERIFY2(entry, name);
            QQuickItem *divider = dividerOf(entry);
            QVERIFY2(divider && divider->isVisible() && divider->height() >= 1, name);
            // Along the entry's bottom edge, the whole width of it.
            const QRectF line = divider->mapRectToItem(entry, QRectF(0, 0, divider->width(), divider->height()));
            QCOMPARE(line.bottom(), entry->height());
            QCOMPARE(line.width(), entry->width());
        }
        // Drawn: the line's pixels differ from the entry's just above it (an entry away from the focus).
        const QImage drawn = screen.grab(screen.item("category_5"));
        QVERIFY(!drawn.isNull());
        const int x = drawn.width() - 4;
        QVERIFY(drawn.pixel(x, drawn.height() - 1) != drawn.pixel(x, drawn.height() - 4));

        QObject *bar = screen.object("categoryScrollBar");
        QVERIFY(bar);
        auto *thumb = bar->property("contentItem").value<QQuickItem *>();
        QVERIFY(thumb);
        QTRY_COMPARE(thumb->opacity(), 0.0);
        // The wheel over the column moves it: the thumb shows, then fades once it rests.
        const QPointF at = column->mapToScene(QPointF(column->width() / 2, column->height() / 2));
        QWheelEvent wheel(at, screen.window()->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(screen.window(), &wheel);
        QTRY_VERIFY(column->property("contentY").toReal() > 0);
        QTRY_VERIFY(thumb->opacity() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(thumb->opacity(), 0.0, 10000);
    }

    void seriesStartsOnAllWithItsOwnEntries()
    {
        PosterFixture f;
        ChannelSerie s;
        s.seriesId = QStringLiteral("1");
        s.categoryId = QStringLiteral("7");
        awaitFuture(f.series.saveAllSeries({s}));
        awaitFuture(f.categories.saveChannels({category("7", "Drama")}, "series"));
        awaitFuture(f.caty.add(InitialCatyEvent{}));
        QmlScreen screen(host("SeriesScreen", "serieLocale: win.seriesStore"), f.stores());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.item("posterGrid")->property("count").toInt(), 1);
        QTRY_COMPARE(titleOf(screen.item("tile_0")), QStringLiteral("Serie 1"));
        QVERIFY(screen.item("fixed_favourite"));
        QVERIFY(!screen.item("fixed_Recently Added"));
    }
};

QTEST_MAIN(TstPosterScreens)
#include "tst_poster_screens.moc"
