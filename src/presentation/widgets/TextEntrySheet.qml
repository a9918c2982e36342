pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The bottom sheet that hosts the text entry panel over the whole window. Open it with
// the field's text and kind; every change comes back through changed(), Return or Back
// closes it and the focus returns to where it was.
Popup {
    id: sheet

    property int keyboardType: VirtualKeyboardType.Alphanumeric
    property bool masked: false
    property bool digitsOnly: false
    property int maxLength: 0
    property string title: ""
    readonly property alias panel: entryPanel
    property Item returnFocusTo: null

    signal changed(text: string)

    // Opens the panel on `text` for the item that asked (the focus goes back to it).
    function openFor(text: string, from: Item) {
        sheet.returnFocusTo = from;
        entryPanel.text = text;
        sheet.open();
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    // The whole window, in layout units, scaled like the screens below it.
    width: parent ? parent.width / QueryApp.scale : 0
    height: parent ? parent.height / QueryApp.scale : 0
    scale: QueryApp.scale
    transformOrigin: Popup.TopLeft
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.height; to: 0; duration: 200; easing.type: Easing.OutCubic }
    }

    onOpened: entryPanel.focusKeyboard()
    onClosed: {
        if (sheet.returnFocusTo)
            sheet.returnFocusTo.forceActiveFocus();
        sheet.returnFocusTo = null;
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
        onChanged: text => sheet.changed(text)
        onCloseRequested: sheet.close()
    }
}
