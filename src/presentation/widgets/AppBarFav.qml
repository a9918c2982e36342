pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The top bar of the favourites screen: back, and a white heart with "favourite".
FocusScope {
    id: bar

    implicitHeight: Theme.appBarHeight
    implicitWidth: 800

    Rectangle {
        anchors.fill: parent
        color: Theme.appBarBackground
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 12
        spacing: 12

        CardBackButton {
            anchors.verticalCenter: parent.verticalCenter
            focus: true
        }
        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "qrc:/Tavolin/assets/images/ic_heart.svg"
            color: Theme.textColor
        }
        Text {
            objectName: "title"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("favourite")
            color: Theme.textColor
            font: Theme.displaySmall
        }
    }
    CardParentalPadlock {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
    }
}
