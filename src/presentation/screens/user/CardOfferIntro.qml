pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// One subscription offer card. Chosen or focused: blue; the highlighted offer: warm
// gradient with its note underneath; otherwise the screen background. The dark panel
// covers the top of every card alike, so the fill shows below it on each of them, and
// the focus frame is drawn over the whole card.
CardBase {
    id: card

    property bool isHighlighted: false
    property bool isChosen: false
    property bool isTv: true
    readonly property bool blue: card.isChosen || card.activeFocus

    width: (QueryApp.width > 0 ? QueryApp.width : 1000) * (card.isTv ? 0.25 : 0.35)
    height: parent ? parent.height : 260
    frame.radius: 14
    frame.fillOpacity: 0
    frame.border.width: 3

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: 14
        border.color: "#1E1A25"
        border.width: 3
        color: Theme.background
        gradient: card.blue ? blueFill : (card.isHighlighted ? warmFill : null)

        Gradient {
            id: blueFill

            GradientStop { position: 0.0; color: "#1565C0" }
            GradientStop { position: 0.5; color: "#1E88E5" }
            GradientStop { position: 1.0; color: "#42A5F5" }
        }
        Gradient {
            id: warmFill

            GradientStop { position: 0.0; color: "#FF532C" }
            GradientStop { position: 0.35; color: "#FF6441" }
            GradientStop { position: 0.7; color: "pink" }
            GradientStop { position: 1.0; color: "purple" }
        }
    }
    Rectangle {
        id: panel

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 3
        height: parent.height * 0.78 - 6
        radius: 12
        color: "#15131B"

        // The four lines spread over the panel, centred as a block.
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 10
            spacing: Math.max(6, (panel.height - 20 - implicitContentHeight) / 5)
            readonly property real implicitContentHeight: 16 * 1.3 + 18 * 1.3 + 12 * 1.3 * 3

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "3 MONTHS"
                color: "grey"
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.bold: true
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "US$9,99"
                color: "grey"
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("subscription")
                color: "grey"
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("intro_5")
                color: "grey"
                font.family: Theme.fontFamily
                font.pixelSize: 12
                wrapMode: Text.WordWrap
            }
        }
    }
    Text {
        anchors.top: panel.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: card.isHighlighted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTrId("intro_6")
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.Black
    }
}
