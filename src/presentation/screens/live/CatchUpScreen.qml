// Not bound: on Qt 6.4 a bound component handed to a Loader or a view is refused ("outside its creation context").
import QtQuick
import QtQuick.Controls
import Tavolin

// Catch-up: the categories with archived channels, their channels, and a preview
// that plays the chosen channel's archive. Under it, the channel's past
// programmes: choosing one plays it from its start. Digits typed pick a channel
// by its number, as on the live screen.
FocusScope {
    id: screen

    property CatchupCubit catchup: App.catchup
    property LiveLocale liveLocale: App.liveLocale
    property AuthLocale accounts: App.accounts
    property FavoritesCubit favorites: App.favorites
    property SettingsCubit settings: App.settings
    property IpTvApi iptv: App.iptv
    property GuideLocale guideLocale: App.guideLocale
    // Hardware decoding where it is safe; tests and benchmarks decode in software.
    property bool hardwareDecoding: true
    property bool firstFrameSeen: false
    readonly property CatchUpViewModel viewModel: vm
    readonly property PlayerController player: previewPlayer

    // A screen closed before its first frame came (back pressed at once) starts
    // nothing and leaves the focus to the screen beneath.
    readonly property bool leaving: screen.StackView.view !== null
                                    && (screen.StackView.status === StackView.Deactivating
                                        || screen.StackView.status === StackView.Inactive)

    function showFirstFrame() {
        if (screen.firstFrameSeen || screen.leaving)
            return;
        screen.firstFrameSeen = true;
        screen.focusStart();
    }
    // The first category, or the refresh of the empty card while there is none.
    function focusStart() {
        if (vm.column.count > 0)
            categories.focusFirst();
        else
            nothingRefresh.forceActiveFocus();
    }
    // Next or previous from the desktop's media controls: the preview moves along the
    // list it plays, and a focus on the previewed channel moves with it.
    function stepPreview(delta: int) {
        const followed = channels.activeFocus && channels.currentIndex === vm.selectedRow;
        vm.step(delta);
        if (followed)
            screen.restoreFocus();
    }
    function restoreFocus() {
        const row = vm.selectedRow;
        if (row < 0 || row >= channels.count)
            return;
        channels.currentIndex = row;
        channels.positionViewAtIndex(row, ListView.Contain);
        if (channels.currentItem)
            channels.currentItem.forceActiveFocus();
    }

    objectName: "catchUpScreen"
    // Digits typed on the screen pick a channel by number. The channel column takes the
    // focus when it shows channels, so OK enters the number, on its row.
    Keys.onPressed: event => {
        const digit = KeyHelper.digit(event.key);
        if (digit < 0)
            return;
        vm.typeDigit(digit);
        if (!channels.activeFocus && channels.count > 0) {
            if (channels.currentIndex < 0)
                channels.currentIndex = Math.max(0, vm.selectedRow);
            if (channels.currentItem)
                channels.currentItem.forceActiveFocus();
        }
        event.accepted = true;
    }
    Component.onDestruction: vm.closing()
    StackView.onActivated: screen.restoreFocus()
    StackView.onRemoved: vm.closing()

    PlayerController {
        id: previewPlayer

        hardwareDecoding: screen.hardwareDecoding
        mediaKind: PlayerController.ArchiveMedia
    }
    // The preview, as the desktop's media controls show it; their next and previous
    // move along the list it plays.
    MediaSession {
        sessions: App.mediaSessions
        player: previewPlayer
        title: vm.selectedName
        canGoNext: vm.hasNext
        canGoPrevious: vm.hasPrevious
        onNextRequested: screen.stepPreview(1)
        onPreviousRequested: screen.stepPreview(-1)
    }
    CatchUpViewModel {
        id: vm

        catchup: screen.catchup
        liveLocale: screen.liveLocale
        accounts: screen.accounts
        favorites: screen.favorites
        iptv: screen.iptv
        guideStore: screen.guideLocale
        player: previewPlayer
        router: AppRouter
        onTunedByNumber: screen.restoreFocus()
    }
    Binding {
        target: vm.archive
        property: "is12H"
        value: screen.settings ? screen.settings.is12H : false
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    AppBarCatchUp {
        id: bar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.appBarHeight
        catchup: screen.catchup
    }

    CategoryColumnView {
        id: categories

        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: Math.min(screen.width * 0.25, 300)
        column: vm.column
        searchable: false
        reportsFocus: false
        list.spacing: 10
        onCategoryChosen: row => vm.openCategory(row)
    }

    ListView {
        id: channels

        objectName: "channelColumn"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: categories.right
        width: categories.width
        clip: true
        visible: vm.loaded
        model: vm.channels
        keyNavigationEnabled: false
        highlightMoveDuration: 0
        reuseItems: true
        cacheBuffer: 98
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AlwaysOn
        }
        delegate: FocusScope {
            id: row

            required property int index
            required property var name
            required property var stream_icon
            required property var num

            width: ListView.view.width
            height: 49

            CardLiveItem {
                objectName: "channel_" + row.index
                width: row.width
                height: 48
                focus: true
                title: row.name ? row.name : ""
                number: row.num ? String(row.num) : ""
                imageUrl: row.stream_icon ? row.stream_icon : ""
                showLogo: true
                // The very record in the preview, not merely one with the same number.
                isSelected: row.index === vm.selectedRow
                onTap: vm.chooseChannel(row.index)
                onActiveFocusChanged: {
                    if (activeFocus) {
                        channels.currentIndex = row.index;
                        channels.positionViewAtIndex(row.index, ListView.Contain);
                    }
                }
            }
            Rectangle {
                y: 48
                width: row.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.12)
            }
        }
    }

    Item {
        id: preview

        objectName: "previewColumn"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: channels.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        visible: vm.hasSelection

        Rectangle {
            id: stage

            anchors.top: parent.top
            anchors.topMargin: 10
            width: parent.width
            height: screen.height / 2
            color: "black"

            VideoItem {
                objectName: "previewVideo"
                anchors.fill: parent
                controller: previewPlayer
                aspectRatio: 16 / 9
                preview: true
            }
            CardPlaybackFailure {
                anchors.fill: parent
                player: previewPlayer
                compact: true
            }
            // The overlay comes in over a few frames once there is something to preview,
            // so making the screen never holds the UI thread for it.
            Loader {
                anchors.fill: parent
                asynchronous: true
                active: vm.hasSelection
                sourceComponent: Component {
                    MainLiveControls {
                        id: overlay

                        objectName: "previewControls"
                        player: previewPlayer
                        channel: vm.selectedChannel
                        holdsKeys: false
                        programme: vm.programmeRow >= 0
                        onFullScreen: vm.openFullScreen()
                        Component.onCompleted: overlay.model.start()
                    }
                }
            }
        }
        Item {
            id: nameRow

            anchors.top: stage.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 48

            Text {
                objectName: "previewName"
                anchors.left: parent.left
                anchors.right: favourite.left
                anchors.verticalCenter: parent.verticalCenter
                text: vm.selectedName
                elide: Text.ElideRight
                color: Theme.textColor
                font: Theme.titleMedium
            }
            ControlIconButton {
                id: favourite

                objectName: "favouriteButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: vm.isFavourite ? "qrc:/Tavolin/assets/images/ic_heart_filled.svg"
                                     : "qrc:/Tavolin/assets/images/ic_heart.svg"
                onTap: vm.toggleFavourite()
            }
        }

        // The channel's past programmes, newest first.
        Rectangle {
            anchors.top: nameRow.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            anchors.left: parent.left
            anchors.right: parent.right
            color: Theme.panelBackground
            radius: 8

            Text {
                id: archiveTitle

                objectName: "archiveTitle"
                // Anchored, not placed by x: it moves to the right edge in right-to-left languages.
                anchors.top: parent.top
                anchors.topMargin: 8
                anchors.left: parent.left
                anchors.leftMargin: 12
                text: qsTrId("past_programmes")
                color: Theme.textColor
                font: Theme.headlineSmall
            }
            BusyIndicator {
                objectName: "archiveLoading"
                anchors.centerIn: parent
                width: 32
                height: 32
                running: vm.archive.loading
                visible: vm.archive.loading
            }
            Text {
                objectName: "archiveEmpty"
                anchors.centerIn: parent
                visible: !vm.archive.loading && vm.archive.count === 0 && !vm.archive.failed
                text: qsTrId("archive_empty")
                color: Theme.textMuted
                font: Theme.bodyMedium
            }
            CardLoadFailure {
                objectName: "archiveFailure"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !vm.archive.loading && vm.archive.failed
                text: vm.archive.failureText
                onReload: vm.archive.reload()
            }
            ListView {
                id: programmes

                objectName: "archiveList"
                anchors.top: archiveTitle.bottom
                anchors.topMargin: 6
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 6
                clip: true
                model: vm.archive
                keyNavigationEnabled: false
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                delegate: CardLiveItem {
                    id: programme

                    required property int index
                    required property string heading
                    required property string when

                    objectName: "programme_" + index
                    width: programmes.width
                    height: 40
                    title: programme.when + "  " + programme.heading
                    isSelected: programme.index === vm.programmeRow
                    onTap: vm.chooseProgramme(programme.index)
                    onActiveFocusChanged: {
                        if (programme.activeFocus)
                            programmes.positionViewAtIndex(programme.index, ListView.Contain);
                    }
                }
            }
        }
    }

    // The number being typed, over the preview's corner (or where it would be).
    CardNumberEntry {
        anchors.top: bar.bottom
        anchors.topMargin: 22
        anchors.right: parent.right
        anchors.rightMargin: 22
        z: 2
        large: false
        entry: vm.numberEntry
    }

    // No category with an archive yet (no catalogue saved, or none archived): the card says
    // so and offers a refresh, so the focus always has a visible place.
    Column {
        id: nothingYet

        objectName: "nothingYet"
        anchors.centerIn: parent
        spacing: 16
        visible: vm.column.count === 0

        Text {
            objectName: "nothingYetText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("nothing_here_yet")
            color: Theme.textColor
            font: Theme.headlineSmall
        }
        CardButtonWatchMovie {
            id: nothingRefresh

            objectName: "nothingRefresh"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            title: qsTrId("nothing_refresh")
            onTap: {
                if (screen.catchup)
                    screen.catchup.refresh();
            }
        }
    }
    // The list filled in (the catalogue was saved) or emptied while the screen is shown: the
    // focus follows onto what is there now instead of staying on a hidden control.
    Connections {
        target: vm.column
        enabled: screen.firstFrameSeen
        function onCountChanged() {
            if ((vm.column.count > 0 && nothingRefresh.activeFocus) || (vm.column.count === 0 && !bar.activeFocus))
                Qt.callLater(screen.focusStart);
        }
    }

    Connections {
        target: screen.Window.window
        enabled: !screen.firstFrameSeen
        function onAfterAnimating() {
            Qt.callLater(screen.showFirstFrame);
        }
    }
}
