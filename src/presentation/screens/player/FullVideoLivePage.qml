pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Live channels over the whole window: the list the page was opened with plays
// as one playlist, the channel panel slides in from the left to switch, and the
// page hands back the position and channel it ended on.
FocusScope {
    id: page

    // The route's record: the channels, the position to start at, catch-up or not.
    required property videoLiveModel argument
    property AuthLocale accounts: App.accounts
    property SettingsCubit settings: App.settings
    property FavoritesCubit favorites: App.favorites
    property RecentLocale recentLocale: App.recentLocale
    property SharedPreferService prefs: App.prefs
    property IpTvApi iptv: App.iptv
    // Where the banner's programmes come from; none: the provider's short guide.
    property ProgrammeSource programmes: null
    // Hardware decoding where it is safe; tests and benchmarks decode in software.
    property bool hardwareDecoding: true
    readonly property FullVideoLiveViewModel viewModel: vm
    readonly property PlayerController player: livePlayer
    readonly property alias controls: overlay
    readonly property alias banner: banner

    function close() {
        AppRouter.pop(vm.result());
    }

    objectName: "fullLivePage"
    // Back leaves full screen first; only then does it close the page.
    Nav.onBack: {
        if (vm.backRequest())
            page.close();
    }
    // Media keys reach the overlay wherever the focus is, the channel panel included.
    Nav.onMedia: key => overlay.media(key)
    // Zapping, channel numbers, the last channel and the banner: keys the focused
    // control leaves (Up and Down count only while no control holds the focus).
    Keys.onPressed: event => {
        if (vm.isListShown)
            return;
        const digit = KeyHelper.digit(event.key);
        if (digit >= 0) {
            vm.typeDigit(digit);
            // OK now enters the number, whatever button had the focus.
            overlay.takeKeys();
            event.accepted = true;
        } else if (KeyHelper.isLastChannel(event.key)) {
            vm.lastChannel();
            event.accepted = true;
        } else if (KeyHelper.isInfo(event.key)) {
            banner.show();
            event.accepted = true;
        } else {
            const step = KeyHelper.channelStep(event.key, !overlay.controlFocused);
            if (step !== 0) {
                vm.zap(step, event.isAutoRepeat);
                event.accepted = true;
            }
        }
    }
    Keys.onReleased: event => {
        if (!vm.isListShown && KeyHelper.channelStep(event.key, true) !== 0) {
            vm.zapReleased(event.isAutoRepeat);
            event.accepted = true;
        }
    }
    onWidthChanged: vm.windowRatio = page.width / Math.max(1, page.height)
    onHeightChanged: vm.windowRatio = page.width / Math.max(1, page.height)
    Component.onCompleted: {
        vm.windowRatio = page.width / Math.max(1, page.height);
        vm.leaveFullScreen();
        firstFrame.start();
    }
    Component.onDestruction: vm.closing()

    PlayerController {
        id: livePlayer

        hardwareDecoding: page.hardwareDecoding
        // A past programme is no live channel, even among live ones (opened from the guide).
        mediaKind: vm.isCatchUp || vm.isProgramme ? PlayerController.ArchiveMedia : PlayerController.LiveMedia
    }
    // What the desktop's media controls show; their next and previous zap through the list.
    MediaSession {
        sessions: App.mediaSessions
        player: livePlayer
        title: vm.channelName
        artUrl: vm.channelLogo
        canGoNext: vm.indexVideo + 1 < vm.count
        canGoPrevious: vm.indexVideo > 0
        onNextRequested: vm.choose(vm.indexVideo + 1)
        onPreviousRequested: vm.choose(vm.indexVideo - 1)
    }
    FullVideoLiveViewModel {
        id: vm

        argument: page.argument
        accounts: page.accounts
        settings: page.settings
        player: livePlayer
        recentLocale: page.recentLocale
        prefs: page.prefs
        window: page.Window.window
        // Every channel change shows the banner, from a zapping key or the panel.
        // (Once the new channel's bindings have settled: the banner asks for that channel's guide only.)
        onIndexVideoChanged: Qt.callLater(banner.show)
    }
    // The playlist opens once the page has drawn its first frame.
    Timer {
        id: firstFrame

        interval: 0
        onTriggered: {
            vm.initialVideo();
            overlay.first();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    VideoItem {
        objectName: "video"
        anchors.fill: parent
        controller: livePlayer
        aspectRatio: vm.aspectRatio
        subtitleColor: page.settings ? page.settings.subtitleColor : "white"
        subtitleSize: page.settings ? page.settings.subtitleSize : 35
        // Shown controls keep the subtitles above their bottom bar.
        subtitleLift: overlay.model.controlsVisible ? overlay.bottomBarHeight : 0
    }
    CardPlaybackFailure {
        anchors.fill: parent
        player: livePlayer
    }
    VlcPlayerLiveControls {
        id: overlay

        objectName: "liveControls"
        anchors.fill: parent
        focus: true
        // While the panel is open the overlay takes no focus.
        enabled: !vm.isListShown
        player: livePlayer
        favorites: page.favorites
        channel: vm.channel
        // A new channel shows the banner here, and the controls stay as they were.
        showOnNewChannel: false
        channelName: vm.channelName
        aspectLabel: vm.aspectName
        isFullScreen: vm.isFullScreen
        zapKeys: true
        numberTyped: vm.numberEntry.typed !== ""
        programme: vm.isProgramme
        programmeTitle: vm.programmeTitle
        onSeekStep: seconds => vm.seekBy(seconds)
        onClose: page.close()
        onChannelStep: delta => vm.zapStep(delta)
        onInfoRequested: banner.show()
        onNumberEntered: vm.enterNumber()
        onToggleList: vm.toggleList()
        onAspectRatio: vm.toggleAspectRatio()
        onFullScreen: value => vm.setFullScreen(value)
    }

    ChannelBanner {
        id: banner

        objectName: "channelBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: overlay.model.controlsVisible ? overlay.bottomBarHeight + 12 : 24
        width: Math.min(page.width - 40, 720)
        number: vm.channelNumber
        name: vm.channelName
        logo: vm.channelLogo
        streamId: vm.channelStreamId
        epgChannelId: vm.channelEpgId
        api: page.iptv
        settings: page.settings
        programmes: page.programmes
        settling: vm.zapping
        programmeLine: vm.programmeLine
    }
    // The digits being typed, and "no channel" after a number that has none.
    CardNumberEntry {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 24
        entry: vm.numberEntry
    }

    // The channel panel.
    Rectangle {
        id: panel

        objectName: "channelPanel"
        visible: vm.count > 0 && panel.width > 0
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: vm.isListShown ? page.width * 0.35 : 0
        clip: true
        radius: 10
        color: Theme.background

        Behavior on width {
            NumberAnimation {
                duration: 400
                easing.type: Easing.InOutQuad
            }
        }

        Connections {
            target: vm

            function onIsListShownChanged() {
                if (vm.isListShown) {
                    // Opened on the playing channel, which takes the focus.
                    channelList.currentIndex = vm.indexVideo;
                    channelList.positionViewAtIndex(vm.indexVideo, ListView.Center);
                    channelList.forceActiveFocus();
                } else {
                    // Once the overlay takes the focus again (it is enabled by the same change).
                    Qt.callLater(overlay.focusPlay);
                }
            }
        }

        FocusScope {
            id: panelContent

            width: page.width * 0.35
            height: parent.height
            enabled: vm.isListShown

            Row {
                id: head

                x: 10
                y: 15
                width: parent.width - 20
                height: 44

                BarTabItem {
                    image: "qrc:/Tavolin/assets/images/live-stream.png"
                    title: qsTrId("channels")
                    isSelected: true
                    inert: true
                }
                Item {
                    width: Math.max(0, head.width - head.children[0].width - closeButton.width)
                    height: 1
                }
                ControlIconButton {
                    id: closeButton

                    objectName: "closePanel"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "qrc:/Tavolin/assets/images/ic_close.svg"
                    onTap: vm.closeList()
                }
            }
            ListView {
                id: channelList

                objectName: "channelList"
                anchors.top: head.bottom
                anchors.topMargin: 10
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                clip: true
                focus: true
                // Rows are made only once the panel opens: the page itself comes in sooner.
                model: vm.isListShown || panel.width > 0 ? vm.channels : null
                highlightMoveDuration: 0
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                // Fixed-height entries: the list finds any of 30,000 rows at once.
                delegate: FocusScope {
                    id: row

                    required property int index
                    required property var stream_icon
                    required property var num

                    width: ListView.view.width
                    height: 49

                    CardLiveItem {
                        objectName: "channel" + row.index
                        width: row.width
                        height: 48
                        focus: true
                        title: vm.entryTitle(row.index)
                        number: row.num ? String(row.num) : ""
                        imageUrl: row.stream_icon ? row.stream_icon : ""
                        showLogo: true
                        showIcon: false
                        isSelected: row.index === vm.indexVideo
                        onTap: vm.choose(row.index)
                    }
                    Rectangle {
                        y: 48
                        width: row.width
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.12)
                    }
                }
            }
        }
    }
}
