pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The seek bar of the movie and episode overlays: the buffered and played parts on a
// thin track, a round thumb, and a click or drag that seeks when it is released. The
// arrows reach it like any control; on it Left and Right move the place (longer steps
// while held) and the picture follows when the key is let go. It runs from left to
// right in every language, so Left is always back.
FocusScope {
    id: bar

    required property PlayerController player
    readonly property alias model: seekState
    // The bar keeps this much room at its sides and below it.
    readonly property real sideSpace: 16
    readonly property real bottomSpace: 20
    readonly property real trackWidth: Math.max(0, bar.width - 2 * bar.sideSpace)

    implicitHeight: 36 + bar.bottomSpace
    activeFocusOnTab: true
    Keys.onPressed: event => {
        const side = KeyHelper.sideStep(event.key);
        if (side === 0)
            return;
        seekState.keyStep(side, event.isAutoRepeat);
        event.accepted = true;
    }
    Keys.onReleased: event => {
        if (KeyHelper.sideStep(event.key) === 0 || event.isAutoRepeat)
            return;
        seekState.keyDone();
        event.accepted = true;
    }
    onActiveFocusChanged: {
        // The focus left with a key still down (a dialog opened, the page closed): no seek.
        if (!bar.activeFocus)
            seekState.pointerCancel();
    }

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

    FocusHighlight {
        objectName: "seekFocus"
        shown: bar.activeFocus
    }

    onVisibleChanged: {
        if (!bar.visible)
            seekState.pointerCancel();
    }
}
