pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A section tile: a background picture, the section's icon and its translated title,
// and, when the section can be refreshed, a refresh button joined below it.
FocusScope {
    id: card

    required property url image
    required property string title      // translation key
    property int count: -1              // -1: not known
    property bool autofocus: false
    property bool showRefresh: false    // the refresh button under the tile
    property bool isDisabled: false
    property bool isLoading: false
    property string progress: ""        // how far the loading has come, shown beside "Updating"
    property url background: ""
    readonly property alias tile: tile

    signal tap()
    signal refresh()

    implicitWidth: 260
    implicitHeight: 220
    focus: card.autofocus

    Column {
        anchors.fill: parent
        spacing: 0

        CardBase {
            id: tile

            objectName: "tile"
            width: parent.width
            height: parent.height - (card.showRefresh ? refreshButton.height : 0)
            focus: true
            frame.radius: 12
            frame.border.width: 3
            onTap: card.tap()

            Rectangle {
                z: -2 // under the focus frame
                anchors.fill: parent
                radius: 12
                color: Theme.cardSurface
                clip: true

                // Decoded off the UI thread: three of these pictures overflow the picture
                // cache once posters have been shown, and decoding them again with the screen
                // made it miss frames whenever the home screen was made anew.
                Image {
                    anchors.fill: parent
                    source: card.background
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: card.background.toString() !== ""
                }
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 20
                spacing: 12

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.7
                    height: tile.height * 0.55
                    source: card.image
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    smooth: true
                    mipmap: true
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId(card.title)
                    color: Theme.textColor
                    font: Theme.displayMedium
                    elide: Text.ElideRight
                }
            }
        }
        CardDownloadButton {
            id: refreshButton

            objectName: "refreshButton"
            width: parent.width
            height: card.showRefresh ? 44 : 0
            visible: card.showRefresh
            title: card.title
            count: card.count
            isDisabled: card.isDisabled || !card.showRefresh
            isLoading: card.isLoading
            progress: card.progress
            onTap: card.refresh()
        }
    }
}
