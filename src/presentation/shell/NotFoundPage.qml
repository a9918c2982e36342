pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Shown for a location that matches no route, with a way back to the start.
Page {
    id: page

    required property string location

    objectName: "notFound"

    background: Rectangle {
        color: Theme.background
    }

    Column {
        anchors.centerIn: parent
        spacing: 16

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "page not found"
            color: Theme.textColor
            font: Theme.displayLarge
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.location
            color: Theme.textMuted
            font: Theme.titleMedium
        }
        Button {
            id: home

            objectName: "homeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            focus: true
            padding: 12
            font: Theme.titleMedium
            text: qsTrId("core_go_home")
            onClicked: AppRouter.go("/")

            background: Rectangle {
                radius: 6
                color: home.activeFocus ? Theme.focusHighlight : Theme.cardSurface
            }
        }
    }
}
