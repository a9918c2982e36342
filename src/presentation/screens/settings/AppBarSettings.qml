pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The settings bar: the program's icon, "settings" and a gear; on the far side, while
// an account is signed in, the date and time and the account's expiry; last, the way back.
FocusScope {
    id: bar

    required property SettingsViewModel vm

    implicitHeight: Theme.appBarHeight
    implicitWidth: 800

    Rectangle {
        anchors.fill: parent
        color: Theme.appBarBackground
    }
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
            objectName: "barTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("settings")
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
            source: "qrc:/Tavolin/assets/images/ic_gear.svg"
            color: Theme.textColor
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        Column {
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.vm.hasAccount
            spacing: 2

            Text {
                objectName: "clock"
                anchors.right: parent.right
                text: bar.vm.clock
                color: Theme.textColor
                font: Theme.titleMedium
            }
            Text {
                objectName: "expiry"
                anchors.right: parent.right
                text: {
                    void Format.language; // the date follows the language
                    return Format.labelled(qsTrId("exper"), Format.expirationDate(bar.vm.expDate));
                }
                color: Theme.textMuted
                font: Theme.titleSmall
            }
        }
        CardIconButton {
            objectName: "backButton"
            anchors.verticalCenter: parent.verticalCenter
            // Back points to where the reading line starts, in either direction (to the right in Arabic).
            icon: "qrc:/Tavolin/assets/images/ic_arrow_back.svg"
            mirrored: QueryApp.isArabic
            onTap: AppRouter.back()
        }
    }
}
