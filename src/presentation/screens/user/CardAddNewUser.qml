pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The card that adds an account: a large plus sign.
CardBase {
    id: card

    width: 200
    height: 200
    frame.radius: 12

    Rectangle {
        z: -2 // under the focus frame
        anchors.fill: parent
        radius: 12
        color: "#16161F"
    }
    Text {
        anchors.centerIn: parent
        text: "+"
        color: Qt.rgba(1, 1, 1, 0.38)
        font.pixelSize: 40
    }
}
