pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The overlay of the full-screen live page: channel name and back at the top, a
// large play/pause in the centre, and the bottom bar (play/pause, volume, frame
// ratio, LIVE, tracks, favourite, channel list, full screen). It hides 5 seconds
// after it was last shown while the picture plays; the pointer moving, a tap or a
// key brings it back.
FocusScope {
    id: controls

    required property PlayerController player
    required property var channel
    required property string channelName
    required property string aspectLabel
    required property bool isFullScreen
    property FavoritesCubit favorites: App.favorites
    readonly property LiveControlsModel model: overlayModel
    readonly property alias tracks: trackOptions

    signal close()
    signal toggleList()
    signal aspectRatio()
    signal fullScreen(bool value)

    function focusPlay() {
        keyFocus.forceActiveFocus();
        centrePlay.forceActiveFocus();
    }

    function first() {
        overlayModel.start();
        controls.focusPlay();
    }

    LiveControlsModel {
        id: overlayModel

        kind: LiveControlsModel.FullScreen
        player: controls.player
        favorites: controls.favorites
        channel: controls.channel
        onFocusPlayRequested: controls.focusPlay()
        // Hidden, the buttons leave the screen: keys go to the listener, which brings them back.
        onControlsVisibleChanged: {
            if (!overlayModel.controlsVisible && controls.enabled && !trackOptions.choosing && !keyFocus.activeFocus)
                keyFocus.forceActiveFocus();
        }
    }

    // Listens to every key while no control holds the focus.
    Item {
        id: keyFocus

        objectName: "keyFocus"
        anchors.fill: parent
        focus: true
        Nav.onOk: {
            if (overlayModel.keyEvent(true))
                controls.focusPlay();
        }
        Nav.onMedia: key => {
            if (key === KeyHelper.VolumeUp)
                overlayModel.volumeUp();
            else if (key === KeyHelper.VolumeDown)
                overlayModel.volumeDown();
            else if (key === KeyHelper.PlayPause || key === KeyHelper.Play || key === KeyHelper.Pause)
                overlayModel.togglePlaying();
        }
        Keys.onPressed: event => {
            if (overlayModel.keyEvent(false)) {
                controls.focusPlay();
                event.accepted = true;
            }
        }
        Keys.onReleased: event => {
            if (overlayModel.keyEvent(false)) {
                controls.focusPlay();
                event.accepted = true;
            }
        }
    }

    // The pointer moving anywhere over the page shows the overlay, over its buttons too.
    // The scene repeats hover reports for a pointer that stands still while frames are
    // drawn (a playing video draws all the time): only a new position counts.
    HoverHandler {
        id: hover

        property point last: Qt.point(-1, -1)

        onPointChanged: {
            const at = hover.point.scenePosition;
            if (at.x === hover.last.x && at.y === hover.last.y)
                return;
            hover.last = at;
            overlayModel.pointerMoved();
        }
    }
    // A tap that misses every control: shows the overlay while it is hidden.
    MouseArea {
        objectName: "pointerLayer"
        anchors.fill: parent
        onClicked: overlayModel.backgroundTap()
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

        // Top bar: back and the channel's name.
        Rectangle {
            id: topBar

            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.left: parent.left
            anchors.right: parent.right
            height: 50
            color: Qt.rgba(0, 0, 0, 0.5)

            Row {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8

                ControlIconButton {
                    objectName: "backButton"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "qrc:/Tavolin/assets/images/ic_chevron_left.svg"
                    onTap: controls.close()
                }
                Text {
                    objectName: "channelName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 60
                    text: controls.channelName
                    color: "white"
                    font.pixelSize: 16
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        ControlIconButton {
            id: centrePlay

            objectName: "playButton"
            anchors.centerIn: parent
            circular: true
            iconSize: 45
            icon: overlayModel.playing ? "qrc:/Tavolin/assets/images/ic_pause.svg"
                                       : "qrc:/Tavolin/assets/images/ic_play.svg"
            onTap: overlayModel.togglePlaying()
        }

        // Bottom bar.
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 56
            color: Qt.rgba(0, 0, 0, 0.5)

            Row {
                id: leftGroup

                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                ControlIconButton {
                    objectName: "smallPlayButton"
                    anchors.verticalCenter: parent.verticalCenter
                    circular: true
                    iconSize: 20
                    icon: overlayModel.playing ? "qrc:/Tavolin/assets/images/ic_pause.svg"
                                               : "qrc:/Tavolin/assets/images/ic_play.svg"
                    onTap: overlayModel.togglePlaying()
                }
                LiveVolumeGroup {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 180
                    model: overlayModel
                }
                CardBase {
                    id: ratioButton

                    objectName: "ratioButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: ratioRow.implicitWidth + 16
                    height: 38
                    onTap: controls.aspectRatio()

                    Row {
                        id: ratioRow

                        anchors.centerIn: parent
                        spacing: 6

                        TintedImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            source: "qrc:/Tavolin/assets/images/ic_frame_ratio.svg"
                            color: "white"
                        }
                        Text {
                            objectName: "ratioLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: controls.aspectLabel
                            color: "white"
                            font.pixelSize: 12
                        }
                    }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: Theme.alertRed
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "LIVE"
                        color: "white"
                        font.bold: true
                    }
                }
                TrackOptions {
                    id: trackOptions

                    anchors.verticalCenter: parent.verticalCenter
                    player: controls.player
                }
                ControlIconButton {
                    objectName: "favouriteButton"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: overlayModel.isFavourite ? "qrc:/Tavolin/assets/images/ic_heart_filled.svg"
                                                   : "qrc:/Tavolin/assets/images/ic_heart.svg"
                    onTap: overlayModel.toggleFavourite()
                }
                ControlIconButton {
                    objectName: "listButton"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "qrc:/Tavolin/assets/images/ic_list.svg"
                    tip: qsTrId("channel")
                    onTap: controls.toggleList()
                }
                ControlIconButton {
                    objectName: "fullScreenButton"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: controls.isFullScreen ? "qrc:/Tavolin/assets/images/ic_fullscreen_exit.svg"
                                                : "qrc:/Tavolin/assets/images/ic_fullscreen.svg"
                    onTap: controls.fullScreen(!controls.isFullScreen)
                }
            }
        }
    }
}
