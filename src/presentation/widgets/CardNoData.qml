pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Fills the screen after a failed load: an error icon, the failure text and a
// button to try again. A focus scope: the focus given to the panel lands on the button.
FocusScope {
    id: panel

    // Why the load failed, in words, under the heading (none: the heading alone).
    property string reason: ""

    signal reload()

    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        spacing: 14

        TintedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            source: "qrc:/Tavolin/assets/images/ic_error.svg"
            color: Theme.alertRed
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Failed to Load Data."
            color: Theme.textColor
            font: Theme.displaySmall
        }
        Text {
            objectName: "noDataReason"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.reason !== ""
            text: panel.reason
            color: Theme.textMuted
            font: Theme.bodyMedium
        }
        Button {
            id: reloadButton

            objectName: "reloadButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Reload"
            flat: true
            focus: true
            onClicked: panel.reload()

            contentItem: Text {
                text: reloadButton.text
                color: reloadButton.activeFocus ? Theme.alertRed : Theme.focusHighlight
                font: Theme.headlineMedium
                horizontalAlignment: Text.AlignHCenter
            }
            background: Rectangle {
                radius: 8
                color: reloadButton.activeFocus ? Theme.focusColor : "transparent"
                border.color: Theme.focusHighlight
                border.width: reloadButton.activeFocus ? 2 : 0
            }
        }
    }
}
