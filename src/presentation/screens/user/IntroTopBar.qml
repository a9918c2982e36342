pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Top bar of the introduction screens: icon and program name centred, close at the end.
Item {
    id: bar

    property bool tv: true
    readonly property alias closeButton: close

    signal closed()

    width: parent ? parent.width : 800
    height: Theme.appBarHeight

    Row {
        anchors.centerIn: parent
        spacing: 10

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            source: "qrc:/Tavolin/assets/images/icon.png"
            mipmap: true
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: App.appName
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 18
        }
    }
    RoundButton {
        id: close

        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 42
        height: 42
        onClicked: bar.closed()
        background: Rectangle {
            radius: 21
            color: close.activeFocus ? Theme.focusColor : "transparent"
            border.color: Theme.focusHighlight
            border.width: close.activeFocus ? 2 : 0
        }
        contentItem: TintedImage {
            source: "qrc:/Tavolin/assets/images/ic_close.svg"
            color: bar.tv && close.activeFocus ? Theme.focusHighlight : "grey"
        }
    }
}
