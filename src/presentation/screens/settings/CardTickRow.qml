pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A row of a settings dialog: a tick box (or a bare check mark) and its label. Choosing
// it runs `tap` whether it was ticked or not.
CardBase {
    id: row

    required property string label
    property bool ticked: false
    // A check mark alone, shown only on the chosen row, instead of a box.
    property bool markOnly: false

    implicitWidth: 240
    implicitHeight: 44
    framed: false

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: row.activeFocus ? Theme.focusColor : "transparent"
        border.color: Theme.focusHighlight
        border.width: row.activeFocus ? 2 : 0
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 12

        Rectangle {
            objectName: "tickBox"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: 3
            visible: !row.markOnly
            color: row.ticked ? Theme.alertRed : "transparent"
            border.color: row.ticked ? Theme.alertRed : Theme.textMuted
            border.width: 2

            TintedImage {
                anchors.fill: parent
                anchors.margins: 2
                visible: row.ticked
                source: "qrc:/Tavolin/assets/images/ic_check.svg"
                color: Theme.textColor
            }
        }
        Text {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 - (row.markOnly ? 24 : 0)
            text: row.label
            color: Theme.textColor
            font: Theme.titleMedium
            elide: Text.ElideRight
        }
        TintedImage {
            objectName: "checkMark"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            visible: row.markOnly && row.ticked
            source: "qrc:/Tavolin/assets/images/ic_check.svg"
            color: Theme.alertRed
        }
    }
}
