pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// An empty screen for a route opened without what it needs; the router closes it at once.
Page {
    objectName: "blank"

    background: Rectangle {
        color: Theme.background
    }
}
