// Not bound: on Qt 6.4 a bound component handed to a Loader or a view is refused ("outside its creation context").
import QtQuick
import QtQuick.Controls
import Tavolin

// What the movies and series screens share: the section's bar with its title search,
// the category column (search entry, fixed entries, then the account's categories,
// numbered without the hidden ones, locked ones behind the parental code) and the
// five-column poster grid of the latest list. OK on a tile opens its detail page;
// back from there, the focus returns to that tile.
FocusScope {
    id: page

    required property VodBrowseViewModel vm
    // The bar: AppBarMovie or AppBarSerie, made by the screen.
    required property SectionAppBar bar
    // The detail page's route and the record key of the tile's picture.
    required property string detailsRoute
    required property string pictureKey

    readonly property CategoryColumn column: page.vm.column
    // The bar's search text on a television, where the on-screen keyboard fills it.
    readonly property TextHolder searchText: searchTxt
    readonly property alias categoryList: categories
    readonly property alias posterGrid: grid
    property bool firstFrameSeen: false
    property int openedRow: -1
    // The row id of the record opened: after a fresh read its tile is found again by it.
    property string openedId: ""
    property bool refocusAfterRead: false

    function showFirstFrame() {
        if (page.firstFrameSeen)
            return;
        page.firstFrameSeen = true;
        categories.focusFirst();
    }
    function openTile(row: int) {
        page.openedRow = row;
        page.openedId = String(grid.model.value(row, "id") ?? "");
        AppRouter.push(page.detailsRoute, page.vm.recordAt(row), function () {});
    }
    // Back from a detail page: the tile that was opened takes the focus, in view.
    function restoreFocus() {
        grid.focusTile(page.openedRow);
    }

    TextHolder {
        id: searchTxt
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Item {
        id: barSlot

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.appBarHeight
        data: [page.bar]
    }

    CategoryColumnView {
        id: categories

        anchors.top: barSlot.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: Math.min(page.width * 0.28, 300)
        column: page.column
        fixedEntries: page.vm.fixedEntries
        onItemChosen: item => page.vm.chooseItem(item)
        onCategoryChosen: row => page.vm.openCategory(row)
    }

    PosterGrid {
        id: grid

        objectName: "posterGrid"
        anchors.top: barSlot.bottom
        anchors.bottom: parent.bottom
        anchors.left: categories.right
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.topMargin: 10
        visible: page.vm.loaded
        model: page.vm.grid
        pictureKey: page.pictureKey
        titleAt: row => page.vm.titleAt(row)
        onTileChosen: row => page.openTile(row)
        onTileFocused: page.column.catyFocus = false
    }

    // The first list is asked for at once: the store reads it while the first frame is drawn.
    Component.onCompleted: Qt.callLater(page.vm.start)
    Connections {
        target: page.Window.window
        enabled: !page.firstFrameSeen
        function onAfterAnimating() {
            Qt.callLater(page.showFirstFrame);
        }
    }
    Connections {
        target: page.bar
        function onSearch(text) {
            page.vm.search(text);
        }
        function onSortRequested() {
            sortDialog.open();
        }
    }
    DialogSortOrder {
        id: sortDialog

        objectName: "sortDialog"
        orders: page.vm.sortOrders
        entries: page.vm.sortEntries
        current: page.vm.sortOrder
        onChosen: order => page.vm.chooseSort(order)
        // The focus goes back to the button that opened it.
        onClosed: {
            const button = page.bar.sortButton;
            if (button)
                button.forceActiveFocus();
        }
    }
    // A favourites or recently viewed list is read again first: an unfavourited title
    // goes, a watched one comes first, and the focus follows the opened title there.
    StackView.onActivated: {
        // Set first: the list read may come back before the call returns.
        page.refocusAfterRead = true;
        if (!page.vm.refreshShown()) {
            page.refocusAfterRead = false;
            page.restoreFocus();
        }
    }
    Connections {
        target: page.vm

        function onGridShown() {
            if (!page.refocusAfterRead)
                return;
            Qt.callLater(function () {
                page.refocusAfterRead = false;
                // The tiles of the new list first, so the focus lands on one of them.
                grid.forceLayout();
                const found = grid.model.indexOf("id", page.openedId);
                const row = found >= 0 ? found : Math.min(page.openedRow, grid.count - 1);
                page.openedRow = row;
                if (!grid.focusTile(row))
                    categories.focusFirst();
            });
        }
    }
    // Locked again (the padlock, the idle time): what is shown may be locked, so the page
    // starts over on "all", which the stores now read without it.
    Connections {
        target: App.parental
        function onChanged() {
            if (!App.parental.unlocked)
                page.vm.start();
        }
    }
}
