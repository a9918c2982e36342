pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// Route "hide-caty": hide categories from the browsing screens and show them again.
// Hidden categories stay listed here, with an eye (live) or a crossed-out eye in front.
CategoryFlagsPage {
    objectName: "hidePage"
    flag: CategoryFlagsViewModel.Hide
    title: qsTrId("hide_caty")
}
