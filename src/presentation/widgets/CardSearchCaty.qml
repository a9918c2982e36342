pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The filter field above a category column: its text in the page's holder, a clear
// button at its end.
FocusScope {
    id: card

    required property TextHolder controller
    readonly property alias field: input

    signal changed(text: string)
    signal clear()

    implicitHeight: 40
    implicitWidth: 240
    // Back in the field or on its clear button closes the filter, not the screen.
    Nav.onBack: card.clear()

    CardTextField {
        id: input

        objectName: "categorySearch"
        // The clear button sits beside the field, not over it, so the arrows reach it.
        anchors.left: parent.left
        anchors.right: clearButton.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        hint: qsTrId("search")
        text: card.controller.text
        onTextEdited: {
            card.controller.text = input.text;
            card.changed(input.text);
        }
    }
    CardIconButton {
        id: clearButton

        objectName: "clearButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        icon: "qrc:/Tavolin/assets/images/ic_close.svg"
        iconSize: 16
        onTap: card.clear()
    }
}
