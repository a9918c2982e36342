pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavolin

// The top bar of the parental and hidden-category pages: back, the title ("parental"
// unless given), and a search that opens into a field 20 % of the screen wide. With
// `tapToSearch` the field is not typed into: choosing it asks the page (tapSearch) to
// open the on-screen keyboard instead. Closing the search empties it and reports "".
FocusScope {
    id: bar

    property string title: ""
    property TextHolder controller: null
    property bool tapToSearch: false
    property bool searchOpen: false
    readonly property TextHolder searchTxt: bar.controller ? bar.controller : ownText
    readonly property alias searchField: field

    signal search(text: string)
    signal tapSearch()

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
        spacing: 12

        CardBackButton {
            focus: true
        }
        Text {
            objectName: "barTitle"
            text: bar.title !== "" ? bar.title : qsTrId("parental")
            color: Theme.textColor
            font: Theme.displaySmall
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
            readOnly: bar.tapToSearch
            text: bar.searchTxt.text
            onTextEdited: {
                bar.searchTxt.text = field.text;
                bar.search(field.text);
            }
            okTaken: bar.tapToSearch
            onChosen: bar.tapSearch()

            MouseArea {
                anchors.fill: parent
                enabled: bar.tapToSearch
                onClicked: {
                    field.forceActiveFocus(Qt.MouseFocusReason);
                    bar.tapSearch();
                }
            }
        }
        CardIconButton {
            id: searchButton

            objectName: "searchButton"
            icon: bar.searchOpen ? "qrc:/Tavolin/assets/images/ic_close.svg" : "qrc:/Tavolin/assets/images/ic_search.svg"
            iconSize: bar.searchOpen ? 18 : 24
            onTap: bar.toggleSearch()
        }
    }
}
