pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// What the audio and subtitle choosers share: a list of the tracks, each by its
// title or as "Track n". Choosing one hands its position to `select` and closes
// at once; closing any other way chooses nothing.
Dialog {
    id: dialog

    // The overlay's held tracks (mediaTrack values), in the order the player reported them.
    property var tracks: []
    // Said in place of the list when there is no track ("" says nothing).
    property string emptyText: ""
    // An "Off" entry under the tracks (subtitles), there even when there is no track.
    property bool offersOff: false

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
        trackList.currentIndex = 0;
        // With no track to choose, the focus is on "Off" (or on nothing to take it).
        if (trackList.count === 0 && dialog.offersOff)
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
                anchors.rightMargin: 12
                verticalAlignment: Text.AlignVCenter
                text: entry.modelData.hasTitle ? entry.modelData.title : "Track " + (entry.index + 1)
                elide: Text.ElideRight
                color: Theme.textColor
                font: Theme.titleMedium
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
                anchors.rightMargin: 12
                verticalAlignment: Text.AlignVCenter
                text: qsTrId("subtitles_off")
                color: Theme.textColor
                font: Theme.titleMedium
            }
        }
    }
}
