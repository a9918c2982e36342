// Not bound: on Qt 6.4 a bound component handed to a Loader or a view is refused ("outside its creation context").
import QtQuick
import QtQuick.Controls
import Tavolin

// Route "series-episode": the seasons of a series on the left and the episodes of
// the chosen one on the right. Focusing a season lists its episodes; OK on an episode
// plays the season from there, and back from the player the series counts as
// recently viewed and that episode has the focus again, in view.
FocusScope {
    id: screen

    // The route's record, typed and required: a page opened without one does not load.
    required property channelSerie argument
    property IpTvApi iptv: App.iptv
    property RecentLocale recentLocale: App.recentLocale
    readonly property SerieSeasonsViewModel vm: seasonsVm
    readonly property alias seasonList: seasons
    readonly property alias episodeList: episodes
    property int openedRow: -1
    property string openedSeason: ""

    objectName: "serieSeasons"

    function openEpisode(row: int) {
        const argument = seasonsVm.episodeArgument(row);
        if (argument === undefined || argument === null)
            return;
        screen.openedRow = row;
        screen.openedSeason = seasonsVm.selectedSeason;
        AppRouter.push("full-serie", argument, function (place) {
            seasonsVm.markRecent();
            // The player may have moved on (Next, Up next, into the next season): the
            // focus goes to the episode it ended on.
            if (place && place.episodeIndex >= 0) {
                screen.openedSeason = place.season;
                screen.openedRow = place.episodeIndex;
            }
            Qt.callLater(screen.restoreFocus);
        });
    }
    function restoreFocus() {
        if (screen.openedRow < 0)
            return;
        if (screen.openedSeason !== seasonsVm.selectedSeason)
            seasonsVm.chooseSeason(screen.openedSeason);
        if (screen.openedSeason !== seasonsVm.selectedSeason)
            return;
        episodes.forceLayout();
        if (screen.openedRow >= episodes.count)
            return;
        const seasonRow = seasonsVm.seasons.indexOf(screen.openedSeason);
        if (seasonRow >= 0)
            seasons.currentIndex = seasonRow;
        episodes.currentIndex = screen.openedRow;
        episodes.positionViewAtIndex(screen.openedRow, ListView.Contain);
        const item = episodes.itemAtIndex(screen.openedRow);
        if (item)
            item.forceActiveFocus();
    }

    SerieSeasonsViewModel {
        id: seasonsVm

        argument: screen.argument
        iptv: screen.iptv
        recentLocale: screen.recentLocale
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    CardMovieImagesBackground {
        anchors.fill: parent
        images: [seasonsVm.cover]
    }
    Item {
        id: barSlot

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.appBarHeight

        AppBarSerie {
            anchors.fill: parent
            showSearch: false
        }
    }
    Item {
        id: body

        anchors.top: barSlot.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        BusyIndicator {
            objectName: "seasonsLoading"
            anchors.centerIn: parent
            running: seasonsVm.loading
            visible: running
        }
        Text {
            objectName: "noData"
            anchors.centerIn: parent
            visible: !seasonsVm.loading && !seasonsVm.hasDetails && !seasonsVm.failed
            text: "NO DATA"
            color: Theme.textColor
            font: Theme.displaySmall
        }
        CardLoadFailure {
            objectName: "seasonsFailure"
            anchors.centerIn: parent
            width: Math.min(parent.width, 480)
            visible: seasonsVm.failed
            focus: visible
            text: seasonsVm.failureText
            onReload: seasonsVm.reload()
        }
        ListView {
            id: seasons

            objectName: "seasonColumn"
            function focusFirst() {
                seasons.forceLayout();
                const first = seasons.itemAtIndex(0);
                if (first && !episodes.activeFocus)
                    first.forceActiveFocus();
            }

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: screen.width * 0.22
            height: Math.min(parent.height, seasons.contentHeight)
            visible: seasonsVm.hasDetails
            clip: true
            interactive: seasons.contentHeight > seasons.height
            keyNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            model: seasonsVm.seasons
            // The first season takes the focus when the seasons come, which lists its episodes.
            onCountChanged: {
                if (seasons.count > 0)
                    Qt.callLater(seasons.focusFirst);
            }
            delegate: CardSeasonItem {
                id: entry

                required property int index
                required property string modelData

                objectName: "season_" + index
                width: seasons.width
                season: Number(screen.vm.seasonLabel(entry.modelData)) || 0
                label: screen.vm.seasonLabel(entry.modelData)
                isSelected: seasonsVm.selectedSeason === entry.modelData
                onTap: seasonsVm.chooseSeason(entry.modelData)
                onFocusChange: hasFocus => {
                    if (hasFocus) {
                        seasonsVm.chooseSeason(entry.modelData);
                        seasons.positionViewAtIndex(entry.index, ListView.Contain);
                    }
                }
            }
        }
        ListView {
            id: episodes

            objectName: "episodeList"
            // From the seasons the focus comes in at the first episode in view.
            Nav.entersAtStart: true
            anchors.left: seasons.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            visible: seasonsVm.hasDetails && seasonsVm.selectedSeason !== ""
            clip: true
            spacing: 10
            // One row is made ahead, so Down always finds the next episode; the others (and
            // their pictures) only as they come into view.
            cacheBuffer: QueryApp.height * 0.3 + 18
            keyNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            model: seasonsVm.episodes
            delegate: CardEpisodeItem {
                id: episode

                required property int index
                required property var model

                objectName: "episode_" + index
                width: episodes.width
                title: screen.vm.episodeTitle(episode.index)
                imageUrl: episode.model["movie_image"] ?? ""
                plot: episode.model["plot"] ?? ""
                duration: screen.vm.episodeDuration(episode.index)
                hasInfo: episode.duration !== ""
                episodeId: episode.model["id"] ?? ""
                onTap: screen.openEpisode(episode.index)
                onActiveFocusChanged: {
                    if (episode.activeFocus) {
                        episodes.currentIndex = episode.index;
                        episodes.positionViewAtIndex(episode.index, ListView.Contain);
                    }
                }
            }
        }
    }
    Component.onCompleted: seasonsVm.load()
    StackView.onActivated: screen.restoreFocus()
}
