pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The info banner of the full-screen live page: the channel's number, logo and name,
// the programme on now with its times and how far it has run, the next one, and the
// clock. It shows for a few seconds on every channel change and on OK while the
// controls are hidden.
Rectangle {
    id: banner

    required property string number
    required property string name
    required property string logo
    required property string streamId
    property IpTvApi api: App.iptv
    property SettingsCubit settings: App.settings
    property ProgrammeSource programmes: null
    property GuideLocale guideStore: App.guideLocale
    property string epgChannelId: ""
    // A zapping key is held: the guide waits until the channel is kept.
    property bool settling: false
    // A past programme plays (catch-up): it is named in place of what is on now, with no next.
    property string programmeLine: ""
    readonly property alias model: guide
    readonly property bool shown: hideTimer.running

    function show() {
        hideTimer.restart();
    }
    function hide() {
        hideTimer.stop();
    }

    visible: banner.shown
    height: 118
    radius: 10
    color: Qt.rgba(0.05, 0.05, 0.08, 0.88)
    border.color: Qt.rgba(1, 1, 1, 0.12)

    ChannelBannerModel {
        id: guide

        api: banner.api
        source: banner.programmes
        guideStore: banner.guideStore
        epgChannelId: banner.epgChannelId
        // Asked for only while the banner shows and the channel stays: zapping through a
        // list asks nothing for the channels passed.
        streamId: banner.shown && !banner.settling ? banner.streamId : ""
        is12H: banner.settings ? banner.settings.is12H : false
    }
    Timer {
        id: hideTimer

        interval: 5000
    }

    Row {
        id: head

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        height: 56
        spacing: 12

        Text {
            id: numberLabel

            objectName: "bannerNumber"
            anchors.verticalCenter: parent.verticalCenter
            text: banner.number
            visible: banner.number !== ""
            color: Theme.primary
            font.pixelSize: 30
            font.bold: true
        }
        Rectangle {
            id: logoBox

            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 42
            radius: 4
            color: Qt.rgba(1, 1, 1, 0.08)

            Image {
                anchors.fill: parent
                anchors.margins: 2
                source: banner.logo
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                sourceSize.height: 84
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            // From the widths of its neighbours, not its own place: mirrored, the place follows the width.
            width: Math.max(0, head.width - (numberLabel.visible ? numberLabel.width + head.spacing : 0)
                                - logoBox.width - 2 * head.spacing - clock.width)
            spacing: 2

            Text {
                objectName: "bannerName"
                width: parent.width
                // Each line in the screen's reading direction whatever the name's script: cut
                // short, a mixed-script name keeps its words in order.
                text: {
                    void Format.language;
                    return Format.inReadingDirection(banner.name);
                }
                horizontalAlignment: Text.AlignLeft
                maximumLineCount: 1
                color: "white"
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                objectName: "bannerNow"
                width: parent.width
                text: {
                    void Format.language;
                    return Format.inReadingDirection(banner.programmeLine !== "" ? banner.programmeLine
                                                     : guide.nowTitle !== "" ? Format.leftToRightPiece(guide.nowTimes) + "  " + guide.nowTitle : "");
                }
                horizontalAlignment: Text.AlignLeft
                maximumLineCount: 1
                color: "white"
                font.pixelSize: 14
                elide: Text.ElideRight
            }
        }
    }
    Text {
        id: clock

        objectName: "bannerClock"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        text: guide.clock
        color: "white"
        font.pixelSize: 18
    }
    Rectangle {
        objectName: "bannerProgress"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: head.bottom
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 4
        height: 4
        radius: 2
        visible: guide.nowProgress >= 0 && banner.programmeLine === ""
        color: Qt.rgba(1, 1, 1, 0.2)

        Rectangle {
            width: parent.width * Math.max(0, guide.nowProgress)
            height: parent.height
            radius: 2
            color: Theme.primary
        }
    }
    Text {
        objectName: "bannerNext"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        visible: banner.programmeLine === ""
        text: {
            void Format.language;
            return Format.inReadingDirection(
                guide.nextTitle !== "" ? qsTrId("live_banner_next") + "  " + Format.leftToRightPiece(guide.nextTimes) + "  " + guide.nextTitle : "");
        }
        horizontalAlignment: Text.AlignLeft
        maximumLineCount: 1
        color: Qt.rgba(1, 1, 1, 0.75)
        font.pixelSize: 14
        elide: Text.ElideRight
    }
}
