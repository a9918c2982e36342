import QtQuick
import QtQuick.Controls
import Tavolin

// The programme guide: the live channels in their list's order against the time of
// one day, half-hour columns and a line at now, each programme a block as wide as
// it is long. The remote moves a cursor from programme to programme (see
// GuideGridViewModel); OK plays what is on now, plays a past programme of an
// archived channel from its start, or shows a future programme's details. In a
// right-to-left language time runs from right to left. The rows are every channel
// or those of one category, chosen from a list beside the grid (a locked category
// asks for its code first).
FocusScope {
    id: screen

    property LiveLocale liveLocale: App.liveLocale
    property GuideLocale guideLocale: App.guideLocale
    property CatyBloc caty: App.caty
    property AuthLocale accounts: App.accounts
    property SettingsCubit settings: App.settings
    property FavoritesCubit favorites: App.favorites
    property bool hardwareDecoding: true
    readonly property GuideGridViewModel viewModel: vm
    readonly property bool mirrored: screen.LayoutMirroring.enabled
    // One hour is this many pixels wide.
    readonly property real hourWidth: 300
    readonly property real secondWidth: screen.hourWidth / 3600
    readonly property real channelWidth: 220
    readonly property real timeWidth: Math.max(0, grid.width - screen.channelWidth)
    // The part of the day in view: it follows the cursor, keeping an hour before it.
    readonly property real scrollX: Math.max(0, Math.min(24 * screen.hourWidth - screen.timeWidth,
                                                         vm.cursorOffset * screen.secondWidth - screen.hourWidth))

    readonly property real dayWidth: 24 * screen.hourWidth
    // Titles are laid out for the blocks about the part in view only, a few hours either
    // side, moved on in steps of two hours: a day of blocks is made, few of them are read.
    readonly property real titlesFrom: Math.floor(screen.scrollX / (2 * screen.hourWidth)) * 2 * screen.hourWidth
                                       - 2 * screen.hourWidth
    readonly property real titlesTo: screen.titlesFrom + screen.timeWidth + 6 * screen.hourWidth

    // Where a span of the day starts on screen, in the time area.
    function placeX(offset, length) {
        const x = offset * screen.secondWidth - screen.scrollX;
        return screen.mirrored ? screen.timeWidth - x - length * screen.secondWidth : x;
    }
    // Where a span starts in a strip of the whole day (the strip itself scrolls).
    function stripX(offset, length) {
        const x = offset * screen.secondWidth;
        return screen.mirrored ? screen.dayWidth - x - length * screen.secondWidth : x;
    }
    // The strip of the day in a lane of the time area: moving along the time line moves
    // one item per row, not every block.
    function stripOrigin() {
        return screen.mirrored ? screen.timeWidth - screen.dayWidth + screen.scrollX : -screen.scrollX;
    }

    objectName: "guideScreen"
    focus: true
    Component.onCompleted: vm.start()
    Component.onDestruction: vm.closing()
    StackView.onRemoved: vm.closing()

    // The search's keyboard and the category list are made the first time they are asked
    // for: over a large account the screen comes in sooner without them.
    Loader {
        id: searchSheetLoader

        active: false
        sourceComponent: TextEntrySheet {
            objectName: "searchSheet"
            keyboardType: VirtualKeyboardType.Alphanumeric
            title: qsTrId("search")
            onChanged: text => {
                searchText.text = text;
                vm.search(text);
            }
        }
    }
    // The grid's keys: the remote moves the cursor while this holds the focus (the search
    // button and its results take it while they are used).
    Item {
        id: gridKeys

        // Where the cursor stands: the focus stays here while it moves.
        readonly property string cursor: vm.cursorRow + "/" + vm.cursorIndex

        objectName: "guideGrid"
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => {
            // Up from the first channel leaves the grid for the search above it.
            if (vm.leavesUp(event.key)) {
                searchButton.forceActiveFocus();
                event.accepted = true;
                return;
            }
            event.accepted = vm.handleKey(event.key, screen.mirrored);
        }
        Nav.onOk: vm.activate()
    }
    // The category choice: "all" above the account's live categories, over the side of
    // the grid; choosing one (or Back) closes it and the grid takes the keys again.
    Loader {
        id: categoryLoader

        active: false
        sourceComponent: categorySheetComponent
    }
    Component {
        id: categorySheetComponent

        Popup {
            id: categorySheet

            objectName: "categorySheet"
            parent: Overlay.overlay
            // Drawn above the scaled screens: scaled the same way, from the side it opens on.
            scale: QueryApp.scale
            transformOrigin: screen.mirrored ? Popup.TopRight : Popup.TopLeft
            x: screen.mirrored && parent ? parent.width - categorySheet.width * QueryApp.scale : 0
            y: 0
            width: Math.min(320, screen.width * 0.35)
            height: parent ? parent.height / QueryApp.scale : 0
            modal: true
            focus: true
            padding: 0
            closePolicy: Popup.CloseOnEscape
            onOpened: categoryList.focusFirst()
            onClosed: gridKeys.forceActiveFocus()

            background: Rectangle {
                color: Theme.panelBackground
            }
            contentItem: CategoryColumnView {
                id: categoryList

                LayoutMirroring.enabled: screen.mirrored
                LayoutMirroring.childrenInherit: true
                column: vm.column
                fixedEntries: ["all"]
                reportsFocus: false
                Nav.onBack: categorySheet.close()
                onItemChosen: {
                    vm.showAll();
                    categorySheet.close();
                }
                // Later: the code dialog of a locked category hands the focus back first.
                onCategoryChosen: row => {
                    vm.openCategory(row);
                    Qt.callLater(categorySheet.close);
                }
            }
        }
    }
    PlayerController {
        id: previewPlayer

        hardwareDecoding: screen.hardwareDecoding
        // Its failures are worded for a channel, or for a past programme of one.
        mediaKind: vm.programmePlaying ? PlayerController.ArchiveMedia : PlayerController.LiveMedia
    }
    GuideGridViewModel {
        id: vm

        liveLocale: screen.liveLocale
        guideLocale: screen.guideLocale
        caty: screen.caty
        accounts: screen.accounts
        settings: screen.settings
        favorites: screen.favorites
        player: previewPlayer
        router: AppRouter
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // The head: the day, the cursor's programme or its details, and the preview.
    Item {
        id: head

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.min(screen.height * 0.34, 260)

        Column {
            anchors.left: parent.left
            anchors.right: preview.left
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 6

            Row {
                width: parent.width
                spacing: 12

                CardIconButton {
                    id: searchButton

                    objectName: "guideSearch"
                    icon: "qrc:/Tavolin/assets/images/ic_search.svg"
                    iconSize: 22
                    onTap: {
                        searchSheetLoader.active = true;
                        searchSheetLoader.item.openFor(searchText.text, searchButton);
                    }
                    Keys.onDownPressed: {
                        if (vm.resultCount > 0 && results.visible)
                            results.itemAtIndex(0).forceActiveFocus();
                        else
                            gridKeys.forceActiveFocus();
                    }
                }
                // The category the rows come from; OK opens the choice.
                CardLiveItem {
                    id: categoryButton

                    objectName: "guideCategory"
                    width: 240
                    // On its own surface the row's faint focus tint hardly shows: the frame marks it.
                    framed: true
                    title: vm.categoryName !== "" ? vm.categoryName : qsTrId("all")
                    showIcon: true
                    icon: "qrc:/Tavolin/assets/images/ic_list.svg"
                    onTap: {
                        categoryLoader.active = true;
                        categoryLoader.item.open();
                    }
                    Keys.onDownPressed: gridKeys.forceActiveFocus()

                    // A button, not a line of text: drawn on a surface of its own.
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        radius: 8
                        color: Theme.cardSurface
                    }
                }
                Text {
                    id: searchText

                    objectName: "searchText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: ""
                    color: Theme.textMuted
                    font: Theme.bodyMedium
                }
            }
            Text {
                objectName: "dayLabel"
                width: parent.width
                text: vm.dayLabel
                color: Theme.textColor
                font: Theme.displaySmall
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                objectName: "detailTitle"
                width: parent.width
                visible: vm.detailTitle !== ""
                text: vm.detailTitle + (vm.detailEpisode !== "" ? "  ·  " + vm.detailEpisode : "")
                color: Theme.textColor
                font: Theme.headlineMedium
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                objectName: "detailTime"
                width: parent.width
                visible: vm.detailTitle !== ""
                text: vm.detailTime + (vm.detailCategory !== "" ? "  ·  " + vm.detailCategory : "")
                color: Theme.textMuted
                font: Theme.bodyMedium
                horizontalAlignment: Text.AlignLeft
            }
            // Programmes found by title: OK on one takes the grid there and does what OK does.
            ListView {
                id: results

                objectName: "searchResults"
                width: parent.width
                height: Math.max(0, head.height - 110)
                visible: vm.resultCount > 0 && vm.detailTitle === ""
                clip: true
                model: vm.resultCount
                keyNavigationEnabled: false
                delegate: CardLiveItem {
                    id: result

                    required property int index

                    objectName: "result_" + index
                    width: results.width
                    height: 32
                    title: vm.resultLine(result.index)
                    onTap: {
                        vm.chooseResult(result.index);
                        gridKeys.forceActiveFocus();
                    }
                    Keys.onUpPressed: {
                        if (result.index === 0)
                            searchButton.forceActiveFocus();
                        else
                            results.itemAtIndex(result.index - 1).forceActiveFocus();
                        results.positionViewAtIndex(Math.max(0, result.index - 1), ListView.Contain);
                    }
                    Keys.onDownPressed: {
                        if (result.index + 1 < vm.resultCount) {
                            results.positionViewAtIndex(result.index + 1, ListView.Contain);
                            results.itemAtIndex(result.index + 1).forceActiveFocus();
                        } else {
                            gridKeys.forceActiveFocus();
                        }
                    }
                }
            }
            Text {
                objectName: "detailText"
                width: parent.width
                height: Math.max(0, head.height - 120)
                visible: vm.detailTitle !== ""
                text: vm.detailText
                color: Theme.textMuted
                font: Theme.bodyMedium
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
        }
        Rectangle {
            id: preview

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            height: head.height - 24
            width: height * 16 / 9
            color: "black"
            visible: vm.hasSelection

            VideoItem {
                objectName: "guidePreview"
                anchors.fill: parent
                controller: previewPlayer
                aspectRatio: 16 / 9
                preview: true
            }
            // Why the preview does not play, in its own frame; OK on what was chosen tries again.
            CardPlaybackFailure {
                anchors.fill: parent
                player: previewPlayer
                compact: true
            }
        }
    }

    Item {
        id: grid

        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        clip: true

        // Half-hour marks over the time area.
        Item {
            id: ruler

            x: screen.mirrored ? 0 : screen.channelWidth
            width: screen.timeWidth
            height: 28
            clip: true

            Item {
                x: screen.stripOrigin()
                width: screen.dayWidth
                height: parent.height

                Repeater {
                    model: 48

                    Text {
                        required property int index

                        x: screen.stripX(index * 1800, 1800) + (screen.mirrored ? 1800 * screen.secondWidth - width : 0)
                        y: 4
                        text: Qt.formatTime(new Date((vm.windowStart + index * 1800) * 1000),
                                            screen.settings && screen.settings.is12H ? "h:mm AP" : "HH:mm")
                        color: Theme.textMuted
                        font: Theme.bodyMedium
                    }
                }
            }
        }

        ListView {
            id: rows

            objectName: "guideRows"
            anchors.top: ruler.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            clip: true
            model: vm.channels
            currentIndex: vm.cursorRow
            highlightMoveDuration: 0
            keyNavigationEnabled: false
            interactive: false
            reuseItems: true
            onCurrentIndexChanged: rows.positionViewAtIndex(rows.currentIndex, ListView.Contain)
            // The wheel scrolls channels; with Shift, the time (a programme at a time).
            WheelHandler {
                onWheel: event => {
                    const step = event.angleDelta.y > 0 ? -1 : 1;
                    if (event.modifiers & Qt.ShiftModifier)
                        vm.moveAlong(step);
                    else
                        vm.scrollRows(step);
                }
            }

            delegate: Item {
                id: line

                required property int index
                required property var name
                required property var stream_icon

                width: ListView.view.width
                height: 56

                Rectangle {
                    objectName: "channelCell"
                    x: screen.mirrored ? line.width - screen.channelWidth : 0
                    width: screen.channelWidth - 4
                    height: line.height - 4
                    color: vm.cursorRow === line.index ? Theme.cardSurface : Theme.panelBackground
                    radius: 4

                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 8

                        Text {
                            width: 34
                            anchors.verticalCenter: parent.verticalCenter
                            text: line.index + 1
                            color: Theme.textMuted
                            font: Theme.bodyMedium
                        }
                        Image {
                            width: 32
                            height: 32
                            anchors.verticalCenter: parent.verticalCenter
                            source: line.stream_icon ? line.stream_icon : ""
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                        }
                        Text {
                            width: parent.width - 90 - (vm.archivedAt(line.index) ? 16 : 0)
                            anchors.verticalCenter: parent.verticalCenter
                            text: line.name ? line.name : ""
                            color: Theme.textColor
                            font: Theme.titleMedium
                            elide: Text.ElideRight
                        }
                        // Archived channels carry a mark: their past can be played.
                        Rectangle {
                            objectName: "archiveMark"
                            visible: vm.archivedAt(line.index)
                            width: 8
                            height: 8
                            radius: 4
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.alertRed
                        }
                    }
                }
                Item {
                    id: lane

                    x: screen.mirrored ? 0 : screen.channelWidth
                    width: screen.timeWidth
                    height: line.height
                    clip: true

                    // One pointer area for the lane, not one per block: a click finds its
                    // programme by the time under it (the grid makes hundreds of blocks).
                    MouseArea {
                        anchors.fill: parent
                        onClicked: mouse => {
                            const x = screen.mirrored ? screen.timeWidth - mouse.x : mouse.x;
                            const index = vm.programmeAt(line.index, (x + screen.scrollX) / screen.secondWidth);
                            if (index >= 0)
                                vm.clickAt(line.index, index);
                        }
                    }
                    Item {
                        x: screen.stripOrigin()
                        width: screen.dayWidth
                        height: lane.height

                        Repeater {
                            model: (vm.revision, vm.programmeCount(line.index))

                            Rectangle {
                                id: block

                                required property int index
                                readonly property int kind: (vm.revision, vm.programmeKind(line.index, block.index))
                                readonly property bool current: vm.cursorRow === line.index
                                                                && vm.cursorIndex === block.index
                                readonly property real start: (vm.revision, vm.programmeOffset(line.index, block.index))
                                                              * screen.secondWidth
                                readonly property bool titled: block.start + block.width > screen.titlesFrom
                                                               && block.start < screen.titlesTo

                                objectName: "programme_" + line.index + "_" + block.index
                                x: (vm.revision, screen.stripX(vm.programmeOffset(line.index, block.index),
                                                              vm.programmeLength(line.index, block.index)))
                                width: Math.max(2, (vm.revision, vm.programmeLength(line.index, block.index))
                                                   * screen.secondWidth - 3)
                                y: 2
                                height: line.height - 4
                                radius: 4
                                color: block.current ? Theme.focusHighlight
                                       : block.kind === GuideGridViewModel.Now ? Theme.currentProgramme
                                       : block.kind === GuideGridViewModel.Future ? Theme.cardSurface
                                       : Qt.rgba(1, 1, 1, 0.06)
                                border.width: block.kind === GuideGridViewModel.PastPlayable ? 1 : 0
                                border.color: Theme.alertRed

                                Text {
                                    // A programme that began before the part in view keeps its
                                    // title in sight, at the edge of the view.
                                    readonly property real hidden: !block.titled ? 0
                                        : screen.mirrored ? block.x + block.width - (screen.dayWidth - screen.scrollX)
                                        : screen.scrollX - block.x

                                    anchors.fill: parent
                                    anchors.leftMargin: 6 + Math.max(0, Math.min(hidden, block.width - 60))
                                    anchors.rightMargin: 6
                                    verticalAlignment: Text.AlignVCenter
                                    // At the programme's start: the right end where time runs right to left.
                                    horizontalAlignment: Text.AlignLeft
                                    text: block.titled ? (vm.revision, vm.programmeTitle(line.index, block.index)) : ""
                                    color: block.kind === GuideGridViewModel.Past ? Theme.textMuted : Theme.textColor
                                    font: Theme.bodyMedium
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }
                        }
                    }
                }
            }
        }
        // The line at now, when now is in the day shown.
        Rectangle {
            // In the time area only: scrolled out of it, it is not drawn over the channels.
            readonly property real place: screen.placeX(vm.nowOffset, 0)

            objectName: "nowLine"
            visible: vm.nowOffset >= 0 && vm.nowOffset < 86400 && place >= 0 && place <= screen.timeWidth
            x: (screen.mirrored ? 0 : screen.channelWidth) + place
            y: ruler.height
            width: 2
            height: grid.height - ruler.height
            color: Theme.alertRed
        }
    }
}
