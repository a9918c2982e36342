pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The card that adds an account: a large plus sign.
FocusScope {
    id: card

    signal tap()

    function click() {
        card.tap();
    }

    width: 200
    height: 200
    activeFocusOnTab: true
    Nav.onOk: card.click()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#16161F"
    }
    FocusHighlight {
        radius: 12
        z: 1
    }
    Text {
        anchors.centerIn: parent
        text: "+"
        color: Qt.rgba(1, 1, 1, 0.38)
        font.pixelSize: 40
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            card.forceActiveFocus();
            card.click();
        }
    }
}
