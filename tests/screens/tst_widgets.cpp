// The common controls through real QML: their texts, states and keys.
#include "app/my_app.h"
#include "test_helpers.h"
#include "qml_screen.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Wraps a QML fragment in a window with a key dispatcher. The body lands directly inside the
// Window, so a property it declares belongs to the window: QML reaches it as win.taps, C++ through
// screen.root(). Fill in placeholders such as %1 before calling this.
QByteArray inWindow(const QByteArray &body)
{
    return "import QtQuick\nimport QtQuick.Window\nimport Tavolin\nWindow {\n id: win\n width: 800; height: 500\n"
           " KeyDispatcher { window: win }\n"
           + body + "\n}\n";
}
} // namespace

class TstWidgets : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    // Declared after m_data, so that even without cleanupTestCase the root would be destroyed
    // before the directory it was pointed at is removed.
    std::unique_ptr<MyApp> m_app;

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
    }
    void cleanupTestCase() { m_app.reset(); }

    // A count of -1 means not known yet, and the label then tells the state; from 0 up it shows
    // the number with a noun picked by the title. The expected words go through qtTrId as well, so
    // the rows do not depend on one language. The trailing space is part of the label.
    void downloadButtonLabel_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("progress");
        QTest::newRow("no count, loading") << "Movies" << -1 << true << qtTrId("Updating") + " " << "";
        QTest::newRow("no count, idle") << "Movies" << -1 << false << qtTrId("Download") + " " << "";
        QTest::newRow("movies") << "Movies" << 12 << false << "12 " + qtTrId("movies") + " " << "";
        QTest::newRow("live") << "Live TV" << 3 << true << "3 " + qtTrId("Channels") + " " << "";
        // Zero is a known count, so the label reads as a number with its noun and not as
        // "Download". The title matches neither "Movies" nor "Live TV", which leaves the series
        // noun.
        QTest::newRow("anything else") << "Series" << 0 << false << "0 " + qtTrId("series") + " " << "";
        QTest::newRow("loading, with progress")
            << "Movies" << -1 << true << qtTrId("Updating") + " · 1.5 MB " << "1.5 MB";
        // Progress says nothing once the count is known, or when nothing loads.
        QTest::newRow("count, with progress") << "Movies" << 7 << true << "7 " + qtTrId("movies") + " " << "1.5 MB";
        QTest::newRow("idle, with progress") << "Movies" << -1 << false << qtTrId("Download") + " " << "1.5 MB";
    }
    void downloadButtonLabel()
    {
        QFETCH(QString, title);
        QFETCH(int, count);
        QFETCH(bool, loading);
        QFETCH(QString, label);
        QFETCH(QString, progress);
        // Each arg() call replaces the lowest numbered marker still left, so the calls must stay
        // in the order title, count, loading, progress. The flag is spelled out as true or false
        // because it becomes a QML literal.
        QmlScreen screen(inWindow(QStringLiteral(R"(
    property int taps: 0
    CardDownloadButton { objectName: "button"; width: 300; title: "%1"; count: %2; isLoading: %3; progress: "%4"; focus: true; onTap: win.taps++ })")
                                      .arg(title)
                                      .arg(count)
                                      .arg(loading ? "true" : "false")
                                      .arg(progress)
                                      .toUtf8()));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QCOMPARE(screen.item("label")->property("text").toString(), label);
        // The button holds the focus from the start, so Return reaches it directly. One tap is
        // expected in the loading rows too: isLoading changes the label here but does not block
        // the button.
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.root()->property("taps").toInt(), 1);
    }

    // The section names read as headings wherever they stand (home tiles, favourites and
    // hide-page tabs), and the counts' nouns share one case: "12 channels", "12 movies".
    void sectionWordsShareOneCase_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "fr", "es", "tr"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void sectionWordsShareOneCase()
    {
        QFETCH(QString, language);
        m_app->localisation().setLanguage(language);
        for (const char *heading : {"lives", "Live TV", "Movies", "Series"}) {
            const QString text = qtTrId(heading);
            QVERIFY2(text.at(0).isUpper(), qPrintable(language + ": " + text));
        }
        for (const char *noun : {"Channels", "movies", "series"}) {
            const QString text = qtTrId(noun);
            QVERIFY2(text.at(0).isLower(), qPrintable(language + ": " + text));
        }
        m_app->localisation().setLanguage(QStringLiteral("en"));
    }

    void disabledDownloadButtonIgnoresTaps()
    {
        QmlScreen screen(inWindow(R"(
    property int taps: 0
    CardDownloadButton { objectName: "button"; width: 300; title: "Movies"; isDisabled: true; onTap: win.taps++ })"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        // A click needs no focus, so a count of 0 shows that isDisabled itself stops the tap, not
        // a key that went elsewhere.
        screen.click(screen.item("button"));
        QCOMPARE(screen.root()->property("taps").toInt(), 0);
    }

    void tallButtonShowsDotsWhileLoading()
    {
        QmlScreen screen(inWindow(R"(
    property int presses: 0
    property bool busy: false
    CardTallButton { objectName: "button"; width: 400; title: "Go"; isLoading: win.busy; focus: true; onPressed: win.presses++ })"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *button = screen.item("button");
        QVERIFY(button->findChild<QQuickItem *>("title")->isVisible());
        QVERIFY(!button->findChild<QQuickItem *>("dots")->isVisible());
        // One key press and one click, each counted once, give the 2 that the loading state below
        // must not raise.
        screen.press(Qt::Key_Return);
        screen.click(button);
        QCOMPARE(screen.root()->property("presses").toInt(), 2);
        // isLoading is bound to win.busy, and the binding is evaluated within setProperty, so
        // title and dots can be checked on the next lines without waiting.
        screen.root()->setProperty("busy", true);
        QVERIFY(!button->findChild<QQuickItem *>("title")->isVisible());
        QVERIFY(button->findChild<QQuickItem *>("dots")->isVisible());
        screen.press(Qt::Key_Return);
        // Still 2: while loading, the button swallows the key, unlike the download button above.
        QCOMPARE(screen.root()->property("presses").toInt(), 2);
    }

    void liveItemIcons_data()
    {
        QTest::addColumn<QString>("props");
        QTest::addColumn<QString>("iconFile");
        QTest::newRow("no address, no icon: TV icon") << ""
                                                      << "ic_tv.svg";
        QTest::newRow("no address, own icon") << "icon: \"qrc:/Tavolin/assets/images/ic_movie.svg\""
                                              << "ic_movie.svg";
        // An address that fails to load falls back to the TV icon even though the entry has an
        // icon of its own; that icon counts only when no address is given, as in the row before.
        QTest::newRow("broken logo: TV icon")
            << "imageUrl: \"file:///nonexistent/logo.png\"; icon: \"qrc:/Tavolin/assets/images/ic_movie.svg\""
            << "ic_tv.svg";
    }
    void liveItemIcons()
    {
        QFETCH(QString, props);
        QFETCH(QString, iconFile);
        QmlScreen screen(inWindow(QStringLiteral(R"(
    CardLiveItem { objectName: "entry"; width: 300; title: "News 24"; showLogo: true; %1 })")
                                      .arg(props)
                                      .toUtf8()));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *entry = screen.item("entry");
        QQuickItem *icon = entry->findChild<QQuickItem *>("logoIcon");
        // The icon may appear only after the image has reported its failure, so this check polls.
        // Once it passes, the source and the hidden logo can be compared directly.
        QTRY_VERIFY(icon->isVisible());
        // Only the file name is compared, which leaves the expected value independent of the
        // resource path in front of it.
        QCOMPARE(icon->property("source").toUrl().fileName(), iconFile);
        QVERIFY(!entry->findChild<QQuickItem *>("logoImage")->isVisible());
    }

    void liveItemReportsFocusAndTaps()
    {
        QmlScreen screen(inWindow(R"(
    property int taps: 0
    property var focusChanges: []
    Column {
        CardLiveItem { objectName: "one"; width: 300; title: "One"; focus: true; onTap: win.taps++
                       onFocusChange: has => win.focusChanges = win.focusChanges.concat([has]) }
        CardLiveItem { objectName: "two"; width: 300; title: "Two"; isSelected: true }
    })"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QCOMPARE(screen.focused(), QStringLiteral("one"));
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.root()->property("taps").toInt(), 1);
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("two"));
        // The handler appends each reported state to the list. Down moved the focus off "one", so
        // the last entry must be false; how many reports came before is left open.
        const QVariantList changes = screen.root()->property("focusChanges").toList();
        QCOMPARE(changes.last().toBool(), false);
        // By now "two" is both selected and focused, so this fixes the title colour for that
        // combination.
        QCOMPARE(screen.item("two")->findChild<QQuickItem *>("title")->property("color").value<QColor>(),
                 QColor("#E20606"));
    }

    void welcomeTileRefreshOnlyWhenGiven()
    {
        QmlScreen screen(inWindow(R"(
    property int taps: 0
    property int refreshes: 0
    Row {
        spacing: 20
        CardWelcomeTv { objectName: "plain"; image: "qrc:/Tavolin/assets/images/tv.png"; title: "BIG SCREEN"; autofocus: true; onTap: win.taps++ }
        CardWelcomeTv { objectName: "refreshing"; image: "qrc:/Tavolin/assets/images/tv.png"; title: "Movies"; count: 5
                        showRefresh: true; onRefresh: win.refreshes++ }
    })"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QVERIFY(!screen.item("plain")->findChild<QQuickItem *>("refreshButton")->isVisible());
        QVERIFY(screen.item("refreshing")->findChild<QQuickItem *>("refreshButton")->isVisible());
        // The focus sits on the inner item named "tile", not on the card itself, because the
        // refresh button is a separate focus stop within the same card.
        QCOMPARE(screen.focused(), QStringLiteral("tile"));
        QVERIFY(screen.item("plain")->findChild<QQuickItem *>("highlight")->isVisible());
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.root()->property("taps").toInt(), 1);
        // Right goes to the second card and Down from there to its refresh button, which the first
        // card does not show. Return then must count as a refresh.
        screen.press({Qt::Key_Right, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("refreshButton"));
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.root()->property("refreshes").toInt(), 1);
    }

    void watchButtonAndNoData()
    {
        QmlScreen screen(inWindow(R"(
    property int taps: 0
    property int reloads: 0
    CardButtonWatchMovie { objectName: "watch"; title: "play"; autofocus: true; onTap: win.taps++ }
    Item { y: 100; width: 800; height: 400; CardNoData { onReload: win.reloads++ } })"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *face = screen.item("watch")->findChild<QQuickItem *>("face");
        // The face is fully opaque while the button has the focus and drops to 0.4 once Down moves
        // it to the reload button. Both values are compared without polling, so the opacity has to
        // switch at once.
        QCOMPARE(face->opacity(), 1.0);
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.root()->property("taps").toInt(), 1);
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("reloadButton"));
        QCOMPARE(face->opacity(), 0.4);
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.root()->property("reloads").toInt(), 1);
    }

    // The base every focusable card is made of: OK by any OK key and a click both run tap,
    // the click also takes the focus, an inert card takes the focus but runs nothing, the
    // frame follows the focus and the pointer over it sets hovered.
    void cardBaseOkAndClick_data()
    {
        QTest::addColumn<int>("key"); // 0: a mouse click
        QTest::addColumn<bool>("inert");
        QTest::newRow("return") << int(Qt::Key_Return) << false;
        QTest::newRow("enter") << int(Qt::Key_Enter) << false;
        QTest::newRow("select") << int(Qt::Key_Select) << false;
        QTest::newRow("click") << 0 << false;
        QTest::newRow("inert, return") << int(Qt::Key_Return) << true;
        QTest::newRow("inert, click") << 0 << true;
    }
    void cardBaseOkAndClick()
    {
        QFETCH(int, key);
        QFETCH(bool, inert);
        // "other" takes the initial focus, so the test can see "card" gain it, by the arrow key or
        // by the click. With the focus on "card" from the start, a click that failed to move it
        // would go unnoticed.
        QmlScreen screen(inWindow(QStringLiteral(R"(
    property int taps: 0
    Row {
        spacing: 20
        CardBase { objectName: "other"; width: 100; height: 80; focus: true }
        CardBase { objectName: "card"; width: 100; height: 80; inert: %1; onTap: win.taps++ }
    })")
                                      .arg(inert ? "true" : "false")
                                      .toUtf8()));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *card = screen.item("card");
        QQuickItem *frame = card->findChild<QQuickItem *>("highlight");
        QCOMPARE(screen.focused(), QStringLiteral("other"));
        QVERIFY(!frame->isVisible());
        // Key 0 marks the click rows. The key rows first walk to the card with Right, since OK
        // goes to whatever has the focus.
        if (key) {
            screen.press(Qt::Key_Right);
            QCOMPARE(screen.focused(), QStringLiteral("card"));
            screen.press(Qt::Key(key));
        } else {
            screen.click(card);
        }
        QCOMPARE(screen.focused(), QStringLiteral("card"));
        QVERIFY(frame->isVisible());
        QCOMPARE(screen.root()->property("taps").toInt(), inert ? 0 : 1);

        // After a click row the pointer still rests on the card, so it is first moved away to make
        // the next move a real entry. The two cards and their gap span 100 + 20 + 100 = 220 by 80,
        // which leaves (700, 400) well outside.
        QTest::mouseMove(screen.window(), QPoint(700, 400));
        QTRY_VERIFY(!card->property("hovered").toBool());
        // The point (50, 40) is the middle of the card; with the card starting at x = 120 it maps
        // to (170, 40) in the window.
        QTest::mouseMove(screen.window(), card->mapToScene(QPointF(50, 40)).toPoint());
        QTRY_VERIFY(card->property("hovered").toBool());
        QTest::mouseMove(screen.window(), QPoint(700, 400));
        QTRY_VERIFY(!card->property("hovered").toBool());
    }

    // The panning cycle with shortened times: pause, glide to the far end, pause, glide back.
    void panningPictureGoesBackAndForth()
    {
        // The pauses and glides add up to 2 * (40 + 300) = 680 ms for a full cycle, well within
        // the default timeout of the polling checks.
        QmlScreen screen(inWindow(R"(
    Item { width: 800; height: 500
        IntroImageAnimated { objectName: "pan"; pauseMs: 40; glideMs: 300 } })"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QObject *pan = screen.object("pan");
        QCOMPARE(pan->property("contentWidth").toReal(), 940.0);
        QCOMPARE(pan->property("direction").toBool(), true);
        // The far end is the content width less the visible width: 940 - 800 = 140. The direction
        // flips to false for the way back and to true again at 0, so the checks must follow this
        // order.
        QTRY_COMPARE(pan->property("contentX").toReal(), 140.0);
        QTRY_COMPARE(pan->property("direction").toBool(), false);
        QTRY_COMPARE(pan->property("contentX").toReal(), 0.0);
        QTRY_COMPARE(pan->property("direction").toBool(), true);
    }
};

// The controls need a window, focus and pointer events, hence the main with a GUI application.
QTEST_MAIN(TstWidgets)
#include "tst_widgets.moc"
