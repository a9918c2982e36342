pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavolin

// A movie or the episodes of one season over the whole window: the page's own player
// and video view, under the movie or episode overlay that the page puts over it. Back leaves full
// screen first; outside full screen it saves the position and closes the page.
FocusScope {
    id: page

    // What plays: the movie, or for the episode page (serie) the series' episodes from
    // the chosen one on. The route's pages set the one of their kind from their record.
    property channelMovie movie
    property videoSerieModel episodes
    property bool serie: false
    property bool isFullScreen: false
    property AuthLocale accounts: App.accounts
    property WatchingLocale watchingStore: App.watchingStore
    property WatchingCubit watching: App.watching
    property SettingsCubit settings: App.settings
    // Keeps the volume across pages and starts.
    property SharedPreferService prefs: App.prefs
    readonly property alias viewModel: vm
    readonly property alias player: player
    readonly property alias video: video
    // The overlay of the page (the movie or the episode one), set by the page that shows it.
    property VodControlsOverlay controls
    property bool started: false
    // Settled on top of the screens (a page shown outside a screen stack counts as settled).
    readonly property bool active: page.StackView.view === null || page.StackView.status === StackView.Active
    property bool closing: false

    function setFullScreen(value: bool) {
        if (!page.serie)
            vm.note("FULL SCREEN: " + value);
        page.isFullScreen = value;
        App.goFullScreen(value);
    }
    function saveAndClose() {
        if (page.closing)
            return;
        page.closing = true;
        if (page.controls)
            page.controls.onClosePlayer();
        // The page may outlive its pop for a while (its exit transition, longer when
        // another screen is opened meanwhile): it plays and takes keys no more from here.
        player.dispose();
        // The episode the page ended on: the seasons page puts the focus there.
        AppRouter.pop(vm.playedPlace());
    }
    function backRequest() {
        if (page.isFullScreen)
            page.setFullScreen(false);
        else
            page.saveAndClose();
    }
    function firstFrame() {
        if (page.started)
            return;
        page.started = true;
        vm.start();
    }

    enabled: !page.closing
    // Back on the Up next card stays on the episode that ended.
    Nav.onBack: {
        if (vm.upNext)
            vm.cancelUpNext();
        else
            page.backRequest();
    }
    Component.onCompleted: App.goFullScreen(false)
    Component.onDestruction: App.goFullScreen(false)

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    PlayerController {
        id: player

        hardwareDecoding: true
        mediaKind: page.serie ? PlayerController.EpisodeMedia : PlayerController.MovieMedia
    }

    // What the desktop's media controls show; their next and previous move between episodes.
    MediaSession {
        sessions: App.mediaSessions
        player: page.player
        title: vm.title
        subtitle: vm.seriesName
        artUrl: vm.artwork
        onDemand: true
        canGoNext: vm.hasNext && !page.closing
        canGoPrevious: vm.hasPrevious && !page.closing
        onNextRequested: vm.next()
        onPreviousRequested: vm.previous()
    }
    VodPlayerViewModel {
        id: vm

        player: player
        accounts: page.accounts
        prefs: page.prefs
        watchingStore: page.watchingStore
        watching: page.watching
        argument: page.serie ? page.episodes : page.movie
        // Played to its end with nothing to follow: back where the viewer came from.
        onFinished: {
            if (page.isFullScreen)
                page.setFullScreen(false);
            page.saveAndClose();
        }
    }

    VideoItem {
        id: video

        objectName: "video"
        anchors.fill: parent
        controller: player
        // "Fit" follows the window, worked out again as it changes.
        aspectRatio: vm.aspectIndex >= 0 ? vm.aspectRatio(page.width, page.height) : 0
        subtitleColor: page.settings ? page.settings.subtitleColor : "white"
        subtitleSize: page.settings ? page.settings.subtitleSize : 35
        // Shown controls keep the subtitles above them instead of under them.
        subtitleLift: page.controls && page.controls.controlsVisible ? page.controls.bottomBarHeight : 0
        activeFocusOnTab: false
    }
    CardPlaybackFailure {
        anchors.fill: parent
        player: page.player
    }

    // At the end of an episode: the next one (of this season or the next) with the
    // seconds until it starts. OK plays it now; Back stays on the episode that ended.
    CardBase {
        id: upNextCard

        objectName: "upNextCard"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 40
        width: Math.min(parent.width * 0.4, 420)
        height: upNextColumn.implicitHeight + 32
        visible: vm.upNext
        z: 5
        onTap: vm.playUpNext()
        onVisibleChanged: {
            if (upNextCard.visible)
                upNextCard.forceActiveFocus();
            else if (page.controls)
                page.controls.focusPlay();
        }

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.cardSurface
            opacity: 0.92
        }
        Column {
            id: upNextColumn

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 16
            spacing: 6

            Text {
                objectName: "upNextHeading"
                width: parent.width
                text: qsTrId("up_next") + " · " + qsTrId("up_next_in").arg(vm.upNextSeconds)
                horizontalAlignment: Text.AlignLeft
                color: Theme.textColor
                font: Theme.titleMedium
            }
            Text {
                objectName: "upNextTitle"
                width: parent.width
                // Read in the screen's direction whatever the episode title's script.
                text: {
                    void Format.language;
                    return Format.inReadingDirection(vm.upNextLabel + "  " + vm.upNextTitle);
                }
                horizontalAlignment: Text.AlignLeft
                maximumLineCount: 1
                color: Theme.textColor
                font: Theme.displaySmall
                elide: Text.ElideRight
            }
        }
    }

    // The player opens once the page has drawn its first frame.
    Connections {
        target: page.Window.window
        enabled: !page.started
        function onAfterAnimating() {
            Qt.callLater(page.firstFrame);
        }
    }
}
