pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// One entry of the settings grid: a rounded tile with the icon and the title in the
// middle and a red edge along its bottom, at full strength while the entry has the focus.
CardBase {
    id: card

    required property string title
    required property url icon
    readonly property bool hasFocus: card.activeFocus

    implicitWidth: 240
    implicitHeight: 60
    // The red edge and the brighter face mark the focus.
    framed: false

    Rectangle {
        id: face

        anchors.fill: parent
        radius: 10
        color: card.hasFocus ? Qt.lighter("#16161F", 1.6) : "#16161F"
        clip: true

        Rectangle {
            objectName: "edge"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3
            color: Theme.alertRed
            opacity: card.hasFocus ? 1.0 : 0.25
        }
    }
    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, card.width - 20)
        spacing: 10

        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: card.icon
            color: Theme.textColor
        }
        Text {
            objectName: "title"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, card.width - 48)
            text: card.title
            color: Theme.textColor
            font: Theme.titleMedium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
