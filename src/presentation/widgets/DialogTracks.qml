pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// What the audio and subtitle choosers share: a list of the tracks, each by its
// title or as "Track n", the one that plays ticked (and "Off" while none does).
// Choosing one hands its position to `select` and closes at once; closing any
// other way chooses nothing. The dialog opens with the focus on the ticked entry.
Dialog {
    id: dialog

    // The overlay's held tracks (mediaTrack values), in the order the player reported them.
    property var tracks: []
    // Said in place of the list when there is no track ("" says nothing).
    property string emptyText: ""
    // An "Off" entry under the tracks (subtitles), there even when there is no track.
    property bool offersOff: false
    // The position of the track that plays; -1 for none (then "Off" is ticked).
    property int current: -1

    signal select(int position)
    signal off()

    function choose(position: int) {
        dialog.select(position);
        dialog.close();
    }

    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    // Popups are drawn above the scaled screens: scaled the same way, about their centre.
    scale: QueryApp.scale
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: {
        const ticked = dialog.current >= 0 && dialog.current < trackList.count;
        trackList.currentIndex = ticked ? dialog.current : 0;
        trackList.positionViewAtIndex(trackList.currentIndex, ListView.Contain);
        // With no track to choose or none playing, the focus is on "Off" (or on nothing to take it).
        if ((trackList.count === 0 || !ticked) && dialog.offersOff)
            offEntry.forceActiveFocus();
        else
            trackList.forceActiveFocus();
    }

    contentItem: ListView {
        id: trackList

        objectName: "trackList"
        implicitWidth: 300
        implicitHeight: (dialog.parent ? dialog.parent.height : 600) * 0.4
        clip: true
        focus: true
        model: dialog.tracks
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: CardBase {
            id: entry

            required property var modelData
            required property int index

            objectName: "track" + entry.index
            width: ListView.view.width
            height: 44
            onTap: dialog.choose(entry.index)

            Text {
                objectName: "label"
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 40
                verticalAlignment: Text.AlignVCenter
                text: entry.modelData.hasTitle ? entry.modelData.title : "Track " + (entry.index + 1)
                elide: Text.ElideRight
                color: Theme.textColor
                font: Theme.titleMedium
            }
            TintedImage {
                objectName: "currentMark"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                visible: entry.index === dialog.current
                source: "qrc:/Tavolin/assets/images/ic_check.svg"
                color: Theme.alertRed
            }
        }
    }
    // Under the list: what there is to say when it is empty, and "Off".
    footer: Column {
        Text {
            objectName: "noTracks"
            width: parent.width
            visible: dialog.tracks.length === 0 && dialog.emptyText !== ""
            padding: 12
            text: dialog.emptyText
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font: Theme.titleMedium
        }
        CardBase {
            id: offEntry

            objectName: "trackOff"
            width: parent.width
            height: 44
            visible: dialog.offersOff
            onTap: {
                dialog.off();
                dialog.close();
            }

            Text {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 40
                verticalAlignment: Text.AlignVCenter
                text: qsTrId("subtitles_off")
                color: Theme.textColor
                font: Theme.titleMedium
            }
            TintedImage {
                objectName: "currentMark"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                visible: dialog.current < 0
                source: "qrc:/Tavolin/assets/images/ic_check.svg"
                color: Theme.alertRed
            }
        }
    }
}
