pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// One colour of the subtitle dialog: a round swatch, a maroon check mark on the chosen
// colour and a purple ring while it has the focus.
CardBase {
    id: swatch

    required property color color
    property bool isSelected: false

    implicitWidth: 44
    implicitHeight: 44
    // The purple ring is the focus mark.
    framed: false

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: "#9C27B0"
        border.width: 5
        visible: swatch.activeFocus
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: width / 2
        color: swatch.color
    }
    TintedImage {
        objectName: "checkMark"
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: swatch.isSelected
        source: "qrc:/Tavolin/assets/images/ic_check.svg"
        color: "#800000"
    }
}
