pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// What the parental page and the hidden-category page share: the bar, the three tabs
// (live, movies, series) in a column 15 % wide, and the categories of the chosen tab,
// numbered, with the flag's icon in front of the flagged ones. Choosing a category flips
// its flag; the list follows CatyBloc, and the focus stays on the row just flipped (the
// list is made again from the new state, which would otherwise drop it).
FocusScope {
    id: page

    property CatyBloc caty: App.caty
    required property int flag
    property string title: ""
    // The television layout types the search on the on-screen keyboard (parental page only).
    property bool keyboardSearch: false
    readonly property alias viewModel: vm
    readonly property alias bar: appBar
    // The row just flipped, to give the focus back to once the list is made again.
    property int flippedRow: -1

    function restoreFocus() {
        if (page.flippedRow < 0 || page.flippedRow >= list.count)
            return;
        list.positionViewAtIndex(page.flippedRow, ListView.Contain);
        const row = list.itemAtIndex(page.flippedRow);
        if (row)
            row.card.forceActiveFocus(Qt.OtherFocusReason);
        page.flippedRow = -1;
    }

    CategoryFlagsViewModel {
        id: vm

        caty: page.caty
        flag: page.flag
    }
    Connections {
        target: vm.categories

        function onModelReset() {
            Qt.callLater(page.restoreFocus);
        }
    }
    TextHolder {
        id: searchHolder
    }
    TextEntrySheet {
        id: sheet

        objectName: "searchSheet"
        keyboardType: VirtualKeyboardType.Alphanumeric
        // Typed as it is into the field; searched in lower case.
        onChanged: text => {
            vm.searchText = text;
            searchHolder.text = text;
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    AppBarParental {
        id: appBar

        objectName: "appBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: page.title
        controller: page.keyboardSearch ? searchHolder : null
        tapToSearch: page.keyboardSearch
        onSearch: text => vm.searchText = text
        onTapSearch: sheet.openFor(searchHolder.text, appBar.searchField)
    }
    Column {
        id: tabs

        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.topMargin: 12
        width: page.width * 0.15
        spacing: 4

        Repeater {
            model: [qsTrId("lives"), qsTrId("Movies"), qsTrId("Series")]

            CardLiveItem {
                required property string modelData
                required property int index

                objectName: "tab_" + index
                width: tabs.width
                title: modelData
                isSelected: vm.tab === index
                focus: index === 0
                onTap: vm.tab = index
            }
        }
    }
    ListView {
        id: list

        objectName: "categoryList"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: tabs.right
        anchors.right: parent.right
        anchors.margins: 12
        clip: true
        model: vm.categories
        keyNavigationEnabled: false

        delegate: Column {
            id: row

            required property int index
            required property string category_name
            required property string parental_control
            required property string is_hide
            readonly property alias card: card

            width: list.width

            CardLiveItem {
                id: card

                objectName: "category_" + row.index
                width: row.width
                title: (row.index + 1) + " " + row.category_name
                showLogo: page.flag === CategoryFlagsViewModel.Parental ? row.parental_control === "1" : row.is_hide === "1"
                icon: page.flag === CategoryFlagsViewModel.Parental ? "qrc:/Tavolin/assets/images/ic_lock.svg"
                      : (vm.tab === CategoryFlagsViewModel.Lives ? "qrc:/Tavolin/assets/images/ic_eye.svg"
                                                                 : "qrc:/Tavolin/assets/images/ic_eye_off.svg")
                onTap: {
                    page.flippedRow = row.index;
                    vm.choose(row.index);
                }
            }
            Rectangle {
                width: row.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.08)
            }
        }
    }
}
