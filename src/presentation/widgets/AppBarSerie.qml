pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The top bar of the series screen.
SectionAppBar {
    section: "series"
}
