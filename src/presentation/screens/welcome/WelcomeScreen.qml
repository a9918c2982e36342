pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Tavolin

// The home screen: the three sections of the catalogue as tiles with their counts
// and refresh buttons, the catch-up entry, the account's expiry and creation dates,
// and the top bar with favourites and settings. The first visit of an account
// downloads the whole catalogue.
FocusScope {
    id: screen

    property AuthBloc auth: App.auth
    property CatyBloc caty: App.caty
    property DownloadCubit download: App.download
    property FavoritesCubit favorites: App.favorites
    property WatchingCubit watching: App.watching
    property CatchupCubit catchup: App.catchup
    property SharedPreferService prefs: App.prefs
    readonly property alias viewModel: vm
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
        contentHeight: screen.narrow ? sections.height + 30 : height
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: sections

            objectName: "sections"
            readonly property real sectionWidth: screen.narrow ? body.width : (body.width - 2 * 20) / 3
            readonly property real sectionHeight: screen.narrow ? 350 : body.height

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
    }
    Component.onCompleted: {
        App.changeDeviceOrientTV(true);
        vm.opened();
        vm.redrawn(screen.Window.height);
    }
}
