pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Stands in for a screen that is not part of the program yet: the screen's title in
// words, a line that says it is on its way, and a way back by key, remote or mouse.
Page {
    id: page

    required property string routeName
    property var argument
    // The screen's title in the viewer's language; the route's name where none is known.
    readonly property string screenTitle: {
        const key = "route_" + page.routeName.replace(/-/g, "_");
        const text = qsTrId(key);
        return text !== key ? text : page.routeName;
    }

    objectName: "placeholder"

    background: Rectangle {
        color: Theme.background
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 520)
        spacing: 16

        Label {
            objectName: "title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.screenTitle
            color: Theme.textColor
            font: Theme.displayLarge
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("stand_in_note")
            color: Theme.textMuted
            font: Theme.titleMedium
            wrapMode: Text.Wrap
        }
        Button {
            id: back

            objectName: "backButton"
            anchors.horizontalCenter: parent.horizontalCenter
            focus: true
            padding: 12
            leftPadding: 24
            rightPadding: 24
            font: Theme.titleMedium
            text: qsTrId("stand_in_back")
            onClicked: AppRouter.back()

            background: Rectangle {
                radius: 8
                color: back.activeFocus ? Theme.focusColor : (back.hovered ? Qt.rgba(1, 1, 1, 0.08) : Theme.cardSurface)
                border.color: Theme.focusHighlight
                border.width: back.activeFocus ? 2 : 0
            }
            contentItem: Text {
                text: back.text
                color: Theme.textColor
                font: back.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
