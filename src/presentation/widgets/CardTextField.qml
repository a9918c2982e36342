pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// An ordinary one-line text field of the browsing screens (bar searches, category
// filters): a hint, light text on the card surface, a red frame while focused. On a
// television OK opens the on-screen keyboard for it, unless the owner takes OK itself
// (`okTaken`, then `chosen` tells it).
TextField {
    id: field

    property string hint: ""
    property bool okTaken: false
    property alias keyboardType: keyboard.keyboardType
    property alias keyboardDigitsOnly: keyboard.digitsOnly

    signal chosen()

    implicitHeight: 40
    placeholderText: field.hint
    placeholderTextColor: Theme.textMuted
    color: Theme.textColor
    font.family: Theme.fontFamily
    font.pixelSize: 14
    selectByMouse: true
    leftPadding: 12
    rightPadding: 12
    Nav.enabled: field.okTaken || keyboard.offered
    Nav.onOk: {
        if (field.okTaken)
            field.chosen();
        else
            keyboard.open();
    }

    FieldKeyboard {
        id: keyboard

        editor: field
        masked: field.echoMode !== TextInput.Normal
        maxLength: field.maximumLength < 32767 ? field.maximumLength : 0
        onTyped: field.textEdited()
    }

    background: Rectangle {
        radius: 8
        color: Theme.cardSurface
        border.color: field.activeFocus ? Theme.alertRed : Qt.rgba(1, 1, 1, 0.15)
        border.width: field.activeFocus ? 2 : 1
    }
}
