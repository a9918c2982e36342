pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A picture slightly wider than the screen that pans slowly back and forth behind
// other content: wait 400 ms, glide for 27 s to the other end, turn round, again.
Flickable {
    id: pan

    property bool direction: true   // true: next glide goes to the far end
    property int pauseMs: 400
    property int glideMs: 27000

    interactive: false
    clip: true
    contentWidth: picture.width
    contentHeight: height
    anchors.fill: parent

    Image {
        id: picture

        width: pan.width + 140
        height: pan.height
        source: "qrc:/Tavolin/assets/images/intro h.jpeg"
        fillMode: Image.Stretch
        asynchronous: true
    }

    SequentialAnimation {
        id: cycle

        running: pan.visible && pan.width > 0
        loops: Animation.Infinite

        PauseAnimation { duration: pan.pauseMs }
        NumberAnimation {
            target: pan
            property: "contentX"
            to: pan.contentWidth - pan.width
            duration: pan.glideMs
            easing.type: Easing.Linear
        }
        ScriptAction { script: pan.direction = false }
        PauseAnimation { duration: pan.pauseMs }
        NumberAnimation {
            target: pan
            property: "contentX"
            to: 0
            duration: pan.glideMs
            easing.type: Easing.Linear
        }
        ScriptAction { script: pan.direction = true }
    }
}
