#include "app/activate_key_filter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// OK (the select key) presses the focused control, whatever kind of control it is.
class TstActivateKey : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    ActivateKeyFilter m_filter;
    std::unique_ptr<QObject> m_root;
    QQuickWindow *m_window = nullptr;

    QQuickItem *item(const char *name) const
    {
        return m_window->findChild<QQuickItem *>(QLatin1String(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        qApp->installEventFilter(&m_filter);
        QQmlComponent component(&m_engine);
        component.setData(R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 400; height: 300; visible: true
    Column {
        Button { objectName: "button"; property int clicks: 0; text: "OK"; onClicked: clicks++ }
        CheckBox { objectName: "check" }
        Rectangle {
            // A custom card: a click() function is all it needs.
            objectName: "card"; width: 50; height: 50; activeFocusOnTab: true
            property int taps: 0
            function click() { taps++ }
        }
        FocusScope {
            objectName: "screen"; width: 50; height: 50
            property int clicks: 0
            function click() { clicks++ }
            Item {
                objectName: "plain"; focus: true; width: 10; height: 10
                property int selects: 0
                Keys.onPressed: event => { if (event.key === Qt.Key_Select) selects++ }
            }
        }
    }
}
)",
                          QUrl(QStringLiteral("select.qml")));
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_window = qobject_cast<QQuickWindow *>(m_root.get());
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_window->requestActivate();
    }

    void pressesTheFocusedButton()
    {
        QQuickItem *button = item("button");
        button->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Select);
        QCOMPARE(button->property("clicks").toInt(), 1);
        QTest::keyClick(m_window, Qt::Key_Select);
        QCOMPARE(button->property("clicks").toInt(), 2);
    }

    void holdingTheKeyPressesOnce()
    {
        QQuickItem *button = item("button");
        button->forceActiveFocus();
        const int before = button->property("clicks").toInt();
        QTest::keyPress(m_window, Qt::Key_Select);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Select, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(m_window, &repeat);
        QCoreApplication::sendEvent(m_window, &repeat);
        QTest::keyRelease(m_window, Qt::Key_Select);
        QCOMPARE(button->property("clicks").toInt(), before + 1);
    }

    void togglesACheckBox()
    {
        QQuickItem *check = item("check");
        check->forceActiveFocus();
        QVERIFY(!check->property("checked").toBool());
        QTest::keyClick(m_window, Qt::Key_Select);
        QVERIFY(check->property("checked").toBool());
    }

    void pressesACustomCard()
    {
        QQuickItem *card = item("card");
        card->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Select);
        QCOMPARE(card->property("taps").toInt(), 1);
    }

    void leavesOtherItemsTheirKey()
    {
        // The focused item has no click(): the key reaches it, and the enclosing
        // screen (a focus scope) is not pressed in its place.
        QQuickItem *plain = item("plain");
        plain->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Select);
        QCOMPARE(plain->property("selects").toInt(), 1);
        QCOMPARE(item("screen")->property("clicks").toInt(), 0);
    }
};

QTEST_MAIN(TstActivateKey)
#include "tst_activate_key.moc"
