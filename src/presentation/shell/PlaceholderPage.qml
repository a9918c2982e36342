pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Stands in for a screen that is not part of the program yet: shows the route's name.
Page {
    id: page

    required property string routeName
    property var argument

    objectName: "placeholder"

    background: Rectangle {
        color: Theme.background
    }

    Label {
        anchors.centerIn: parent
        text: page.routeName
        color: Theme.textColor
        font: Theme.displayMedium
    }
}
