pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The short programme guide of one live channel: a small spinner while it is asked for,
// the reason and Reload when the request failed, nothing when the channel has no guide, else one CardEpg per programme on the panel background.
// The guide is asked for once per channel (see EpgGuide), not at every redraw.
Item {
    id: card

    property string streamId: ""
    /// The channel's guide id: the stored guide is read first when it has one.
    property string epgChannelId: ""
    property GuideLocale guideLocale: App.guideLocale
    property IpTvApi api: App.iptv
    property SettingsCubit settings: App.settings
    readonly property alias guide: epg

    EpgGuide {
        id: epg

        api: card.api
        guideStore: card.guideLocale
        epgChannelId: card.epgChannelId
        streamId: card.streamId
        is12H: card.settings ? card.settings.is12H : false
    }
    BusyIndicator {
        objectName: "epgLoading"
        anchors.centerIn: parent
        width: 32
        height: 32
        running: epg.loading
        visible: epg.loading
    }
    CardLoadFailure {
        objectName: "epgFailure"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: !epg.loading && epg.failed
        text: epg.failureText
        onReload: epg.reload()
    }
    Rectangle {
        anchors.fill: parent
        visible: !epg.loading && epg.count > 0
        color: Theme.panelBackground
        radius: 8

        ListView {
            id: list

            objectName: "epgList"
            anchors.fill: parent
            anchors.margins: 12
            clip: true
            spacing: 12
            model: epg
            boundsBehavior: Flickable.StopAtBounds
            // The remote reaches the guide too: focused, Up and Down go through the programmes
            // (the list follows), and past either end the focus moves on.
            activeFocusOnTab: true
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            onActiveFocusChanged: {
                if (!list.activeFocus)
                    return;
                // A new guide leaves no programme current: the focus starts on the first.
                if (list.currentIndex < 0 && list.count > 0)
                    list.currentIndex = 0;
                list.positionViewAtIndex(list.currentIndex, ListView.Contain);
            }
            onCurrentIndexChanged: {
                if (list.activeFocus)
                    list.positionViewAtIndex(list.currentIndex, ListView.Contain);
            }

            delegate: Item {
                id: programme

                required property int index
                required property string title
                required property string description
                required property bool isNow

                width: list.width
                height: entry.implicitHeight

                CardEpg {
                    id: entry

                    width: parent.width
                    title: programme.title
                    description: programme.description
                    isNow: programme.isNow
                }
                // The programme the remote is on, framed while the guide has the focus: inside
                // the row, since the list clips what lies beyond its edges.
                FocusHighlight {
                    objectName: "epgFocus"
                    shown: list.activeFocus && programme.index === list.currentIndex
                }
            }
        }
    }
}
