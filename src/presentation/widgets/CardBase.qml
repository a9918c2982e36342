pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// What every focusable card shares, written once: it takes the focus from the arrows
// and from the pointer, OK and a click both run `tap` (not while `inert`), the pointer
// over it sets `hovered`, and the focus frame marks it while it has the focus. A card
// lays out its own content inside; the window's KeyDispatcher calls click() on OK.
FocusScope {
    id: card

    // OK and clicks do nothing, yet the focus still lands (a button that turns inert under
    // the focus must not strand it).
    property bool inert: false
    // Cards with a look of their own for the focus (a tint, a brighter face) turn the frame off.
    property bool framed: true
    readonly property bool hovered: pointer.containsMouse
    // A card that acts on a long press (a key that repeats while held) says so; the others
    // still click when a long press is released.
    property bool holdable: false
    readonly property bool pressed: pointer.pressed
    readonly property alias frame: focusFrame

    signal tap()
    // A long press began (only for holdable cards); it ends when `pressed` turns false.
    signal held()

    function click() {
        if (card.enabled && !card.inert)
            card.tap();
    }

    activeFocusOnTab: true

    FocusHighlight {
        id: focusFrame

        objectName: "highlight"
        shown: card.framed && card.activeFocus
    }
    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: card.inert ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: {
            card.forceActiveFocus(Qt.MouseFocusReason);
            card.click();
        }
        onPressAndHold: mouse => {
            mouse.accepted = card.holdable;
            if (card.holdable)
                card.held();
        }
    }
}
