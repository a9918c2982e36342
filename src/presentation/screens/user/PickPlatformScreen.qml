pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// Which kind of device this is: the answer selects the sign-in screen and is remembered.
FocusScope {
    id: screen

    property SettingsCubit settings: App.settings

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Column {
        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.08
        width: parent.width
        spacing: 14

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Device Type Selection"
            color: Theme.textColor
            font: Theme.displayLarge
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Please let us know the type of device you are using:\nis it a TV, desktop, or web (big screen), or a mobile device?"
            color: Theme.textMuted
            font: Theme.titleMedium
            wrapMode: Text.WordWrap
        }
    }
    Row {
        id: cards

        readonly property real cardWidth: screen.width * 0.3
        readonly property real gap: (screen.width - 2 * cards.cardWidth) / 3

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: parent.height * 0.08
        x: cards.gap
        spacing: cards.gap

        CardWelcomeTv {
            objectName: "mobileCard"
            width: cards.cardWidth
            height: screen.height * 0.5
            image: "qrc:/Tavolin/assets/images/mobile.png"
            title: "MOBILE"
            onTap: vm.choose(false)
        }
        CardWelcomeTv {
            objectName: "bigScreenCard"
            width: cards.cardWidth
            height: screen.height * 0.5
            image: "qrc:/Tavolin/assets/images/tv.png"
            title: "BIG SCREEN"
            autofocus: true
            onTap: vm.choose(true)
        }
    }
    PickPlatformViewModel {
        id: vm

        settings: screen.settings
        onNavigate: route => AppRouter.replace(route)
    }
}
