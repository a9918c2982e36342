pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavolin

// What the movie and episode overlays share: play and pause, the 10-second steps and
// the way back to the start, the seek bar and position, volume, frame ratio, tracks,
// full screen, the resume prompt, and showing and hiding with the 5-second timer. The
// decisions (saves, resume, steps, volume) are the view-model's; this lays them out.
FocusScope {
    id: overlay

    required property VodPlayerViewModel viewModel
    required property PlayerController player
    required property string title
    required property string aspectLabel
    required property bool isFullScreen
    // The episode overlay: Previous and Next, and a tap on the shown overlay hides it.
    property bool serieLayout: false
    property bool controlsVisible: true
    // The page is the settled top screen: a prompt opened while it is still coming in
    // would lose its focus to the page when the screen change ends.
    property bool pageActive: true
    property bool resumePending: false
    readonly property bool isBuffering: overlay.player.buffering
    // How far up from the bottom the shown controls reach (the bar, and the episode buttons
    // above it): the page lifts the subtitles over them.
    readonly property real bottomBarHeight: bottomBar.height + (overlay.serieLayout ? episodeRow.height + 5 : 0)
    readonly property alias hideTimer: hideTimer
    readonly property alias resumePrompt: resumePrompt

    signal closeRequested()
    signal aspectRatioRequested()
    signal fullScreenRequested(bool value)

    function showControls() {
        if (!overlay.controlsVisible)
            overlay.controlsVisible = true;
        hideTimer.restart();
    }
    function focusPlay() {
        keyListener.forceActiveFocus();
        playButton.forceActiveFocus();
    }
    // The save when the viewer leaves; the page calls it before it closes.
    function onClosePlayer() {
        overlay.viewModel.closePlayer();
    }
    // A key that reached the key listener (no control holds the focus). True when taken.
    function keyReached(ok: bool): bool {
        if (ok)
            overlay.viewModel.note("OK key pressed!");
        // OK under a failure message tries again, from the place it stopped.
        if (ok && overlay.player && overlay.player.failed) {
            overlay.player.retry();
            return true;
        }
        if (overlay.controlsVisible && !ok)
            return false;
        overlay.viewModel.note("Show Controllers");
        overlay.showControls();
        overlay.focusPlay();
        return true;
    }
    function media(key: int) {
        if (key === KeyHelper.VolumeUp)
            overlay.viewModel.changeVolume(10);
        else if (key === KeyHelper.VolumeDown)
            overlay.viewModel.changeVolume(-10);
        else if (key === KeyHelper.Mute)
            overlay.viewModel.toggleMute();
        else if (key === KeyHelper.PlayPause || key === KeyHelper.Play || key === KeyHelper.Pause)
            overlay.viewModel.mediaPlay(key === KeyHelper.Play, key === KeyHelper.Pause);
        else if (key === KeyHelper.Stop)
            overlay.closeRequested();
        else if (key === KeyHelper.FastForward || key === KeyHelper.Rewind)
            overlay.seekShown(key === KeyHelper.FastForward ? 1 : -1);
        else if (key === KeyHelper.Next && overlay.viewModel.hasNext)
            overlay.viewModel.next();
        else if (key === KeyHelper.Previous && overlay.viewModel.hasPrevious)
            overlay.viewModel.previous();
    }
    // 10 s back (-1) or on (+1), with the controls up to show the new place.
    function seekShown(direction: int) {
        overlay.viewModel.seekBy(10 * direction);
        overlay.showControls();
    }
    function backgroundTap() {
        if (!overlay.controlsVisible) {
            overlay.showControls();
        } else if (overlay.serieLayout) {
            overlay.viewModel.note("SERIE BACKGROUND TAP - HIDE CONTROLLERS ON MOBILE");
            overlay.controlsVisible = false;
            hideTimer.stop();
        }
    }

    // Media keys, whatever holds the focus on the page (a dialog of the page too).
    Nav.onMedia: key => overlay.media(key)
    // Keys on the controls (or in a chooser opened from them) keep them up for another 5 s.
    Nav.onActivity: {
        if (overlay.controlsVisible)
            hideTimer.restart();
    }
    Component.onCompleted: {
        overlay.showControls();
        Qt.callLater(overlay.focusPlay);
    }
    Component.onDestruction: {
        hideTimer.stop();
        if (overlay.serieLayout)
            overlay.viewModel.note("========== DISPOSING SERIES PLAYER CONTROLS ==========");
        overlay.viewModel.note("Dispose Controller page");
    }
    onPageActiveChanged: {
        if (overlay.pageActive && overlay.resumePending) {
            overlay.resumePending = false;
            resumePrompt.open();
        }
    }
    onControlsVisibleChanged: {
        // Hidden controls keep no focus: keys go to the listener, which shows them again
        // (the resume prompt or a track chooser, when open, keeps its own).
        if (!overlay.controlsVisible && !resumePrompt.visible && !trackOptions.choosing)
            keyListener.forceActiveFocus();
    }

    Timer {
        id: hideTimer

        interval: 5000
        onTriggered: {
            // A paused picture keeps its controls, and so does an open track chooser.
            if (overlay.player.playing && !trackOptions.choosing) {
                // The focus leaves the buttons before they leave the screen, so the next
                // key finds the listener and not nothing.
                if (!resumePrompt.visible)
                    keyListener.forceActiveFocus();
                overlay.controlsVisible = false;
            }
        }
    }

    // A failure brings the controls up with play focused, over its message: OK tries again.
    Connections {
        target: overlay.player

        function onFailureChanged() {
            if (overlay.player.failed && !resumePrompt.visible && !trackOptions.choosing) {
                overlay.showControls();
                overlay.focusPlay();
            }
        }
    }
    Connections {
        target: overlay.viewModel

        function onItemChanged() {
            // Another episode: the controls come back and the focus returns to play.
            if (!overlay.controlsVisible)
                overlay.showControls();
            overlay.focusPlay();
        }
        function onResumeOffered(seconds: int) {
            if (overlay.pageActive)
                resumePrompt.open();
            else
                overlay.resumePending = true;
        }
    }

    // Takes the keys while no control holds the focus.
    Item {
        id: keyListener

        objectName: "keyListener"
        anchors.fill: parent
        focus: true
        Nav.onOk: overlay.keyReached(true)
        Keys.onPressed: (event) => {
            // Left and Right on a hidden overlay step 10 s; the controls come up on the seek
            // bar at the new place, where more arrows go on moving it.
            const side = KeyHelper.sideStep(event.key);
            if (side !== 0 && !overlay.controlsVisible && !(overlay.player && overlay.player.failed)) {
                overlay.seekShown(side);
                seekBar.forceActiveFocus();
                event.accepted = true;
                return;
            }
            event.accepted = overlay.keyReached(false);
        }
    }

    // The pointer anywhere on the page: moving shows the controls, a tap that misses a
    // control shows them when hidden (and hides them on the episode overlay).
    MouseArea {
        objectName: "backgroundTap"
        anchors.fill: parent
        onClicked: overlay.backgroundTap()
    }
    // Passive: sees the pointer over the controls as well. The scene repeats hover reports
    // for a pointer that rests while frames are drawn (a playing video draws all the time):
    // only a new position counts, so resting controls still hide after 5 s.
    HoverHandler {
        id: hover

        property point last: Qt.point(-1, -1)

        onPointChanged: {
            const at = hover.point.scenePosition;
            if (at.x === hover.last.x && at.y === hover.last.y)
                return;
            hover.last = at;
            overlay.showControls();
        }
    }

    BusyIndicator {
        objectName: "spinner"
        anchors.centerIn: parent
        running: overlay.isBuffering
        visible: overlay.isBuffering
        z: 2
    }

    Item {
        id: controls

        objectName: "controls"
        anchors.fill: parent
        visible: overlay.controlsVisible

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.5)
        }

        Rectangle {
            id: topBar

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10
            height: topRow.implicitHeight + 10
            color: Qt.rgba(0, 0, 0, 0.5)

            RowLayout {
                id: topRow

                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 10

                ControlIconButton {
                    objectName: "backButton"
                    icon: "qrc:/Tavolin/assets/images/ic_arrow_back.svg"
                    // Back points to where the reading line starts: to the right in Arabic.
                    mirrored: QueryApp.isArabic
                    iconSize: 18
                    onTap: overlay.closeRequested()
                }
                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    // In the screen's reading direction, aligned at its start, whatever the title's
                    // script: a cut title keeps its words in order with the ellipsis at the end.
                    text: {
                        void Format.language;
                        return Format.inReadingDirection(overlay.title);
                    }
                    horizontalAlignment: Text.AlignLeft
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        Row {
            anchors.centerIn: parent
            spacing: 40

            ControlIconButton {
                objectName: "rewindButton"
                anchors.verticalCenter: parent.verticalCenter
                circular: true
                icon: "qrc:/Tavolin/assets/images/ic_rotate_left.svg"
                iconSize: 28
                onTap: overlay.viewModel.seekBy(-10)
            }
            ControlIconButton {
                id: playButton

                objectName: "playButton"
                anchors.verticalCenter: parent.verticalCenter
                circular: true
                icon: overlay.player.playing ? "qrc:/Tavolin/assets/images/ic_pause.svg"
                                             : "qrc:/Tavolin/assets/images/ic_play.svg"
                iconSize: 45
                onTap: overlay.viewModel.togglePlaying()
            }
            ControlIconButton {
                objectName: "forwardButton"
                anchors.verticalCenter: parent.verticalCenter
                circular: true
                icon: "qrc:/Tavolin/assets/images/ic_rotate_right.svg"
                iconSize: 28
                onTap: overlay.viewModel.seekBy(10)
            }
        }

        Item {
            id: episodeRow

            objectName: "episodeRow"
            visible: overlay.serieLayout
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.bottom: bottomBar.top
            anchors.bottomMargin: 5
            height: 36

            component EpisodeButton: CardBase {
                id: episodeButton

                required property string text

                width: episodeLabel.implicitWidth + 24
                height: 36
                Rectangle {
                    anchors.fill: parent
                    radius: 5
                    color: Qt.rgba(0, 0, 0, 0.2)
                    border.color: "grey"
                    border.width: 0.3
                }
                Text {
                    id: episodeLabel

                    anchors.centerIn: parent
                    text: episodeButton.text
                    color: "grey"
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
            }

            EpisodeButton {
                objectName: "previousButton"
                anchors.left: parent.left
                text: "Previous"
                visible: overlay.viewModel.hasPrevious
                onTap: overlay.viewModel.previous()
            }
            EpisodeButton {
                objectName: "nextButton"
                anchors.right: parent.right
                text: "Next"
                visible: overlay.viewModel.hasNext
                onTap: overlay.viewModel.next()
            }
        }

        Rectangle {
            id: bottomBar

            objectName: "bottomBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: bottomColumn.implicitHeight
            color: Qt.rgba(0, 0, 0, 0.5)

            Column {
                id: bottomColumn

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 6
                anchors.rightMargin: 6

                // The place in the title on a row of its own, so that Left and Right on the
                // seek bar move the place and Up and Down lead to the buttons.
                RowLayout {
                    objectName: "seekRow"
                    width: parent.width
                    spacing: 6

                    VeskoSeekBar {
                        id: seekBar

                        objectName: "seekBar"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        player: overlay.player
                    }
                    VeskoPositionIndicator {
                        objectName: "positionText"
                        Layout.alignment: Qt.AlignVCenter
                        Layout.rightMargin: 10
                        player: overlay.player
                        heldFraction: seekBar.model.tapped ? seekBar.model.slider : -1
                    }
                }
                RowLayout {
                    id: bottomRow

                    objectName: "buttonRow"
                    width: parent.width
                    spacing: 2

                    ControlIconButton {
                        objectName: "skipBackButton"
                        icon: "qrc:/Tavolin/assets/images/ic_skip_previous.svg"
                        iconSize: 20
                        onTap: overlay.viewModel.seekToStart()
                    }
                    VolumeControl {
                        objectName: "volumeGroup"
                        Layout.preferredWidth: 180
                        Layout.alignment: Qt.AlignVCenter
                        volume: overlay.viewModel.volume
                        onStepped: delta => overlay.viewModel.changeVolume(Math.round(delta))
                        onMoved: value => overlay.viewModel.setSliderVolume(Math.round(value))
                    }
                    Row {
                        spacing: 0

                        ControlIconButton {
                            objectName: "aspectButton"
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "qrc:/Tavolin/assets/images/ic_frame_ratio.svg"
                            onTap: overlay.aspectRatioRequested()
                        }
                        Text {
                            objectName: "aspectLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: overlay.aspectLabel
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    TrackOptions {
                        id: trackOptions

                        objectName: "trackOptions"
                        player: overlay.player
                    }
                    ControlIconButton {
                        objectName: "fullScreenButton"
                        icon: overlay.isFullScreen ? "qrc:/Tavolin/assets/images/ic_fullscreen_exit.svg"
                                                   : "qrc:/Tavolin/assets/images/ic_fullscreen.svg"
                        onTap: overlay.fullScreenRequested(!overlay.isFullScreen)
                    }
                }
            }
        }
    }

    DialogWatching {
        id: resumePrompt

        objectName: "resumePrompt"
        parent: Overlay.overlay
        place: overlay.viewModel.resumeText
        onAnswered: (resume) => overlay.viewModel.answerResume(resume)
        onClosed: {
            if (overlay.controlsVisible)
                overlay.focusPlay();
            else
                keyListener.forceActiveFocus();
        }
    }
}
