pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A poster tile: the picture filling the tile above the title, a pulsing dot while it loads
// and nothing when it fails; tinted violet while focused.
CardBase {
    id: tile

    required property string title
    property string imageUrl: ""
    // Continue watching: 0..1 draws a thin bar along the picture's foot, -1 none.
    property real progress: -1
    // Watched to the end: a mark in the picture's corner.
    property bool watched: false

    implicitWidth: 150
    implicitHeight: 240
    framed: false

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.panelBackground
    }
    Image {
        id: poster

        objectName: "poster"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: caption.top
        anchors.bottomMargin: 6
        source: Format.detailValue(tile.imageUrl)
        fillMode: Image.PreserveAspectCrop
        // Decoded at the tile's width: a provider's full-size poster is not kept per tile.
        sourceSize.width: Math.ceil(tile.width)
        asynchronous: true
        clip: true
        visible: poster.status === Image.Ready
    }
    // While the picture loads, a dot pulses where it will be. A grid makes a row of tiles
    // for every step of a held key, so the tile keeps to plain items (a styled spinner
    // per tile took most of the time of making one).
    Rectangle {
        objectName: "loadingPulse"
        anchors.centerIn: poster
        width: 16
        height: 16
        radius: 8
        color: Theme.textColor
        visible: poster.status === Image.Loading
        SequentialAnimation on opacity {
            running: poster.status === Image.Loading
            loops: Animation.Infinite
            NumberAnimation { from: 0.2; to: 0.7; duration: 500 }
            NumberAnimation { from: 0.7; to: 0.2; duration: 500 }
        }
    }
    Rectangle {
        objectName: "tileProgress"
        anchors.left: poster.left
        anchors.right: poster.right
        anchors.bottom: poster.bottom
        height: 4
        visible: tile.progress >= 0 && !tile.watched
        color: Qt.rgba(1, 1, 1, 0.35)

        Rectangle {
            anchors.left: parent.left
            width: parent.width * Math.max(0, Math.min(1, tile.progress))
            height: parent.height
            color: Theme.alertRed
        }
    }
    Rectangle {
        objectName: "tileWatched"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        width: watchedText.implicitWidth + 12
        height: 20
        radius: 10
        visible: tile.watched
        color: Qt.rgba(0, 0, 0, 0.7)

        Text {
            id: watchedText

            anchors.centerIn: parent
            text: "✓ " + qsTrId("watched_mark")
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }
    Text {
        id: caption

        objectName: "title"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        // In the screen's reading direction, aligned at its start, whatever the title's script:
        // a cut title keeps its words in order with the ellipsis at the end of the line.
        text: {
            void Format.language;
            return Format.inReadingDirection(tile.title);
        }
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.textColor
        font: Theme.titleMedium
    }
    Rectangle {
        objectName: "focusTint"
        anchors.fill: parent
        radius: 10
        color: Qt.rgba(0x86 / 255, 0x67 / 255, 0xE9 / 255, 0.4)
        visible: tile.activeFocus
    }
}
