// Not bound: on Qt 6.4 a bound component handed to a Loader or a view is refused ("outside its creation context").
import QtQuick
import QtQuick.Controls
import Tavolin

// The settings: thirteen entries, three to a row. Most open a small dialog that changes
// a setting at once; the others open a page or run an action. The parental pages open
// only once the parental code has been given. Back from a page or a dialog, the focus
// returns to the entry that opened it.
FocusScope {
    id: screen

    property AuthBloc auth: App.auth
    property SettingsCubit settings: App.settings
    property RecentLocale recentLocale: App.recentLocale
    property SharedPreferService prefs: App.prefs
    property CatyBloc caty: App.caty
    property DownloadCubit download: App.download
    property FavoritesCubit favorites: App.favorites
    property WatchingCubit watching: App.watching
    property CatchupCubit catchup: App.catchup
    readonly property SettingsViewModel viewModel: vm
    // The entry last chosen, to take the focus back to.
    property int chosen: 0

    // Key, icon: the title is the key's text, looked up as it is drawn so that a change of
    // language redraws the titles without making the entries again.
    readonly property var entries: [
        { key: "users", icon: "ic_people" },
        { key: "parental", icon: "ic_lock" },
        { key: "hide_caty", icon: "ic_eye_off" },
        { key: "favourite", icon: "ic_heart" },
        { key: "recent_view", icon: "ic_tv" },
        { key: "stream_format", icon: "ic_list" },
        { key: "language", icon: "ic_translate" },
        { key: "subtitles", icon: "ic_closed_caption" },
        { key: "time_shift", icon: "ic_timer" },
        { key: "refresh", icon: "ic_refresh" },
        { key: "clear_cache", icon: "ic_delete" },
        { key: "support", icon: "ic_info" },
        { key: "exit", icon: "ic_logout" }
    ]

    function activate(key: string) {
        switch (key) {
        case "users":
        case "favourite":
            vm.openPage(key);
            break;
        case "refresh":
            vm.openPage("download");
            break;
        case "parental":
            codeDialog.route = "parental";
            codeDialog.open();
            break;
        case "hide_caty":
            codeDialog.route = "hide-caty";
            codeDialog.open();
            break;
        case "recent_view":
            recentDialog.open();
            break;
        case "stream_format":
            streamDialog.open();
            break;
        case "language":
            languageDialog.open();
            break;
        case "subtitles":
            subtitleDialog.open();
            break;
        case "time_shift":
            clockDialog.open();
            break;
        case "clear_cache":
            vm.clearCache();
            break;
        case "support":
            // No browser to open it in (a television box, say): the address is shown instead.
            if (!vm.openSupport())
                supportDialog.open();
            break;
        case "exit":
            vm.logOut();
            break;
        }
    }
    // Only while the screen is the one shown: a page opened from a dialog keeps its focus.
    function refocus() {
        if (screen.StackView.view && screen.StackView.status !== StackView.Active)
            return;
        const tile = tiles.itemAt(screen.chosen);
        if (tile)
            tile.forceActiveFocus();
    }

    objectName: "settingsScreen"
    StackView.onActivated: screen.refocus()
    Component.onCompleted: screen.refocus()

    SettingsViewModel {
        id: vm

        auth: screen.auth
        settings: screen.settings
        recentLocale: screen.recentLocale
        prefs: screen.prefs
        router: AppRouter
        caty: screen.caty
        download: screen.download
        favorites: screen.favorites
        watching: screen.watching
        catchup: screen.catchup
        onCacheCleared: ok => {
            if (ok)
                Toasts.showSoftToast();
            else
                Toasts.showWarningToast(qsTrId("cache_clear_failed"), qsTrId("action_failed"));
        }
        onRecentCleared: ok => {
            if (!ok)
                Toasts.showShortMessage(qsTrId("action_failed"));
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    AppBarSettings {
        id: bar

        objectName: "appBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        vm: vm
    }
    Flickable {
        id: body

        objectName: "entries"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        clip: true
        contentWidth: width
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid

            readonly property real tileWidth: (body.width - 2 * grid.spacing) / 3

            width: body.width
            columns: 3
            spacing: 10

            Repeater {
                id: tiles

                model: screen.entries

                CardSettingsItem {
                    required property var modelData
                    required property int index

                    objectName: "entry_" + modelData.key
                    width: grid.tileWidth
                    height: grid.tileWidth / 4
                    title: qsTrId(modelData.key)
                    icon: "qrc:/Tavolin/assets/images/" + modelData.icon + ".svg"
                    inert: modelData.key === "clear_cache" && vm.clearingCache
                    onTap: {
                        screen.chosen = index;
                        screen.activate(modelData.key);
                    }
                }
            }
        }
    }

    DialogParental {
        id: codeDialog

        // The page the code opens.
        property string route: ""

        objectName: "codeDialog"
        prefs: screen.prefs
        onAnswered: ok => {
            if (ok)
                vm.openPage(codeDialog.route);
        }
        onClosed: Qt.callLater(screen.refocus)
    }
    DialogActions {
        id: recentDialog

        objectName: "recentDialog"
        title: qsTrId("clear_all_recent")
        onAnswered: ok => {
            if (ok)
                vm.clearRecent();
        }
        onClosed: Qt.callLater(screen.refocus)
    }
    DialogStreamFormat {
        id: streamDialog

        objectName: "streamDialog"
        settings: screen.settings
        onClosed: Qt.callLater(screen.refocus)
    }
    DialogLanguage {
        id: languageDialog

        objectName: "languageDialog"
        settings: screen.settings
        onClosed: Qt.callLater(screen.refocus)
    }
    DialogSubtitles {
        id: subtitleDialog

        objectName: "subtitleDialog"
        settings: screen.settings
        vm: vm
        onClosed: Qt.callLater(screen.refocus)
    }
    SettingsDialog {
        id: supportDialog

        objectName: "supportDialog"
        title: qsTrId("support")
        onClosed: Qt.callLater(screen.refocus)

        contentItem: Column {
            spacing: 8

            Text {
                width: parent.width
                text: qsTrId("support_no_browser")
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font: Theme.titleMedium
            }
            Text {
                objectName: "supportAddress"
                width: parent.width
                text: vm.supportUrl.toString()
                wrapMode: Text.WrapAnywhere
                color: Theme.textColor
                font: Theme.headlineSmall
            }
        }
    }
    DialogTimeShifting {
        id: clockDialog

        objectName: "clockDialog"
        settings: screen.settings
        onClosed: Qt.callLater(screen.refocus)
    }
}
