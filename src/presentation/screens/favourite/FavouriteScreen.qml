// Not bound: on Qt 6.4 a bound component handed to a Loader or a view is refused ("outside its creation context").
import QtQuick
import QtQuick.Controls
import Tavolin

// The favourite channels, movies and series: a narrow column of the three sections
// beside the page of the chosen one. The pages follow the favourites as they change
// elsewhere. A channel opens the full-screen player over the favourite channels only;
// a poster opens its detail page, and back from there the focus returns to it.
FocusScope {
    id: screen

    property FavoritesCubit favorites: App.favorites
    property GuideLocale guideLocale: App.guideLocale
    readonly property FavouriteViewModel viewModel: vm
    // The entry a page was opened from, to take the focus back to.
    property int openedRow: -1

    function focusSection() {
        const entry = sectionRepeater.itemAt(vm.section);
        if (entry)
            entry.focusCard();
    }
    // Back from a player or a detail page: the entry opened (or its neighbour once it is
    // gone from the favourites) takes the focus; with none left, the section entry does.
    function restoreFocus() {
        if (screen.openedRow < 0)
            return;
        const view = vm.section === FavouriteViewModel.Lives ? liveList
                   : vm.section === FavouriteViewModel.Movies ? movieGrid : serieGrid;
        const row = Math.min(screen.openedRow, view.count - 1);
        if (row < 0) {
            screen.focusSection();
            return;
        }
        view.currentIndex = row;
        view.positionViewAtIndex(row, vm.section === FavouriteViewModel.Lives ? ListView.Contain : GridView.Contain);
        if (view.currentItem)
            view.currentItem.forceActiveFocus();
    }
    function opened(row: int, ok: bool) {
        if (ok)
            screen.openedRow = row;
    }

    objectName: "favouriteScreen"
    StackView.onActivated: screen.restoreFocus()
    Component.onCompleted: screen.focusSection()

    FavouriteViewModel {
        id: vm

        favorites: screen.favorites
        router: AppRouter
        onSectionChanged: screen.openedRow = -1
    }

    // Now and next of the favourite channels, from the stored guide.
    NowNextCache {
        id: nowNext

        guide: screen.guideLocale
        is12H: App.settings ? App.settings.is12H : false
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    AppBarFav {
        id: bar

        objectName: "appBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.appBarHeight
    }

    Column {
        id: sections

        objectName: "sectionColumn"
        anchors.top: bar.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 10
        width: screen.width * 0.15

        Repeater {
            id: sectionRepeater

            model: [
                { key: "lives", title: qsTrId("lives") },
                // Headings, as "Live TV" beside them (the lower-case words are the counts' nouns).
                { key: "movies", title: qsTrId("Movies") },
                { key: "series", title: qsTrId("Series") }
            ]

            delegate: Column {
                id: sectionEntry

                required property var modelData
                required property int index

                width: sections.width

                function focusCard() {
                    card.forceActiveFocus();
                }

                CardLiveItem {
                    id: card

                    objectName: "section_" + sectionEntry.modelData.key
                    width: sectionEntry.width
                    title: sectionEntry.modelData.title
                    showLogo: true
                    icon: "qrc:/Tavolin/assets/images/ic_heart.svg"
                    isSelected: vm.section === sectionEntry.index
                    onTap: vm.section = sectionEntry.index
                }
                Rectangle {
                    width: sectionEntry.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.12)
                }
            }
        }
    }

    Item {
        id: pages

        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: sections.right
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10

        ListView {
            id: liveList

            objectName: "favouriteLives"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: screen.width * 0.2
            visible: vm.section === FavouriteViewModel.Lives
            clip: true
            model: vm.lives
            keyNavigationEnabled: false
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: FocusScope {
                id: row

                required property int index
                required property var name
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
                    title: row.name ?? ""
                    number: row.num ? String(row.num) : ""
                    imageUrl: row.stream_icon ? row.stream_icon : ""
                    showLogo: true
                    nowText: nowNext.revision, nowNext.nowTitle(row.epg_channel_id ?? "")
                    nextText: nowNext.revision, nowNext.nextLine(row.epg_channel_id ?? "")
                    progress: nowNext.revision, nowNext.nowProgress(row.epg_channel_id ?? "")
                    onTap: screen.opened(row.index, vm.openLive(row.index))
                    onActiveFocusChanged: {
                        if (activeFocus) {
                            liveList.currentIndex = row.index;
                            liveList.positionViewAtIndex(row.index, ListView.Contain);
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
        PosterGrid {
            id: movieGrid

            objectName: "favouriteMovies"
            anchors.fill: parent
            anchors.topMargin: 10
            visible: vm.section === FavouriteViewModel.Movies
            model: vm.movies
            pictureKey: "stream_icon"
            onTileChosen: row => screen.opened(row, vm.openMovie(row))
        }
        PosterGrid {
            id: serieGrid

            objectName: "favouriteSeries"
            anchors.fill: parent
            anchors.topMargin: 10
            visible: vm.section === FavouriteViewModel.Series
            model: vm.series
            pictureKey: "cover"
            onTileChosen: row => screen.opened(row, vm.openSerie(row))
        }
    }
}
