pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A small dark box with an icon and one line of text about the account.
Rectangle {
    id: card

    required property string text
    required property url icon

    implicitHeight: 50
    radius: 10
    color: Theme.cardSurface

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, card.width - 20)
        spacing: 8

        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: card.icon
            color: Theme.textMuted
        }
        Text {
            objectName: "text"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, card.width - 46)
            text: card.text
            color: Theme.textColor
            font: Theme.titleMedium
            elide: Text.ElideRight
        }
    }
}
