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

    // One line where there is room; in a narrow box the text takes two lines and a
    // smaller size before anything is cut, and only then ends with "…".
    Row {
        anchors.centerIn: parent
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
            width: Math.min(oneLine.advanceWidth + 1, card.width - 46)
            height: card.height - 6
            text: card.text
            color: Theme.textColor
            font: Theme.titleMedium
            verticalAlignment: Text.AlignVCenter
            // The box's height allows two lines; what does not fit in them at the smallest
            // size is cut with "…" (a line count limit here would cut before shrinking).
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            elide: Text.ElideRight
        }
    }
    TextMetrics {
        id: oneLine

        font: Theme.titleMedium
        text: card.text
    }
}
