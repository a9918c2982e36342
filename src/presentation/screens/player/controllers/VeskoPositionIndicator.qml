pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// "position / duration" beside the seek bar, both in the shape the duration calls for.
Text {
    id: indicator

    required property PlayerController player
    // The place the seek bar holds while it is moved (0..1), shown in place of playback's.
    property real heldFraction: -1

    text: indicatorState.text
    color: "white"
    font.family: Theme.fontFamily
    font.pixelSize: 12
    verticalAlignment: Text.AlignVCenter

    PositionIndicatorModel {
        id: indicatorState

        player: indicator.player
        heldFraction: indicator.heldFraction
    }
}
