pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// What to do with a saved account: delete it or switch to it. Closes with "delete",
// "login", or nothing when dismissed.
Dialog {
    id: dialog

    // The account the dialog is about, named in its title.
    property string accountName: ""

    signal chosen(string answer)

    title: qsTrId("account_dialog_title")
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    // Popups are drawn above the scaled screens: scaled the same way, about their centre.
    scale: QueryApp.scale
    width: 360
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onRejected: dialog.chosen("")
    // Every opening starts on "Login", whatever was focused when it last closed.
    onOpened: loginButton.forceActiveFocus()

    background: Rectangle {
        radius: 14
        color: Theme.cardSurface
        border.color: "#4C4958"
    }
    header: Text {
        objectName: "dialogTitle"
        // Set, not left to the (Latin) text: the title starts at the reading side.
        horizontalAlignment: Text.AlignLeft
        text: dialog.accountName !== "" ? Format.labelled(dialog.title, dialog.accountName) : dialog.title
        elide: Text.ElideRight
        padding: 20
        color: Theme.textColor
        font: Theme.displaySmall
    }
    contentItem: Row {
        spacing: 16
        layoutDirection: Qt.RightToLeft

        Button {
            id: loginButton

            objectName: "dialogLogin"
            text: qsTrId("account_login")
            focus: true
            onClicked: {
                dialog.close();
                dialog.chosen("login");
            }
            background: Rectangle {
                implicitWidth: 120
                implicitHeight: 44
                radius: 10
                color: Theme.alertRed
                border.color: Theme.focusHighlight
                border.width: loginButton.activeFocus ? 3 : 0
            }
            contentItem: Text {
                text: loginButton.text
                color: Theme.textColor
                font: Theme.headlineMedium
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Button {
            id: deleteButton

            objectName: "dialogDelete"
            text: qsTrId("delete")
            onClicked: {
                dialog.close();
                dialog.chosen("delete");
            }
            background: Rectangle {
                implicitWidth: 120
                implicitHeight: 44
                radius: 10
                color: "#4C4958"
                border.color: Theme.focusHighlight
                border.width: deleteButton.activeFocus ? 3 : 0
            }
            contentItem: Text {
                text: deleteButton.text
                color: Theme.textColor
                font: Theme.headlineMedium
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
