pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The bottom sheet that hosts the text entry panel over the whole window. Open it with
// the field's text and kind; every change comes back through changed(), Return or Back
// closes it and the focus returns to where it was; after Return, entered() follows, so the
// field can move on as its own Enter does.
Popup {
    id: sheet

    property int keyboardType: VirtualKeyboardType.Alphanumeric
    property bool masked: false
    property bool digitsOnly: false
    property int maxLength: 0
    property string title: ""
    readonly property alias panel: entryPanel
    property Item returnFocusTo: null
    // Closed by the keyboard's Return rather than by Back.
    property bool closedByReturn: false

    signal changed(text: string)
    // Return closed the sheet; the focus is back on the field.
    signal entered()

    // Opens the panel on `text` for the item that asked (the focus goes back to it).
    function openFor(text: string, from: Item) {
        sheet.returnFocusTo = from;
        sheet.closedByReturn = false;
        entryPanel.text = text;
        sheet.open();
    }

    // The digits keyboard types into a dialog's field (the parental code): it takes the lower
    // half of the window only, so the dialog it types into stays in sight above it.
    readonly property bool docked: sheet.keyboardType === VirtualKeyboardType.Numeric
    readonly property real windowHeight: parent ? parent.height / QueryApp.scale : 0

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - sheet.height * QueryApp.scale : 0
    // The whole window (or its lower half), in layout units, scaled like the screens below it.
    width: parent ? parent.width / QueryApp.scale : 0
    height: sheet.docked ? sheet.windowHeight / 2 : sheet.windowHeight
    scale: QueryApp.scale
    transformOrigin: Popup.TopLeft
    modal: true
    dim: !sheet.docked
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    enter: Transition {
        NumberAnimation {
            property: "y"
            from: sheet.parent ? sheet.parent.height : sheet.height
            to: sheet.parent ? sheet.parent.height - sheet.height * QueryApp.scale : 0
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    onOpened: entryPanel.focusKeyboard()
    onClosed: {
        if (sheet.returnFocusTo)
            sheet.returnFocusTo.forceActiveFocus();
        sheet.returnFocusTo = null;
        if (sheet.closedByReturn) {
            sheet.closedByReturn = false;
            sheet.entered();
        }
    }

    background: Rectangle {
        color: Theme.background
    }
    contentItem: CardInputController {
        id: entryPanel

        objectName: "inputController"
        keyboardType: sheet.keyboardType
        masked: sheet.masked
        digitsOnly: sheet.digitsOnly
        maxLength: sheet.maxLength
        title: sheet.title
        keyboardHeight: sheet.docked ? sheet.height - 110 : sheet.height / 2
        keyboardWidth: sheet.docked ? Math.min(sheet.width, 600) : sheet.width
        onChanged: text => sheet.changed(text)
        onCloseRequested: {
            sheet.closedByReturn = true;
            sheet.close();
        }
    }
}
