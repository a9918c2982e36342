pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The on-screen keyboard of one text field, for a viewer with only a remote: in the
// television layout OK on the field opens the text entry panel on the field's text, with
// the keyboard that suits it; every key typed there lands in the field as an edit (the
// field's bindings stay) and is reported through typed(). A physical keyboard still types
// into the field directly, and once it has typed there Enter does what it did before (end
// the line, move on) until the field is left: OK offers the panel only to a viewer who has
// not typed.
//
// In a field: `FieldKeyboard { id: keyboard; editor: theField; onTyped: theField.textEdited() }`
// and `Nav.enabled: keyboard.offered; Nav.onOk: keyboard.open()`.
Item {
    id: entry

    // A TextInput (TextField) or a TextEdit (TextArea).
    required property Item editor
    property int keyboardType: VirtualKeyboardType.Alphanumeric
    property bool masked: false
    property bool digitsOnly: false
    property int maxLength: 0
    // Only in the television layout, and only for fields that can be typed into.
    readonly property bool active: QueryApp.isTV && entry.editor !== null && !entry.editor.readOnly

    // Typed into with a physical keyboard since the field took the focus.
    property bool typedDirectly: false
    readonly property bool offered: entry.active && !entry.typedDirectly

    signal typed(text: string)
    // The panel's Return: a one-line field hears it as its own Enter (accepted), which moves
    // on in the forms; a box of many lines has no Enter of that kind and hears this instead.
    signal entered()

    function open() {
        if (!entry.active)
            return;
        if (!entry.sheet)
            entry.sheet = sheetComponent.createObject(entry.Overlay.overlay) as TextEntrySheet;
        entry.sheet.openFor(entry.editor.text, entry.editor);
    }

    objectName: "fieldKeyboard"
    width: 0
    height: 0

    // A one-line field tells typing apart from a text set by its screen; a box of many lines
    // does not, so there any change while it holds the focus counts as typing.
    readonly property bool reportsEdits: entry.editor !== null && typeof entry.editor.textEdited === "function"

    Connections {
        target: entry.editor
        ignoreUnknownSignals: true

        function onActiveFocusChanged() {
            if (entry.editor.activeFocus)
                entry.typedDirectly = false;
        }
        // While the panel is open the field has no focus: only direct typing counts.
        function onTextEdited() {
            if (entry.editor.activeFocus)
                entry.typedDirectly = true;
        }
        function onTextChanged() {
            if (!entry.reportsEdits && entry.editor.activeFocus)
                entry.typedDirectly = true;
        }
    }

    // Made at each OK outside the field (a popup inside a text field hands the focus back to
    // the field) and gone once closed: a form of many fields holds one keyboard at most.
    property TextEntrySheet sheet: null

    Component {
        id: sheetComponent

        TextEntrySheet {
            keyboardType: entry.keyboardType
            masked: entry.masked
            digitsOnly: entry.digitsOnly
            maxLength: entry.maxLength
            title: entry.editor.placeholderText ?? ""
            onChanged: text => {
                const field = entry.editor;
                field.remove(0, field.length);
                field.insert(0, text);
                entry.typed(text);
            }
            onEntered: {
                const field = entry.editor;
                if (typeof field.accepted === "function")
                    field.accepted();
                else
                    entry.entered();
            }
            onClosed: destroy()
        }
    }
    Component.onDestruction: {
        if (entry.sheet)
            entry.sheet.destroy();
    }
}
