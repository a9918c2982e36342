pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The seek bar of the movie and episode overlays: the buffered and played parts on a
// thin track, a round thumb, and a click or drag that seeks when it is released. It
// never takes the keyboard focus (the 10-second buttons seek by keys).
Item {
    id: bar

    required property PlayerController player
    readonly property alias model: seekState
    // The bar keeps this much room at its sides and below it.
    readonly property real sideSpace: 16
    readonly property real bottomSpace: 20
    readonly property real trackWidth: Math.max(0, bar.width - 2 * bar.sideSpace)

    implicitHeight: 36 + bar.bottomSpace
    activeFocusOnTab: false

    SeekBarModel {
        id: seekState

        player: bar.player
    }

    Item {
        id: touch

        objectName: "seekTouch"
        x: bar.sideSpace
        y: 0
        width: bar.trackWidth
        height: 36

        Rectangle {
            id: track

            objectName: "seekTrack"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2.4
            color: Qt.rgba(1, 1, 1, 0.24)

            Rectangle {
                objectName: "seekBuffered"
                height: parent.height
                width: track.width * seekState.bufferPercent
                color: Qt.rgba(1, 1, 1, 0.24)
            }
            Rectangle {
                objectName: "seekPlayed"
                height: parent.height
                width: track.width * seekState.shownFraction
                color: "#FF0000"
            }
        }
        Rectangle {
            objectName: "seekThumb"
            width: 12.8
            height: 12.8
            radius: 6.4
            color: "#FF0000"
            x: (track.width - 6.4) * seekState.shownFraction
            y: track.y + track.height + 5.2 - height
        }
        MouseArea {
            id: pointer

            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            preventStealing: true
            onPressed: (mouse) => seekState.pointerDown(mouse.x, touch.width)
            onPositionChanged: (mouse) => seekState.pointerMove(mouse.x, touch.width)
            onReleased: seekState.pointerUp()
            // A press that ends without a release (the overlay hid, the grab went
            // elsewhere) seeks nowhere; the bar follows playback again.
            onCanceled: seekState.pointerCancel()
        }
    }

    onVisibleChanged: {
        if (!bar.visible)
            seekState.pointerCancel();
    }
}
