pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Top bar of the home screen: the program's icon, and the notifications, search (across
// every section), programme guide, favourites and settings buttons at the far end.
Item {
    id: bar

    required property bool isTV
    // How far the programme guide's download has come (empty: none runs).
    property string guideProgress: ""

    signal search()
    signal guide()
    signal favourites()
    signal settings()

    height: 70

    component BarButton: RoundButton {
        id: button

        required property url glyph
        required property string tip

        width: 48
        height: 48
        activeFocusOnTab: true
        ToolTip.visible: button.hovered || button.activeFocus
        ToolTip.text: button.tip
        ToolTip.delay: 500
        background: Rectangle {
            radius: 24
            color: button.activeFocus ? Theme.focusColor : (button.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent")
            border.color: Theme.focusHighlight
            border.width: button.activeFocus ? 2 : 0
        }
        contentItem: TintedImage {
            source: button.glyph
            color: button.activeFocus ? Theme.textColor : Theme.textMuted
        }
    }

    Image {
        id: appIcon

        objectName: "appIcon"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        source: "qrc:/Tavolin/assets/images/icon.png"
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
    // The guide downloads in the background, after the catalogue: said here, beside the
    // program's icon, while it runs.
    Text {
        objectName: "guideProgress"
        anchors.left: appIcon.right
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.guideProgress !== ""
        text: bar.guideProgress
        color: Theme.textMuted
        font: Theme.bodyMedium
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        CardParentalPadlock {
            anchors.verticalCenter: parent.verticalCenter
        }
        BarButton {
            objectName: "notificationsButton"
            glyph: "qrc:/Tavolin/assets/images/ic_bell.svg"
            tip: qsTrId("tip_notifications")
            // Nothing to show yet: the bell is drawn, but the remote never stops on a control
            // that does nothing.
            activeFocusOnTab: false
            focusPolicy: Qt.NoFocus
        }
        BarButton {
            objectName: "searchButton"
            glyph: "qrc:/Tavolin/assets/images/ic_search.svg"
            tip: qsTrId("search_all_title")
            onClicked: bar.search()
        }
        BarButton {
            objectName: "guideButton"
            glyph: "qrc:/Tavolin/assets/images/ic_calendar.svg"
            tip: qsTrId("tv_guide")
            onClicked: bar.guide()
        }
        BarButton {
            objectName: "favouritesButton"
            glyph: "qrc:/Tavolin/assets/images/ic_heart.svg"
            tip: qsTrId("favourite")
            onClicked: bar.favourites()
        }
        BarButton {
            objectName: "settingsButton"
            glyph: "qrc:/Tavolin/assets/images/ic_gear.svg"
            tip: qsTrId("settings")
            onClicked: bar.settings()
        }
    }
}
