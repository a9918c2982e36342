pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin

// The home screen: the three sections of the catalogue as tiles with their counts
// and refresh buttons, the catch-up entry, the account's expiry and creation dates,
// and the top bar with favourites and settings. The first visit of an account
// downloads the whole catalogue.
FocusScope {
    id: screen

    objectName: "welcomeScreen"

    property AuthBloc auth: App.auth
    property CatyBloc caty: App.caty
    property DownloadCubit download: App.download
    property FavoritesCubit favorites: App.favorites
    property WatchingCubit watching: App.watching
    property CatchupCubit catchup: App.catchup
    property SharedPreferService prefs: App.prefs
    property MoviesLocale moviesLocale: App.moviesLocale
    property IpTvApi iptv: App.iptv
    readonly property alias viewModel: vm
    readonly property alias continueList: continueList
    readonly property alias continueMenu: continueMenu
    // The "Continue watching" row under the sections, while it holds anything.
    readonly property bool showsContinue: vm.continueRow.count > 0
    readonly property real continueHeight: screen.showsContinue ? 200 : 0
    // Television layout: a television device with a window at least 600 high.
    readonly property bool tvLayout: QueryApp.isTV && !QueryApp.isWebMobile
    // Below 600 wide the sections stack in a scrolling column.
    readonly property bool narrow: screen.width < 600
    readonly property real sideSpace: screen.narrow ? 20 : (screen.tvLayout ? 100 : 30)
    property bool firstFrameSeen: false
    // How far the loading section has come: megabytes while its list arrives, then entries saved.
    readonly property string progressText: {
        if (screen.download.savedEntries >= 0)
            return qsTrId("download_saved").arg(screen.download.savedEntries);
        if (screen.download.receivedBytes >= 0)
            return qsTrId("download_received").arg((screen.download.receivedBytes / (1024 * 1024)).toFixed(1));
        return "";
    }

    function showFirstFrame() {
        if (screen.firstFrameSeen)
            return;
        screen.firstFrameSeen = true;
        liveSection.card.tile.forceActiveFocus();
        vm.firstFrameShown();
    }
    // Keeps the focused control whole on screen when the sections scroll.
    function reveal(item) {
        if (!screen.narrow || !item)
            return;
        const top = item.mapToItem(sections, 0, 0).y;
        if (top < body.contentY)
            body.contentY = top;
        else if (top + item.height > body.contentY + body.height)
            body.contentY = Math.min(top + item.height - body.height, body.contentHeight - body.height);
    }

    onWidthChanged: vm.redrawn(screen.Window.height)
    onHeightChanged: vm.redrawn(screen.Window.height)

    component HomeSection: Item {
        id: section

        required property string title
        required property url image
        required property url background
        required property int count
        required property bool loading
        property real belowHeight: 50
        readonly property alias card: tile
        default property alias below: belowHolder.data

        signal open()
        signal refresh()

        CardWelcomeTv {
            id: tile

            width: section.width
            height: section.height - 15 - section.belowHeight
            title: section.title
            image: section.image
            background: section.background
            count: section.count
            showRefresh: true
            isDisabled: vm.isDisabled
            isLoading: section.loading
            progress: section.loading ? screen.progressText : ""
            onTap: section.open()
            onRefresh: section.refresh()
        }
        Item {
            id: belowHolder

            y: tile.height + 15
            width: section.width
            height: section.belowHeight
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    AppBarWelcome {
        id: bar

        objectName: "appBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: screen.tvLayout ? 15 : 0
        anchors.leftMargin: screen.tvLayout ? 15 : 20
        anchors.rightMargin: screen.tvLayout ? 15 : 20
        isTV: screen.tvLayout
        onSearch: AppRouter.push("search")
        guideProgress: {
            void Format.language; // the words follow the language
            const d = screen.download;
            if (!d || !d.guideLoading)
                return "";
            const done = d.guideSavedEntries >= 0 ? qsTrId("download_saved").arg(d.guideSavedEntries)
                       : d.guideReceivedBytes >= 0
                       ? qsTrId("download_received").arg((d.guideReceivedBytes / (1024 * 1024)).toFixed(1))
                       : qsTrId("Updating");
            return Format.labelled(qsTrId("tv_guide"), done);
        }
        onGuide: AppRouter.push("guide")
        onFavourites: AppRouter.push("favourite")
        onSettings: AppRouter.push("settings")
    }
    Flickable {
        id: body

        objectName: "body"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: screen.tvLayout ? 50 : 10
        anchors.leftMargin: screen.sideSpace
        anchors.rightMargin: screen.sideSpace
        clip: true
        interactive: screen.narrow
        contentWidth: width
        contentHeight: screen.narrow ? sections.height + 30 + screen.continueHeight : height
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: sections

            objectName: "sections"
            readonly property real sectionWidth: screen.narrow ? body.width : (body.width - 2 * 20) / 3
            readonly property real sectionHeight: screen.narrow ? 350 : body.height - screen.continueHeight

            width: body.width
            columns: screen.narrow ? 1 : 3
            spacing: 20

            HomeSection {
                id: liveSection

                objectName: "liveSection"
                width: sections.sectionWidth
                height: sections.sectionHeight
                title: "Live TV"
                image: "qrc:/Tavolin/assets/images/live-stream.png"
                background: "qrc:/Tavolin/assets/images/lives.png"
                count: vm.liveCount
                loading: vm.liveLoading
                onOpen: AppRouter.push("live")
                onRefresh: vm.refresh(WelcomeViewModel.Live)

                CardWelcomeSetting {
                    id: catchupEntry

                    objectName: "catchupButton"
                    anchors.fill: parent
                    title: qsTrId("catchup")
                    onPressed: AppRouter.push("catchup")
                }
            }
            HomeSection {
                id: moviesSection

                objectName: "moviesSection"
                width: sections.sectionWidth
                height: sections.sectionHeight
                belowHeight: vm.hasAccount || !screen.narrow ? 50 : 0
                title: "Movies"
                image: "qrc:/Tavolin/assets/images/film-reel.png"
                background: "qrc:/Tavolin/assets/images/movie.png"
                count: vm.movieCount
                loading: vm.moviesLoading
                onOpen: AppRouter.push("movies")
                onRefresh: vm.refresh(WelcomeViewModel.Movies)

                CardHomeMoreInfo {
                    objectName: "expiryLine"
                    anchors.fill: parent
                    visible: vm.hasAccount
                    icon: "qrc:/Tavolin/assets/images/ic_calendar.svg"
                    text: {
                        void Format.language; // the date follows the language
                        return Format.labelled(qsTrId("exper"), Format.expirationDate(vm.expDate));
                    }
                }
            }
            HomeSection {
                id: seriesSection

                objectName: "seriesSection"
                width: sections.sectionWidth
                height: sections.sectionHeight
                title: "Series"
                image: "qrc:/Tavolin/assets/images/clapperboard.png"
                background: "qrc:/Tavolin/assets/images/series.png"
                count: vm.serieCount
                loading: vm.seriesLoading
                onOpen: AppRouter.push("series")
                onRefresh: vm.refresh(WelcomeViewModel.Series)

                CardHomeMoreInfo {
                    objectName: "creationLine"
                    anchors.fill: parent
                    visible: vm.hasAccount
                    icon: "qrc:/Tavolin/assets/images/ic_person.svg"
                    text: {
                        void Format.language;
                        return Format.labelled(qsTrId("logged_in"), Format.expirationDate(vm.createdAt));
                    }
                }
            }
        }
    }
    // Started titles, newest first: OK plays on from the saved place at once; the Menu
    // key (or Delete, or a right click) offers to take the title out of the row.
    Item {
        id: continueSection

        objectName: "continueSection"
        parent: body.contentItem
        x: 0
        y: sections.height + 10
        width: body.width
        height: screen.continueHeight - 20
        visible: screen.showsContinue

        Text {
            id: continueHeading

            objectName: "continueHeading"
            anchors.left: parent.left
            anchors.right: parent.right
            text: qsTrId("continue_watching")
            color: Theme.textColor
            font: Theme.displaySmall
            elide: Text.ElideRight
        }
        ListView {
            id: continueList

            objectName: "continueList"
            anchors.top: continueHeading.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            orientation: ListView.Horizontal
            spacing: 14
            clip: true
            // One tile is made ahead, so Right always finds the next one.
            cacheBuffer: 260
            keyNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            model: vm.continueRow
            delegate: CardBase {
                id: entry

                required property int index
                required property string title
                required property string subtitle
                required property string image
                required property real progress

                objectName: "continue_" + index
                width: 240
                height: continueList.height
                framed: true
                onTap: vm.openContinue(entry.index)
                onActiveFocusChanged: {
                    if (entry.activeFocus) {
                        continueList.currentIndex = entry.index;
                        continueList.positionViewAtIndex(entry.index, ListView.Contain);
                        screen.reveal(entry);
                    }
                }
                Keys.onPressed: event => {
                    if (KeyHelper.isEntryMenu(event.key)) {
                        event.accepted = true;
                        continueMenu.openFor(entry.index);
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: Theme.panelBackground
                    clip: true

                    Image {
                        objectName: "continuePicture"
                        anchors.fill: parent
                        source: Format.detailValue(entry.image)
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 240
                        asynchronous: true
                        visible: status === Image.Ready
                    }
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: textColumn.implicitHeight + 22
                        color: Qt.rgba(0, 0, 0, 0.65)
                    }
                    Column {
                        id: textColumn

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 8
                        anchors.bottomMargin: 14
                        spacing: 2

                        Text {
                            objectName: "continueTitle"
                            width: parent.width
                            text: entry.title
                            color: Theme.textColor
                            font: Theme.titleMedium
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "continueSubtitle"
                            width: parent.width
                            visible: entry.subtitle !== ""
                            text: entry.subtitle
                            color: "lightgrey"
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        objectName: "continueProgress"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 5
                        color: Qt.rgba(1, 1, 1, 0.3)

                        Rectangle {
                            anchors.left: parent.left
                            width: parent.width * entry.progress
                            height: parent.height
                            color: Theme.alertRed
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: Qt.rgba(0x86 / 255, 0x67 / 255, 0xE9 / 255, 0.3)
                        visible: entry.activeFocus
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: continueMenu.openFor(entry.index)
                }
            }
        }
    }
    // The actions of one entry of the row: "Remove" (the focus) takes it out; Back keeps it.
    Dialog {
        id: continueMenu

        property int row: -1

        function openFor(row: int) {
            continueMenu.row = row;
            continueMenu.open();
        }

        objectName: "continueMenu"
        parent: Overlay.overlay
        // Centred by hand: anchors.centerIn places a scaled popup as if its scaled size were
        // drawn from its corner, off the centre once the interface is larger than 100 %.
        x: parent ? (parent.width - continueMenu.width) / 2 : 0
        y: parent ? (parent.height - continueMenu.height) / 2 : 0
        // Sized in layout units like the settings dialogs, and scaled the same way.
        width: Math.max(280, (parent ? parent.width / QueryApp.scale : 1000) * 0.3)
        scale: QueryApp.scale
        modal: true
        padding: 16
        closePolicy: Popup.CloseOnEscape
        title: qsTrId("continue_watching")
        onOpened: removeButton.forceActiveFocus()
        onClosed: {
            // The focus goes back to the row: the entry in the removed one's place, or the last.
            const row = Math.min(continueMenu.row, continueList.count - 1);
            Qt.callLater(function () {
                const next = continueList.itemAtIndex(Math.min(row, continueList.count - 1));
                if (next)
                    next.forceActiveFocus();
                else
                    liveSection.card.tile.forceActiveFocus();
            });
        }

        background: Rectangle {
            color: Theme.cardSurface
            radius: 12
        }
        header: Text {
            padding: 16
            bottomPadding: 0
            text: continueMenu.title
            color: Theme.textColor
            font: Theme.displaySmall
            elide: Text.ElideRight
        }
        contentItem: Item {
            implicitHeight: 70

            CardButtonWatchMovie {
                id: removeButton

                objectName: "removeButton"
                anchors.centerIn: parent
                width: 180
                title: qsTrId("remove_from_row")
                onTap: {
                    vm.removeContinue(continueMenu.row);
                    continueMenu.close();
                }
            }
        }
    }
    // The tiles scroll into view as the focus reaches them in the stacked layout.
    Connections {
        target: screen.Window.window
        enabled: screen.narrow
        function onActiveFocusItemChanged() {
            const item = screen.Window.window.activeFocusItem;
            if (item && sections.contains(item.mapToItem(sections, item.width / 2, item.height / 2)))
                screen.reveal(item);
        }
    }
    // Focus and the first-time check wait for the first frame: the window
    // announces each frame on this thread, and the call runs once it is drawn.
    Connections {
        target: screen.Window.window
        enabled: !screen.firstFrameSeen
        function onAfterAnimating() {
            Qt.callLater(screen.showFirstFrame);
        }
    }
    WelcomeViewModel {
        id: vm

        auth: screen.auth
        caty: screen.caty
        download: screen.download
        favorites: screen.favorites
        watching: screen.watching
        catchup: screen.catchup
        prefs: screen.prefs
        moviesLocale: screen.moviesLocale
        iptv: screen.iptv
        onOpenRequested: (route, argument) => AppRouter.push(route, argument)
    }
    Component.onCompleted: {
        App.changeDeviceOrientTV(true);
        vm.opened();
        vm.redrawn(screen.Window.height);
    }
}
