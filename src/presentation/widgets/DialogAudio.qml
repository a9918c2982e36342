import QtQuick
import Tavolin

// Chooses one of the audio tracks the player reported.
DialogTracks {
    title: "Select Audio"
}
