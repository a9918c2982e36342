pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Speaker icon (a step down), slider, loud-speaker icon (a step up), all on the
// overlay's volume.
Row {
    id: group

    required property LiveControlsModel model

    height: 20
    spacing: 2

    ControlIconButton {
        objectName: "volumeDown"
        anchors.verticalCenter: parent.verticalCenter
        iconSize: 18
        icon: group.model.volume <= 0 ? "qrc:/Tavolin/assets/images/ic_volume_mute.svg"
                                      : "qrc:/Tavolin/assets/images/ic_volume_down.svg"
        onTap: group.model.volumeDown()
    }
    Slider {
        id: slider

        objectName: "volumeSlider"
        anchors.verticalCenter: parent.verticalCenter
        width: group.width - 2 * 38 - 2 * group.spacing
        from: 0
        to: 100
        stepSize: 1
        value: group.model.volume
        onMoved: group.model.setSliderVolume(slider.value)
    }
    ControlIconButton {
        objectName: "volumeUp"
        anchors.verticalCenter: parent.verticalCenter
        iconSize: 18
        icon: "qrc:/Tavolin/assets/images/ic_volume_up.svg"
        onTap: group.model.volumeUp()
    }
}
