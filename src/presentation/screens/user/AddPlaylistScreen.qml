pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Adding a playlist account: a name, the playlist's address (or a file on this
// machine) and, when the playlist does not name one, the address of its guide.
FocusScope {
    id: screen

    property AuthBloc auth: App.auth
    readonly property alias viewModel: vm

    function problemOf(field: string, name: string): string {
        return vm.missing.indexOf(field) >= 0 ? qsTrId("signin_required").arg(name) : "";
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Row {
        anchors.centerIn: parent
        spacing: 14
        visible: vm.loading

        BusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            running: vm.loading
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("signin_running")
            color: Theme.textColor
            font: Theme.headlineMedium
        }
    }
    Column {
        id: form

        objectName: "playlistForm"
        anchors.centerIn: parent
        width: Math.min(screen.width * 0.9, 420)
        spacing: 14
        visible: !vm.loading
        enabled: !vm.loading

        Text {
            objectName: "playlistTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("playlist_title")
            color: Theme.textColor
            font: Theme.headlineMedium
            wrapMode: Text.WordWrap
        }
        CardInputTv {
            id: nameField

            objectName: "playlistNameField"
            anchors.horizontalCenter: parent.horizontalCenter
            hint: qsTrId("login_7")
            icon: "qrc:/Tavolin/assets/images/ic_list.svg"
            problem: screen.problemOf("accountName", qsTrId("login_7"))
            focus: true
            text: vm.accountName
            onTextEdited: vm.accountName = text
        }
        CardInputTv {
            id: playlistField

            objectName: "playlistAddressField"
            anchors.horizontalCenter: parent.horizontalCenter
            hint: qsTrId("playlist_address")
            icon: "qrc:/Tavolin/assets/images/ic_globe.svg"
            problem: screen.problemOf("playlist", qsTrId("playlist_address"))
            // The address may carry the provider's password: it is typed masked, like one.
            secret: true
            inputMethodHints: Qt.ImhUrlCharactersOnly
            text: vm.playlist
            onTextEdited: vm.playlist = text
        }
        CardInputTv {
            id: guideField

            objectName: "playlistGuideField"
            anchors.horizontalCenter: parent.horizontalCenter
            hint: qsTrId("playlist_guide")
            icon: "qrc:/Tavolin/assets/images/ic_list.svg"
            secret: true
            inputMethodHints: Qt.ImhUrlCharactersOnly
            text: vm.guide
            onTextEdited: vm.guide = text
        }
        Text {
            objectName: "playlistProblem"
            width: parent.width
            visible: vm.addressProblem !== ""
            horizontalAlignment: Text.AlignHCenter
            text: vm.addressProblem
            color: Theme.alertRed
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
        CardButtonWatchMovie {
            id: addButton

            objectName: "playlistAddButton"
            width: Math.min(parent.width, 300)
            height: 50
            anchors.horizontalCenter: parent.horizontalCenter
            title: qsTrId("playlist_add")
            onTap: {
                if (vm.submit())
                    return;
                if (vm.missing.indexOf("accountName") >= 0)
                    nameField.forceActiveFocus();
                else
                    playlistField.forceActiveFocus();
            }
        }
    }
    Component.onCompleted: nameField.forceActiveFocus()

    AddPlaylistViewModel {
        id: vm

        auth: screen.auth
        onNavigate: route => AppRouter.replace(route)
        onLoginFailed: reason => Toasts.showWarningToast(qsTrId("login_2"), reason !== "" ? qsTrId("login_3") + "\n" + reason : qsTrId("login_3"))
        onLoadingChanged: if (!vm.loading && form.visible) addButton.forceActiveFocus()
    }
}
