pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// A white input box of the television sign-in form: hint, red icon at the end, a red
// frame while focused. The keyboard's action key moves on to the next field.
TextField {
    id: field

    required property string hint
    required property url icon
    property bool secret: false

    implicitHeight: 50
    width: Math.min(parent ? parent.width : 300, 300)
    placeholderText: field.hint
    placeholderTextColor: "#77737F"
    color: "#0B0A0F"
    font.family: Theme.fontFamily
    font.pixelSize: 15
    echoMode: field.secret ? TextInput.Password : TextInput.Normal
    passwordCharacter: "\u2022"
    // Room for the icon at the end of the box, which is the left end in right-to-left layouts.
    leftPadding: QueryApp.isArabic ? 44 : 14
    rightPadding: QueryApp.isArabic ? 14 : 44
    selectByMouse: true
    onAccepted: {
        const next = field.nextItemInFocusChain(true);
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason);
    }

    background: Rectangle {
        radius: 10
        color: "white"
        border.color: Theme.alertRed
        border.width: field.activeFocus ? 3 : 0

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
