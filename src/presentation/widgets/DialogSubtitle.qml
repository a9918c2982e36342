import QtQuick
import Tavolin

// Chooses one of the subtitle tracks the player reported, or none ("Off").
DialogTracks {
    title: "Select Subtitle"
    emptyText: qsTrId("no_subtitles")
    offersOff: true
}
