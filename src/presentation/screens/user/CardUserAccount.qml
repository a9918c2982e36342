pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// One saved account on the users page; the active one is framed in red. The password
// is only ever shown as dots.
CardBase {
    id: card

    required property int index
    required property string accountName
    required property string username
    required property string maskedPassword
    required property string isTrial
    required property string maxConnections
    required property var expDate
    required property bool active

    frame.radius: 10
    // Inside the active account's red frame, so that both show on the focused active card.
    frame.anchors.margins: 3

    Rectangle {
        objectName: "frame"
        z: -2 // under the focus frame
        anchors.fill: parent
        radius: 12
        color: "#16161F"
        border.color: Theme.alertRed
        border.width: card.active ? 2 : 0
    }
    Column {
        id: lines

        anchors.fill: parent
        anchors.margins: 16
        spacing: 6

        Repeater {
            model: {
                void Format.language; // the lines follow the language
                return [
                    Format.labelled(qsTrId("account_name_label"), card.accountName),
                    Format.labelled(qsTrId("account_username_label"), card.username),
                    Format.labelled(qsTrId("account_password_label"), card.maskedPassword),
                    Format.labelled(qsTrId("account_trial_label"), card.isTrial),
                    Format.labelled(qsTrId("mac_connect"), card.maxConnections),
                    Format.labelled(qsTrId("expired"), Format.expirationDate(card.expDate))
                ];
            }

            Text {
                required property string modelData
                required property int index

                width: lines.width
                text: modelData
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: index === 0 ? Theme.textColor : Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: index === 0 ? 16 : 13
                font.bold: index === 0
            }
        }
    }
}
