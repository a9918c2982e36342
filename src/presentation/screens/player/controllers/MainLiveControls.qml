pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The overlay of the live previews: a bottom bar with play/pause, volume, LIVE,
// the tracks and full screen. Every 10 seconds it hides if it is shown and the
// picture plays; a tap on the picture flips it; the wheel sets the volume.
FocusScope {
    id: controls

    required property PlayerController player
    required property var channel
    readonly property LiveControlsModel model: overlayModel
    // Keeps the volume across channels, pages and starts.
    property SharedPreferService prefs: App.prefs
    readonly property alias tracks: trackOptions
    // Inside a browsing screen the channel lists keep the focus: the overlay then moves
    // it to its own buttons only while it already holds it.
    property bool holdsKeys: true
    // A past programme plays (catch-up): it is not live, so no "LIVE".
    property bool programme: false
    readonly property bool mayTakeFocus: controls.holdsKeys || controls.activeFocus

    signal fullScreen()

    function focusPlay() {
        keyFocus.forceActiveFocus();
        playButton.forceActiveFocus();
    }

    function media(key: int): bool {
        if (key === KeyHelper.VolumeUp)
            overlayModel.volumeUp();
        else if (key === KeyHelper.VolumeDown)
            overlayModel.volumeDown();
        else if (key === KeyHelper.Mute)
            overlayModel.toggleMute();
        else if (key === KeyHelper.PlayPause || key === KeyHelper.Play || key === KeyHelper.Pause)
            overlayModel.mediaPlay(key === KeyHelper.Play, key === KeyHelper.Pause);
        else
            return false;
        return true;
    }

    function first() {
        overlayModel.start();
        controls.focusPlay();
    }

    LiveControlsModel {
        id: overlayModel

        kind: LiveControlsModel.Preview
        player: controls.player
        prefs: controls.prefs
        channel: controls.channel
        onFocusPlayRequested: {
            if (controls.mayTakeFocus)
                controls.focusPlay();
        }
        // Asked before the buttons leave the screen, while the focus is still on one of them.
        onHiding: {
            if (controls.enabled && !trackOptions.choosing && !keyFocus.activeFocus && controls.mayTakeFocus)
                keyFocus.forceActiveFocus();
        }
    }
    Nav.onMedia: key => controls.media(key)
    // Keys on the buttons (or in a track chooser opened from them) keep the controls up.
    Nav.onActivity: overlayModel.keysUsed()

    Item {
        id: keyFocus

        objectName: "keyFocus"
        anchors.fill: parent
        focus: true
        Nav.onOk: {
            if (overlayModel.keyEvent(true))
                controls.focusPlay();
        }
        Keys.onPressed: event => {
            if (overlayModel.keyEvent(false)) {
                controls.focusPlay();
                event.accepted = true;
            }
        }
        Keys.onReleased: event => {
            // A media key is taken whole by the window (its press acted already): its release shows nothing.
            if (KeyHelper.mediaKey(event.key) !== KeyHelper.NoMedia)
                return;
            if (overlayModel.keyEvent(false)) {
                controls.focusPlay();
                event.accepted = true;
            }
        }
    }

    MouseArea {
        objectName: "pointerLayer"
        anchors.fill: parent
        onClicked: overlayModel.backgroundTap()
        // A wheel notch (120) counts as 40 units of scroll, so it moves the volume by 20.
        onWheel: wheel => overlayModel.wheel(wheel.pixelDelta.y !== 0 ? -wheel.pixelDelta.y : -wheel.angleDelta.y / 3)
    }

    BusyIndicator {
        objectName: "buffering"
        anchors.centerIn: parent
        running: overlayModel.isBuffering
        visible: overlayModel.isBuffering
    }

    FocusScope {
        id: layer

        objectName: "overlay"
        anchors.fill: parent
        visible: overlayModel.controlsVisible

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.5)
        }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 48
            color: Qt.rgba(0, 0, 0, 0.5)

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                ControlIconButton {
                    id: playButton

                    objectName: "playButton"
                    anchors.verticalCenter: parent.verticalCenter
                    iconSize: 18
                    icon: overlayModel.playing ? "qrc:/Tavolin/assets/images/ic_pause.svg"
                                               : "qrc:/Tavolin/assets/images/ic_play.svg"
                    onTap: overlayModel.togglePlaying()
                }
                VolumeControl {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    volume: overlayModel.volume
                    onStepped: delta => overlayModel.changeVolume(delta)
                    onMoved: value => overlayModel.setSliderVolume(value)
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Rectangle {
                    objectName: "liveDot"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !controls.programme
                    width: 10
                    height: 10
                    radius: 5
                    color: Theme.alertRed
                }
                Text {
                    objectName: "liveText"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !controls.programme
                    text: "LIVE"
                    color: "white"
                    font.bold: true
                }
                TrackOptions {
                    id: trackOptions

                    anchors.verticalCenter: parent.verticalCenter
                    player: controls.player
                }
                ControlIconButton {
                    objectName: "fullScreenButton"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "qrc:/Tavolin/assets/images/ic_fullscreen.svg"
                    onTap: controls.fullScreen()
                }
            }
        }
    }
}
