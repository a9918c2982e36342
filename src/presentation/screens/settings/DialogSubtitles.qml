import QtQuick
import Tavolin

// The subtitle look: five colours, the current one checked, and the size with a minus
// and a plus button (kept between the bounds the view-model sets).
SettingsDialog {
    id: dialog

    required property SettingsViewModel vm
    readonly property var colours: ["#FFFFFF", "#9E9E9E", "#FFEB3B", "#FF9800", "#F44336"]

    title: qsTrId("subtitle")
    initialFocus: {
        if (swatches.count === 0)
            return null;
        for (let i = 0; i < dialog.colours.length; ++i) {
            if (Qt.colorEqual(dialog.colours[i], dialog.settings.subtitleColor))
                return swatches.itemAt(i);
        }
        return swatches.itemAt(0);
    }

    contentItem: Column {
        spacing: 16

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 5
            spacing: 10

            Repeater {
                id: swatches

                model: dialog.colours

                CardSubColorItem {
                    required property string modelData
                    required property int index

                    objectName: "colour_" + index
                    color: modelData
                    isSelected: Qt.colorEqual(modelData, dialog.settings.subtitleColor)
                    onTap: dialog.vm.chooseSubtitleColor(modelData)
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            CardIconButton {
                objectName: "sizeMinus"
                anchors.verticalCenter: parent.verticalCenter
                icon: "qrc:/Tavolin/assets/images/ic_minus.svg"
                iconSize: 18
                inert: dialog.settings.subtitleSize <= dialog.vm.minSubtitleSize
                onTap: dialog.vm.changeSubtitleSize(-1)
            }
            Text {
                objectName: "sizeText"
                anchors.verticalCenter: parent.verticalCenter
                text: Format.labelled(qsTrId("size"), String(dialog.settings.subtitleSize))
                color: Theme.textColor
                font: Theme.titleMedium
            }
            CardIconButton {
                objectName: "sizePlus"
                anchors.verticalCenter: parent.verticalCenter
                icon: "qrc:/Tavolin/assets/images/ic_plus.svg"
                iconSize: 18
                inert: dialog.settings.subtitleSize >= dialog.vm.maxSubtitleSize
                onTap: dialog.vm.changeSubtitleSize(1)
            }
        }
    }
}
