pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Phone sign-in: a full provider link, the separate Xtream fields, a saved account,
// or a playlist (an address or a file, and its guide's address).
FocusScope {
    id: screen

    // The playlist form is chosen: its fields and its view-model take the button.
    property bool playlistChosen: false

    property AuthBloc auth: App.auth
    property SettingsCubit settings: App.settings
    property AuthLocale accounts: App.accounts
    readonly property alias viewModel: vm

    // "Required: <field>" for a field the button found empty.
    function problemOf(field: string, name: string): string {
        return vm.missing.indexOf(field) >= 0 ? qsTrId("signin_required").arg(name) : "";
    }
    function playlistProblemOf(field: string, name: string): string {
        return playlistVm.missing.indexOf(field) >= 0 ? qsTrId("signin_required").arg(name) : "";
    }
    // The first field the button found empty takes the focus.
    function focusFirstMissing() {
        if (screen.playlistChosen) {
            const field = playlistVm.missing.indexOf("accountName") >= 0 ? playlistNameInput : playlistAddressInput;
            field.editor.forceActiveFocus();
            return;
        }
        const inputs = vm.form === RegisterViewModel.FullLink ? [linkInput]
                     : [accountNameInput, usernameInput, passwordInput, serverInput];
        const names = vm.form === RegisterViewModel.FullLink ? ["serverAddress"]
                    : ["accountName", "username", "password", "serverAddress"];
        for (let i = 0; i < inputs.length; ++i) {
            if (vm.missing.indexOf(names[i]) >= 0 || (names[i] === "serverAddress" && vm.linkUnreadable)) {
                inputs[i].editor.forceActiveFocus();
                return;
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Item {
        id: topBar

        width: parent.width
        height: Theme.appBarHeight

        Text {
            anchors.centerIn: parent
            text: qsTrId("login_1")
            color: Theme.textColor
            font: Theme.displaySmall
        }
    }
    Flickable {
        id: scroller

        anchors.top: topBar.bottom
        anchors.bottom: loginButton.top
        anchors.bottomMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        contentHeight: body.height + 20
        clip: true
        enabled: !vm.loading && !playlistVm.loading

        Column {
            id: body

            width: scroller.width
            spacing: 14

            Rectangle {
                width: parent.width
                height: 1
                color: "#4C4958"
            }
            CardTypeUrl {
                objectName: "playlistChoice"
                icon: "qrc:/Tavolin/assets/images/ic_list.svg"
                title: qsTrId("playlist_title")
                tag: "M3U8"
                isChosen: screen.playlistChosen
                onTap: screen.playlistChosen = true
            }
            CardTypeUrl {
                objectName: "linkChoice"
                icon: "qrc:/Tavolin/assets/images/ic_link.svg"
                title: "URL"
                tag: "M3U"
                isChosen: vm.form === RegisterViewModel.FullLink && !screen.playlistChosen
                onTap: {
                    screen.playlistChosen = false;
                    vm.form = RegisterViewModel.FullLink;
                }
            }
            CardTypeUrl {
                objectName: "xtreamChoice"
                icon: "qrc:/Tavolin/assets/images/ic_lock.svg"
                title: qsTrId("login_4")
                tag: "Xtream"
                focus: true
                isChosen: vm.form === RegisterViewModel.Xtream && !screen.playlistChosen
                onTap: {
                    screen.playlistChosen = false;
                    vm.form = RegisterViewModel.Xtream;
                }
            }
            CardTypeUrl {
                objectName: "savedChoice"
                visible: vm.savedAccounts.count > 0
                icon: "qrc:/Tavolin/assets/images/ic_lock.svg"
                title: qsTrId("login_5")
                tag: String(vm.savedAccounts.count)
                isChosen: vm.form === RegisterViewModel.SavedAccounts && !screen.playlistChosen
                onTap: {
                    screen.playlistChosen = false;
                    vm.form = RegisterViewModel.SavedAccounts;
                }
            }

            CardInputLogin {
                id: accountNameInput

                objectName: "accountNameInput"
                visible: vm.form !== RegisterViewModel.SavedAccounts && !screen.playlistChosen
                label: qsTrId("login_7")
                hint: qsTrId("login_8")
                text: vm.accountName
                onEdited: value => vm.accountName = value
            }
            CardInputLogin {
                id: linkInput

                objectName: "linkInput"
                visible: vm.form === RegisterViewModel.FullLink && !screen.playlistChosen
                label: qsTrId("login_6")
                hint: "https://tv.example.com:port/get.php?username=xxx&password=xxx"
                large: true
                problem: vm.linkUnreadable ? qsTrId("signin_link_unreadable") : screen.problemOf("serverAddress", qsTrId("login_6"))
                text: vm.serverAddress
                onEdited: value => vm.serverAddress = value
            }
            CardInputLogin {
                id: usernameInput

                objectName: "usernameInput"
                visible: vm.form === RegisterViewModel.Xtream && !screen.playlistChosen
                label: qsTrId("login_9")
                hint: qsTrId("login_10")
                problem: screen.problemOf("username", qsTrId("login_9"))
                text: vm.username
                onEdited: value => vm.username = value
            }
            CardInputLogin {
                id: passwordInput

                objectName: "passwordInput"
                visible: vm.form === RegisterViewModel.Xtream && !screen.playlistChosen
                label: qsTrId("login_11")
                hint: qsTrId("login_12")
                problem: screen.problemOf("password", qsTrId("login_11"))
                secret: true
                text: vm.password
                onEdited: value => vm.password = value
            }
            CardInputLogin {
                id: serverInput

                objectName: "serverInput"
                visible: vm.form === RegisterViewModel.Xtream && !screen.playlistChosen
                label: qsTrId("login_13")
                hint: "https://tv.example.com:port"
                large: true
                problem: screen.problemOf("serverAddress", qsTrId("login_13"))
                text: vm.serverAddress
                onEdited: value => vm.serverAddress = value
            }
            CardInputLogin {
                id: playlistNameInput

                objectName: "playlistNameInput"
                visible: screen.playlistChosen
                label: qsTrId("login_7")
                hint: qsTrId("login_8")
                problem: screen.playlistProblemOf("accountName", qsTrId("login_7"))
                text: playlistVm.accountName
                onEdited: value => playlistVm.accountName = value
            }
            CardInputLogin {
                id: playlistAddressInput

                objectName: "playlistAddressInput"
                visible: screen.playlistChosen
                label: qsTrId("playlist_address")
                hint: "https://tv.example.com/list.m3u8"
                // The address may carry the provider's password: it is typed masked, like one.
                secret: true
                problem: screen.playlistProblemOf("playlist", qsTrId("playlist_address"))
                text: playlistVm.playlist
                onEdited: value => playlistVm.playlist = value
            }
            CardInputLogin {
                id: playlistGuideInput

                objectName: "playlistGuideInput"
                visible: screen.playlistChosen
                label: qsTrId("playlist_guide")
                hint: "https://tv.example.com/guide.xml.gz"
                secret: true
                text: playlistVm.guide
                onEdited: value => playlistVm.guide = value
            }
            Text {
                objectName: "playlistProblem"
                width: parent.width
                visible: screen.playlistChosen && playlistVm.addressProblem !== ""
                text: playlistVm.addressProblem
                color: Theme.alertRed
                font.family: Theme.fontFamily
                font.pixelSize: 14
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: vm.form === RegisterViewModel.SavedAccounts && !screen.playlistChosen ? vm.savedAccounts : null

                CardAccountItem {
                    required property int index

                    objectName: "savedAccount" + index
                    onTap: vm.loginSaved(index)
                }
            }
        }
    }
    CardTallButton {
        id: loginButton

        objectName: "loginButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 40
        title: screen.playlistChosen ? qsTrId("playlist_add") : qsTrId("login_14")
        isLoading: vm.loading || playlistVm.loading
        loadingText: qsTrId("signin_running")
        onPressed: {
            if (!(screen.playlistChosen ? playlistVm.submit() : vm.submit()))
                screen.focusFirstMissing();
        }
    }
    // While signing in the whole screen ignores touches and clicks.
    MouseArea {
        objectName: "inputBlocker"
        anchors.fill: parent
        visible: vm.loading || playlistVm.loading
        hoverEnabled: true
        preventStealing: true
    }
    RegisterViewModel {
        id: vm

        auth: screen.auth
        settings: screen.settings
        accounts: screen.accounts
        onNavigate: route => {
            App.changeDeviceOrientTV(false);
            AppRouter.push(route);
        }
        // The usual words, and why on a second line when that is known.
        onLoginFailed: reason => Toasts.showWarningToast(qsTrId("login_2"), reason !== "" ? qsTrId("login_3") + "\n" + reason : qsTrId("login_3"))
    }
    AddPlaylistViewModel {
        id: playlistVm

        auth: screen.auth
        onNavigate: route => {
            App.changeDeviceOrientTV(false);
            AppRouter.push(route);
        }
        onLoginFailed: reason => Toasts.showWarningToast(qsTrId("login_2"), reason !== "" ? qsTrId("login_3") + "\n" + reason : qsTrId("login_3"))
    }
    Component.onCompleted: {
        App.changeDeviceOrientTV(false);
        vm.load();
    }
}
