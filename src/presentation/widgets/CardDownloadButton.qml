pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The refresh button joined to the bottom of a section tile: an arrow icon (waving
// dots while the section loads) and the section's count or state.
CardBase {
    id: button

    required property string title
    property int count: -1          // -1: not known
    property bool isDisabled: false
    property bool isLoading: false
    property string progress: ""    // while loading: what has arrived or been saved so far
    readonly property bool isHover: button.hovered

    readonly property string label: {
        if (button.count < 0 && button.isLoading && button.progress !== "")
            return qsTrId("Updating") + " · " + button.progress + " ";
        if (button.count < 0)
            return (button.isLoading ? qsTrId("Updating") : qsTrId("Download")) + " ";
        let noun = button.title === "Live TV" ? qsTrId("Channels")
                 : button.title === "Movies" ? qsTrId("movies") : qsTrId("series");
        return button.count + " " + noun + " ";
    }
    readonly property color ink: button.isHover ? Theme.primary : Theme.textColor

    implicitWidth: parent ? parent.width : 240
    implicitHeight: 44
    // Inert while disabled, yet still reachable: the focus must not be stranded on a
    // button that turns disabled under it (its own press starts the loading).
    inert: button.isDisabled

    Rectangle {
        z: -2 // under the focus frame
        anchors.fill: parent
        radius: 8
        color: Theme.cardSurface
    }
    Rectangle {
        objectName: "loadingBorder"
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.color: Theme.alertRed
        border.width: 2
        visible: button.isLoading
    }
    Row {
        anchors.centerIn: parent
        spacing: 8
        opacity: button.isDisabled && !button.isLoading ? 0.5 : 1.0

        Item {
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter

            TintedImage {
                anchors.fill: parent
                visible: !button.isLoading
                source: "qrc:/Tavolin/assets/images/ic_refresh.svg"
                color: button.ink
            }
            WavingDots {
                anchors.centerIn: parent
                visible: button.isLoading
                dotSize: 5
                color: button.ink
            }
        }
        Text {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            color: button.ink
            font.family: Theme.fontFamily
            font.pixelSize: button.isHover ? 13 : 14
        }
    }
}
