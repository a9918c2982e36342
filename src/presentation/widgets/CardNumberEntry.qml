pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The channel number being typed on the remote, and "no channel N" after a number
// that no channel has. `large` for a picture over the whole window.
Rectangle {
    id: card

    required property ChannelNumberEntry entry
    property bool large: true

    objectName: "numberEntry"
    visible: numberText.text !== ""
    width: numberText.implicitWidth + (card.large ? 32 : 20)
    height: numberText.implicitHeight + (card.large ? 16 : 10)
    radius: 8
    color: Qt.rgba(0, 0, 0, 0.75)

    Text {
        id: numberText

        objectName: "numberText"
        anchors.centerIn: parent
        text: card.entry ? card.entry.text : ""
        color: "white"
        font.pixelSize: card.entry && card.entry.typed !== "" ? (card.large ? 40 : 28) : (card.large ? 20 : 16)
        font.bold: true
    }
}
