pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// A round icon button of a bar (back, search, clear): a white icon, the violet focus
// highlight around it while focused.
CardBase {
    id: button

    required property url icon
    property color color: Theme.textColor
    property real iconSize: 24
    // Arrows that point back turn round in right-to-left layouts.
    property bool mirrored: false

    implicitWidth: 44
    implicitHeight: 44
    frame.radius: width / 2

    TintedImage {
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        source: button.icon
        color: button.color
        transform: Scale {
            origin.x: button.iconSize / 2
            xScale: button.mirrored ? -1 : 1
        }
    }
}
