pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The text entry panel: covers the screen on the page background and holds, at its
// bottom, the text typed so far (masked for secrets), a divider and the on-screen
// keyboard half the screen high. What a key does to the text is TextEntryController's.
FocusScope {
    id: panel

    property alias text: entry.text
    property alias masked: entry.masked
    property alias digitsOnly: entry.digitsOnly
    property alias maxLength: entry.maxLength
    property int keyboardType: VirtualKeyboardType.Alphanumeric
    // What is being typed (the field's hint), above the text; nothing when empty.
    property string title: ""
    // Half the screen by default; a sheet that takes part of the window sets its own.
    property real keyboardHeight: panel.height / 2
    property real keyboardWidth: panel.width
    readonly property alias controller: entry

    // Every key's resulting text (also for keys that left it as it was).
    signal changed(text: string)
    // Return: the sheet holding the panel closes.
    signal closeRequested()

    function focusKeyboard() {
        keyboard.focusFirstKey();
    }

    TextEntryController {
        id: entry

        onChanged: text => panel.changed(text)
        onCloseRequested: panel.closeRequested()
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 12

        Text {
            objectName: "entryTitle"
            width: parent.width
            visible: panel.title !== ""
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: panel.title
            color: Theme.textColor
            opacity: 0.7
            font.family: Theme.fontFamily
            font.pixelSize: 18
        }
        Item {
            width: parent.width
            height: shown.implicitHeight + 16

            // The red glow behind the text.
            Text {
                anchors.centerIn: shown
                text: shown.text
                color: Qt.rgba(0xE2 / 255, 0x06 / 255, 0x06 / 255, 0.6)
                font: shown.font
                scale: 1.04
                opacity: entry.text.length > 0 ? 1 : 0
            }
            Text {
                id: shown

                objectName: "entryText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 40)
                elide: Text.ElideLeft
                text: entry.text.length > 0 ? entry.shownText : "Type..."
                color: Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: 28
                font.bold: true
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.3)
        }
        VirtualKeyboard {
            id: keyboard

            objectName: "keyboard"
            anchors.horizontalCenter: parent.horizontalCenter
            width: panel.keyboardWidth
            height: panel.keyboardHeight
            type: panel.keyboardType
            onKeyPress: key => entry.press(key)
        }
    }
}
