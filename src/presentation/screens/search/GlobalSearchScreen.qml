// Not bound: on Qt 6.4 a bound component handed to a view as its section delegate is refused ("Component is not ready").
import QtQuick
import QtQuick.Controls
import Tavolin

// One search across the sections, from the home screen: the field on top (typed by the
// on-screen keyboard on a television), the results under it grouped by section (live
// channels, movies, series, then the guide's programmes), each with its category. OK on
// a result opens it where it lives: a movie or series on its detail page, a channel or
// programme in the full-screen player among the channels of its category.
FocusScope {
    id: screen

    property CatalogueSearch catalogueSearch: App.catalogueSearch
    property LiveLocale liveLocale: App.liveLocale
    property GuideLocale guideLocale: App.guideLocale
    property SettingsCubit settings: App.settings
    readonly property alias vm: model
    readonly property alias resultList: results
    property int openedRow: -1

    function sectionTitle(section: string): string {
        switch (section) {
        case "live":
            return qsTrId("Live TV");
        case "movies":
            return qsTrId("Movies");
        case "series":
            return qsTrId("Series");
        default:
            return qsTrId("search_programmes");
        }
    }

    GlobalSearchViewModel {
        id: model

        catalogueSearch: screen.catalogueSearch
        liveLocale: screen.liveLocale
        guide: screen.guideLocale
        onOpenRoute: (route, argument) => AppRouter.push(route, argument, function () {})
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    FocusScope {
        id: bar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.appBarHeight
        focus: true

        Rectangle {
            anchors.fill: parent
            color: Theme.appBarBackground
        }
        Row {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12

            CardBackButton {
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("search_all_title")
                color: Theme.textColor
                font: Theme.displaySmall
            }
            CardTextField {
                id: field

                objectName: "globalSearchField"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(screen.width * 0.5, 600)
                focus: true
                hint: qsTrId("search_everything")
                onTextEdited: model.search(field.text)
            }
            CardParentalPadlock {
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    ListView {
        id: results

        objectName: "searchResults"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 10
        width: Math.min(screen.width - 40, 900)
        clip: true
        model: model.results
        keyNavigationEnabled: false
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        section.property: "section"
        section.delegate: Text {
            required property string section

            objectName: "heading_" + section
            width: ListView.view.width
            topPadding: 12
            bottomPadding: 6
            text: screen.sectionTitle(section)
            color: Theme.focusHighlight
            font: Theme.headlineMedium
        }
        delegate: FocusScope {
            id: row

            required property int index
            required property string section
            required property string title
            required property string category
            required property string picture
            required property string channel

            width: ListView.view.width
            height: 57

            CardLiveItem {
                objectName: "result_" + row.index
                width: row.width
                height: 56
                focus: true
                title: row.title
                imageUrl: row.picture
                showLogo: true
                // Where it lives: the category, and for a programme its channel and time.
                nowText: row.section === "programmes"
                         ? row.channel + "  ·  " + model.programmeTime(row.index, screen.settings ? screen.settings.is12H : false)
                           + (row.category !== "" ? "  ·  " + row.category : "")
                         : row.category
                onTap: {
                    screen.openedRow = row.index;
                    model.open(row.index);
                }
                onActiveFocusChanged: {
                    if (activeFocus) {
                        results.currentIndex = row.index;
                        results.positionViewAtIndex(row.index, ListView.Contain);
                    }
                }
            }
            Rectangle {
                y: 56
                width: row.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.12)
            }
        }
    }

    Text {
        objectName: "nothingFound"
        anchors.centerIn: results
        visible: model.answered && results.count === 0
        text: visible ? qsTrId("search_nothing_found").arg(model.text) : ""
        color: Theme.textMuted
        font: Theme.titleMedium
    }

    // Back from what a result opened: that result takes the focus again (once the stack has
    // handed the focus to the screen coming back).
    function restoreFocus() {
        const item = screen.openedRow >= 0 ? results.itemAtIndex(screen.openedRow) : null;
        if (item)
            item.forceActiveFocus();
    }
    StackView.onActivated: {
        Qt.callLater(screen.restoreFocus);
        settleFocus.restart();
    }
    // The page that closed moves a focus it leaves behind onto the nearest control it
    // finds, a moment later: the result opened takes it back once that has happened.
    Timer {
        id: settleFocus

        interval: 150
        onTriggered: screen.restoreFocus()
    }
    // The page that closed may drop the focus on the stack (or the screen itself) after
    // that, as it goes: the focus goes on to the result.
    Connections {
        target: screen.Window.window
        enabled: screen.StackView.status === StackView.Active
        function onActiveFocusItemChanged() {
            const focused = screen.Window.activeFocusItem;
            for (let above = screen; above; above = above.parent) {
                if (above === focused) {
                    Qt.callLater(screen.restoreFocus);
                    return;
                }
            }
        }
    }
}
