pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The button of a player overlay that opens a track list: its icon, and a small
// orange badge over the lower right corner with how many tracks there are.
// The badge takes no pointer input, so a press on it presses the button.
CardBase {
    id: button

    required property url icon
    // What the badge says; the overlays pass the number of held tracks.
    property string count: "0"

    implicitWidth: 38
    implicitHeight: 38

    TintedImage {
        anchors.centerIn: parent
        width: 18
        height: 18
        source: button.icon
        color: "white"
    }
    Rectangle {
        objectName: "badge"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 5
        anchors.bottomMargin: 3
        width: badgeText.implicitWidth + 4
        height: badgeText.implicitHeight + 2
        radius: 1
        color: "orange"

        Text {
            id: badgeText

            objectName: "badgeText"
            anchors.centerIn: parent
            text: button.count
            color: "black"
            font.pixelSize: 10
            font.bold: true
        }
    }
}
