pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The overlay of the episode page: Previous and Next between the centre and the bottom
// bar, and a tap on the shown overlay hides it.
VodControlsOverlay {
    serieLayout: true
}
