pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The waiting page of a catalogue update: two lines of text and waving dots, then
// the home screen a few seconds after the download has finished. One button holds the
// focus meanwhile and goes home at once; the download goes on there.
FocusScope {
    id: page

    property DownloadCubit download: App.download
    property CatyBloc caty: App.caty
    property int leaveDelay: 5000
    readonly property alias viewModel: vm

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Item {
        anchors.fill: parent
        anchors.margins: 20

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 20

            Text {
                objectName: "title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("down_1")
                color: Theme.textColor
                font: Theme.displayLarge
            }
            Text {
                objectName: "body"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("down_2")
                color: "grey"
                font: Theme.bodyMedium
            }
            CardButtonWatchMovie {
                objectName: "backgroundButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                focus: true
                title: qsTrId("download_background")
                onTap: AppRouter.go("/welcome")
            }
        }
        WavingDots {
            objectName: "dots"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            color: "lightgrey"
            dotSize: 10
        }
    }
    DownloadPageViewModel {
        id: vm

        download: page.download
        caty: page.caty
        leaveDelay: page.leaveDelay
        onLeave: AppRouter.go("/welcome")
    }
    Component.onCompleted: vm.opened()
}
