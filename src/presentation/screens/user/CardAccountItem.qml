pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// One saved account in the phone sign-in's saved-accounts form.
FocusScope {
    id: item

    required property string accountName
    required property var createdAt
    required property bool active

    signal tap()

    function click() {
        item.tap();
    }

    width: parent ? parent.width : 300
    height: 52
    activeFocusOnTab: true
    Nav.onOk: item.click()

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: item.activeFocus ? Theme.focusColor : Theme.cardSurface
        border.color: Theme.focusHighlight
        border.width: item.activeFocus ? 2 : 0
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
    MouseArea {
        anchors.fill: parent
        onClicked: {
            item.forceActiveFocus();
            item.click();
        }
    }
}
