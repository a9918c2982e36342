import QtQuick
import Tavolin

// The parental code's settings: change it, remove it, reset a forgotten one with the
// provider password, and how long the locked categories stay open without a key or
// pointer event. The first three close the dialog and go on in the dialogs they lead to
// (told before the dialog closes, so the next one is known when it has).
SettingsDialog {
    id: dialog

    property ParentalSession session: App.parental
    property bool hasCode: false

    signal changeChosen()
    signal removeChosen()
    signal forgotChosen()

    function minutesLabel(minutes: int): string {
        return minutes === 0 ? qsTrId("never") : qsTrId("minutes_n").arg(minutes);
    }

    title: qsTrId("parental_code")
    initialFocus: changeRow

    contentItem: Column {
        spacing: 4

        CardTickRow {
            id: changeRow

            objectName: "changeCodeRow"
            width: parent.width
            markOnly: true
            label: dialog.hasCode ? qsTrId("change_code") : qsTrId("set_code")
            onTap: {
                dialog.changeChosen();
                dialog.close();
            }
        }
        CardTickRow {
            objectName: "removeCodeRow"
            width: parent.width
            markOnly: true
            visible: dialog.hasCode
            label: qsTrId("remove_code")
            onTap: {
                dialog.removeChosen();
                dialog.close();
            }
        }
        CardTickRow {
            objectName: "forgotCodeRow"
            width: parent.width
            markOnly: true
            visible: dialog.hasCode
            label: qsTrId("forgot_code")
            onTap: {
                dialog.forgotChosen();
                dialog.close();
            }
        }
        Text {
            objectName: "lockAfterTitle"
            width: parent.width
            topPadding: 8
            text: qsTrId("lock_after")
            color: Theme.textMuted
            font: Theme.titleMedium
            elide: Text.ElideRight
        }
        Repeater {
            model: dialog.session ? dialog.session.idleChoices : []

            CardTickRow {
                required property int modelData

                objectName: "idle_" + modelData
                width: parent.width
                label: dialog.minutesLabel(modelData)
                ticked: dialog.session.idleMinutes === modelData
                onTap: dialog.session.idleMinutes = modelData
            }
        }
    }
}
