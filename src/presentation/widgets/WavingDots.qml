pragma ComponentBehavior: Bound
import QtQuick

// A waiting animation: dots that rise and fall one after the other, like a wave.
Row {
    id: dots

    property color color: "white"
    property real dotSize: 8
    property int count: 3

    spacing: dots.dotSize * 0.6
    height: dots.dotSize * 3

    Repeater {
        model: dots.count

        Rectangle {
            id: dot

            required property int index
            property real lift: 0

            width: dots.dotSize
            height: dots.dotSize
            radius: dots.dotSize / 2
            color: dots.color
            y: dots.dotSize + dot.lift

            SequentialAnimation on lift {
                running: dots.visible
                loops: Animation.Infinite
                PauseAnimation { duration: dot.index * 120 }
                NumberAnimation { from: 0; to: -dots.dotSize; duration: 240; easing.type: Easing.OutQuad }
                NumberAnimation { from: -dots.dotSize; to: 0; duration: 240; easing.type: Easing.InQuad }
                PauseAnimation { duration: (dots.count - 1 - dot.index) * 120 + 200 }
            }
        }
    }
}
