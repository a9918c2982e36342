pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A tab of a section bar: tinted picture and title side by side, accent red while
// selected or focused. The focus has its own frame too: the selected tab is red either way,
// so without it the viewer could not tell that the focus is on it.
CardBase {
    id: tab

    required property url image
    required property string title
    property bool isSelected: false
    readonly property bool hasFocus: tab.activeFocus
    readonly property color tint: tab.isSelected || tab.hasFocus ? Theme.alertRed : Theme.textMuted

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 44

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
