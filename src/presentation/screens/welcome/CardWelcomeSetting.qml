pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A small red action bar under a tile (the catch-up entry): a refresh sign and a title.
FocusScope {
    id: button

    required property string title

    signal pressed()

    function click() {
        button.pressed();
    }

    implicitHeight: 50
    activeFocusOnTab: true
    Nav.onOk: button.click()

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "#FF2B1C"
    }
    FocusHighlight {
        fillOpacity: 0.45
        radius: 10
        border.width: 3
        z: 0 // above the red bar, below the title
    }
    Row {
        anchors.centerIn: parent
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 6
            color: Qt.rgba(1, 1, 1, 0.18)

            TintedImage {
                anchors.centerIn: parent
                width: 16
                height: 16
                source: "qrc:/Tavolin/assets/images/ic_refresh.svg"
                color: "white"
            }
        }
        Text {
            objectName: "title"
            anchors.verticalCenter: parent.verticalCenter
            text: button.title
            color: "white"
            font: Theme.headlineMedium
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            button.forceActiveFocus();
            button.click();
        }
    }
}
