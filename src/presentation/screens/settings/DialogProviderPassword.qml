pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// A forgotten parental code: the active account's provider password, typed masked,
// handed on by "submit" (`submitted`); "cancel" and Escape close it. A wrong password
// leaves it open with the reason under the field (`refuse`).
Dialog {
    id: dialog

    property bool busy: false

    signal submitted(string password)

    function refuse(waitSeconds: int) {
        field.text = "";
        reason.text = waitSeconds > 0 ? qsTrId("parental_wait").arg(waitSeconds) : qsTrId("wrong_password");
        field.forceActiveFocus();
    }

    parent: Overlay.overlay
    // Centred by hand: anchors.centerIn places a scaled popup as if its scaled size were
    // drawn from its corner, off the centre once the interface is larger than 100 %.
    x: parent ? (parent.width - dialog.width) / 2 : 0
    y: parent ? (parent.height - dialog.height) / 2 : 0
    scale: QueryApp.scale
    width: 400
    modal: true
    title: qsTrId("forgot_code")
    closePolicy: Popup.CloseOnEscape
    onOpened: {
        field.text = "";
        reason.text = "";
        field.forceActiveFocus();
    }
    onClosed: field.text = ""

    background: Rectangle {
        color: Theme.cardSurface
        radius: 12
    }
    header: Text {
        padding: 20
        bottomPadding: 0
        text: dialog.title
        color: Theme.textColor
        font: Theme.displaySmall
    }
    contentItem: FocusScope {
        implicitHeight: hint.implicitHeight + field.implicitHeight + reason.implicitHeight + 32

        Text {
            id: hint

            anchors.top: parent.top
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            wrapMode: Text.Wrap
            text: qsTrId("forgot_code_hint")
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
        CardTextField {
            id: field

            objectName: "passwordField"
            anchors.top: hint.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            focus: true
            hint: qsTrId("provider_password")
            echoMode: TextInput.Password
            passwordCharacter: "\u2022"
        }
        Text {
            id: reason

            objectName: "passwordReason"
            anchors.top: field.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            visible: text !== ""
            wrapMode: Text.Wrap
            color: Theme.alertRed
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
    footer: Row {
        spacing: 12
        padding: 16
        layoutDirection: Qt.RightToLeft

        CardButtonWatchMovie {
            objectName: "passwordSubmitButton"
            width: 140
            title: qsTrId("submit")
            inert: field.text === "" || dialog.busy
            onTap: dialog.submitted(field.text)
        }
        CardButtonWatchMovie {
            objectName: "passwordCancelButton"
            width: 140
            title: qsTrId("cancel")
            onTap: dialog.close()
        }
    }
}
