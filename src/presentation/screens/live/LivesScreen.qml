// Not bound: on Qt 6.4 a bound component handed to a Loader or a view is refused ("outside its creation context").
import QtQuick
import QtQuick.Controls
import Tavolin

// Live TV: the categories, the channels of the chosen entry, and the preview of
// the selected channel with its overlay controls, favourite mark and short guide.
// OK on the previewed channel opens it over the whole window; the preview resumes
// on the channel the viewer comes back with.
FocusScope {
    id: screen

    property CatyBloc caty: App.caty
    property LiveLocale liveLocale: App.liveLocale
    property FavoriteLocale favoriteLocale: App.favoriteLocale
    property RecentLocale recentLocale: App.recentLocale
    property AuthLocale accounts: App.accounts
    property SettingsCubit settings: App.settings
    property FavoritesCubit favorites: App.favorites
    property IpTvApi iptv: App.iptv
    // Where the screen starts (the last entry and channel watched, per account).
    property SharedPreferService prefs: App.prefs
    property GuideLocale guideLocale: App.guideLocale
    property DownloadCubit download: App.download
    // Hardware decoding where it is safe; tests and benchmarks decode in software.
    property bool hardwareDecoding: true
    property bool firstFrameSeen: false
    readonly property LivesViewModel viewModel: vm
    readonly property PlayerController player: previewPlayer
    readonly property alias channelList: channels

    // A screen closed before its first frame came (back pressed at once) starts
    // nothing and leaves the focus to the screen beneath.
    readonly property bool leaving: screen.StackView.view !== null
                                    && (screen.StackView.status === StackView.Deactivating
                                        || screen.StackView.status === StackView.Inactive)

    function showFirstFrame() {
        if (screen.firstFrameSeen || screen.leaving)
            return;
        screen.firstFrameSeen = true;
        vm.start();
        categories.focusFirst();
    }
    // Next or previous from the desktop's media controls: the preview moves along the
    // list it plays, and a focus on the previewed channel moves with it.
    function stepPreview(delta: int) {
        const followed = channels.activeFocus && channels.currentIndex === vm.selectedRow;
        vm.step(delta);
        if (followed)
            screen.restoreFocus();
    }
    // Back from full screen: the channel handed back takes the focus, in view.
    function restoreFocus() {
        const row = vm.selectedRow;
        if (row < 0 || row >= channels.count)
            return;
        channels.currentIndex = row;
        channels.positionViewAtIndex(row, ListView.Contain);
        if (channels.currentItem)
            channels.currentItem.forceActiveFocus();
    }

    objectName: "livesScreen"
    // Media keys drive the preview wherever the focus is on the screen.
    Nav.onMedia: key => {
        if (overlayLoader.item)
            overlayLoader.item.media(key);
    }
    // Digits typed on the screen tune by number (a text field being edited keeps them).
    // The channel column takes the focus, so OK enters the number, on its row.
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

    // Locked again (the padlock, the idle time): what is shown may be locked, so the
    // screen starts over on "all", which the stores now read without it.
    Connections {
        target: App.parental
        function onChanged() {
            if (screen.firstFrameSeen && !App.parental.unlocked)
                vm.start();
        }
    }

    PlayerController {
        id: previewPlayer

        hardwareDecoding: screen.hardwareDecoding
        mediaKind: PlayerController.LiveMedia
    }
    // The preview, as the desktop's media controls show it; their next and previous
    // zap along the list it plays.
    MediaSession {
        sessions: App.mediaSessions
        player: previewPlayer
        title: vm.selectedName
        // The programme on now, from the stored guide.
        subtitle: nowNext.revision, nowNext.nowTitle(vm.selectedEpgChannelId)
        canGoNext: vm.hasNext
        canGoPrevious: vm.hasPrevious
        onNextRequested: screen.stepPreview(1)
        onPreviousRequested: screen.stepPreview(-1)
    }
    LivesViewModel {
        id: vm

        caty: screen.caty
        liveLocale: screen.liveLocale
        favoriteLocale: screen.favoriteLocale
        recentLocale: screen.recentLocale
        accounts: screen.accounts
        settings: screen.settings
        favorites: screen.favorites
        prefs: screen.prefs
        player: previewPlayer
        router: AppRouter
        onTunedByNumber: screen.restoreFocus()
    }
    TextHolder {
        id: searchTxt
    }
    // Now and next of the rows, from the stored guide.
    NowNextCache {
        id: nowNext

        guide: screen.guideLocale
        is12H: screen.settings ? screen.settings.is12H : false
    }
    Connections {
        target: screen.download
        function onGuideSaved() {
            nowNext.clear();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    AppBarLive {
        id: bar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.appBarHeight
        controller: QueryApp.isTV ? searchTxt : null
        showSort: true
        onSearch: text => vm.search(text)
        onSortRequested: sortDialog.open()
    }
    DialogSortOrder {
        id: sortDialog

        objectName: "sortDialog"
        orders: vm.sortOrders
        entries: vm.sortEntries
        current: vm.sortOrder
        onChosen: order => vm.chooseSort(order)
        onClosed: bar.sortButton.forceActiveFocus()
    }

    CategoryColumnView {
        id: categories

        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: Math.min(screen.width * 0.22, 300)
        column: vm.column
        fixedEntries: vm.fixedEntries
        onItemChosen: item => vm.chooseItem(item)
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
        opacity: vm.column.catyFocus ? 0.5 : 1
        model: vm.channels
        keyNavigationEnabled: false
        highlightMoveDuration: 0
        reuseItems: true
        cacheBuffer: 98
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AlwaysOn
        }
        // Fixed-height entries: the list finds any of 30,000 rows at once.
        delegate: FocusScope {
            id: row

            required property int index
            required property var stream_id
            required property var stream_icon
            required property var epg_channel_id
            required property var num

            width: ListView.view.width
            height: 49

            CardLiveItem {
                objectName: "channel_" + row.index
                width: row.width
                height: 48
                focus: true
                title: vm.titleAt(row.index)
                number: row.num ? String(row.num) : ""
                imageUrl: row.stream_icon ? row.stream_icon : ""
                showLogo: true
                nowText: nowNext.revision, nowNext.nowTitle(row.epg_channel_id ?? "")
                nextText: nowNext.revision, nowNext.nextLine(row.epg_channel_id ?? "")
                progress: nowNext.revision, nowNext.nowProgress(row.epg_channel_id ?? "")
                isSelected: vm.hasSelection && String(row.stream_id ?? "") === vm.selectedStreamId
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
                id: overlayLoader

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
        Loader {
            anchors.top: nameRow.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            anchors.left: parent.left
            anchors.right: parent.right
            asynchronous: true
            active: vm.hasSelection
            sourceComponent: Component {
                CardEpgStream {
                    objectName: "previewGuide"
                    streamId: vm.selectedStreamId
                    epgChannelId: vm.selectedEpgChannelId
                    guideLocale: screen.guideLocale
                    api: screen.iptv
                    settings: screen.settings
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

    // The first list is asked for once the first frame is on screen.
    Connections {
        target: screen.Window.window
        enabled: !screen.firstFrameSeen
        function onAfterAnimating() {
            Qt.callLater(screen.showFirstFrame);
        }
    }
}
