pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The rotating background of a detail page: one picture over the whole page under a
// gradient to the page colour, the next one fading in over 3 seconds every 5 seconds.
// Empty and "null" addresses are left out; a single picture stays.
Item {
    id: background

    property list<string> images: []
    readonly property alias cycle: turn

    ImageCycle {
        id: turn

        images: background.images
        running: background.visible

        onIndexChanged: {
            // The picture shown so far stays below while the new one fades in over it.
            below.source = above.source;
            above.opacity = 0;
            above.source = turn.current;
            fadeIn.restart();
        }
    }
    Image {
        id: below

        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Image {
        id: above

        objectName: "backgroundImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        source: turn.current

        NumberAnimation on opacity {
            id: fadeIn

            running: false
            from: 0
            to: 1
            duration: 3000
            easing.type: Easing.InQuad
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: turn.shownImages.length > 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0x0B / 255, 0x0A / 255, 0x0F / 255, 0.5) }
            GradientStop { position: 1.0; color: Theme.background }
        }
    }
}
