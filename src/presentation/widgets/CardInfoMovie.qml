pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// One fact of a detail page: an icon and a title, the value under it. A long value can
// be shown collapsed to two lines with a "more" link that opens it (and "less" to close).
// Absent values ("null" and the like) show as `absentText`.
Column {
    id: card

    required property string title
    required property string value
    property url icon: ""
    property bool isExpandable: false
    property string absentText: ""
    property bool expanded: false
    readonly property string shownValue: Format.detailValue(card.value, card.absentText)

    width: QueryApp.width * 0.18
    spacing: 6

    Row {
        // At the start of the line: the right in a mirrored (Arabic) layout.
        anchors.left: parent.left
        spacing: 6

        TintedImage {
            visible: card.icon.toString() !== ""
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            source: card.icon
            color: Theme.textColor
        }
        Text {
            objectName: "infoTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: card.title
            color: Theme.textColor
            font: Theme.headlineMedium
        }
    }
    Text {
        id: valueText

        objectName: "infoValue"
        width: card.width
        text: card.shownValue
        // Aligned by the screen's language, not by the value's own script.
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        maximumLineCount: card.isExpandable && !card.expanded ? 2 : 1000
        elide: card.isExpandable && !card.expanded ? Text.ElideRight : Text.ElideNone
        color: Theme.textMuted
        font: Theme.bodyMedium
    }
    CardBase {
        objectName: "moreLink"
        anchors.left: parent.left
        // The link only where there is more to show (or to hide again).
        visible: card.isExpandable && (valueText.truncated || card.expanded)
        width: link.implicitWidth + 8
        height: link.implicitHeight + 6
        onTap: card.expanded = !card.expanded

        Text {
            id: link

            anchors.centerIn: parent
            text: card.expanded ? qsTrId("info_less") : qsTrId("info_more")
            color: Theme.focusHighlight
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
    }
}
