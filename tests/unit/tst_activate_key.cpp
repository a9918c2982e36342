// OK (Return, Enter, the remote's Select) presses the focused control, whatever kind of
// control it is, through the window's one key dispatcher.
#include "presentation/navigation/key_dispatcher.h"
#include "qml_screen.h"

#include <QTest>

namespace {

// Each control counts its own presses in a property that starts at 0, and the tests find it by
// objectName. The controls differ in what OK can reach: a built-in Button or CheckBox, a bare item
// with click(), an item with Nav.onOk, a plain item with neither, and a row whose handler sits on
// the FocusScope around it. The numbers only mean something if the key goes through the
// KeyDispatcher bound to this window.
const QByteArray kControls = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 400; height: 400
    KeyDispatcher { window: win }
    Column {
        Button { objectName: "button"; property int clicks: 0; text: "OK"; onClicked: clicks++ }
        CheckBox { objectName: "check" }
        Rectangle {
            // A custom card: a click() function is all it needs.
            objectName: "card"; width: 50; height: 50; activeFocusOnTab: true
            property int taps: 0
            function click() { taps++ }
        }
        Rectangle {
            // Both: the card's own OK handler wins over its click().
            objectName: "both"; width: 50; height: 50; activeFocusOnTab: true
            property int taps: 0
            property int oks: 0
            function click() { taps++ }
            Nav.onOk: oks++
        }
        FocusScope {
            objectName: "screen"; width: 50; height: 50
            property int clicks: 0
            function click() { clicks++ }
            Item {
                objectName: "plain"; focus: true; width: 10; height: 10
                property int oks: 0
                Keys.onPressed: event => { oks++ }
            }
        }
        FocusScope {
            // A list that opens its current row: OK on a row without a handler of its own.
            objectName: "list"; width: 50; height: 50
            property int opens: 0
            Nav.onOk: opens++
            Rectangle { objectName: "row"; focus: true; width: 50; height: 20; activeFocusOnTab: true }
        }
        TextField { objectName: "field"; property int accepts: 0; width: 200; onAccepted: accepts++ }
    }
}
)";

} // namespace

// One screen serves all the test functions, so counters keep their values from one to the next.
// Tests that press a control in several rows compare with a count taken beforehand. Those that
// expect a plain 0 or 1 rely on no other test pressing that control.
class TstActivateKey : public QObject {
    Q_OBJECT

    std::unique_ptr<QmlScreen> m_screen;

    // The result is used without a null check, so the name must match an objectName in kControls.
    QQuickItem *item(const char *name) const { return m_screen->item(QLatin1String(name)); }
    // A property that does not exist reads as 0, because an invalid QVariant converts to 0; a
    // misspelt name therefore looks like a control that was not pressed.
    int count(const char *name, const char *property) const { return item(name)->property(property).toInt(); }
    // Shared by the _data functions, so a test using it runs once for each of the three OK keys.
    static void addOkKeys()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("select") << int(Qt::Key_Select);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The QML is loaded once here. If it does not come up, QVERIFY2 prints the loader's errors
        // and Qt Test runs none of the test functions.
        m_screen = std::make_unique<QmlScreen>(kControls);
        QVERIFY2(m_screen->isReady(), qPrintable(m_screen->errors()));
    }
    void cleanupTestCase() { m_screen.reset(); }

    void okPressesTheFocusedButton_data() { addOkKeys(); }
    void okPressesTheFocusedButton()
    {
        QFETCH(int, key);
        item("button")->forceActiveFocus();
        // The rows share one button: the second row already starts at one click or more.
        const int before = count("button", "clicks");
        m_screen->press(Qt::Key(key));
        QCOMPARE(count("button", "clicks"), before + 1);
    }

    void holdingTheKeyPressesOnce_data() { addOkKeys(); }
    void holdingTheKeyPressesOnce()
    {
        QFETCH(int, key);
        item("button")->forceActiveFocus();
        const int before = count("button", "clicks");
        QTest::keyPress(m_screen->window(), Qt::Key(key));
        // The last argument marks the event as auto-repeat. It is sent by hand because
        // QTest::keyPress makes a fresh press; one press, two repeats and one release must add a
        // single click.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(m_screen->window(), &repeat);
        QCoreApplication::sendEvent(m_screen->window(), &repeat);
        QTest::keyRelease(m_screen->window(), Qt::Key(key));
        QCOMPARE(count("button", "clicks"), before + 1);
    }

    void togglesACheckBox()
    {
        QQuickItem *check = item("check");
        check->forceActiveFocus();
        // Select flips the state and Return flips it back, so both keys are proved and the box
        // ends as it began.
        const bool before = check->property("checked").toBool();
        m_screen->press(Qt::Key_Select);
        QCOMPARE(check->property("checked").toBool(), !before);
        m_screen->press(Qt::Key_Return);
        QCOMPARE(check->property("checked").toBool(), before);
    }

    void pressesACustomCard()
    {
        item("card")->forceActiveFocus();
        const int before = count("card", "taps");
        // Two different keys, one press each: taps grows by 2.
        m_screen->press({Qt::Key_Select, Qt::Key_Return});
        QCOMPARE(count("card", "taps"), before + 2);
    }

    void theCardsOwnHandlerWins()
    {
        item("both")->forceActiveFocus();
        m_screen->press(Qt::Key_Return);
        // Absolute counts hold because this is the only test that presses this item, and it has no
        // data rows.
        QCOMPARE(count("both", "oks"), 1);
        QCOMPARE(count("both", "taps"), 0);
    }

    void leavesOtherItemsTheirKey()
    {
        // The focused item neither handles OK nor has a click(): the key reaches it, and the
        // enclosing screen (a focus scope with a click() of its own) is not pressed in its place.
        item("plain")->forceActiveFocus();
        const int before = count("plain", "oks");
        m_screen->press(Qt::Key_Select);
        QCOMPARE(count("plain", "oks"), before + 1);
        QCOMPARE(count("screen", "clicks"), 0);
    }

    void anEnclosingHandlerTakesOkForItsRow()
    {
        // The row has the focus but no handler; the count rises on the list around it.
        item("row")->forceActiveFocus();
        m_screen->press(Qt::Key_Enter);
        QCOMPARE(count("list", "opens"), 1);
    }

    void anEditedTextKeepsEnter()
    {
        item("field")->forceActiveFocus();
        m_screen->press(Qt::Key_Return);
        // The field must see Return itself to emit accepted, and it must still hold the focus
        // afterwards.
        QCOMPARE(count("field", "accepts"), 1);
        QCOMPARE(m_screen->focused(), QStringLiteral("field"));
    }
};

QTEST_MAIN(TstActivateKey)
#include "tst_activate_key.moc"
