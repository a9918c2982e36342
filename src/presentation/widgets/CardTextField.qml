pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// An ordinary one-line text field of the browsing screens (bar searches, category
// filters): a hint, light text on the card surface, a red frame while focused.
TextField {
    id: field

    property string hint: ""

    implicitHeight: 40
    placeholderText: field.hint
    placeholderTextColor: Theme.textMuted
    color: Theme.textColor
    font.family: Theme.fontFamily
    font.pixelSize: 14
    selectByMouse: true
    leftPadding: 12
    rightPadding: 12

    background: Rectangle {
        radius: 8
        color: Theme.cardSurface
        border.color: field.activeFocus ? Theme.alertRed : Qt.rgba(1, 1, 1, 0.15)
        border.width: field.activeFocus ? 2 : 1
    }
}
