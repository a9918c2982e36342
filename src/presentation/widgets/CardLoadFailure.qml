pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// A request that failed, said apart from an empty answer: the reason in words and
// a Reload button that OK reaches like any other control.
FocusScope {
    id: panel

    required property string text

    signal reload()

    implicitHeight: column.height

    Column {
        id: column

        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 10

        Text {
            objectName: "loadFailureText"
            width: parent.width
            text: panel.text
            color: Theme.textColor
            font: Theme.bodyMedium
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            id: reloadButton

            objectName: "reloadButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("load_reload")
            flat: true
            focus: true
            onClicked: panel.reload()

            contentItem: Text {
                text: reloadButton.text
                color: reloadButton.activeFocus ? Theme.alertRed : Theme.focusHighlight
                font: Theme.headlineSmall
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
