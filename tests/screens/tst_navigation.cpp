// Remote navigation through real QML: arrow keys, OK and Back sent as key presses.
#include "presentation/navigation/directional_focus.h"
#include "presentation/navigation/key_dispatcher.h"
#include "qml_screen.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Six tiles in two rows of three, plus hidden, disabled and transparent tiles
// that must never take the focus.
const QByteArray kGrid = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 640; height: 400
    property bool mirrored: false
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    KeyDispatcher { window: win }
    component Tile: Rectangle { width: 100; height: 80; activeFocusOnTab: true; color: activeFocus ? "red" : "grey" }
    Row {
        y: 20; x: 20; spacing: 20
        Tile { objectName: "a1"; focus: true }
        Tile { objectName: "hidden"; visible: false }
        Tile { objectName: "a2" }
        Tile { objectName: "off"; enabled: false }
        Tile { objectName: "a3" }
    }
    Row {
        y: 200; x: 20; spacing: 20
        Tile { objectName: "b1" }
        Tile { objectName: "clear"; opacity: 0 }
        Tile { objectName: "b2" }
        Tile { objectName: "b3"; width: 300 }
    }
}
)";

} // namespace

class TstNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The path names the focused tile after each key, so both lists of a row must have the same
    // length.
    void arrowsMoveToNearestInDirection_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("path");
        // The third Right finds nothing further along and stays on a3: the focus does not wrap
        // round or drop to the next row.
        QTest::newRow("right along the row, skipping hidden and disabled")
            << false << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << QStringList{"a2", "a3", "a3"};
        // The tile straight above b2 is the disabled one, which still takes its place in the row,
        // so Up has to settle for an enabled neighbour, a2.
        QTest::newRow("down, right, up") << false << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Up}
                                         << QStringList{"b1", "b2", "a2"};
        QTest::newRow("nothing above or left keeps the focus")
            << false << QList<int>{Qt::Key_Up, Qt::Key_Left} << QStringList{"a1", "a1"};
        // The invisible tile takes no room in the row but the disabled one does, so a3 spans x 380
        // to 480. The 300 wide b3 lies below all of that width, although its centre is well to the
        // right.
        QTest::newRow("wide tile below is in the beam")
            << false << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << QStringList{"a2", "a3", "b3"};
        // Mirrored, the first tile sits at the right edge: Left goes on along the row.
        QTest::newRow("mirrored rows follow the screen")
            << true << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Right} << QStringList{"a2", "a3", "a2"};
    }
    void arrowsMoveToNearestInDirection()
    {
        QFETCH(bool, mirrored);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, path);
        // The property comes in with the QML, so one grid serves both the plain and the mirrored
        // rows.
        QmlScreen screen(kGrid, {{"mirrored", mirrored}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QCOMPARE(screen.focused(), QStringLiteral("a1"));
        // The focus is checked after each key and not just at the end, so a wrong step that a
        // later key makes good again still fails.
        for (int i = 0; i < keys.size(); ++i) {
            screen.press(Qt::Key(keys[i]));
            QCOMPARE(screen.focused(), path[i]);
        }
    }

    void firstArrowFocusesTheTopLeftItemWhenNothingHasFocus()
    {
        // Works on a copy with the initial focus taken from a1. The replaced text must match kGrid
        // to the letter; if it did not, a1 would keep the focus and the check before the key press
        // would fail.
        QByteArray qml = kGrid;
        qml.replace("objectName: \"a1\"; focus: true", "objectName: \"a1\"");
        QmlScreen screen(qml);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        // With no tile focused the window may report no focus item or its own content item, so
        // both count as nothing focused.
        QVERIFY(!screen.focusedItem() || screen.focusedItem() == screen.window()->contentItem());
        // Down is pressed, yet a1 in the upper row is expected and not b1: with nothing to start
        // from, the first arrow just picks the starting place.
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("a1"));
    }

    // A text field keeps the arrows while it can move its cursor, and lets them go at its ends;
    // a list moves its own current row and lets the focus go at its last row.
    void itemsThatUseAnArrowKeepIt()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 640; height: 480
    KeyDispatcher { window: win }
    TextField { objectName: "field"; x: 20; y: 20; width: 200; text: "abc"; focus: true }
    Rectangle { objectName: "beside"; x: 300; y: 20; width: 80; height: 40; activeFocusOnTab: true }
    ListView {
        objectName: "list"; x: 20; y: 100; width: 200; height: 200
        activeFocusOnTab: true
        model: 3
        delegate: Rectangle { required property int index; width: 200; height: 40 }
    }
    Rectangle { objectName: "below"; x: 20; y: 380; width: 80; height: 40; activeFocusOnTab: true }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *field = screen.item("field");
        QCOMPARE(screen.focused(), QStringLiteral("field"));
        // With the cursor after the "a", Right has two more characters to cross. The first press
        // takes it to 2, and the field keeps the focus.
        field->setProperty("cursorPosition", 1);
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.focused(), QStringLiteral("field"));
        QCOMPARE(field->property("cursorPosition").toInt(), 2);
        // The first Right moves the cursor from 2 to 3, the end of "abc"; the second has no
        // character left to cross, so the focus goes on to the item on the right.
        screen.press({Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(screen.focused(), QStringLiteral("beside"));
        // Left returns to the field. Down goes straight on to the list, as a field of one line has
        // no use for it.
        screen.press({Qt::Key_Left, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("list"));
        QObject *list = screen.object("list");
        QCOMPARE(list->property("currentIndex").toInt(), 0);
        // These delegates do not take the focus themselves, so the list keeps it and the move
        // shows in currentIndex alone.
        screen.press(Qt::Key_Down);
        QCOMPARE(list->property("currentIndex").toInt(), 1);
        QCOMPARE(screen.focused(), QStringLiteral("list"));
        // The first Down goes from row 1 to row 2, the last of three. The second leaves the list,
        // and currentIndex stays at 2.
        screen.press({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(list->property("currentIndex").toInt(), 2);
        QCOMPARE(screen.focused(), QStringLiteral("below"));
    }

    void okPressesButtonsAndNavIntents()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 640; height: 480
    property int clicks: 0
    property int oks: 0
    property int backs: 0
    KeyDispatcher { objectName: "nav"; window: win }
    Button { objectName: "button"; x: 20; y: 20; text: "Go"; focus: true; onClicked: win.clicks++ }
    Rectangle {
        objectName: "card"; x: 200; y: 20; width: 80; height: 40; activeFocusOnTab: true
        Nav.onOk: win.oks++
        Nav.onBack: win.backs++
    }
    TextField { objectName: "field"; x: 20; y: 200; width: 200; text: "abc" }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QObject *root = screen.root();
        // Counts the Backs that no item used. A Back handled by Nav.onBack must not show up here.
        QSignalSpy backs(qobject_cast<KeyDispatcher *>(screen.object("nav")), &KeyDispatcher::backRequested);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select})
            screen.press(key);
        QCOMPARE(root->property("clicks").toInt(), 3);

        // The focused button declares no Nav.onBack, so the key ends up as a backRequested of the
        // dispatcher.
        screen.press(Qt::Key_Backspace);
        QCOMPARE(backs.count(), 1);

        screen.press(Qt::Key_Right);
        QCOMPARE(screen.focused(), QStringLiteral("card"));
        screen.press({Qt::Key_Return, Qt::Key_Select});
        QCOMPARE(root->property("oks").toInt(), 2);
        // All three keys mean back while something other than a text has the focus, so the card's
        // handler runs three times.
        screen.press({Qt::Key_Escape, Qt::Key_Back, Qt::Key_Backspace});
        QCOMPARE(root->property("backs").toInt(), 3);
        QCOMPARE(backs.count(), 1); // the card used them

        // Backspace edits the text; Escape still means back.
        screen.press({Qt::Key_Left, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("field"));
        // The cursor is set to the end so that Backspace takes the "c", wherever the field would
        // have put the cursor on its own.
        screen.item("field")->setProperty("cursorPosition", 3);
        screen.press(Qt::Key_Backspace);
        QCOMPARE(screen.item("field")->property("text").toString(), QStringLiteral("ab"));
        QCOMPARE(backs.count(), 1);
        // Escape does not edit text, so it passes the field by and becomes the second
        // backRequested.
        screen.press(Qt::Key_Escape);
        QCOMPARE(backs.count(), 2);
    }

    // An edited text keeps OK for itself (a new line, the end of the line), unless it declares
    // what OK does: then that runs and the text is left as it was.
    void okInAnEditedText()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 640; height: 480
    property int oks: 0
    property int accepted: 0
    KeyDispatcher { window: win }
    TextArea { objectName: "plain"; x: 20; y: 20; width: 200; height: 80; focus: true }
    TextArea { objectName: "declared"; x: 20; y: 120; width: 200; height: 80; Nav.onOk: win.oks++ }
    TextField { objectName: "line"; x: 20; y: 220; width: 200; onAccepted: win.accepted++ }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QObject *root = screen.root();
        screen.type("ab");
        // The plain area declares no Nav.onOk, so Return reaches the editor and adds a line break.
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.item("plain")->property("text").toString(), QStringLiteral("ab\n"));
        screen.item("declared")->forceActiveFocus();
        screen.type("cd");
        // Both keys must run the handler, hence two; had either also reached the editor, the text
        // would hold a line break after "cd".
        screen.press({Qt::Key_Return, Qt::Key_Enter});
        QCOMPARE(root->property("oks").toInt(), 2);
        QCOMPARE(screen.item("declared")->property("text").toString(), QStringLiteral("cd"));
        // A field of one line answers Return with accepted. The count of oks stays at 2, so the
        // handler of the other area is not run from here.
        screen.item("line")->forceActiveFocus();
        screen.press(Qt::Key_Return);
        QCOMPARE(root->property("accepted").toInt(), 1);
        QCOMPARE(root->property("oks").toInt(), 2);
    }

    // An open dialog holds the focus; the screen below cannot be reached by arrows, and
    // the focus goes back to the screen once it closes.
    void openPopupKeepsTheFocusInside()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 640; height: 480
    KeyDispatcher { window: win }
    Button { objectName: "under"; x: 20; y: 20; text: "Under"; focus: true }
    Button { objectName: "underRight"; x: 400; y: 20; text: "Right" }
    Popup {
        objectName: "popup"; x: 100; y: 100; width: 300; height: 200; modal: true; focus: true
        Row {
            spacing: 10
            Button { objectName: "p1"; text: "One"; focus: true }
            Button { objectName: "p2"; text: "Two" }
        }
    }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        // A Popup is not an Item, so it is looked up as a plain object.
        QObject *popup = screen.object("popup");
        QMetaObject::invokeMethod(popup, "open");
        // The popup is opened through the event loop: first it must report opened, then its first
        // button must have the focus, before an arrow is sent.
        QTRY_COMPARE(popup->property("opened").toBool(), true);
        QTRY_COMPARE(screen.focused(), QStringLiteral("p1"));
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.focused(), QStringLiteral("p2"));
        // Nothing in the popup lies right of, above or below p2. The button at x 400 on the screen
        // beneath would be a candidate for Right or Up if the search did not stop at the popup.
        screen.press({Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("p2"));
        QMetaObject::invokeMethod(popup, "close");
        QTRY_COMPARE(popup->property("visible").toBool(), false);
        // Either button shows that arrows reach the screen again: from a restored focus on "under"
        // Right leads to "underRight", and with nothing focused the first arrow picks the top left
        // one.
        screen.press(Qt::Key_Right);
        QVERIFY(screen.focused() == QLatin1String("under") || screen.focused() == QLatin1String("underRight"));
    }

    // A control hidden under the focus gives it to the nearest control in sight (in its own
    // part of the screen first); a screen that moves the focus itself when it hides its
    // controls (a key listener) keeps its choice; a key that still finds the focus hidden
    // presses nothing unseen.
    void focusLeavesAHiddenControl()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 640; height: 480
    property int presses: 0
    KeyDispatcher { window: win }
    Button { objectName: "far"; x: 300; y: 300; text: "Far" }
    Item {
        objectName: "panel"; x: 300; y: 20; width: 300; height: 200
        Button { objectName: "near"; x: 0; y: 120; text: "Near" }
        Row {
            objectName: "bar"
            Button { objectName: "b1"; text: "One"; focus: true; onClicked: win.presses++ }
            Button { objectName: "b2"; text: "Two" }
        }
    }
    FocusScope {
        objectName: "overlay"; x: 20; y: 20; width: 200; height: 200
        property bool shown: true
        // Its controls hidden, the overlay hands the focus to its own key listener.
        onShownChanged: if (!shown) listener.focus = true
        Item { id: listener; objectName: "listener"; anchors.fill: parent }
        Button { objectName: "o1"; visible: parent.shown; text: "Overlay" }
    }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("b1"));
        screen.item("bar")->setVisible(false);
        QTRY_COMPARE(screen.focused(), QStringLiteral("near"));

        // Hidden while the event loop never ran in between: the key brings the focus into
        // sight and does nothing else.
        screen.item("bar")->setVisible(true);
        screen.press(Qt::Key_Up);
        QCOMPARE(screen.focused(), QStringLiteral("b1"));
        screen.item("panel")->setVisible(false);
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.focused(), QStringLiteral("far"));
        QCOMPARE(screen.root()->property("presses").toInt(), 0);

        screen.press(Qt::Key_Left);
        QCOMPARE(screen.focused(), QStringLiteral("o1"));
        screen.item("overlay")->setProperty("shown", false);
        QTest::qWait(50);
        QCOMPARE(screen.focused(), QStringLiteral("listener"));
    }

    // Keys used inside an item, or inside a dialog opened from it, are announced to it before
    // they act (an overlay keeps its controls up); media keys in such a dialog reach it too.
    void keysInsideAnItemAndItsDialogsReachIt()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 640; height: 480
    property int used: 0
    property int media: 0
    KeyDispatcher { window: win }
    Button { objectName: "outside"; x: 400; y: 20; text: "Outside" }
    FocusScope {
        objectName: "overlay"; x: 20; y: 20; width: 300; height: 200; focus: true
        Nav.onActivity: win.used++
        Nav.onMedia: key => { if (key === KeyHelper.PlayPause) win.media++ }
        Button { id: inside; objectName: "inside"; text: "Inside"; focus: true; onClicked: dialog.open() }
        Dialog {
            id: dialog
            objectName: "dialog"; parent: Overlay.overlay; modal: true; width: 200; height: 100
            onClosed: inside.forceActiveFocus()
            Button { objectName: "inDialog"; text: "In"; focus: true }
        }
    }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("inside"));
        screen.press({Qt::Key_Down, Qt::Key_Left});
        QCOMPARE(screen.root()->property("used").toInt(), 2);
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(screen.focused(), QStringLiteral("inDialog"));
        const int used = screen.root()->property("used").toInt();
        const auto playPause = [&] {
            QTest::sendKeyEvent(QTest::Click, screen.window(), Qt::Key_MediaTogglePlayPause, QString(), Qt::NoModifier);
        };
        screen.press(Qt::Key_Up);
        playPause();
        QCOMPARE(screen.root()->property("used").toInt(), used + 2);
        QCOMPARE(screen.root()->property("media").toInt(), 1);
        screen.press(Qt::Key_Escape);
        QTRY_COMPARE(screen.focused(), QStringLiteral("inside"));
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.focused(), QStringLiteral("outside"));
        const int before = screen.root()->property("used").toInt();
        screen.press(Qt::Key_Down);
        playPause();
        QCOMPARE(screen.root()->property("used").toInt(), before);
        QCOMPARE(screen.root()->property("media").toInt(), 1);
    }

    // A form taller than the window scrolls along as the focus walks down, and back up.
    void focusWalksThroughAScrolledForm()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 400; height: 300
    KeyDispatcher { window: win }
    Flickable {
        objectName: "flick"; anchors.fill: parent; clip: true
        contentHeight: column.height
        Column {
            id: column; spacing: 20
            Repeater {
                model: 8
                Rectangle {
                    required property int index
                    objectName: "row" + index; width: 300; height: 60; activeFocusOnTab: true
                    focus: index === 0
                }
            }
        }
    }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QObject *flick = screen.object("flick");
        // The column is 8 * 60 + 7 * 20 = 620 high in a window of 300. Row 3 ends exactly at 300,
        // so from row 4 on, which starts at 320, the form has to scroll.
        for (int i = 1; i < 8; ++i) {
            screen.press(Qt::Key_Down);
            QCOMPARE(screen.focused(), QStringLiteral("row%1").arg(i));
            QQuickItem *row = screen.focusedItem();
            // Scene coordinates already include the scroll position, so they can be held against
            // the window height of 300 directly.
            const QRectF inWindow = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            QVERIFY2(inWindow.top() >= 0 && inWindow.bottom() <= 300, "focused row scrolled into view");
        }
        QVERIFY(flick->property("contentY").toReal() > 0);
        // Seven steps up from row 7 reach row 0, and the form must be scrolled back to its very
        // top with it.
        for (int i = 0; i < 7; ++i)
            screen.press(Qt::Key_Up);
        QCOMPARE(screen.focused(), QStringLiteral("row0"));
        QCOMPARE(flick->property("contentY").toReal(), 0.0);
    }

    // Back goes to the topmost open dialog first and only to it; with no dialog open, to the
    // page's own back handler; with none, to the router.
    void backClosesTheDialogOnly_data()
    {
        // The same sequence runs for three keys. The close policy of a Qt popup does not know
        // Backspace, so that row needs the dispatcher to turn the key into a back.
        QTest::addColumn<int>("key");
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("remote back") << int(Qt::Key_Back);
        QTest::newRow("backspace") << int(Qt::Key_Backspace);
    }
    void backClosesTheDialogOnly()
    {
        QFETCH(int, key);
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 640; height: 480
    property int pageBacks: 0
    property int rejects: 0
    property bool pageHandlesBack: true
    KeyDispatcher { objectName: "nav"; window: win }
    FocusScope {
        objectName: "page"; anchors.fill: parent; focus: true
        Nav.onBack: win.pageBacks++
        Nav.enabled: win.pageHandlesBack
        Button { objectName: "under"; text: "Under"; focus: true }
        Button { objectName: "tipped"; y: 60; text: "Tipped"; ToolTip.visible: activeFocus; ToolTip.text: "tip" }
    }
    Dialog {
        objectName: "dialog"; modal: true; anchors.centerIn: parent
        closePolicy: Popup.CloseOnEscape
        onRejected: win.rejects++
        Button { objectName: "inside"; text: "Inside"; focus: true }
    }
    Popup {
        objectName: "insisting"; modal: true; focus: true; closePolicy: Popup.NoAutoClose
        Button { objectName: "answer"; text: "Answer"; focus: true }
    }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QObject *root = screen.root();
        QSignalSpy routerBacks(qobject_cast<KeyDispatcher *>(screen.object("nav")), &KeyDispatcher::backRequested);
        QObject *dialog = screen.object("dialog");
        QMetaObject::invokeMethod(dialog, "open");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_COMPARE(screen.focused(), QStringLiteral("inside"));

        screen.press(Qt::Key(key));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // The dialog must go through its own rejection, and once: a single press must not be
        // handled both by the dialog and by the dispatcher.
        QCOMPARE(root->property("rejects").toInt(), 1);
        QCOMPARE(root->property("pageBacks").toInt(), 0);
        QCOMPARE(routerBacks.count(), 0);

        // A popup that insists on an answer stays, and the page beneath still does not go back.
        QObject *insisting = screen.object("insisting");
        QMetaObject::invokeMethod(insisting, "open");
        QTRY_VERIFY(insisting->property("opened").toBool());
        QTRY_COMPARE(screen.focused(), QStringLiteral("answer"));
        // With NoAutoClose the popup does not give way, but it still uses up the key: being
        // refused by the top layer does not pass Back on to the page.
        screen.press(Qt::Key(key));
        QVERIFY(insisting->property("visible").toBool());
        QCOMPARE(root->property("pageBacks").toInt(), 0);
        // Closed from code, as the back key has just been shown not to do it. It must be gone
        // before the page is tried, or it would still take the key.
        QMetaObject::invokeMethod(insisting, "close");
        QTRY_VERIFY(!insisting->property("visible").toBool());

        // No dialog: the page's own back, also while a tool tip is showing beside the focus.
        screen.item("tipped")->forceActiveFocus();
        // A tool tip is a popup too and puts an item of its own into the window's overlay; that
        // item's QObject parent is the tool tip, which tells it from the layers of a dialog. The
        // overlay may be null, which counts as no tip.
        const auto tipShown = [&screen] {
            QQuickItem *overlay = DirectionalFocus::overlayOf(screen.window());
            const auto layers = overlay ? overlay->childItems() : QList<QQuickItem *>();
            return std::any_of(layers.begin(), layers.end(), [](QQuickItem *layer) {
                return layer->isVisible() && layer->parent() && layer->parent()->inherits("QQuickToolTip");
            });
        };
        // Back is pressed once the tip is really there. Otherwise the test would pass without
        // showing that a tip is not mistaken for an open dialog.
        QTRY_VERIFY(tipShown());
        screen.press(Qt::Key(key));
        QCOMPARE(root->property("pageBacks").toInt(), 1);
        QCOMPARE(routerBacks.count(), 0);

        // A page without a back of its own: the router goes back.
        root->setProperty("pageHandlesBack", false);
        screen.press(Qt::Key(key));
        QCOMPARE(root->property("pageBacks").toInt(), 1);
        QCOMPARE(routerBacks.count(), 1);
    }

    // PageUp/PageDown move the focused list's current row by the rows in view; Home and End go to
    // the ends; every move is clamped, and the focus follows the current row into view.
    void pageKeysStepThroughAListAndAGrid_data()
    {
        // The view is the objectName of the list or the grid. The indices give the current row
        // after each key, so they must be as many as the keys.
        QTest::addColumn<QString>("view");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("indices");
        // The list shows ten whole rows of 30 with 10 between them in 400.
        QTest::newRow("list: page on, on, back")
            << "list" << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp} << QList<int>{10, 20, 10};
        // The last of 1000 rows is 999. A page on from there would be 1009 and is held at 999; a
        // page back gives 999 - 10 = 989.
        QTest::newRow("list: end, clamped at the end, page back")
            << "list" << QList<int>{Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp} << QList<int>{999, 999, 989};
        // PageUp at row 0 would give -10 and stays at 0. Down moves to 1, a page on to 11, and
        // Home returns to 0.
        QTest::newRow("list: clamped at the start, home")
            << "list" << QList<int>{Qt::Key_PageUp, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home}
            << QList<int>{0, 1, 11, 0};
        // The grid shows four columns and three rows: twelve cells a page.
        QTest::newRow("grid: page on, page back")
            << "grid" << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp} << QList<int>{12, 24, 12};
        // A page back from the last cell is 999 - 12 = 987.
        QTest::newRow("grid: end, clamped, page back, home")
            << "grid" << QList<int>{Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home}
            << QList<int>{999, 999, 987, 0};
        // With four columns Down goes from cell 0 to 4, and Right to 5. A page back would be 5 -
        // 12 = -7, so it ends at cell 0 and does not keep its column.
        QTest::newRow("grid: a few rows in, clamped at the start")
            << "grid" << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_PageUp} << QList<int>{4, 5, 0};
    }
    void pageKeysStepThroughAListAndAGrid()
    {
        QFETCH(QString, view);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, indices);
        // Both views are in the window, and the start property decides which of them has the
        // focus. Their delegates can take the focus and carry their index in their name, so the
        // focused name tells which entry is current.
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 900; height: 500
    property string start: "list"
    KeyDispatcher { window: win }
    ListView {
        objectName: "list"; x: 10; y: 50; width: 300; height: 400; clip: true
        spacing: 10; model: 1000; focus: win.start === "list"
        delegate: Rectangle {
            required property int index
            objectName: "row" + index; width: 300; height: 30; activeFocusOnTab: true
        }
    }
    GridView {
        objectName: "grid"; x: 400; y: 50; width: 400; height: 300; clip: true
        cellWidth: 100; cellHeight: 100; model: 1000; focus: win.start === "grid"
        delegate: Rectangle {
            required property int index
            objectName: "cell" + index; width: 90; height: 90; activeFocusOnTab: true
        }
    }
    TextField { objectName: "field"; x: 10; y: 5; width: 200; text: "abcdef" }
}
)",
                         {{"start", view}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *list = screen.item(view);
        const QString entry = view == QLatin1String("list") ? QStringLiteral("row%1") : QStringLiteral("cell%1");
        // Waits until the focus has passed from the view to its first entry, where the key
        // sequence starts.
        QTRY_COMPARE(screen.focused(), entry.arg(0));
        for (int i = 0; i < keys.size(); ++i) {
            screen.press(Qt::Key(keys[i]));
            QCOMPARE(list->property("currentIndex").toInt(), indices[i]);
            // The view creates delegates as they are needed, so an entry such as row999 can have
            // the focus only after the view has moved there.
            QCOMPARE(screen.focused(), entry.arg(indices[i]));
            QQuickItem *current = screen.focusedItem();
            // Measured in the view's own coordinates, so the whole entry must lie between its top
            // and bottom edge; half a pixel is allowed for rounding.
            const QRectF inView = current->mapRectToItem(list, QRectF(0, 0, current->width(), current->height()));
            QVERIFY2(inView.top() >= -0.5 && inView.bottom() <= list->height() + 0.5,
                     qPrintable(QStringLiteral("entry %1 in view").arg(indices[i])));
        }

        // In a text field the same keys move the cursor and leave the lists alone.
        const int index = list->property("currentIndex").toInt();
        // The index is kept from before, because Home and End would otherwise send the list to 0
        // or 999.
        screen.item("field")->forceActiveFocus();
        screen.press(Qt::Key_Home);
        QCOMPARE(screen.item("field")->property("cursorPosition").toInt(), 0);
        screen.press(Qt::Key_End);
        QCOMPARE(screen.item("field")->property("cursorPosition").toInt(), 6);
        QCOMPARE(list->property("currentIndex").toInt(), index);
    }

    void pageSizeCountsWholeRows_data()
    {
        // The view is QML source and has to begin its properties with "{ model", which is where
        // the test puts in the objectName.
        QTest::addColumn<QByteArray>("view");
        QTest::addColumn<int>("page");
        QTest::newRow("list, rows of 40 in 400") << QByteArray("ListView { model: 50; height: 400; width: 100; "
                                                               "delegate: Item { width: 100; height: 40 } }")
                                                 << 10;
        // 390 / 40 is 9.75, which rounds down to 9.
        QTest::newRow("list, a part row does not count") << QByteArray("ListView { model: 50; height: 390; width: 100; "
                                                                       "delegate: Item { width: 100; height: 40 } }")
                                                         << 9;
        // A sideways list is measured by its width: 500 / 120 gives 4 whole entries.
        QTest::newRow("sideways list") << QByteArray(
            "ListView { model: 50; orientation: ListView.Horizontal; "
            "width: 500; height: 40; delegate: Item { width: 120; height: 40 } }")
                                       << 4;
        // 320 / 100 gives 3 columns and 250 / 100 gives 2 rows, so a page is 6 cells.
        QTest::newRow("grid, 3 by 2") << QByteArray("GridView { model: 50; width: 320; height: 250; cellWidth: 100; "
                                                    "cellHeight: 100 }")
                                      << 6;
        // Flowing down, the 2 cells of a column come first and 3 columns fit, so the product is 6
        // again.
        QTest::newRow("grid flowing down, 2 by 3")
            << QByteArray("GridView { model: 50; flow: GridView.FlowTopToBottom; width: 320; height: 250; "
                          "cellWidth: 100; cellHeight: 100 }")
            << 6;
        // No whole row fits in a height of 10, but a page is at least 1; with 0 the page keys
        // would not move at all.
        QTest::newRow("view smaller than a row") << QByteArray("ListView { model: 5; height: 10; width: 100; "
                                                               "delegate: Item { width: 100; height: 40 } }")
                                                 << 1;
    }
    void pageSizeCountsWholeRows()
    {
        QFETCH(QByteArray, view);
        QFETCH(int, page);
        // The window has no KeyDispatcher: pageSize is static and works from the view alone. The
        // name is needed to find the view again.
        QmlScreen screen("import QtQuick\nimport QtQuick.Window\nWindow {\n width: 600; height: 500\n"
                         + view.replace("{ model", "{ objectName: \"view\"; model") + "\n}\n");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QCOMPARE(KeyDispatcher::pageSize(screen.item("view")), page);
    }

    void keyHelperIntents_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("media");
        QTest::addColumn<int>("step");
        // The columns are declared as int and the data must have exactly that type, so the enum
        // values are converted here and in the rows below.
        const int none = KeyHelper::NoMedia;
        const int noStep = KeyHelper::NoStep;
        QTest::newRow("return") << int(Qt::Key_Return) << true << false << none << noStep;
        QTest::newRow("enter") << int(Qt::Key_Enter) << true << false << none << noStep;
        QTest::newRow("select") << int(Qt::Key_Select) << true << false << none << noStep;
        // Space belongs to none of the four groups, so all the helpers must turn it down.
        QTest::newRow("space is no OK") << int(Qt::Key_Space) << false << false << none << noStep;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false << true << none << noStep;
        QTest::newRow("remote back") << int(Qt::Key_Back) << false << true << none << noStep;
        // The helper sees just the key code, so Backspace counts as back here. Keeping it for a
        // focused text field is decided elsewhere, with the focus known.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << false << true << none << noStep;
        QTest::newRow("play/pause") << int(Qt::Key_MediaTogglePlayPause) << false << false << int(KeyHelper::PlayPause)
                                    << noStep;
        QTest::newRow("stop") << int(Qt::Key_MediaStop) << false << false << int(KeyHelper::Stop) << noStep;
        QTest::newRow("next") << int(Qt::Key_MediaNext) << false << false << int(KeyHelper::Next) << noStep;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << false << false << none << int(KeyHelper::PageBack);
        QTest::newRow("page down") << int(Qt::Key_PageDown) << false << false << none << int(KeyHelper::PageOn);
        QTest::newRow("home") << int(Qt::Key_Home) << false << false << none << int(KeyHelper::First);
        QTest::newRow("end") << int(Qt::Key_End) << false << false << none << int(KeyHelper::Last);
    }
    void keyHelperIntents()
    {
        QFETCH(int, key);
        QFETCH(bool, ok);
        QFETCH(bool, back);
        QFETCH(int, media);
        QFETCH(int, step);
        // Each key goes through all four helpers, so a row also proves that the key is not claimed
        // by a second group: PageUp, for example, is a step but neither OK, back nor a media key.
        QCOMPARE(KeyHelper::isOk(key), ok);
        QCOMPARE(KeyHelper::isBack(key), back);
        QCOMPARE(int(KeyHelper::mediaKey(key)), media);
        QCOMPARE(int(KeyHelper::listStep(key)), step);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
