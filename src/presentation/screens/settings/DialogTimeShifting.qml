import QtQuick
import Tavolin

// The clock: "12H" or "24H", the current one ticked; choosing a row sets it, ticked or not.
SettingsDialog {
    id: dialog

    title: qsTrId("time_shift")
    initialFocus: dialog.settings.is12H ? row12 : row24

    contentItem: Column {
        spacing: 4

        CardTickRow {
            id: row12

            objectName: "clock12"
            width: parent.width
            label: qsTrId("clock_12h")
            ticked: dialog.settings.is12H
            onTap: dialog.settings.updateTimeShifting(true)
        }
        CardTickRow {
            id: row24

            objectName: "clock24"
            width: parent.width
            label: qsTrId("clock_24h")
            ticked: !dialog.settings.is12H
            onTap: dialog.settings.updateTimeShifting(false)
        }
    }
}
