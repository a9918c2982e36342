pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The service before the first sign-in, phone layout.
FocusScope {
    id: screen

    readonly property alias viewModel: vm

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    IntroTopBar {
        id: bar

        tv: false
        onClosed: AppRouter.push("register")
    }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.height + 20
        clip: true

        Column {
            id: body

            width: parent.width
            spacing: 16

            Rectangle {
                width: parent.width
                height: 1
                color: "#4C4958"
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("intro_1")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 25
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width - 32
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("intro_2")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 17
                wrapMode: Text.WordWrap
            }
            IntroDevices {
                width: parent.width
                height: screen.height * 0.3
            }
            CardIntroTiles {
                x: 16
                width: parent.width - 32
                icon: "qrc:/Tavolin/assets/images/ic_play.svg"
                text: qsTrId("intro_3")
            }
            CardIntroTiles {
                x: 16
                width: parent.width - 32
                icon: "qrc:/Tavolin/assets/images/ic_desktop.svg"
                text: qsTrId("intro_4")
            }
            ListView {
                id: offers

                width: parent.width
                height: 240
                orientation: ListView.Horizontal
                spacing: 12
                focus: true
                keyNavigationEnabled: false
                model: vm.offerCount
                delegate: CardOfferIntro {
                    required property int index

                    objectName: "offer" + index
                    height: offers.height
                    isTv: false
                    isHighlighted: index === vm.highlighted
                    isChosen: index === vm.chosen
                    onTap: vm.choose(index)
                }
            }
            CardTallButton {
                x: 16
                width: parent.width - 32
                title: qsTrId("continue").toUpperCase()
                onPressed: {}
            }
        }
    }
    IntroViewModel {
        id: vm
    }
}
