import QtQuick
import Tavolin

// The live stream format: one tick box per format, the current one ticked. Choosing a
// row sets its format, ticked or not; the rows act as one choice.
SettingsDialog {
    id: dialog

    title: qsTrId("stream_format")
    initialFocus: rows.count > 0 ? rows.itemAt(Math.max(0, App.listStreams.indexOf(dialog.settings.streamFormat))) : null

    contentItem: Column {
        spacing: 4

        Repeater {
            id: rows

            model: App.listStreams

            CardTickRow {
                required property string modelData
                required property int index

                objectName: "format_" + index
                width: parent.width
                label: modelData !== "" ? modelData : qsTrId("default")
                ticked: dialog.settings.streamFormat === modelData
                onTap: dialog.settings.updateStreamFormat(modelData)
            }
        }
    }
}
