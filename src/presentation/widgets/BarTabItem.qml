pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A tab of a section bar: tinted picture and title side by side, accent red while
// selected or focused.
CardBase {
    id: tab

    required property url image
    required property string title
    property bool isSelected: false
    readonly property bool hasFocus: tab.activeFocus
    readonly property color tint: tab.isSelected || tab.hasFocus ? Theme.alertRed : Theme.textMuted

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 44
    framed: false

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 8

        TintedImage {
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            source: tab.image
            color: tab.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: tab.title
            color: tab.tint
            font: Theme.titleMedium
        }
    }
}
