pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The service before the first sign-in, for big screens: text and pictures on the left,
// the offers and the continue button on the right.
FocusScope {
    id: screen

    readonly property alias viewModel: vm

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    IntroTopBar {
        id: bar

        onClosed: AppRouter.push("register-tv")
    }
    Row {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        spacing: 20

        Column {
            id: left

            width: parent.width * 0.42
            height: parent.height
            spacing: 16

            Text {
                width: parent.width
                text: qsTrId("intro_1")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 25
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width
                text: qsTrId("intro_2")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 17
                wrapMode: Text.WordWrap
            }
            IntroDevices {
                width: parent.width
                height: screen.height * 0.28
            }
            CardIntroTiles {
                width: parent.width
                icon: "qrc:/Tavolin/assets/images/ic_play.svg"
                text: qsTrId("intro_3")
            }
            CardIntroTiles {
                width: parent.width
                icon: "qrc:/Tavolin/assets/images/ic_desktop.svg"
                text: qsTrId("intro_4")
            }
        }
        Column {
            width: parent.width - left.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 24

            ListView {
                id: offers

                objectName: "offers"
                width: parent.width
                height: screen.height * 0.48
                orientation: ListView.Horizontal
                spacing: 14
                clip: true
                focus: true
                keyNavigationEnabled: false
                model: vm.offerCount
                delegate: CardOfferIntro {
                    required property int index

                    objectName: "offer" + index
                    height: offers.height
                    isTv: true
                    isHighlighted: index === vm.highlighted
                    isChosen: index === vm.chosen
                    focus: index === 0
                    onTap: vm.choose(index)
                }
            }
            CardTallButton {
                objectName: "continueButton"
                width: parent.width
                title: qsTrId("continue").toUpperCase()
                // Offers are shown only; continuing has no action of its own.
                onPressed: {}
            }
        }
    }
    IntroViewModel {
        id: vm
    }
}
