pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// One choice of sign-in form: icon, title, a small tag and a check circle.
CardBase {
    id: choice

    required property url icon
    required property string title
    required property string tag
    property bool isChosen: false

    width: parent ? parent.width : 300
    height: 56
    frame.radius: 10

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: choice.isChosen ? Theme.cardSurface : Theme.background
        border.color: choice.isChosen ? Theme.currentProgramme : "#4C4958"
        border.width: 1
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        TintedImage {
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            source: choice.icon
            color: choice.isChosen ? Theme.textColor : "grey"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: choice.title
            color: choice.isChosen ? Theme.textColor : "grey"
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: tagText.implicitWidth + 12
            height: 20
            radius: 6
            color: "#4C4958"

            Text {
                id: tagText

                anchors.centerIn: parent
                text: choice.tag
                color: Theme.textColor
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
        }
    }
    TintedImage {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        source: choice.isChosen ? "qrc:/Tavolin/assets/images/ic_check_circle.svg" : "qrc:/Tavolin/assets/images/ic_circle.svg"
        color: choice.isChosen ? Theme.alertRed : "grey"
    }
}
