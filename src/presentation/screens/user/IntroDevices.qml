pragma ComponentBehavior: Bound
import QtQuick

// The picture of devices over a soft pink, purple and blue glow.
Item {
    id: devices

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.8
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Qt.rgba(1, 0.41, 0.71, 0.1) }
            GradientStop { position: 0.5; color: Qt.rgba(0.5, 0, 0.5, 0.1) }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 1, 0.1) }
        }
    }
    Image {
        anchors.fill: parent
        source: "qrc:/Tavolin/assets/images/devices.png"
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
}
