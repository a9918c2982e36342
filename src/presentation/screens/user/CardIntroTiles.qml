pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A feature line of the introduction: an icon on a red square and one line of text.
Row {
    id: line

    required property url icon
    required property string text

    spacing: 12

    Rectangle {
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
        anchors.verticalCenter: parent.verticalCenter
        text: line.text
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.bold: true
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
