pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// A confirmation: the question and two buttons. "cancel" answers false, "delete"
// answers true; dismissing it with Escape gives no answer. The focus starts on
// "cancel", so an OK pressed once too often never deletes anything.
Dialog {
    id: dialog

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
    // Sized in layout units and scaled like the screens below it, about its centre.
    width: Math.max(320, (parent ? parent.width / QueryApp.scale : 1000) * 0.35)
    scale: QueryApp.scale
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 16
    onOpened: cancelButton.forceActiveFocus()

    background: Rectangle {
        color: Theme.cardSurface
        radius: 12
    }
    // The question is the content; the style's own title bar would say it a second time.
    header: Item { }
    contentItem: Text {
        objectName: "dialogTitle"
        text: dialog.title
        color: Theme.textColor
        font: Theme.displaySmall
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    footer: Row {
        spacing: 12
        padding: 16
        layoutDirection: Qt.RightToLeft

        CardButtonWatchMovie {
            objectName: "deleteButton"
            width: 140
            title: qsTrId("delete")
            onTap: dialog.answer(true)
        }
        CardBase {
            id: cancelButton

            objectName: "cancelButton"
            width: 140
            height: 50
            frame.anchors.margins: -3
            frame.radius: 13
            frame.fillOpacity: 0
            onTap: dialog.answer(false)

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "#5A5A66"
                opacity: cancelButton.activeFocus ? 1.0 : 0.5
            }
            Text {
                anchors.centerIn: parent
                text: qsTrId("cancel").toUpperCase()
                color: Theme.textColor
                font: Theme.displaySmall
            }
        }
    }
}
