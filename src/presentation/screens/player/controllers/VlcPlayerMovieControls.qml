pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The overlay of the movie page.
VodControlsOverlay {
    serieLayout: false
}
