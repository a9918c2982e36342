pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Top bar of the users page: icon, title, people sign and the back button.
Item {
    id: bar

    signal back()

    width: parent ? parent.width : 800
    height: Theme.appBarHeight

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 35
            height: 35
            source: "qrc:/Tavolin/assets/images/icon.png"
            mipmap: true
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("users")
            color: Theme.textColor
            font: Theme.displayMedium
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 26
            color: "#4C4958"
        }
        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            source: "qrc:/Tavolin/assets/images/ic_people.svg"
            color: Theme.textColor
        }
    }
    RoundButton {
        id: backButton

        objectName: "backButton"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        onClicked: bar.back()
        background: Rectangle {
            radius: 22
            color: backButton.activeFocus ? Theme.focusColor : "transparent"
            border.color: Theme.focusHighlight
            border.width: backButton.activeFocus ? 2 : 0
        }
        contentItem: TintedImage {
            source: "qrc:/Tavolin/assets/images/ic_arrow_back.svg"
            color: Theme.focusHighlight
            // Back points to where the reading line starts, in either direction (to the right in Arabic).
            rotation: QueryApp.isArabic ? 180 : 0
        }
    }
}
