pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// An icon button of the player overlays: white icon, focus frame in the focus
// colour; round on a dark translucent disc when `circular`.
CardBase {
    id: button

    required property url icon
    property int iconSize: 20
    property bool circular: false
    property string tip: ""
    // Arrows that point back turn round in right-to-left layouts.
    property bool mirrored: false

    implicitWidth: iconSize + 20
    implicitHeight: iconSize + 20
    frame.radius: button.circular ? button.width / 2 : 8

    Rectangle {
        z: -2
        anchors.fill: parent
        visible: button.circular
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.3)
        border.color: Qt.rgba(0, 0, 0, 0.2)
        border.width: 2
    }
    TintedImage {
        objectName: "icon"
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        source: button.icon
        color: "white"
        transform: Scale {
            origin.x: button.iconSize / 2
            xScale: button.mirrored ? -1 : 1
        }
    }
    Rectangle {
        objectName: "tip"
        visible: button.tip !== "" && button.hovered
        anchors.bottom: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 4
        width: tipText.implicitWidth + 12
        height: tipText.implicitHeight + 6
        radius: 4
        color: Qt.rgba(0.2, 0.2, 0.2, 0.9)

        Text {
            id: tipText

            anchors.centerIn: parent
            text: button.tip
            color: "white"
            font.pixelSize: 12
        }
    }
}
