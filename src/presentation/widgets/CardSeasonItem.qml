pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A season entry: a violet marker while selected and "<n> SEASONS", large while selected.
// `label` is what stands before " SEASONS": the number unless the page gives another.
CardBase {
    id: card

    required property int season
    property string label: String(card.season)
    property bool isSelected: false

    signal focusChange(bool hasFocus)

    implicitWidth: 200
    implicitHeight: 44
    onActiveFocusChanged: card.focusChange(card.activeFocus)

    Row {
        anchors.fill: parent
        anchors.leftMargin: 8
        spacing: 10

        Rectangle {
            objectName: "marker"
            anchors.verticalCenter: parent.verticalCenter
            width: 4
            height: 24
            radius: 2
            color: Theme.focusHighlight
            visible: card.isSelected
        }
        Text {
            objectName: "seasonText"
            anchors.verticalCenter: parent.verticalCenter
            text: card.label + " SEASONS"
            color: card.isSelected ? Theme.textColor : "#9E9E9E"
            font.family: Theme.fontFamily
            font.pixelSize: card.isSelected ? 22 : 16
            font.bold: card.isSelected
        }
    }
}
