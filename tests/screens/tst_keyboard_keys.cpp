// The text entry sheet through real QML: every key reachable and left again by the
// arrows, typing by arrows and OK alone, Shift, Return and Back, the pointer.
#include "app/my_app.h"
#include "test_helpers.h"
#include "presentation/navigation/directional_focus.h"
#include "qml_screen.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QByteArray sheetWindow(const char *type)
{
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property string typed: ""
    property int changes: 0
    KeyDispatcher { window: win }
    CardButtonWatchMovie { objectName: "opener"; title: "open"; focus: true; onTap: sheet.openFor(win.typed, this) }
    TextEntrySheet {
        id: sheet
        objectName: "sheet"
        keyboardType: )")
           + type + R"(
        onChanged: text => { win.typed = text; win.changes++; }
    }
}
)";
}

// Every key of the open sheet, by its place.
QList<QQuickItem *> keysOf(const QmlScreen &screen)
{
    // Places without a key are skipped, so the uneven rows need no table here. The bounds must
    // cover the widest row, which ends at key_2_12; a key beyond them would be missing from the
    // count and from the walk.
    QList<QQuickItem *> keys;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 13; ++c) {
            if (QQuickItem *key = screen.item(QStringLiteral("key_%1_%2").arg(r).arg(c)))
                keys << key;
        }
    }
    return keys;
}

QQuickItem *keyWithLabel(const QmlScreen &screen, const QString &label)
{
    // The comparison is case-sensitive and reads the label as it is now, so the result depends on
    // Shift: "N" is looked up with it on, "s" with it off. Without a match the result is nullptr.
    for (QQuickItem *key : keysOf(screen)) {
        auto *text = key->findChild<QQuickItem *>(QStringLiteral("label"));
        if (text && text->isVisible() && text->property("text").toString() == label)
            return key;
    }
    return nullptr;
}
} // namespace

class TstKeyboardKeys : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;

    void open(QmlScreen &screen)
    {
        // Needs the focus on the opener, which holds it at the start and gets it back when the
        // sheet closes. The wait for key_0_0 matters because the arrow walks start from there.
        screen.press(Qt::Key_Return);
        QTRY_VERIFY(screen.object(QStringLiteral("sheet"))->property("opened").toBool());
        QTRY_COMPARE(screen.focused(), QStringLiteral("key_0_0"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
    }
    void cleanupTestCase() { m_app.reset(); }

    // From the first key every key can be reached, and from every key the first key again:
    // on the uneven rows no key is out of reach and none is a trap.
    void everyKeyReachableNoTrap_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("signs");
        QTest::addColumn<int>("keyCount");
        QTest::newRow("alphanumeric") << QByteArray("VirtualKeyboardType.Alphanumeric") << false
                                      << 10 + 11 + 13 + 12 + 5;
        QTest::newRow("alphanumeric signs")
            << QByteArray("VirtualKeyboardType.Alphanumeric") << true << 10 + 11 + 11 + 10 + 5;
        QTest::newRow("numeric") << QByteArray("VirtualKeyboardType.Numeric") << false << 11;
    }
    void everyKeyReachableNoTrap()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, signs);
        QFETCH(int, keyCount);
        QmlScreen screen(sheetWindow(type));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        open(screen);
        if (signs) {
            QVERIFY(screen.choose(keyWithLabel(screen, QStringLiteral("#+="))));
            QTRY_COMPARE(screen.focused(), QStringLiteral("key_4_0"));
            QVERIFY(keyWithLabel(screen, QStringLiteral("!")));
            screen.press(Qt::Key_Up); // from the switch up the rows to the first key
            screen.press({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
            QCOMPARE(screen.focused(), QStringLiteral("key_0_0"));
        }
        const QList<QQuickItem *> keys = keysOf(screen);
        QCOMPARE(keys.size(), keyCount);
        QQuickItem *first = screen.item(QStringLiteral("key_0_0"));
        for (QQuickItem *key : keys) {
            QVERIFY2(screen.arrowsTo(key), qPrintable(key->objectName() + " cannot be reached"));
            key->forceActiveFocus();
            QVERIFY2(screen.arrowsTo(first), qPrintable(key->objectName() + " is a trap"));
            // The arrows never leave the sheet for the screen below.
            for (auto d : {KeyHelper::Left, KeyHelper::Right, KeyHelper::Up, KeyHelper::Down}) {
                QQuickItem *next = DirectionalFocus::findNext(screen.window(), key, d);
                QVERIFY(!next || next->objectName().startsWith(QLatin1String("key_")));
            }
            first->forceActiveFocus();
        }
        // Down from a key lands on the key below it, up from the last Shift on Return above it.
        QQuickItem *w = screen.item(QStringLiteral("key_1_1"));
        if (type.contains("Alpha") && !signs) {
            QCOMPARE(DirectionalFocus::findNext(screen.window(), w, KeyHelper::Down)->objectName(),
                     QStringLiteral("key_2_1"));
            QCOMPARE(DirectionalFocus::findNext(screen.window(), screen.item("key_3_11"), KeyHelper::Up)->objectName(),
                     QStringLiteral("key_2_12"));
        }
    }

    void typingNewsByArrowsAndOk()
    {
        QmlScreen screen(sheetWindow("VirtualKeyboardType.Alphanumeric"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        open(screen);
        QVERIFY(screen.choose(screen.item(QStringLiteral("key_3_0")))); // Shift
        QVERIFY(keyWithLabel(screen, QStringLiteral("Q")));
        // Shift was pressed once and stays on: after "N" the lookup of "E" still has to find a
        // capital.
        for (const QString &letter : {"N", "E", "W", "S"})
            QVERIFY2(screen.choose(keyWithLabel(screen, letter)), qPrintable(letter));
        QCOMPARE(screen.root()->property("typed").toString(), QStringLiteral("NEWS"));
        QCOMPARE(screen.item(QStringLiteral("entryText"))->property("text").toString(), QStringLiteral("NEWS"));
        QVERIFY(screen.choose(screen.item(QStringLiteral("key_3_11")))); // the other Shift
        QVERIFY(screen.choose(keyWithLabel(screen, QStringLiteral("s"))));
        QVERIFY(screen.choose(screen.item(QStringLiteral("key_1_10")))); // Backspace
        // "NEWSs" became "NEWS" with the first Backspace and becomes "NEW" with this one.
        QVERIFY(screen.choose(screen.item(QStringLiteral("key_1_10"))));
        QCOMPARE(screen.root()->property("typed").toString(), QStringLiteral("NEW"));
        QVERIFY(screen.choose(screen.item(QStringLiteral("key_2_12")))); // Return
        QTRY_VERIFY(!screen.object(QStringLiteral("sheet"))->property("visible").toBool());
        QCOMPARE(screen.focused(), QStringLiteral("opener"));
        QCOMPARE(screen.root()->property("typed").toString(), QStringLiteral("NEW"));
    }

    // The code's digits keyboard takes the lower half of the window: the dialog it types
    // into, its field and its buttons stay in sight above it.
    void codeKeyboardLeavesItsDialogInSight()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    KeyDispatcher { window: win }
    DialogParental { id: dialog; keyboardEntry: true }
    Component.onCompleted: dialog.open()
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("codeField"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(screen.focused(), QStringLiteral("key_0_0"));
        QQuickItem *panel = screen.item("inputController");
        QVERIFY(panel);
        auto sceneRect
            = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        const QRectF window(0, 0, screen.window()->width(), screen.window()->height());
        QTRY_COMPARE(sceneRect(panel).bottom(), window.bottom());
        QVERIFY(sceneRect(panel).height() < window.height() * 0.6);
        for (const char *name : {"codeField", "submitButton", "cancelButton"}) {
            QTRY_VERIFY2(!sceneRect(screen.item(name)).intersects(sceneRect(panel)), name);
            QVERIFY2(window.contains(sceneRect(screen.item(name))), name);
        }
        QVERIFY(keyWithLabel(screen, QStringLiteral("0")));
        QVERIFY(!keyWithLabel(screen, QStringLiteral(".")));
        // Typed there, the digits land in the field; Back returns to the dialog, centred again.
        QVERIFY(screen.choose(keyWithLabel(screen, QStringLiteral("4"))));
        screen.press(Qt::Key_Escape);
        QTRY_COMPARE(screen.focused(), QStringLiteral("codeField"));
        QCOMPARE(screen.item("codeField")->property("text").toString(), QStringLiteral("4"));
    }

    void backClosesAndReopensOnTheText()
    {
        QmlScreen screen(sheetWindow("VirtualKeyboardType.Numeric"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        open(screen);
        QVERIFY(screen.choose(keyWithLabel(screen, QStringLiteral("7"))));
        screen.press(Qt::Key_Escape);
        QTRY_VERIFY(!screen.object(QStringLiteral("sheet"))->property("visible").toBool());
        QCOMPARE(screen.focused(), QStringLiteral("opener"));
        open(screen);
        QCOMPARE(screen.item(QStringLiteral("entryText"))->property("text").toString(), QStringLiteral("7"));
        // An empty text shows the placeholder.
        QVERIFY(screen.choose(screen.item(QStringLiteral("key_3_1")))); // Backspace
        QCOMPARE(screen.item(QStringLiteral("entryText"))->property("text").toString(), QStringLiteral("Type..."));
    }

    void pointerClicksAndHeldBackspace()
    {
        QmlScreen screen(sheetWindow("VirtualKeyboardType.Alphanumeric"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        // Set before opening, since the opener reads win.typed at the tap. Ten characters leave
        // the held Backspace enough to remove.
        screen.root()->setProperty("typed", QStringLiteral("abcdefghij"));
        open(screen);
        screen.click(keyWithLabel(screen, QStringLiteral("k")));
        QCOMPARE(screen.root()->property("typed").toString(), QStringLiteral("abcdefghijk"));
        QQuickItem *back = screen.item(QStringLiteral("key_1_10"));
        const QPoint centre = back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint();
        // The button stays down during the wait below. Getting from 11 characters to 8 takes three
        // Backspaces, so a key that erased once and did not repeat would time out.
        QTest::mousePress(screen.window(), Qt::LeftButton, Qt::NoModifier, centre);
        // Repeats once the long press is recognised, one Backspace per 250 ms.
        QTRY_VERIFY_WITH_TIMEOUT(screen.root()->property("typed").toString().size() <= 8, 4000);
        QTest::mouseRelease(screen.window(), Qt::LeftButton, Qt::NoModifier, centre);
        const QString afterRelease = screen.root()->property("typed").toString();
        // 600 ms spans two repeat intervals, so a repeat that outlived the release would shorten
        // the text here.
        QTest::qWait(600);
        QCOMPARE(screen.root()->property("typed").toString(), afterRelease);
        QVERIFY(afterRelease.size() >= 1);
    }
};

QTEST_MAIN(TstKeyboardKeys)
#include "tst_keyboard_keys.moc"
