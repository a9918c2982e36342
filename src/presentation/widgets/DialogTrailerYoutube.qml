pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The trailer of a movie or series over its detail page: the video taking all free
// height (the picture until the video shows), and under it "Exit" (first in focus) and
// play/pause. However the dialog closes, the player is released and the sound stops.
Dialog {
    id: dialog

    property string trailerId: ""
    property string image: ""
    readonly property alias session: trailer

    parent: Overlay.overlay
    anchors.centerIn: parent
    // Sized in layout units and scaled like the screens below it, about its centre.
    width: parent ? parent.width * 0.85 / QueryApp.scale : 800
    height: parent ? parent.height * 0.85 / QueryApp.scale : 500
    scale: QueryApp.scale
    modal: true
    padding: 0
    topPadding: 0
    bottomPadding: 0
    closePolicy: Popup.CloseOnEscape

    onOpened: {
        trailer.start();
        exitButton.forceActiveFocus();
    }
    onClosed: trailer.release()

    TrailerSession {
        id: trailer

        trailerId: dialog.trailerId
    }

    background: Rectangle {
        color: Theme.background
        radius: 8
    }
    contentItem: FocusScope {
        Item {
            id: screen

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: buttons.top
            anchors.bottomMargin: 15
            clip: true

            VideoItem {
                objectName: "trailerVideo"
                anchors.fill: parent
                controller: trailer.player
                visible: trailer.player !== null
            }
            Image {
                objectName: "trailerPicture"
                anchors.fill: parent
                source: Format.detailValue(dialog.image)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: !trailer.videoShown && source.toString() !== ""
            }
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, failure.implicitWidth + 40)
                height: failure.implicitHeight + 24
                radius: 8
                color: Qt.rgba(0, 0, 0, 0.75)
                visible: trailer.failed

                Text {
                    id: failure

                    objectName: "trailerFailure"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.parent.width - 80)
                    text: qsTrId("trailer_cannot_play")
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textColor
                    font: Theme.headlineSmall
                }
            }
        }
        Row {
            id: buttons

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 15
            spacing: 15

            CardButtonWatchMovie {
                id: exitButton

                objectName: "exitButton"
                title: "Exit"
                focus: true
                onTap: dialog.close()
            }
            CardButtonWatchMovie {
                objectName: "toggleButton"
                title: qsTrId(trailer.toggleKey)
                onTap: trailer.toggle()
            }
        }
    }
}
