// Not bound: on Qt 6.4 a bound component handed to a Loader or a view is refused ("outside its creation context").
import QtQuick
import QtQuick.Controls
import Tavolin

// The settings: thirteen entries, three to a row. Most open a small dialog that changes
// a setting at once; the others open a page or run an action. The parental pages open
// only once the parental code has been given; so do changing and removing the code, and
// clearing the catalogue when the account has a code (which also asks to be sure). A
// forgotten code is reset with the account's provider password. Back from a page or a
// dialog, the focus returns to the entry that opened it.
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
    // The dialog that follows the one closing (a step of the parental code's settings).
    property string next: ""

    // Key, icon: the title is the key's text, looked up as it is drawn so that a change of
    // language redraws the titles without making the entries again.
    readonly property var entries: [
        { key: "users", icon: "ic_people" },
        { key: "parental", icon: "ic_lock" },
        { key: "hide_caty", icon: "ic_eye_off" },
        { key: "parental_code", icon: "ic_lock_open" },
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
        case "parental_code":
            codeVm.refresh();
            parentalCodeDialog.open();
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
            codeVm.askClear();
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
    // A dialog has closed: the next step's dialog opens, or the focus goes back to the entry.
    function afterDialog() {
        const step = screen.next;
        screen.next = "";
        switch (step) {
        case "change-code":
        case "new-code":
        case "remove-code":
        case "clear-cache":
            codeDialog.route = step;
            codeDialog.open();
            return;
        case "remove":
            removeDialog.open();
            return;
        case "clear":
            clearDialog.open();
            return;
        case "password":
            passwordDialog.open();
            return;
        case "reset":
            resetDialog.open();
            return;
        }
        Qt.callLater(screen.refocus);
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
    Component.onCompleted: {
        codeVm.refresh();
        screen.refocus();
    }

    SettingsViewModel {
        id: vm

        auth: screen.auth
        settings: screen.settings
        recentLocale: screen.recentLocale
        prefs: screen.prefs
        router: AppRouter
        language: Format.language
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

    ParentalCodeSettingsViewModel {
        id: codeVm

        prefs: screen.prefs
        accounts: App.accounts
        caty: screen.caty
        session: App.parental
        onDone: key => Toasts.showShortMessage(qsTrId(key))
        onClearAsked: needsCode => {
            if (needsCode) {
                codeDialog.route = "clear-cache";
                codeDialog.open();
            } else {
                clearDialog.open();
            }
        }
        onPasswordChecked: (ok, waitSeconds) => {
            if (ok) {
                screen.next = "reset";
                passwordDialog.close();
            } else {
                passwordDialog.refuse(waitSeconds);
            }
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

        // The page the code opens, or the step of the code's settings it is for
        // ("change-code", "remove-code", "clear-cache"; "new-code": a new code, not checked).
        property string route: ""

        objectName: "codeDialog"
        prefs: screen.prefs
        title: codeDialog.route === "new-code" ? qsTrId("new_code") : qsTrId("parental")
        checks: codeDialog.route !== "new-code"
        // Only the pages take the first code given as the account's code.
        firstBecomesCode: codeDialog.route === "parental" || codeDialog.route === "hide-caty"
        onAnswered: ok => {
            if (!ok)
                return;
            switch (codeDialog.route) {
            case "change-code":
                screen.next = "new-code";
                break;
            case "remove-code":
                screen.next = "remove";
                break;
            case "clear-cache":
                screen.next = "clear";
                break;
            default:
                vm.openPage(codeDialog.route);
            }
        }
        onEntered: code => codeVm.changeCode(code)
        onClosed: screen.afterDialog()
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
    DialogParentalCode {
        id: parentalCodeDialog

        objectName: "parentalCodeDialog"
        hasCode: codeVm.hasCode
        onChangeChosen: screen.next = codeVm.hasCode ? "change-code" : "new-code"
        onRemoveChosen: screen.next = "remove-code"
        onForgotChosen: screen.next = "password"
        onClosed: screen.afterDialog()
    }
    DialogActions {
        id: removeDialog

        objectName: "removeCodeDialog"
        title: qsTrId("remove_code_confirm")
        onAnswered: ok => {
            if (ok)
                codeVm.removeCode();
        }
        onClosed: screen.afterDialog()
    }
    DialogProviderPassword {
        id: passwordDialog

        objectName: "passwordDialog"
        busy: codeVm.busy
        onSubmitted: password => codeVm.checkPassword(password)
        onClosed: screen.afterDialog()
    }
    DialogActions {
        id: resetDialog

        objectName: "resetCodeDialog"
        title: qsTrId("reset_code_confirm")
        onAnswered: ok => {
            if (ok)
                codeVm.resetCode();
        }
        onClosed: screen.afterDialog()
    }
    DialogActions {
        id: clearDialog

        objectName: "clearCacheDialog"
        title: qsTrId("clear_cache_confirm")
        onAnswered: ok => {
            if (ok)
                vm.clearCache();
        }
        onClosed: screen.afterDialog()
    }
}
