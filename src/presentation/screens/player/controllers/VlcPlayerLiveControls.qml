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
    // Keeps the volume across channels, pages and starts.
    property SharedPreferService prefs: App.prefs
    readonly property alias tracks: trackOptions

    // The page zaps, takes numbers and the last-channel key: those keys pass the key
    // listener by (Up and Down only while no control holds the focus).
    property bool zapKeys: false
    // A new channel brings hidden controls back with play/pause focused.
    property bool showOnNewChannel: true
    // A number is being typed: OK on the listener enters it.
    property bool numberTyped: false
    // A past programme plays (catch-up): a seek bar and 10-second steps instead of "LIVE";
    // Left and Right step with the controls hidden.
    property bool programme: false
    property string programmeTitle: ""
    readonly property bool controlFocused: controls.activeFocus && !keyFocus.activeFocus
    readonly property real bottomBarHeight: bottomBar.height + (seekRow.visible ? seekRow.height : 0)

    signal close()
    signal toggleList()
    signal aspectRatio()
    signal fullScreen(bool value)
    // The media Next and Previous keys: a channel on or back.
    signal channelStep(int delta)
    // OK while the controls were hidden: the page shows its banner.
    signal infoRequested()
    signal numberEntered()
    // The programme moves by this many seconds.
    signal seekStep(int seconds)

    function focusPlay() {
        keyFocus.forceActiveFocus();
        centrePlay.forceActiveFocus();
    }
    // The keys go to the listener, with the controls left as they are.
    function takeKeys() {
        keyFocus.forceActiveFocus();
    }
    // Media keys, whatever holds the focus on the page.
    function media(key: int): bool {
        if (key === KeyHelper.VolumeUp)
            overlayModel.volumeUp();
        else if (key === KeyHelper.VolumeDown)
            overlayModel.volumeDown();
        else if (key === KeyHelper.Mute)
            overlayModel.toggleMute();
        else if (key === KeyHelper.PlayPause || key === KeyHelper.Play || key === KeyHelper.Pause)
            overlayModel.mediaPlay(key === KeyHelper.Play, key === KeyHelper.Pause);
        else if (key === KeyHelper.Next)
            controls.channelStep(1);
        else if (key === KeyHelper.Previous)
            controls.channelStep(-1);
        else
            return false;
        return true;
    }
    function passes(key: int): bool {
        // A media key is taken whole by the window (its press acted already): its release shows nothing.
        if (KeyHelper.mediaKey(key) !== KeyHelper.NoMedia)
            return true;
        return controls.zapKeys && (KeyHelper.channelStep(key, true) !== 0 || KeyHelper.digit(key) >= 0
                                    || KeyHelper.isLastChannel(key) || KeyHelper.isInfo(key));
    }

    function first() {
        overlayModel.start();
        controls.focusPlay();
    }

    LiveControlsModel {
        id: overlayModel

        kind: LiveControlsModel.FullScreen
        showOnNewChannel: controls.showOnNewChannel
        player: controls.player
        favorites: controls.favorites
        prefs: controls.prefs
        channel: controls.channel
        onFocusPlayRequested: controls.focusPlay()
        // About to hide, the buttons leave the screen: keys go to the listener, which brings them back.
        onHiding: {
            if (controls.enabled && !trackOptions.choosing && !keyFocus.activeFocus)
                keyFocus.forceActiveFocus();
        }
    }
    Nav.onMedia: key => controls.media(key)
    // Keys on the buttons (or in a track chooser opened from them) keep the controls up.
    Nav.onActivity: overlayModel.keysUsed()

    // Listens to every key while no control holds the focus.
    Item {
        id: keyFocus

        objectName: "keyFocus"
        anchors.fill: parent
        focus: true
        Nav.onOk: {
            if (controls.numberTyped) {
                controls.numberEntered();
                return;
            }
            const hidden = !overlayModel.controlsVisible;
            if (overlayModel.keyEvent(true))
                controls.focusPlay();
            if (hidden)
                controls.infoRequested();
        }
        Keys.onPressed: event => {
            if (controls.passes(event.key))
                return;
            // The programme steps with the arrows while its controls are hidden; they come
            // back on the new place (the seek bar shows it), with the focus on play/pause.
            const step = controls.programme && !overlayModel.controlsVisible ? KeyHelper.sideStep(event.key) : 0;
            if (step !== 0) {
                controls.seekStep(step * 10);
                overlayModel.keyEvent(false);
                controls.focusPlay();
                event.accepted = true;
                return;
            }
            if (overlayModel.keyEvent(false)) {
                controls.focusPlay();
                event.accepted = true;
            }
        }
        Keys.onReleased: event => {
            if (controls.passes(event.key))
                return;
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
                    // Back points to where the reading line starts: to the right in Arabic.
                    mirrored: QueryApp.isArabic
                    onTap: controls.close()
                }
                Text {
                    objectName: "channelName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 60 - lastHint.width
                    // In the screen's reading direction whatever the name's script, as list rows read.
                    text: {
                        void Format.language;
                        return Format.inReadingDirection(controls.channelName);
                    }
                    horizontalAlignment: Text.AlignLeft
                    color: "white"
                    font.pixelSize: 16
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                // The keyboard's way back to the channel before (a remote's Last key does the same).
                Text {
                    id: lastHint

                    objectName: "lastChannelHint"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: controls.zapKeys
                    width: visible ? implicitWidth : 0
                    text: qsTrId("live_last_channel_hint")
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: 13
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

        // Over the bottom bar while a programme plays: where it is, and how long it runs.
        Rectangle {
            id: seekRow

            objectName: "seekRow"
            visible: controls.programme
            anchors.bottom: bottomBar.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 44
            color: Qt.rgba(0, 0, 0, 0.5)

            Text {
                id: programmeName

                objectName: "programmeTitle"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width * 0.3)
                text: {
                    void Format.language;
                    return Format.inReadingDirection(controls.programmeTitle);
                }
                horizontalAlignment: Text.AlignLeft
                color: "white"
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            // Between the title and the position, whichever sides the language puts them on.
            Item {
                anchors.left: programmeName.right
                anchors.right: positionText.left
                anchors.rightMargin: 8
                anchors.bottom: parent.bottom
                height: parent.height

                VeskoSeekBar {
                    objectName: "seekBar"
                    anchors.fill: parent
                    player: controls.player
                    // Time runs left to right in either reading direction.
                    LayoutMirroring.enabled: false
                }
            }
            VeskoPositionIndicator {
                id: positionText

                objectName: "positionText"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                player: controls.player
            }
        }

        // Bottom bar.
        Rectangle {
            id: bottomBar

            objectName: "bottomBar"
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
                ControlIconButton {
                    objectName: "rewindButton"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: controls.programme
                    icon: "qrc:/Tavolin/assets/images/ic_rotate_left.svg"
                    onTap: controls.seekStep(-10)
                }
                ControlIconButton {
                    objectName: "forwardButton"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: controls.programme
                    icon: "qrc:/Tavolin/assets/images/ic_rotate_right.svg"
                    onTap: controls.seekStep(10)
                }
                VolumeControl {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 180
                    volume: overlayModel.volume
                    onStepped: delta => overlayModel.changeVolume(delta)
                    onMoved: value => overlayModel.setSliderVolume(value)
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
                    objectName: "liveBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    // A past programme is not live.
                    visible: !controls.programme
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
