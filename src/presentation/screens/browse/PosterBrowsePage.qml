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
    required property Item bar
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

    function showFirstFrame() {
        if (page.firstFrameSeen)
            return;
        page.firstFrameSeen = true;
        categories.focusFirst();
    }
    function openTile(row: int) {
        page.openedRow = row;
        AppRouter.push(page.detailsRoute, page.vm.recordAt(row), function () {});
    }
    // Back from a detail page: the tile that was opened takes the focus, in view.
    function restoreFocus() {
        if (page.openedRow < 0 || page.openedRow >= grid.count)
            return;
        grid.currentIndex = page.openedRow;
        grid.positionViewAtIndex(page.openedRow, GridView.Contain);
        if (grid.currentItem)
            grid.currentItem.forceActiveFocus();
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

    GridView {
        id: grid

        objectName: "posterGrid"
        // Five tiles a row, 10 apart: each cell is a fifth of the row, its tile 10 narrower.
        readonly property real tileWidth: grid.width / 5 - 10

        anchors.top: barSlot.bottom
        anchors.bottom: parent.bottom
        anchors.left: categories.right
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.topMargin: 10
        clip: true
        visible: page.vm.loaded
        model: page.vm.grid
        cellWidth: grid.tileWidth + 10
        cellHeight: grid.tileWidth / 0.7 + 10
        cacheBuffer: grid.cellHeight
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        footer: Item {
            width: grid.width
            height: 80
        }
        delegate: CardChannelMovieItem {
            id: tile

            required property int index
            required property var model

            objectName: "tile_" + index
            width: grid.tileWidth
            height: grid.tileWidth / 0.7
            title: page.vm.titleAt(tile.index)
            imageUrl: tile.model[page.pictureKey] ?? ""
            onTap: page.openTile(tile.index)
            onActiveFocusChanged: {
                if (tile.activeFocus) {
                    grid.currentIndex = tile.index;
                    grid.positionViewAtIndex(tile.index, GridView.Contain);
                    page.column.catyFocus = false;
                }
            }
        }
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
    }
    StackView.onActivated: page.restoreFocus()
}
