pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// One saved account in the phone sign-in's saved-accounts form.
CardBase {
    id: item

    required property string accountName
    required property var createdAt
    required property bool active

    width: parent ? parent.width : 300
    height: 52
    frame.radius: 10

    Rectangle {
        z: -2 // under the focus frame
        anchors.fill: parent
        radius: 10
        color: Theme.cardSurface
    }
    TintedImage {
        id: person

        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        source: "qrc:/Tavolin/assets/images/ic_person.svg"
        color: item.active ? Theme.alertRed : Theme.textColor
    }
    Text {
        anchors.left: person.right
        anchors.leftMargin: 12
        anchors.right: date.left
        anchors.verticalCenter: parent.verticalCenter
        text: item.accountName
        elide: Text.ElideRight
        color: item.active ? Theme.alertRed : Theme.textColor
        font: Theme.titleMedium
    }
    Text {
        id: date

        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: {
            try {
                return Format.accountNameDate(item.createdAt);
            } catch (e) {
                return "NO DATE";
            }
        }
        color: "grey"
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
}
