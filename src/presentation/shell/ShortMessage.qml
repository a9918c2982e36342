pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// A short text at the bottom of the screen for a moment.
Rectangle {
    id: message

    property string text

    function show(text: string, durationMs: int) {
        message.text = text;
        hideTimer.interval = durationMs;
        hideTimer.restart();
        message.visible = true;
    }

    visible: false
    color: Theme.alertRed
    radius: 6
    width: label.implicitWidth + 32
    height: label.implicitHeight + 16
    z: 100

    Timer {
        id: hideTimer

        onTriggered: message.visible = false
    }

    Label {
        id: label

        anchors.centerIn: parent
        text: message.text
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }
}
