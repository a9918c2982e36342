pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The parental code: four digits, shown masked. "cancel" answers false, "submit" answers
// true when the code is the account's (the first code entered becomes it); a wrong code
// leaves the dialog open. Closing it any other way gives no answer. On a television the
// code is typed on the on-screen numeric keyboard, masked there too; the digits of a
// keyboard are taken as well. After too many wrong codes attempts are refused for a
// while, and the time left shows under the field. The right code opens the account's
// locked categories for the session. With `checks` false the code is only handed on
// (`entered`), as when a new code is chosen.
Dialog {
    id: dialog

    property SharedPreferService prefs: App.prefs
    property ParentalSession session: App.parental
    property bool keyboardEntry: QueryApp.isTV
    property alias checks: vm.checks
    property alias firstBecomesCode: vm.firstBecomesCode
    readonly property alias viewModel: vm

    signal answered(bool ok)
    signal entered(string code)

    function answer(ok: bool) {
        dialog.answered(ok);
        dialog.close();
    }

    parent: Overlay.overlay
    // Centred; up in the top half while the digits keyboard takes the bottom half.
    x: parent ? (parent.width - dialog.width) / 2 : 0
    y: parent ? (sheet.visible ? parent.height / 4 : parent.height / 2) - dialog.height / 2 : 0
    // Popups are drawn above the scaled screens: scaled the same way, about their centre.
    scale: QueryApp.scale
    width: 360
    modal: true
    title: qsTrId("parental")
    closePolicy: Popup.CloseOnEscape
    onOpened: {
        vm.code = "";
        vm.refreshWait();
        codeField.forceActiveFocus();
    }

    ParentalCodeViewModel {
        id: vm

        prefs: dialog.prefs
        session: dialog.session
        onAccepted: dialog.answer(true)
        onEntered: code => {
            dialog.entered(code);
            dialog.close();
        }
    }
    TextEntrySheet {
        id: sheet

        objectName: "codeSheet"
        keyboardType: VirtualKeyboardType.Numeric
        masked: true
        digitsOnly: true
        maxLength: vm.codeLength
        onChanged: text => vm.code = text
    }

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
        implicitHeight: codeField.implicitHeight + waitText.implicitHeight + 28

        CardTextField {
            id: codeField

            objectName: "codeField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10
            focus: true
            hint: "****"
            maximumLength: vm.codeLength
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
            inputMethodHints: Qt.ImhDigitsOnly
            echoMode: TextInput.Password
            passwordCharacter: "\u2022"
            text: vm.code
            onTextEdited: vm.code = codeField.text
            okTaken: dialog.keyboardEntry
            onChosen: sheet.openFor(vm.code, codeField)

            MouseArea {
                anchors.fill: parent
                enabled: dialog.keyboardEntry
                onClicked: {
                    codeField.forceActiveFocus(Qt.MouseFocusReason);
                    sheet.openFor(vm.code, codeField);
                }
            }
        }
        Text {
            id: waitText

            objectName: "waitText"
            anchors.top: codeField.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            visible: vm.waitSeconds > 0
            wrapMode: Text.Wrap
            color: Theme.alertRed
            font.family: Theme.fontFamily
            font.pixelSize: 13
            text: visible ? qsTrId("parental_wait").arg(vm.waitSeconds) : ""
        }
    }
    footer: Row {
        spacing: 12
        padding: 16
        layoutDirection: Qt.RightToLeft

        CardButtonWatchMovie {
            objectName: "submitButton"
            width: 140
            title: qsTrId("submit")
            // An empty code is never checked; nor is a code while one is being checked.
            inert: vm.code === "" || vm.checking || vm.waitSeconds > 0
            onTap: vm.submit()
        }
        CardButtonWatchMovie {
            objectName: "cancelButton"
            width: 140
            title: qsTrId("cancel")
            onTap: dialog.answer(false)
        }
    }
}
