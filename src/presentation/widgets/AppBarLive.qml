pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The top bar of the live screen.
SectionAppBar {
    section: "live"
}
