pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A feature line of the introduction: an icon on a red square and the text beside it.
// Give it a width: a text too long for one line breaks between words onto the next
// one, and only what does not fit in three ends with "…".
Item {
    id: line

    required property url icon
    required property string text

    implicitWidth: square.width + 12 + label.implicitWidth
    implicitHeight: Math.max(square.height, label.height)

    Rectangle {
        id: square

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 34
        radius: 8
        color: Theme.alertRed

        TintedImage {
            anchors.centerIn: parent
            width: 20
            height: 20
            source: line.icon
            color: "white"
        }
    }
    Text {
        id: label

        objectName: "text"
        anchors.left: square.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        text: line.text
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.bold: true
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
