pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// One entry of a category or channel column: optional logo or icon, the title on one
// line, and an optional icon after it (the lock of a locked category). A channel row
// may also show what is on now, with a thin bar of how far it has come, and what
// comes next, under its title.
CardBase {
    id: card

    required property string title
    property bool isSelected: false
    property bool showLogo: false
    property bool showIcon: false
    property url imageUrl: ""
    property url icon: ""
    // The channel's number, shown before its logo when there is one.
    property string number: ""
    property string nowText: ""
    property string nextText: ""
    /// How far the programme on now has come, 0..1; negative: no bar.
    property real progress: -1

    readonly property url tvIcon: "qrc:/Tavolin/assets/images/ic_tv.svg"
    readonly property color accent: card.isSelected ? Theme.alertRed : Theme.textColor

    signal focusChange(bool hasFocus)

    implicitHeight: 48
    implicitWidth: 240
    // The entry's own focus look: tinted accent red.
    framed: false
    onActiveFocusChanged: card.focusChange(card.activeFocus)

    Rectangle {
        z: -2
        anchors.fill: parent
        color: card.activeFocus ? Qt.rgba(0xE2 / 255, 0x06 / 255, 0x06 / 255, 0.2) : Theme.background
        radius: 6
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Text {
            objectName: "number"
            visible: card.number !== ""
            width: 44
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: card.number
            color: card.accent
            opacity: 0.7
            font: Theme.titleMedium
        }
        Item {
            objectName: "logo"
            visible: card.showLogo
            width: 32
            height: parent.height

            Image {
                id: logo

                objectName: "logoImage"
                anchors.fill: parent
                anchors.margins: 6
                visible: card.imageUrl.toString() !== "" && logo.status === Image.Ready
                source: card.imageUrl
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            TintedImage {
                objectName: "logoIcon"
                anchors.fill: parent
                anchors.margins: 6
                visible: !logo.visible
                // A missing or broken logo shows the white TV icon; without a logo address
                // the entry's own icon stands in.
                source: card.imageUrl.toString() !== "" || card.icon.toString() === "" ? card.tvIcon : card.icon
                color: card.imageUrl.toString() !== "" ? Theme.textColor : card.accent
            }
        }
        Column {
            width: parent.width - (card.showLogo ? 42 : 0) - (card.showIcon ? 30 : 0) - (card.number !== "" ? 54 : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1

            Text {
                objectName: "title"
                width: parent.width
                // In the screen's reading direction, aligned at its start, whatever the name's script.
                text: {
                    void Format.language;
                    return Format.inReadingDirection(card.title);
                }
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                color: card.accent
                font: Theme.titleMedium
            }
            Text {
                objectName: "nowNext"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                visible: card.nowText !== "" || card.nextText !== ""
                text: card.nowText + (card.nowText !== "" && card.nextText !== "" ? "  \u203A  " : "") + card.nextText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
            Rectangle {
                objectName: "nowProgress"
                visible: card.progress >= 0
                width: parent.width
                height: 2
                color: Qt.rgba(1, 1, 1, 0.15)

                Rectangle {
                    anchors.left: parent.left
                    width: parent.width * Math.min(1, Math.max(0, card.progress))
                    height: parent.height
                    color: Theme.alertRed
                }
            }
        }
        TintedImage {
            objectName: "trailingIcon"
            visible: card.showIcon
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            source: card.icon.toString() !== "" ? card.icon : "qrc:/Tavolin/assets/images/ic_lock.svg"
            color: card.accent
        }
    }
}
