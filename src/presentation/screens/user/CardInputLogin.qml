pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// A label above a rounded input box with a hint (phone sign-in). The large variant is
// 100 high and takes any number of lines.
Column {
    id: input

    required property string label
    required property string hint
    property bool large: false
    property bool secret: false
    property string text: ""
    readonly property Item editor: input.large ? area : line

    signal edited(string text)

    spacing: 6
    width: parent ? parent.width : 300

    Text {
        text: input.label
        color: Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.bold: true
    }
    TextField {
        id: line

        visible: !input.large
        width: parent.width
        text: input.text
        placeholderText: input.hint
        placeholderTextColor: "#77737F"
        color: Theme.textColor
        echoMode: input.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        onTextEdited: input.edited(line.text)
        background: Rectangle {
            radius: 10
            color: Theme.cardSurface
            border.color: Theme.alertRed
            border.width: line.activeFocus ? 2 : 0
        }
    }
    TextArea {
        id: area

        visible: input.large
        width: parent.width
        height: 100
        text: input.text
        placeholderText: input.hint
        placeholderTextColor: "#77737F"
        color: Theme.textColor
        wrapMode: TextEdit.WrapAnywhere
        font.family: Theme.fontFamily
        font.pixelSize: 15
        onTextChanged: if (area.activeFocus) input.edited(area.text)
        background: Rectangle {
            radius: 10
            color: Theme.cardSurface
            border.color: Theme.alertRed
            border.width: area.activeFocus ? 2 : 0
        }
    }
}
