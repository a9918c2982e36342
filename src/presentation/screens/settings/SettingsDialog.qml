// Not bound: the dialogs built on it hand their rows to views.
import QtQuick
import QtQuick.Controls
import Tavolin

// What the settings dialogs share: a third of the screen wide, the title on top, the
// dialog's rows, and "close" at the bottom, which answers true. Escape dismisses it
// without an answer; a click beside it does not, so a double click on the entry that
// opened it cannot close it again at once.
Dialog {
    id: dialog

    property SettingsCubit settings: App.settings
    // The row that takes the focus when the dialog opens (the current choice).
    property Item initialFocus: null

    signal answered(bool ok)

    function answer(ok: bool) {
        dialog.answered(ok);
        dialog.close();
    }

    parent: Overlay.overlay
    // Centred by hand: anchors.centerIn places a scaled popup as if its scaled size were
    // drawn from its corner, off the centre once the interface is larger than 100 %.
    x: parent ? (parent.width - dialog.width) / 2 : 0
    y: parent ? (parent.height - dialog.height) / 2 : 0
    // Sized in layout units and drawn above the scaled screens scaled the same way, about
    // its centre, like every other dialog.
    width: Math.max(280, (parent ? parent.width / QueryApp.scale : 1000) * 0.3)
    scale: QueryApp.scale
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 16
    onOpened: {
        if (dialog.initialFocus)
            dialog.initialFocus.forceActiveFocus();
        else
            closeButton.forceActiveFocus();
    }

    background: Rectangle {
        color: Theme.cardSurface
        radius: 12
    }
    header: Text {
        objectName: "dialogTitle"
        padding: 16
        bottomPadding: 0
        text: dialog.title
        color: Theme.textColor
        font: Theme.displaySmall
        elide: Text.ElideRight
    }
    footer: Item {
        implicitHeight: 76

        CardButtonWatchMovie {
            id: closeButton

            objectName: "closeButton"
            anchors.centerIn: parent
            width: 160
            title: qsTrId("close")
            onTap: dialog.answer(true)
        }
    }
}
