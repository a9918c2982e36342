pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A small red action bar under a tile (the catch-up entry): a refresh sign and a title.
CardBase {
    id: button

    required property string title

    signal pressed()

    implicitHeight: 50
    frame.fillOpacity: 0.45
    frame.radius: 10
    frame.border.width: 3
    onTap: button.pressed()

    Rectangle {
        z: -2 // under the focus frame
        anchors.fill: parent
        radius: 10
        color: "#FF2B1C"
    }
    // The title shrinks a little in a narrow bar before it ends with "…".
    Row {
        anchors.centerIn: parent
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 6
            color: Qt.rgba(1, 1, 1, 0.18)

            TintedImage {
                anchors.centerIn: parent
                width: 16
                height: 16
                source: "qrc:/Tavolin/assets/images/ic_refresh.svg"
                color: "white"
            }
        }
        Text {
            objectName: "title"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(titleWidth.advanceWidth + 1, button.width - 28 - 10 - 16)
            height: button.height - 6
            text: button.title
            color: "white"
            font: Theme.headlineMedium
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            elide: Text.ElideRight
        }
    }
    TextMetrics {
        id: titleWidth

        font: Theme.headlineMedium
        text: button.title
    }
}
