pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Television sign-in: one form for the remote, beside the program's picture on wide
// screens and below it on narrow ones, over the slowly panning background.
FocusScope {
    id: screen

    property AuthBloc auth: App.auth
    property SettingsCubit settings: App.settings
    readonly property bool wide: screen.width >= 800
    readonly property alias viewModel: vm

    // "Required: <field>" for a field the button found empty.
    function problemOf(field: string, name: string): string {
        return vm.missing.indexOf(field) >= 0 ? qsTrId("signin_required").arg(name) : "";
    }
    // The remote lands on the first field the button found empty.
    function focusFirstMissing() {
        const fields = {
            accountName: accountNameField,
            username: usernameField,
            password: passwordField,
            serverAddress: serverField
        };
        if (vm.missing.length > 0)
            fields[vm.missing[0]].forceActiveFocus();
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Item {
        anchors.fill: parent
        opacity: 0.1

        IntroImageAnimated {}
    }
    Row {
        anchors.centerIn: parent
        spacing: 14
        visible: vm.loading

        BusyIndicator {
            objectName: "progress"
            anchors.verticalCenter: parent.verticalCenter
            running: vm.loading
            visible: vm.loading
        }
        Text {
            objectName: "progressText"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("signin_running")
            color: Theme.textColor
            font: Theme.headlineMedium
        }
    }
    Flickable {
        id: scroller

        anchors.fill: parent
        visible: !vm.loading
        enabled: !vm.loading
        contentWidth: width
        contentHeight: Math.max(height, layout.height + 40)
        clip: true

        Grid {
            id: layout

            columns: screen.wide ? 2 : 1
            spacing: screen.wide ? 40 : 24
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(20, (scroller.height - layout.height) / 2)
            verticalItemAlignment: Grid.AlignVCenter
            horizontalItemAlignment: Grid.AlignHCenter

            Image {
                objectName: "splashPicture"
                width: screen.wide ? screen.height * 0.5 : screen.height * 0.25
                height: width
                source: "qrc:/Tavolin/assets/images/splash.png"
                fillMode: Image.PreserveAspectFit
                mipmap: true
            }
            Column {
                id: form

                objectName: "form"
                width: screen.wide ? screen.width * 0.4 : screen.width * 0.9
                spacing: 14

                CardInputTv {
                    id: accountNameField

                    objectName: "accountNameField"
                    anchors.horizontalCenter: parent.horizontalCenter
                    hint: qsTrId("login_7")
                    icon: "qrc:/Tavolin/assets/images/ic_list.svg"
                    problem: screen.problemOf("accountName", qsTrId("login_7"))
                    focus: true
                    text: vm.accountName
                    onTextEdited: vm.accountName = text
                }
                CardInputTv {
                    id: usernameField

                    objectName: "usernameField"
                    anchors.horizontalCenter: parent.horizontalCenter
                    hint: qsTrId("login_9")
                    icon: "qrc:/Tavolin/assets/images/ic_person.svg"
                    problem: screen.problemOf("username", qsTrId("login_9"))
                    text: vm.username
                    onTextEdited: vm.username = text
                }
                CardInputTv {
                    id: passwordField

                    objectName: "passwordField"
                    anchors.horizontalCenter: parent.horizontalCenter
                    hint: qsTrId("login_11")
                    icon: "qrc:/Tavolin/assets/images/ic_lock.svg"
                    problem: screen.problemOf("password", qsTrId("login_11"))
                    secret: true
                    text: vm.password
                    onTextEdited: vm.password = text
                }
                CardInputTv {
                    id: serverField

                    objectName: "serverField"
                    anchors.horizontalCenter: parent.horizontalCenter
                    hint: "http://tv.example.com:8080"
                    icon: "qrc:/Tavolin/assets/images/ic_globe.svg"
                    problem: screen.problemOf("serverAddress", qsTrId("login_13"))
                    inputMethodHints: Qt.ImhUrlCharactersOnly
                    text: vm.serverAddress
                    onTextEdited: vm.serverAddress = text
                }
                CardButtonWatchMovie {
                    id: loginButton

                    objectName: "loginButton"
                    width: Math.min(parent.width, 300)
                    height: 50
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: qsTrId("login_14")
                    onTap: {
                        if (!vm.submit())
                            screen.focusFirstMissing();
                    }
                }
                CardButtonWatchMovie {
                    objectName: "usersButton"
                    width: Math.min(parent.width, 300)
                    height: 50
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: qsTrId("users")
                    onTap: AppRouter.push("users")
                }
                CardButtonWatchMovie {
                    objectName: "playlistButton"
                    width: Math.min(parent.width, 300)
                    height: 50
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: qsTrId("playlist_add_account")
                    onTap: AppRouter.push("add-playlist")
                }
            }
        }
    }
    // The first field takes the focus when the screen opens, so typing can start at once.
    Component.onCompleted: accountNameField.forceActiveFocus()

    RegisterTvViewModel {
        id: vm

        auth: screen.auth
        settings: screen.settings
        onNavigate: route => AppRouter.replace(route)
        // The usual words, and why on a second line when that is known.
        onLoginFailed: reason => Toasts.showWarningToast(qsTrId("login_2"), reason !== "" ? qsTrId("login_3") + "\n" + reason : qsTrId("login_3"))
        // The form was hidden while signing in: give the focus back to its button.
        onLoadingChanged: if (!vm.loading && screen.activeFocus === false && scroller.visible) loginButton.forceActiveFocus()
    }
}
