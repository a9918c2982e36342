pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The poster of a detail page with, under it, how far the viewer got (from continue
// watching) and the rating in five amber stars.
Column {
    id: card

    required property string imageUrl
    property string rating: ""
    // The provider's five-point rating, when it gives one, leads the stars.
    property string rating5based: ""
    // The movie's stream id, or empty (no bar). Not named `id`, which QML keeps for itself.
    property string progressId: ""
    property WatchingCubit watching: App.watching
    readonly property real stars: Format.stars(card.rating, card.rating5based)
    property real progress: card.progressNow()

    function progressNow(): real {
        return card.watching && card.progressId !== "" ? card.watching.progressOf(false, card.progressId) : -1;
    }

    width: QueryApp.width * 0.18
    spacing: 10

    Connections {
        target: card.watching

        function onStateChanged() {
            card.progress = card.progressNow();
        }
    }
    onProgressIdChanged: card.progress = card.progressNow()

    Rectangle {
        id: frame

        width: card.width
        height: QueryApp.height * 0.4
        radius: 10
        color: "grey"
        clip: true

        Image {
            id: poster

            objectName: "poster"
            anchors.fill: parent
            source: Format.detailValue(card.imageUrl)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: poster.status === Image.Ready
        }
        // Continue watching: a bar along the poster's bottom edge (empty when the length is unknown).
        Rectangle {
            objectName: "progressBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 8
            visible: card.progress >= 0
            color: "lightgrey"

            Rectangle {
                objectName: "progressFill"
                anchors.left: parent.left
                width: parent.width * Math.max(0, Math.min(1, card.progress))
                height: parent.height
                color: Theme.alertRed
            }
        }
    }
    Row {
        objectName: "stars"
        spacing: 2

        Repeater {
            model: 5

            Item {
                id: star

                required property int index
                readonly property real fill: Math.max(0, Math.min(1, card.stars - star.index))

                width: 20
                height: 20

                TintedImage {
                    anchors.fill: parent
                    source: "qrc:/Tavolin/assets/images/ic_star.svg"
                    color: Qt.rgba(1, 0.75, 0, 0.25)
                }
                Item {
                    width: parent.width * star.fill
                    height: parent.height
                    clip: true

                    TintedImage {
                        width: star.width
                        height: star.height
                        source: "qrc:/Tavolin/assets/images/ic_star.svg"
                        color: "#FFC107"
                    }
                }
            }
        }
    }
}
