pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavolin

// The top bar of the catch-up screen: back, the title, and a refresh that rebuilds
// the list of categories with an archive.
FocusScope {
    id: bar

    property CatchupCubit catchup: App.catchup

    implicitHeight: Theme.appBarHeight
    implicitWidth: 800

    Rectangle {
        anchors.fill: parent
        color: Theme.appBarBackground
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        CardBackButton {
            focus: true
        }
        Text {
            objectName: "barTitle"
            text: qsTrId("catchup")
            color: Theme.textColor
            font: Theme.displaySmall
        }
        Item {
            Layout.fillWidth: true
        }
        CardParentalPadlock {
        }
        CardIconButton {
            objectName: "refreshButton"
            icon: "qrc:/Tavolin/assets/images/ic_refresh.svg"
            onTap: {
                if (bar.catchup)
                    bar.catchup.refresh();
            }
        }
    }
}
