pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// An icon button of the player overlays: the shared card behaviour (focus from arrows
// and pointer, OK and click run `tap`), a white icon, and for the round ones a
// translucent black disc with a soft shadow.
CardBase {
    id: button

    required property url icon
    property real iconSize: 18
    property real padding: 10
    property bool round: false
    property string label: ""

    implicitWidth: content.implicitWidth + 2 * button.padding
    implicitHeight: Math.max(button.iconSize, labelText.implicitHeight) + 2 * button.padding

    Rectangle {
        objectName: "shadow"
        visible: button.round
        anchors.fill: disc
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: disc.radius
        color: Qt.rgba(0, 0, 0, 0.25)
    }
    Rectangle {
        id: disc

        visible: button.round
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.3)
    }
    Row {
        id: content

        anchors.centerIn: parent
        spacing: 4

        TintedImage {
            objectName: "icon"
            width: button.iconSize
            height: button.iconSize
            source: button.icon
            color: "white"
        }
        Text {
            id: labelText

            objectName: "label"
            visible: button.label !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }
}
