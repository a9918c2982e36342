import QtQuick
import Tavolin

// Chooses one of the subtitle tracks the player reported.
DialogTracks {
    title: "Select Subtitle"
}
