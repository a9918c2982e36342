pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The one volume control of every player overlay: speaker (a step down), slider,
// loud-speaker (a step up). The slider takes the focus like any button, so Left and
// Right go on to the next control; on it, Up and Down move the volume.
Row {
    id: group

    required property real volume
    // What one press of Up or Down on the slider moves.
    property real sliderStep: 5

    signal stepped(real delta)
    signal moved(real value)

    height: 38
    spacing: 2

    ControlIconButton {
        objectName: "volumeDown"
        anchors.verticalCenter: parent.verticalCenter
        iconSize: 18
        icon: group.volume <= 0 ? "qrc:/Tavolin/assets/images/ic_volume_mute.svg"
                                : "qrc:/Tavolin/assets/images/ic_volume_down.svg"
        onTap: group.stepped(-10)
    }
    CardBase {
        id: sliderCard

        objectName: "volumeSlider"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(40, group.width - 2 * 38 - 2 * group.spacing)
        height: 30
        // OK on the slider does nothing; the arrows across it are what move the volume.
        inert: true
        Keys.onUpPressed: group.stepped(group.sliderStep)
        Keys.onDownPressed: group.stepped(-group.sliderStep)

        Slider {
            id: slider

            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            focusPolicy: Qt.NoFocus
            from: 0
            to: 100
            stepSize: 1
            value: group.volume
            onMoved: group.moved(slider.value)
        }
    }
    ControlIconButton {
        objectName: "volumeUp"
        anchors.verticalCenter: parent.verticalCenter
        iconSize: 18
        icon: "qrc:/Tavolin/assets/images/ic_volume_up.svg"
        onTap: group.stepped(10)
    }
}
