pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// A label above a rounded input box with a hint (phone sign-in). The large variant is
// 100 high and takes any number of lines. OK (Return) moves on to the next field, in
// the large box as well: the addresses typed there never hold a line break. On a television
// OK opens the on-screen keyboard instead. What is
// wrong with the field shows in place of the hint while it is empty, under it otherwise.
Column {
    id: input

    required property string label
    required property string hint
    property bool large: false
    property bool secret: false
    property string text: ""
    // What is wrong with the field ("" when nothing is).
    property string problem: ""
    readonly property Item editor: input.large ? area : line

    signal edited(string text)

    function moveOn() {
        const next = input.editor.nextItemInFocusChain(true);
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason);
    }

    spacing: 6
    width: parent ? parent.width : 300

    Text {
        objectName: "label"
        width: parent.width
        horizontalAlignment: Text.AlignLeft // the start side, mirrored in right-to-left layouts
        text: input.label
        color: Theme.textColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.bold: true
        elide: Text.ElideRight
    }
    TextField {
        id: line

        visible: !input.large
        width: parent.width
        text: input.text
        placeholderText: input.problem !== "" && line.text === "" ? input.problem : input.hint
        placeholderTextColor: input.problem !== "" ? Theme.alertRed : "#77737F"
        color: Theme.textColor
        // Set, not left to the text: an empty box then starts (caret, hint) at the reading
        // side, which is the right in a mirrored layout.
        horizontalAlignment: TextInput.AlignLeft
        echoMode: input.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        onTextEdited: input.edited(line.text)
        onAccepted: input.moveOn()
        Nav.enabled: lineKeyboard.offered
        Nav.onOk: lineKeyboard.open()

        FieldKeyboard {
            id: lineKeyboard

            editor: line
            masked: input.secret
            onTyped: line.textEdited()
        }

        background: Rectangle {
            radius: 10
            color: Theme.cardSurface
            border.color: Theme.alertRed
            border.width: line.activeFocus ? 2 : (input.problem !== "" ? 1 : 0)
        }
    }
    TextArea {
        id: area

        visible: input.large
        width: parent.width
        height: 100
        text: input.text
        placeholderText: input.problem !== "" && area.text === "" ? input.problem : input.hint
        placeholderTextColor: input.problem !== "" ? Theme.alertRed : "#77737F"
        color: Theme.textColor
        horizontalAlignment: TextEdit.AlignLeft
        wrapMode: TextEdit.WrapAnywhere
        font.family: Theme.fontFamily
        font.pixelSize: 15
        onTextChanged: if (area.activeFocus) input.edited(area.text)
        Nav.onOk: areaKeyboard.offered ? areaKeyboard.open() : input.moveOn()

        FieldKeyboard {
            id: areaKeyboard

            editor: area
            onTyped: text => input.edited(text)
            onEntered: input.moveOn()
        }

        background: Rectangle {
            radius: 10
            color: Theme.cardSurface
            border.color: Theme.alertRed
            border.width: area.activeFocus ? 2 : (input.problem !== "" ? 1 : 0)
        }
    }
    Text {
        objectName: "problemNote"
        width: parent.width
        visible: input.problem !== "" && input.text !== ""
        horizontalAlignment: Text.AlignLeft
        text: input.problem
        color: Theme.alertRed
        font.family: Theme.fontFamily
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
}
