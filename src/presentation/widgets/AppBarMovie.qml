pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The top bar of the movies screen.
SectionAppBar {
    section: "movies"
}
