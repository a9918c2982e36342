pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The refresh button joined to the bottom of a section tile: an arrow icon (waving
// dots while the section loads) and the section's count or state.
FocusScope {
    id: button

    required property string title
    property int count: -1          // -1: not known
    property bool isDisabled: false
    property bool isLoading: false
    property bool isHover: false

    readonly property string label: {
        if (button.count < 0)
            return (button.isLoading ? qsTrId("Updating") : qsTrId("Download")) + " ";
        let noun = button.title === "Live TV" ? qsTrId("Channels")
                 : button.title === "Movies" ? qsTrId("movies") : qsTrId("series");
        return button.count + " " + noun + " ";
    }
    readonly property color ink: button.isHover ? Theme.primary : Theme.textColor

    signal tap()

    function click() {
        if (!button.isDisabled)
            button.tap();
    }

    implicitWidth: parent ? parent.width : 240
    implicitHeight: 44
    // Inert while disabled, yet still reachable: the focus must not be stranded on a
    // button that turns disabled under it (its own press starts the loading).
    activeFocusOnTab: true
    Nav.onOk: button.click()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: button.activeFocus ? Theme.focusColor : Theme.cardSurface
        border.color: button.isLoading ? Theme.alertRed : (button.activeFocus ? Theme.focusHighlight : "transparent")
        border.width: 2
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
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.isDisabled ? Qt.ArrowCursor : Qt.PointingHandCursor
        onContainsMouseChanged: button.isHover = containsMouse
        onClicked: button.click()
    }
}
