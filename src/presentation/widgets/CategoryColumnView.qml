// Not bound: on Qt 6.4 a bound component handed to a Loader or a view is refused ("outside its creation context").
import QtQuick
import QtQuick.Controls
import Tavolin

// The category column of the browsing screens: the search entry (or the filter
// field in its place) and the fixed entries stay on top, the account's categories
// scroll beneath them, numbered without the hidden ones; a locked category asks
// for the parental code before it is reported chosen.
Item {
    id: view

    required property CategoryColumn column
    // The fixed entries under the search entry, as text keys ("all", ...).
    property var fixedEntries: []
    // Shows the search entry and its filter field above the fixed entries.
    property bool searchable: true
    // The entries report their focus to the column (it dims the other column).
    property bool reportsFocus: true
    readonly property alias list: categories
    property int pendingCategory: -1

    // A fixed entry chosen, counted from 1.
    signal itemChosen(int item)
    // A category chosen, once its code (if it has a lock) was given.
    signal categoryChosen(int row)

    function focusFirst() {
        if (head.firstEntry)
            head.firstEntry.forceActiveFocus();
        else if (categories.count > 0) {
            categories.positionViewAtBeginning();
            const first = categories.itemAtIndex(0);
            if (first)
                first.forceActiveFocus();
        }
    }
    function focusSearchEntry() {
        if (searchSlot.item)
            searchSlot.item.forceActiveFocus();
        else
            view.focusFirst();
    }
    function choose(row: int) {
        if (view.column.lockedAt(row)) {
            view.pendingCategory = row;
            parental.active = true;
            parental.item.open();
            return;
        }
        view.categoryChosen(row);
    }
    function focusReport(hasFocus: bool) {
        if (view.reportsFocus)
            view.column.catyFocus = hasFocus;
    }

    Column {
        id: head

        // The first fixed entry ("all") takes the focus first, as the screen starts on it.
        readonly property Item firstEntry: fixedRepeater.count > 0 ? fixedRepeater.itemAt(0) : searchSlot.item

        anchors.top: parent.top
        anchors.left: parent.left
        width: parent.width
        opacity: categories.opacity
        Loader {
            id: searchSlot

            width: parent.width
            active: view.searchable
            sourceComponent: view.column.searching ? filterField : searchEntry
        }
        Repeater {
            id: fixedRepeater

            model: view.fixedEntries
            delegate: fixedEntry
        }
    }
    Component {
        id: fixedEntry

        CardLiveItem {
            required property int index
            required property string modelData

            objectName: "fixed_" + modelData
            width: head.width
            title: qsTrId(modelData)
            isSelected: view.column.selectedItem === index + 1
            onTap: view.itemChosen(index + 1)
            onFocusChange: hasFocus => view.focusReport(hasFocus)

            EntryDivider {
            }
        }
    }
    // The thin line between two entries.
    component EntryDivider: Rectangle {
        objectName: "divider"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: Qt.rgba(1, 1, 1, 0.12)
    }

    // From beside the column the focus comes back to its selected entry (a fixed entry or
    // the chosen category), not to the entry nearest to where it was.
    Nav.entry: {
        // Read again as the entries are made.
        fixedRepeater.count;
        categories.count;
        return view.column.selectedItem >= 1 ? fixedRepeater.itemAt(view.column.selectedItem - 1)
                                             : categories.itemAtIndex(view.column.selectedCaty);
    }

    ListView {
        id: categories

        objectName: "categoryColumn"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        clip: true
        opacity: !view.reportsFocus || view.column.catyFocus ? 1 : 0.5
        model: view.column.categories
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        // The thumb shows while the list moves, not for ever beside the entries.
        ScrollBar.vertical: ScrollBar {
            objectName: "categoryScrollBar"
            policy: ScrollBar.AsNeeded
        }
        delegate: CardLiveItem {
            id: entry

            required property int index
            required property int number

            objectName: "category_" + index
            width: categories.width
            // A hidden category takes no room and never takes the focus.
            visible: entry.number > 0
            height: entry.visible ? implicitHeight : 0
            title: view.column.labelAt(entry.index)
            showIcon: view.column.lockedAt(entry.index)
            icon: "qrc:/Tavolin/assets/images/ic_lock.svg"
            isSelected: view.column.selectedItem < 0 && view.column.selectedCaty === entry.index
            onTap: view.choose(entry.index)
            onFocusChange: hasFocus => view.focusReport(hasFocus)
            onActiveFocusChanged: {
                if (entry.activeFocus)
                    categories.positionViewAtIndex(entry.index, ListView.Contain);
            }

            EntryDivider {
            }
        }
    }

    TextHolder {
        id: searchCatyTxt
    }
    Component {
        id: searchEntry

        CardLiveItem {
            objectName: "searchEntry"
            title: qsTrId("search_1")
            showIcon: true
            icon: "qrc:/Tavolin/assets/images/ic_search.svg"
            onTap: view.column.openSearch()
            onFocusChange: hasFocus => view.focusReport(hasFocus)

            EntryDivider {
            }
        }
    }
    Component {
        id: filterField

        CardSearchCaty {
            controller: searchCatyTxt
            onChanged: text => view.column.filter = text
            onClear: {
                searchCatyTxt.clear();
                view.column.clearSearch();
                // Back to the search entry that takes the filter's place, where the viewer was.
                Qt.callLater(view.focusSearchEntry);
            }
            Component.onCompleted: field.forceActiveFocus()
        }
    }

    // Made the first time a locked category asks for it: the screen comes in sooner.
    Loader {
        id: parental

        active: false
        sourceComponent: DialogParental {
            onAnswered: ok => {
                if (ok && view.pendingCategory >= 0)
                    view.categoryChosen(view.pendingCategory);
            }
            // However the dialog ends, the focus goes back to the category it was asked for.
            onClosed: {
                const entry = categories.itemAtIndex(view.pendingCategory);
                view.pendingCategory = -1;
                if (entry)
                    entry.forceActiveFocus();
            }
        }
    }
}
