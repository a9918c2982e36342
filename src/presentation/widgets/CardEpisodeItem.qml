pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// One episode of a season: its picture (a little larger and framed in red while
// focused), its title, plot and length, and how far the viewer got in it.
CardBase {
    id: card

    required property string title
    property string imageUrl: ""
    property string plot: ""
    // The length as shown ("01h 30m "); with `hasInfo` false no length line is shown.
    property string duration: ""
    property bool hasInfo: false
    // The episode's id: its continue-watching entry draws the bar.
    property string episodeId: ""
    property WatchingCubit watching: App.watching
    readonly property bool hasFocus: card.activeFocus
    property real progress: card.progressNow()
    // Watched to its end (or marked so): a mark instead of the bar.
    property bool watched: card.watching !== null && card.episodeId !== "" && card.watching.isWatched(true, card.episodeId)

    function progressNow(): real {
        return card.watching && card.episodeId !== "" ? card.watching.progressOf(true, card.episodeId) : -1;
    }

    implicitWidth: 800
    implicitHeight: QueryApp.height * 0.30 + 8
    framed: false
    onEpisodeIdChanged: {
        card.progress = card.progressNow();
        card.watched = card.watching !== null && card.episodeId !== "" && card.watching.isWatched(true, card.episodeId);
    }

    Connections {
        target: card.watching

        function onStateChanged() {
            card.progress = card.progressNow();
            card.watched = card.watching.isWatched(true, card.episodeId);
        }
    }

    Rectangle {
        id: pictureBox

        objectName: "episodePicture"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: QueryApp.width * (card.hasFocus ? 0.22 : 0.21)
        height: QueryApp.height * (card.hasFocus ? 0.30 : 0.28)
        radius: 8
        color: Theme.panelBackground
        border.color: Theme.alertRed
        border.width: card.hasFocus ? 3 : 0
        clip: true

        Image {
            id: picture

            anchors.fill: parent
            anchors.margins: pictureBox.border.width
            source: Format.detailValue(card.imageUrl)
            // Decoded at the size it is drawn, not at the provider's full size.
            sourceSize.width: QueryApp.width * 0.22
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: picture.status === Image.Ready
        }
        BusyIndicator {
            anchors.centerIn: parent
            width: 28
            height: 28
            running: picture.status === Image.Loading
            visible: running
        }
        TintedImage {
            objectName: "pictureFailed"
            anchors.centerIn: parent
            width: 36
            height: 36
            visible: picture.status === Image.Error || picture.source.toString() === ""
            source: "qrc:/Tavolin/assets/images/ic_movie.svg"
            color: Qt.rgba(1, 1, 1, 0.3)
        }
    }
    Column {
        anchors.left: pictureBox.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Text {
            objectName: "episodeTitle"
            width: parent.width
            // In the screen's reading direction, so that a cut title keeps its words in order.
            text: {
                void Format.language;
                return Format.inReadingDirection(card.title);
            }
            // Left, or right in a mirrored (Arabic) layout, whatever the text's own direction.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: card.hasFocus ? 20 : 18
            font.bold: true
        }
        Text {
            objectName: "episodePlot"
            width: parent.width
            text: Format.detailValue(card.plot)
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: "#9E9E9E"
            font: Theme.bodyMedium
        }
        Row {
            objectName: "episodeDuration"
            visible: card.hasInfo
            spacing: 6

            TintedImage {
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/Tavolin/assets/images/ic_timer.svg"
                color: Theme.textColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: card.duration
                color: Theme.textColor
                font: Theme.bodyMedium
            }
        }
        Rectangle {
            objectName: "episodeProgress"
            width: Math.min(parent.width, 300)
            height: 6
            radius: 3
            visible: card.progress >= 0
            color: "lightgrey"

            Rectangle {
                objectName: "episodeProgressFill"
                anchors.left: parent.left
                width: parent.width * Math.max(0, Math.min(1, card.progress))
                height: parent.height
                radius: 3
                color: Theme.alertRed
            }
        }
        Text {
            objectName: "episodeWatched"
            visible: card.watched
            text: "✓ " + qsTrId("watched_mark")
            color: Theme.textColor
            font: Theme.bodyMedium
        }
    }
}
