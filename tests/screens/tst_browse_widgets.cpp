// The browsing bars and cards through real QML, by keys and by pointer: the section
// bars' search and tabs, the guide card (no request for a redraw or a focus move),
// and the focusable cards.
#include "app/my_app.h"
#include "test_helpers.h"
#include "catalogue_fixture.h"
#include "helpers/app_router.h"
#include "demo/provider_catalogue.h"
#include "helpers/load_failure.h"
#include "qml_screen.h"
#include "repository/api/iptv_api.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {
// Puts one widget or a few of them into a throwaway QML window per test, drives them, and reads
// the outcome from properties of that window, from the router or from the provider's request log.
// inWindow adds the imports, the KeyDispatcher and the id win, which the snippets use to report
// back, as in win.taps++. The app, the provider and the api are made once in initTestCase and
// shared by the tests, so a test that depends on the router or the request log first brings it to
// a known state.
QByteArray inWindow(const QByteArray &body)
{
    return "import QtQuick\nimport QtQuick.Window\nimport Tavolin\nWindow {\n id: win\n width: 1000; height: 600\n"
           " KeyDispatcher { window: win }\n"
           + body + "\n}\n";
}
} // namespace

class TstBrowseWidgets : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    // A pointer, because the app must not be built before initTestCase has set the data folder.
    std::unique_ptr<MyApp> m_app;
    TestProvider m_provider;
    ProviderCatalogue m_catalogue;
    std::unique_ptr<IpTvApi> m_api;

    int guideRequests() const
    {
        // The comparison counts as 0 or 1, so the sum is the number of guide requests, for
        // whatever channel, since the last clearRequests.
        int n = 0;
        for (const ProviderRequest &r : m_provider.requests())
            n += r.arg(QStringLiteral("action")) == QLatin1String("get_short_epg");
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        QVERIFY(m_provider.start());
        m_catalogue.install(m_provider);
        m_api = std::make_unique<IpTvApi>(fixedAccount(
            providerAccount(m_provider.baseUrl(), "home", m_catalogue.username(), m_catalogue.password())));
    }
    void cleanupTestCase()
    {
        m_api.reset();
        m_app.reset();
    }

    // Closing a bar's search after typing reports an empty search and empties the field.
    void barSearchOpensAndCloses_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("props");
        QTest::addColumn<bool>("searchShown");
        QTest::newRow("live, always") << "AppBarLive"
                                      << "showSearch: false" << true;
        QTest::newRow("movies, asked") << "AppBarMovie"
                                       << "showSearch: true" << true;
        QTest::newRow("series, asked") << "AppBarSerie"
                                       << "showSearch: true" << true;
        QTest::newRow("movies, not asked") << "AppBarMovie"
                                           << "showSearch: false" << false;
    }
    void barSearchOpensAndCloses()
    {
        QFETCH(QString, bar);
        QFETCH(QString, props);
        QFETCH(bool, searchShown);
        QmlScreen screen(inWindow(QStringLiteral(R"(
    property var searches: []
    %1 { objectName: "bar"; width: win.width; focus: true; %2; onSearch: text => win.searches = win.searches.concat([text]) })")
                                      .arg(bar, props)
                                      .toUtf8()));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *button = screen.item("searchButton");
        QCOMPARE(button->isVisible(), searchShown);
        if (!searchShown)
            return;
        QVERIFY(screen.choose(button));
        QTRY_COMPARE(screen.focused(), QStringLiteral("searchField"));
        screen.type("abc");
        QCOMPARE(screen.root()->property("searches").toStringList(), (QStringList{"a", "ab", "abc"}));
        screen.click(button);
        QCOMPARE(screen.root()->property("searches").toStringList().last(), QString());
        QVERIFY(!screen.item("searchField")->isVisible());
        QCOMPARE(screen.item("searchField")->property("text").toString(), QString());
        // Opened again, by keys: an empty field.
        QCOMPARE(screen.focused(), QStringLiteral("searchButton"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(screen.focused(), QStringLiteral("searchField"));
        QCOMPARE(screen.item("searchField")->property("text").toString(), QString());
    }

    // The bar's own tab does nothing; the others replace the page.
    void barTabsReplaceThePage_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        QTest::newRow("live") << "AppBarLive"
                              << "live"
                              << "movies";
        QTest::newRow("movies") << "AppBarMovie"
                                << "movies"
                                << "series";
        QTest::newRow("series") << "AppBarSerie"
                                << "series"
                                << "live";
    }
    void barTabsReplaceThePage()
    {
        QFETCH(QString, bar);
        QFETCH(QString, own);
        QFETCH(QString, other);
        AppRouter &router = m_app->router();
        router.go("/welcome");
        router.push(own);
        const int depth = router.depth();
        QmlScreen screen(inWindow(QStringLiteral(R"(
    %1 { objectName: "bar"; width: win.width; focus: true })")
                                      .arg(bar)
                                      .toUtf8()));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QVERIFY(screen.item("tab_" + own)->property("isSelected").toBool());
        QVERIFY(screen.choose(screen.item("tab_" + own)));
        QCOMPARE(router.currentName(), own);
        QVERIFY(screen.choose(screen.item("tab_" + other)));
        QCOMPARE(router.currentName(), other);
        QCOMPARE(router.depth(), depth);
        // Back closes the page.
        screen.click(screen.item("backButton"));
        QCOMPARE(router.currentName(), QStringLiteral("welcome"));
    }

    // WCAG contrast ratio of two colours.
    static double contrast(const QColor &a, const QColor &b)
    {
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // The guide card by the remote: the arrows reach it, its focus shows, Up and Down
    // scroll through a guide longer than the card, and the arrows leave it again.
    void guideCardByKeys()
    {
        const QDateTime start = QDateTime::currentDateTime().addSecs(-600);
        QList<GuideEntry> entries;
        for (int i = 0; i < 12; ++i)
            entries.append({QStringLiteral("Show %1").arg(i), QStringLiteral("About show %1, a line or two long.").arg(i),
                            start.addSecs(i * 1800), start.addSecs((i + 1) * 1800)});
        m_catalogue.setGuide(entries, 300);
        QmlScreen screen(inWindow(R"(
    required property IpTvApi guideApi
    CardButtonWatchMovie { objectName: "one"; title: "one"; focus: true }
    CardEpgStream { objectName: "guide"; x: 300; width: 400; height: 240; api: win.guideApi; streamId: "1003" })"),
                         {{"guideApi", QVariant::fromValue(m_api.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = screen.item("epgList")) && list->property("count").toInt() == 12);
        QVERIFY(!screen.item("epgFocus")->isVisible());
        screen.press(Qt::Key_Right);
        // The list's current programme holds the focus, framed.
        QTRY_VERIFY(list->hasActiveFocus());
        const auto currentOf = [](QQuickItem *view) {
            return qobject_cast<QQuickItem *>(view->property("currentItem").value<QObject *>());
        };
        const auto markOf = [](QQuickItem *programme) {
            return programme ? programme->findChild<QQuickItem *>(QStringLiteral("epgFocus")) : nullptr;
        };
        QTRY_VERIFY(markOf(currentOf(list)) && markOf(currentOf(list))->isVisible());
        for (int i = 0; i < 14; ++i)
            screen.press(Qt::Key_Down);
        QCOMPARE(list->property("currentIndex").toInt(), 11);
        QVERIFY(list->property("contentY").toReal() > 0);
        QVERIFY(list->hasActiveFocus());
        // The frame is on the programme the remote is on, and on no other.
        QQuickItem *current = currentOf(list);
        QVERIFY(current && markOf(current)->isVisible());
        int marked = 0;
        for (QQuickItem *child : qobject_cast<QQuickItem *>(list->property("contentItem").value<QObject *>())->childItems())
            marked += markOf(child) && markOf(child)->isVisible();
        QCOMPARE(marked, 1);
        for (int i = 0; i < 14; ++i)
            screen.press(Qt::Key_Up);
        QCOMPARE(list->property("currentIndex").toInt(), 0);
        QTRY_COMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
        screen.press(Qt::Key_Left);
        QCOMPARE(screen.focused(), QStringLiteral("one"));
    }

    // The guide card asks once for its channel: focus moves and redraws of the page ask nothing.
    void guideCardAsksOncePerChannel()
    {
        const QDateTime now = QDateTime::currentDateTime();
        m_catalogue.setGuide({{"Now on", "It runs", now.addSecs(-600), now.addSecs(3000)},
                              {"Next", "Later", now.addSecs(3000), now.addSecs(6000)}},
                             300);
        m_provider.clearRequests();
        QmlScreen screen(inWindow(R"(
    required property IpTvApi guideApi
    property string channel: "1001"
    Column {
        CardButtonWatchMovie { objectName: "one"; title: "one"; focus: true }
        CardButtonWatchMovie { objectName: "two"; title: "two" }
    }
    CardEpgStream { objectName: "guide"; x: 300; width: 400; height: 400; api: win.guideApi; streamId: win.channel })"),
                         {{"guideApi", QVariant::fromValue(m_api.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(screen.item("epgLoading")->isVisible());
        QTRY_COMPARE(screen.item("epgList")->property("count").toInt(), 2);
        QVERIFY(!screen.item("epgLoading")->isVisible());
        const QString first = screen.item("epgTitle")->property("text").toString();
        QVERIFY2(first.endsWith(" - Now on"), qPrintable(first));
        // The programme on now stands out, and reads on the dark panel (at least 4.5 : 1).
        const QColor onNow = screen.item("epgTitle")->property("color").value<QColor>();
        QVERIFY(onNow != QColor(Qt::white));
        QVERIFY2(contrast(onNow, QColor("#16161F")) >= 4.5, qPrintable(onNow.name()));
        for (int i = 0; i < 3; ++i) {
            screen.press(Qt::Key_Down);
            screen.press(Qt::Key_Up);
        }
        screen.window()->resize(900, 560);
        QTest::qWait(500);
        QCOMPARE(guideRequests(), 1);
        screen.root()->setProperty("channel", "1002");
        QTRY_COMPARE(guideRequests(), 2);
        QTRY_COMPARE(screen.item("epgList")->property("count").toInt(), 2);
        screen.root()->setProperty("channel", "");
        QTRY_VERIFY(!screen.item("epgList")->parentItem()->isVisible());
    }

    // A guide the provider fails to send says so, apart from a channel without a
    // guide; Reload, reached by arrows and OK, asks again.
    void guideCardFailureAndReload()
    {
        const QDateTime now = QDateTime::currentDateTime();
        m_catalogue.setGuide({{"Now on", "It runs", now.addSecs(-600), now.addSecs(3000)}}, 300);
        m_catalogue.setActionResponse("get_short_epg", ProviderResponse::json("{}", 500));
        QmlScreen screen(inWindow(R"(
    required property IpTvApi guideApi
    CardButtonWatchMovie { objectName: "one"; title: "one"; focus: true }
    CardEpgStream { objectName: "guide"; x: 300; width: 400; height: 400; api: win.guideApi; streamId: "1001" })"),
                         {{"guideApi", QVariant::fromValue(m_api.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(screen.item("epgFailure")->isVisible());
        QCOMPARE(screen.item("loadFailureText")->property("text").toString(),
                 loadfailure::text(loadfailure::What::Guide, FetchFailure::ServerError, 500));
        QVERIFY(!screen.item("epgList")->parentItem()->isVisible());
        m_catalogue.clearActionResponse("get_short_epg");
        QVERIFY(screen.choose(screen.item("reloadButton")));
        QTRY_COMPARE(screen.item("epgList")->property("count").toInt(), 1);
        QVERIFY(!screen.item("epgFailure")->isVisible());
        // A channel with no programmes is no failure: nothing is said.
        m_catalogue.setActionResponse("get_short_epg", ProviderResponse::json(R"({"epg_listings":[]})"));
        screen.item("guide")->setProperty("streamId", "1002");
        QTRY_VERIFY(!screen.item("epgLoading")->isVisible());
        QTest::qWait(100);
        QVERIFY(!screen.item("epgFailure")->isVisible());
        QCOMPARE(screen.item("epgList")->property("count").toInt(), 0);
        m_catalogue.clearActionResponse("get_short_epg");
    }

    // Every focusable card: OK and a click both choose it, and the focus shows.
    void cardsByKeysAndPointer_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("focusMark");
        QTest::newRow("poster tile")
            << R"(CardChannelMovieItem { objectName: "card"; title: "Film"; imageUrl: "null"; onTap: win.taps++ })"
            << "focusTint";
        QTest::newRow("season") << R"(CardSeasonItem { objectName: "card"; season: 3; onTap: win.taps++ })"
                                << "highlight";
        QTest::newRow("search field clear") << R"(CardSearchCaty { controller: TextHolder {}
            onClear: win.taps++ })"
                                            << "highlight";
    }
    void cardsByKeysAndPointer()
    {
        QFETCH(QString, card);
        QFETCH(QString, focusMark);
        QmlScreen screen(inWindow(QStringLiteral(R"(
    property int taps: 0
    Row {
        spacing: 20
        CardButtonWatchMovie { objectName: "start"; title: "start"; focus: true }
        %1
    })")
                                      .arg(card)
                                      .toUtf8()));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *target = screen.item("card") ? screen.item("card") : screen.item("clearButton");
        QVERIFY(target);
        QQuickItem *mark = target->findChild<QQuickItem *>(focusMark);
        QVERIFY(mark);
        QVERIFY(!mark->isVisible());
        QVERIFY(screen.choose(target));
        QVERIFY(mark->isVisible());
        QCOMPARE(screen.root()->property("taps").toInt(), 1);
        screen.click(target);
        QCOMPARE(screen.root()->property("taps").toInt(), 2);
    }

    void seasonAndInfoTexts()
    {
        QmlScreen screen(inWindow(R"(
    Column {
        CardSeasonItem { objectName: "season"; season: 2; isSelected: true }
        CardInfoMovie { objectName: "absent"; title: "Director"; value: "null"; absentText: "N/a" }
        CardInfoMovie { objectName: "error"; title: "Duration"; value: "error" }
        CardInfoMovie { objectName: "plot"; title: "Plot"; isExpandable: true; width: 200
            value: "A long story about many things that happen one after the other, over and over, until the end of it all." }
    })"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QCOMPARE(screen.item("season")->findChild<QQuickItem *>("seasonText")->property("text").toString(),
                 QStringLiteral("2 SEASONS"));
        QVERIFY(screen.item("season")->findChild<QQuickItem *>("marker")->isVisible());
        QCOMPARE(screen.item("absent")->findChild<QQuickItem *>("infoValue")->property("text").toString(),
                 QStringLiteral("N/a"));
        // The word "error" is blanked; with no absentText given, nothing takes its place.
        QCOMPARE(screen.item("error")->findChild<QQuickItem *>("infoValue")->property("text").toString(), QString());
        // A long value opens with "more" and closes with "less", by keys.
        QQuickItem *plot = screen.item("plot");
        QQuickItem *value = plot->findChild<QQuickItem *>("infoValue");
        QQuickItem *more = plot->findChild<QQuickItem *>("moreLink");
        QTRY_VERIFY(more->isVisible());
        // Read once the link is up, when the text is known to be cut; both later heights are
        // measured against it.
        const qreal collapsed = value->height();
        screen.item("season")->forceActiveFocus();
        QVERIFY(screen.choose(more));
        QTRY_VERIFY(value->height() > collapsed);
        QVERIFY(more->isVisible());
        // The link kept the focus after the choice, so the same key now closes the text.
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(value->height(), collapsed);
    }
};

// The class carries Q_OBJECT inside a .cpp file, so its moc file has to be included after it.
QTEST_MAIN(TstBrowseWidgets)
#include "tst_browse_widgets.moc"
