pragma ComponentBehavior: Bound
import QtQuick

// The one focus highlight of the program: a soft fill of the focus colour with a
// clear frame around it, shown while `shown` is true. Place it inside the item it
// marks (it fills its parent). It lies above the item's own content, so a card's
// background, picture or panel never hides it.
Rectangle {
    id: highlight

    property bool shown: parent ? parent.activeFocus : false
    property real fillOpacity: 0.2

    anchors.fill: parent
    radius: 8
    color: Qt.rgba(0x86 / 255, 0x67 / 255, 0xE9 / 255, highlight.fillOpacity)
    border.color: "#8667E9"
    border.width: 2
    visible: highlight.shown
    z: 1000
}
