import QtQuick
import Tavolin

// The interface language: one row per language, a check mark on the current one.
// Choosing a row switches to that language (saved for the next start) and closes.
SettingsDialog {
    id: dialog

    property Localisation localisation: App.localisation

    title: qsTrId("language")
    initialFocus: rows.count > 0 ? rows.itemAt(Math.max(0, dialog.localisation.languages.indexOf(dialog.localisation.language))) : null

    contentItem: Column {
        spacing: 4

        Repeater {
            id: rows

            model: dialog.localisation.labels

            CardTickRow {
                required property string modelData
                required property int index

                objectName: "language_" + dialog.localisation.languages[index]
                width: parent.width
                markOnly: true
                label: modelData
                ticked: dialog.localisation.language === dialog.localisation.languages[index]
                onTap: {
                    dialog.localisation.setLanguage(dialog.localisation.languages[index]);
                    dialog.answer(true);
                }
            }
        }
    }
}
