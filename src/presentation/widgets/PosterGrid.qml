// Not bound: on Qt 6.4 a bound component handed to a view is refused ("outside its creation context").
import QtQuick
import Tavolin

// The five-column poster grid of the movies, series and favourites screens: tiles
// 10 apart and 0.7 times as wide as high, the picture under `pictureKey` and a title
// per tile. OK or a click on a tile reports its row; the focused tile stays in view.
GridView {
    id: grid

    // The record key of the tile's picture ("stream_icon", "cover").
    required property string pictureKey
    // The tile's title at a row; the record's own name where the screen gives none.
    property var titleAt: null
    // Five tiles a row, 10 apart: each cell is a fifth of the row, its tile 10 narrower.
    readonly property real tileWidth: grid.width / 5 - 10
    // How far the viewer got in each title: a bar for started ones, a mark for finished
    // ones. Series tiles (their picture is the "cover") follow the episode last played.
    property WatchingCubit watching: App.watching
    readonly property bool seriesTiles: grid.pictureKey === "cover"
    property int watchRevision: 0

    signal tileChosen(int row)
    signal tileFocused(int row)

    // The tile at `row` takes the focus, in view.
    function focusTile(row: int) {
        if (row < 0 || row >= grid.count)
            return false;
        grid.currentIndex = row;
        grid.positionViewAtIndex(row, GridView.Contain);
        if (grid.currentItem)
            grid.currentItem.forceActiveFocus();
        return true;
    }

    clip: true
    // Down under the last row stays on the grid; from the side the focus comes in at the
    // first tile in view, at the start of its row.
    Nav.holdsDown: true
    Nav.entersAtStart: true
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
    Connections {
        target: grid.watching

        function onStateChanged() {
            grid.watchRevision++;
        }
    }
    delegate: CardChannelMovieItem {
        id: tile

        required property int index
        required property var model

        objectName: "tile_" + index
        width: grid.tileWidth
        height: grid.tileWidth / 0.7
        // Read again when a reused tile is handed another record at the same place (a
        // list read afresh), not only when its place changes.
        title: {
            void tile.model.name;
            return grid.titleAt ? grid.titleAt(tile.index) : (tile.model.name ?? "");
        }
        imageUrl: tile.model[grid.pictureKey] ?? ""
        readonly property string watchId: tile.model[grid.seriesTiles ? "series_id" : "stream_id"] ?? ""
        progress: {
            void grid.watchRevision;
            if (!grid.watching || tile.watchId === "")
                return -1;
            return grid.seriesTiles ? grid.watching.seriesProgress(tile.watchId)
                                    : grid.watching.progressOf(false, tile.watchId);
        }
        watched: {
            void grid.watchRevision;
            return !grid.seriesTiles && grid.watching !== null && tile.watchId !== ""
                    && grid.watching.isWatched(false, tile.watchId);
        }
        onTap: grid.tileChosen(tile.index)
        onActiveFocusChanged: {
            if (tile.activeFocus) {
                grid.currentIndex = tile.index;
                grid.positionViewAtIndex(tile.index, GridView.Contain);
                grid.tileFocused(tile.index);
            }
        }
    }
}
