pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The on-screen keyboard: rows of keys as wide as the keyboard, the free height spread
// between them, every key a fifth of the height. It reports each chosen key through
// keyPress and edits no text itself. The arrows move between keys by the window's
// directional focus (the nearest key that way), so uneven rows need nothing of their own.
Item {
    id: keyboard

    property int type: VirtualKeyboardType.Alphanumeric
    readonly property alias state: keys
    readonly property color textColor: keys.textColor

    signal keyPress(key: virtualKeyboardKey)

    // Focus for the owner: the first key, where typing starts.
    function focusFirstKey() {
        keyboard.focusKey(0, 0);
    }
    function focusKey(rowIndex: int, column: int) {
        const row = rows.itemAt(rowIndex);
        const key = row ? row.keyAt(column) : null;
        if (key)
            key.forceActiveFocus();
    }

    implicitHeight: 300
    // The keys keep their order in right-to-left languages: a keyboard is not mirrored.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    component KeyRow: Row {
        id: row

        required property var modelData
        required property int index
        readonly property int rowIndex: row.index

        function keyAt(i: int): Item {
            return keyRepeater.itemAt(i);
        }

        width: keyboard.width
        height: keys.keyHeight

        Repeater {
            id: keyRepeater

            model: row.modelData

            CardBase {
                id: key

                required property virtualKeyboardKey modelData
                required property int index
                property bool flashing: false
                readonly property bool isLayerSwitch: key.modelData.action === VirtualKeyboardKeyAction.Symbols

                objectName: "key_" + row.rowIndex + "_" + key.index
                width: keyboard.width / row.modelData.length
                height: keys.keyHeight
                holdable: key.modelData.action === VirtualKeyboardKeyAction.Backspace
                frame.anchors.margins: 3

                onTap: {
                    key.flashing = true;
                    flashEnd.restart();
                    const r = row.rowIndex;
                    const c = key.index;
                    const switchesLayer = key.modelData.action === VirtualKeyboardKeyAction.Symbols;
                    keys.choose(r, c);
                    // The other layer's keys replace these ones: the focus stays on the switch,
                    // which sits at the same place in both, so OK again switches back.
                    if (switchesLayer)
                        Qt.callLater(keyboard.focusKey, r, c);
                }
                onHeld: keys.beginHold(row.rowIndex, key.index)
                onPressedChanged: {
                    if (!key.pressed && keys.longPress)
                        keys.endHold();
                }

                // Press feedback on the transparent key: while pressed, and 200 ms after a choice.
                Timer {
                    id: flashEnd

                    interval: 200
                    onTriggered: key.flashing = false
                }
                Rectangle {
                    objectName: "feedback"
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: 6
                    color: "white"
                    opacity: key.pressed || key.flashing ? 0.3 : 0
                }
                Text {
                    objectName: "label"
                    anchors.centerIn: parent
                    visible: !key.modelData.isAction || key.isLayerSwitch
                    // Read from the state so that Shift redraws every key.
                    text: key.isLayerSwitch ? (keys.symbolsShown ? "abc" : "#+=")
                                            : keys.isShiftEnabled || keys.alwaysCaps ? key.modelData.capsText : key.modelData.text
                    color: keys.textColor
                    font.pixelSize: keys.fontSize
                }
                TintedImage {
                    objectName: "icon"
                    anchors.centerIn: parent
                    visible: key.modelData.isAction && !key.isLayerSwitch
                    width: Math.min(28, key.height * 0.6)
                    height: width
                    color: keys.textColor
                    source: {
                        switch (key.modelData.action) {
                        case VirtualKeyboardKeyAction.Backspace: return "qrc:/Tavolin/assets/images/ic_backspace.svg";
                        case VirtualKeyboardKeyAction.Shift: return "qrc:/Tavolin/assets/images/ic_shift.svg";
                        case VirtualKeyboardKeyAction.Space: return "qrc:/Tavolin/assets/images/ic_space.svg";
                        case VirtualKeyboardKeyAction.Return: return "qrc:/Tavolin/assets/images/ic_return.svg";
                        default: return "";
                        }
                    }
                }
            }
        }
    }

    VirtualKeyboardState {
        id: keys

        type: keyboard.type
        keyboardHeight: keyboard.height
        onKeyPressed: key => keyboard.keyPress(key)
    }
    Column {
        anchors.fill: parent
        spacing: keys.rowCount > 1 ? Math.max(0, (keyboard.height - keys.rowCount * keys.keyHeight) / (keys.rowCount - 1)) : 0

        Repeater {
            id: rows

            model: keys.rows

            KeyRow { }
        }
    }
    // A key that goes away under a held press must not keep repeating.
    Component.onDestruction: keys.endHold()
}
