// Back with keys from a real X display (Xvfb, sent by xdotool): they reach the window the way
// a keyboard's or a remote's do, which is not the way QTest sends them. An open dialog closes
// on Escape and the page beneath stays.
#include "presentation/navigation/key_dispatcher.h"
#include "qml_screen.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

} // namespace

class TstGuiDialogBack : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escapeClosesTheDialogOnly()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 640; height: 480
    property int pageBacks: 0
    KeyDispatcher { objectName: "nav"; window: win }
    FocusScope {
        anchors.fill: parent; focus: true
        Nav.onBack: win.pageBacks++
        Button { objectName: "under"; text: "Under"; focus: true }
    }
    Dialog {
        objectName: "dialog"; modal: true; anchors.centerIn: parent
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        Button { objectName: "inside"; text: "Inside"; focus: true }
    }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy routerBacks(qobject_cast<KeyDispatcher *>(screen.object("nav")), &KeyDispatcher::backRequested);
        const QString window = QString::number(screen.window()->winId());
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}));
        QObject *dialog = screen.object("dialog");
        QMetaObject::invokeMethod(dialog, "open");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_COMPARE(screen.focused(), QStringLiteral("inside"));

        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTest::qWait(200); // whatever else the key would do has happened by now
        QCOMPARE(screen.root()->property("pageBacks").toInt(), 0);
        QCOMPARE(routerBacks.count(), 0);

        // The same key with no dialog open is the page's Back: the keys do arrive.
        screen.item("under")->forceActiveFocus();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_COMPARE(screen.root()->property("pageBacks").toInt(), 1);
    }
};

QTEST_MAIN(TstGuiDialogBack)
#include "tst_gui_dialog_back.moc"
