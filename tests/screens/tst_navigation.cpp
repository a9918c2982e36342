// Remote navigation through real QML: arrow keys, OK and Back sent as key presses.
#include "presentation/navigation/directional_focus.h"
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
    DirectionalFocus { window: win }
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
    void arrowsMoveToNearestInDirection_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("path");
        QTest::newRow("right along the row, skipping hidden and disabled")
            << false << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << QStringList{"a2", "a3", "a3"};
        QTest::newRow("down, right, up")
            << false << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Up} << QStringList{"b1", "b2", "a2"};
        QTest::newRow("nothing above or left keeps the focus")
            << false << QList<int>{Qt::Key_Up, Qt::Key_Left} << QStringList{"a1", "a1"};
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
        QmlScreen screen(kGrid, {{"mirrored", mirrored}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QCOMPARE(screen.focused(), QStringLiteral("a1"));
        for (int i = 0; i < keys.size(); ++i) {
            screen.press(Qt::Key(keys[i]));
            QCOMPARE(screen.focused(), path[i]);
        }
    }

    void firstArrowFocusesTheTopLeftItemWhenNothingHasFocus()
    {
        QByteArray qml = kGrid;
        qml.replace("objectName: \"a1\"; focus: true", "objectName: \"a1\"");
        QmlScreen screen(qml);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QVERIFY(!screen.focusedItem() || screen.focusedItem() == screen.window()->contentItem());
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
    DirectionalFocus { window: win }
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
        field->setProperty("cursorPosition", 1);
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.focused(), QStringLiteral("field"));
        QCOMPARE(field->property("cursorPosition").toInt(), 2);
        screen.press({Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(screen.focused(), QStringLiteral("beside"));
        screen.press({Qt::Key_Left, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("list"));
        QObject *list = screen.object("list");
        QCOMPARE(list->property("currentIndex").toInt(), 0);
        screen.press(Qt::Key_Down);
        QCOMPARE(list->property("currentIndex").toInt(), 1);
        QCOMPARE(screen.focused(), QStringLiteral("list"));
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
    DirectionalFocus { objectName: "nav"; window: win }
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
        QSignalSpy backs(qobject_cast<DirectionalFocus *>(screen.object("nav")), &DirectionalFocus::backRequested);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select})
            screen.press(key);
        QCOMPARE(root->property("clicks").toInt(), 3);

        screen.press(Qt::Key_Backspace);
        QCOMPARE(backs.count(), 1);

        screen.press(Qt::Key_Right);
        QCOMPARE(screen.focused(), QStringLiteral("card"));
        screen.press({Qt::Key_Return, Qt::Key_Select});
        QCOMPARE(root->property("oks").toInt(), 2);
        screen.press({Qt::Key_Escape, Qt::Key_Back, Qt::Key_Backspace});
        QCOMPARE(root->property("backs").toInt(), 3);
        QCOMPARE(backs.count(), 1); // the card used them

        // Backspace edits the text; Escape still means back.
        screen.press({Qt::Key_Left, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("field"));
        screen.item("field")->setProperty("cursorPosition", 3);
        screen.press(Qt::Key_Backspace);
        QCOMPARE(screen.item("field")->property("text").toString(), QStringLiteral("ab"));
        QCOMPARE(backs.count(), 1);
        screen.press(Qt::Key_Escape);
        QCOMPARE(backs.count(), 2);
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
    DirectionalFocus { window: win }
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
        QObject *popup = screen.object("popup");
        QMetaObject::invokeMethod(popup, "open");
        QTRY_COMPARE(popup->property("opened").toBool(), true);
        QTRY_COMPARE(screen.focused(), QStringLiteral("p1"));
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.focused(), QStringLiteral("p2"));
        screen.press({Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("p2"));
        QMetaObject::invokeMethod(popup, "close");
        QTRY_COMPARE(popup->property("visible").toBool(), false);
        screen.press(Qt::Key_Right);
        QVERIFY(screen.focused() == QLatin1String("under") || screen.focused() == QLatin1String("underRight"));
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
    DirectionalFocus { window: win }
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
        for (int i = 1; i < 8; ++i) {
            screen.press(Qt::Key_Down);
            QCOMPARE(screen.focused(), QStringLiteral("row%1").arg(i));
            QQuickItem *row = screen.focusedItem();
            const QRectF inWindow = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            QVERIFY2(inWindow.top() >= 0 && inWindow.bottom() <= 300, "focused row scrolled into view");
        }
        QVERIFY(flick->property("contentY").toReal() > 0);
        for (int i = 0; i < 7; ++i)
            screen.press(Qt::Key_Up);
        QCOMPARE(screen.focused(), QStringLiteral("row0"));
        QCOMPARE(flick->property("contentY").toReal(), 0.0);
    }

    void keyHelperIntents_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("media");
        QTest::newRow("return") << int(Qt::Key_Return) << true << false << int(KeyHelper::NoMedia);
        QTest::newRow("enter") << int(Qt::Key_Enter) << true << false << int(KeyHelper::NoMedia);
        QTest::newRow("select") << int(Qt::Key_Select) << true << false << int(KeyHelper::NoMedia);
        QTest::newRow("space is no OK") << int(Qt::Key_Space) << false << false << int(KeyHelper::NoMedia);
        QTest::newRow("escape") << int(Qt::Key_Escape) << false << true << int(KeyHelper::NoMedia);
        QTest::newRow("remote back") << int(Qt::Key_Back) << false << true << int(KeyHelper::NoMedia);
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << false << true << int(KeyHelper::NoMedia);
        QTest::newRow("play/pause") << int(Qt::Key_MediaTogglePlayPause) << false << false << int(KeyHelper::PlayPause);
        QTest::newRow("stop") << int(Qt::Key_MediaStop) << false << false << int(KeyHelper::Stop);
        QTest::newRow("next") << int(Qt::Key_MediaNext) << false << false << int(KeyHelper::Next);
    }
    void keyHelperIntents()
    {
        QFETCH(int, key);
        QFETCH(bool, ok);
        QFETCH(bool, back);
        QFETCH(int, media);
        QCOMPARE(KeyHelper::isOk(key), ok);
        QCOMPARE(KeyHelper::isBack(key), back);
        QCOMPARE(int(KeyHelper::mediaKey(key)), media);
    }
};

QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
