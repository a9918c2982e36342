pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The wide main button of a form: bold title, or waving dots while its action runs.
CardBase {
    id: button

    required property string title
    property bool isLoading: false
    // Words beside the dots while loading, so the wait is said as well as shown.
    property string loadingText: ""
    readonly property bool hasFocus: button.activeFocus

    signal pressed()

    implicitWidth: parent ? parent.width : 300
    implicitHeight: 55
    inert: button.isLoading
    frame.radius: 10
    frame.fillOpacity: 0
    frame.border.width: 3
    onTap: button.pressed()
    // Later size changes animate; the first layout of the screen does not (a button
    // growing from nothing would be out of reach for arrow keys while it grows).
    property bool settled: false
    Behavior on width { enabled: button.settled; NumberAnimation { duration: 300 } }
    Behavior on height { enabled: button.settled; NumberAnimation { duration: 300 } }
    Timer {
        interval: 1
        running: true
        onTriggered: button.settled = true
    }

    // Soft pink and purple glow around the button.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -6
        radius: 16
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Qt.rgba(1, 0.41, 0.71, 0.2) }
            GradientStop { position: 1.0; color: Qt.rgba(0.5, 0, 0.5, 0.2) }
        }
    }
    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: 10
        color: Theme.alertRed
        opacity: !QueryApp.isTV || button.hasFocus ? 1.0 : 0.5
    }
    Text {
        objectName: "title"
        anchors.centerIn: parent
        visible: !button.isLoading
        text: button.title
        color: Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: 17
        font.bold: true
    }
    Row {
        anchors.centerIn: parent
        spacing: 12
        visible: button.isLoading

        WavingDots {
            objectName: "dots"
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "loadingText"
            anchors.verticalCenter: parent.verticalCenter
            visible: button.loadingText !== ""
            text: button.loadingText
            color: Theme.textColor
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }
    }
}
