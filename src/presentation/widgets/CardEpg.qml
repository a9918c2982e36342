pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// One programme of the short guide: the title line in bold (in the accent while it runs,
// light enough to read on the dark panel), the description under it.
Column {
    id: card

    required property string title
    required property string description
    required property bool isNow

    spacing: 4

    Text {
        objectName: "epgTitle"
        width: card.width
        text: card.title
        wrapMode: Text.Wrap
        color: card.isNow ? Theme.currentProgrammeText : Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.bold: true
    }
    Text {
        objectName: "epgDescription"
        width: card.width
        text: card.description
        wrapMode: Text.Wrap
        color: Theme.textMuted
        font: Theme.bodyMedium
    }
}
