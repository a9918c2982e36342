pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavolin

// What the three section bars share: back, the Live TV / Movies / Series tabs (the
// bar's own tab selected and inert, the others replace the page), and a search that
// opens into a field 20 % of the screen wide. Closing the search empties the field and
// reports an empty search.
FocusScope {
    id: bar

    // "live", "movies" or "series": the bar's own section.
    required property string section
    property bool showSearch: true
    // The page's text holder for the search; the bar keeps one of its own otherwise.
    property TextHolder controller: null
    property bool searchOpen: false
    // A sort button before the search (the grids and the channel list can be reordered).
    property bool showSort: false
    // The live bar offers its search always, the others when asked.
    readonly property bool searchShown: bar.section === "live" || bar.showSearch
    readonly property TextHolder searchTxt: bar.controller ? bar.controller : ownText
    readonly property alias searchField: field
    readonly property alias sortButton: sortButton

    signal search(text: string)
    signal sortRequested()

    function toggleSearch() {
        bar.searchOpen = !bar.searchOpen;
        if (bar.searchOpen) {
            field.forceActiveFocus();
            return;
        }
        bar.searchTxt.clear();
        bar.search("");
        searchButton.forceActiveFocus();
    }

    implicitHeight: Theme.appBarHeight
    implicitWidth: 800

    TextHolder {
        id: ownText
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.appBarBackground
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8
        // Back in the open search (its field or its close button) closes the search only;
        // the next Back leaves the screen.
        Nav.enabled: bar.searchOpen && (field.activeFocus || searchButton.activeFocus)
        Nav.onBack: bar.toggleSearch()

        CardBackButton {
            focus: true
        }
        Repeater {
            model: [
                { route: "live", title: qsTrId("Live TV"), image: "qrc:/Tavolin/assets/images/live-stream.png" },
                { route: "movies", title: qsTrId("Movies"), image: "qrc:/Tavolin/assets/images/film-reel.png" },
                { route: "series", title: qsTrId("Series"), image: "qrc:/Tavolin/assets/images/clapperboard.png" }
            ]

            BarTabItem {
                required property var modelData

                objectName: "tab_" + modelData.route
                image: modelData.image
                title: modelData.title
                isSelected: modelData.route === bar.section
                onTap: {
                    if (modelData.route !== bar.section)
                        AppRouter.replace(modelData.route);
                }
            }
        }
        Item {
            Layout.fillWidth: true
        }
        CardTextField {
            id: field

            objectName: "searchField"
            visible: bar.searchOpen
            Layout.preferredWidth: QueryApp.width * 0.2
            hint: qsTrId("search")
            text: bar.searchTxt.text
            onTextEdited: {
                bar.searchTxt.text = field.text;
                bar.search(field.text);
            }
        }
        CardParentalPadlock {
        }
        // The live bar opens the programme guide grid.
        CardIconButton {
            objectName: "guideButton"
            visible: bar.section === "live"
            icon: "qrc:/Tavolin/assets/images/ic_calendar.svg"
            iconSize: 22
            onTap: AppRouter.push("guide")
        }
        CardIconButton {
            id: sortButton

            objectName: "sortButton"
            visible: bar.showSort
            icon: "qrc:/Tavolin/assets/images/ic_sort.svg"
            iconSize: 22
            onTap: bar.sortRequested()
        }
        CardIconButton {
            id: searchButton

            objectName: "searchButton"
            visible: bar.searchShown
            icon: bar.searchOpen ? "qrc:/Tavolin/assets/images/ic_close.svg" : "qrc:/Tavolin/assets/images/ic_search.svg"
            iconSize: bar.searchOpen ? 18 : 24
            onTap: bar.toggleSearch()
        }
    }
}
