pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A rounded action button: the title in capitals on a red-to-maroon gradient, full
// strength while focused.
FocusScope {
    id: button

    required property string title
    property bool autofocus: false
    readonly property bool hasFocus: button.activeFocus

    signal tap()

    function click() {
        if (button.enabled)
            button.tap();
    }

    implicitWidth: 220
    implicitHeight: 50
    focus: button.autofocus
    activeFocusOnTab: true
    Nav.onOk: button.click()

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: 10
        opacity: button.hasFocus ? 1.0 : 0.4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.alertRed }
            GradientStop { position: 1.0; color: Theme.currentProgramme }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 13
        color: "transparent"
        border.color: Theme.focusHighlight
        border.width: 2
        visible: button.hasFocus
    }
    Text {
        anchors.centerIn: parent
        text: button.title.toUpperCase()
        color: Theme.textColor
        font: Theme.displaySmall
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            button.forceActiveFocus();
            button.click();
        }
    }
}
