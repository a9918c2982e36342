pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A rounded action button: the title in capitals on a red-to-maroon gradient, full
// strength while focused.
CardBase {
    id: button

    required property string title
    property bool autofocus: false
    readonly property bool hasFocus: button.activeFocus

    implicitWidth: 220
    implicitHeight: 50
    focus: button.autofocus
    frame.anchors.margins: -3
    frame.radius: 13
    frame.fillOpacity: 0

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
    Text {
        anchors.centerIn: parent
        text: button.title.toUpperCase()
        color: Theme.textColor
        font: Theme.displaySmall
    }
}
