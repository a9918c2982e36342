pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// Route "parental": lock and unlock categories behind the parental code. On a television
// the search is typed on the on-screen keyboard.
CategoryFlagsPage {
    objectName: "parentalPage"
    flag: CategoryFlagsViewModel.Parental
    keyboardSearch: QueryApp.isTV
}
