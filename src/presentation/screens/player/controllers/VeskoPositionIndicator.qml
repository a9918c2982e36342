pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// "position / duration" beside the seek bar, both in the shape the duration calls for.
Text {
    id: indicator

    required property PlayerController player

    text: indicatorState.text
    color: "white"
    font.family: Theme.fontFamily
    font.pixelSize: 12
    verticalAlignment: Text.AlignVCenter

    PositionIndicatorModel {
        id: indicatorState

        player: indicator.player
    }
}
