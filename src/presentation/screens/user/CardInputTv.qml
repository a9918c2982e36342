pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// A white input box of the television sign-in form: hint, red icon at the end, a red
// frame while focused. The keyboard's action key moves on to the next field; on a
// television OK opens the on-screen keyboard (masked for a secret). A field
// the button found empty says so in place of its hint, on a pale red face.
TextField {
    id: field

    required property string hint
    required property url icon
    property bool secret: false
    // What is wrong with the field ("" when nothing is).
    property string problem: ""

    implicitHeight: 50
    width: Math.min(parent ? parent.width : 300, 300)
    placeholderText: field.problem !== "" ? field.problem : field.hint
    placeholderTextColor: field.problem !== "" ? Theme.alertRed : "#77737F"
    color: "#0B0A0F"
    font.family: Theme.fontFamily
    font.pixelSize: 15
    // Set, not left to the text: an empty field then starts (caret, hint) at the reading
    // side, which is the right in a mirrored layout.
    horizontalAlignment: TextInput.AlignLeft
    echoMode: field.secret ? TextInput.Password : TextInput.Normal
    passwordCharacter: "\u2022"
    // Room for the icon at the end of the box, which is the left end in right-to-left layouts.
    leftPadding: QueryApp.isArabic ? 44 : 14
    rightPadding: QueryApp.isArabic ? 14 : 44
    selectByMouse: true
    Nav.enabled: keyboard.offered
    Nav.onOk: keyboard.open()
    onAccepted: {
        const next = field.nextItemInFocusChain(true);
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason);
    }

    FieldKeyboard {
        id: keyboard

        editor: field
        masked: field.secret
        onTyped: field.textEdited()
    }

    background: Rectangle {
        radius: 10
        color: field.problem !== "" ? "#FFE9E9" : "white"
        border.color: Theme.alertRed
        border.width: field.activeFocus ? 3 : (field.problem !== "" ? 1 : 0)

        TintedImage {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            source: field.icon
            color: Theme.alertRed
        }
    }
}
