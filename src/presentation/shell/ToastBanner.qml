pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// A floating banner with a title and a message; a new one replaces the one shown.
Rectangle {
    id: banner

    property string title
    property string message

    function show(title: string, message: string, tint: color, durationMs: int) {
        banner.title = title;
        banner.message = message;
        banner.color = tint;
        hideTimer.interval = durationMs;
        hideTimer.restart();
        banner.visible = true;
    }

    visible: false
    width: Math.min(parent ? parent.width - 32 : 480, 480)
    height: column.implicitHeight + 24
    radius: 8
    z: 100

    Timer {
        id: hideTimer

        onTriggered: banner.visible = false
    }

    Column {
        id: column

        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        Label {
            objectName: "bannerTitle"
            width: parent.width
            text: banner.title
            color: Theme.textColor
            font: Theme.displaySmall
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "bannerMessage"
            width: parent.width
            text: banner.message
            color: Theme.textColor
            font: Theme.titleMedium
            wrapMode: Text.Wrap
        }
    }
}
