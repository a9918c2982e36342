import QtQuick
import Tavolin

// The orders a list can be put in, a check mark on the current one. Choosing a row
// reports it and closes; Back closes without a change.
SettingsDialog {
    id: dialog

    // The orders offered (their numbers) and their text keys, side by side.
    property list<int> orders: []
    property list<string> entries: []
    property int current: 0

    signal chosen(int order)

    title: qsTrId("sort")
    initialFocus: rows.count > 0 ? rows.itemAt(Math.max(0, dialog.orders.indexOf(dialog.current))) : null

    contentItem: Column {
        spacing: 4

        Repeater {
            id: rows

            model: dialog.entries

            CardTickRow {
                required property string modelData
                required property int index

                objectName: "sort_" + index
                width: parent.width
                markOnly: true
                label: qsTrId(modelData)
                ticked: dialog.current === dialog.orders[index]
                onTap: {
                    dialog.chosen(dialog.orders[index]);
                    dialog.answer(true);
                }
            }
        }
    }
}
