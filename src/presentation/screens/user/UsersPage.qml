pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Every saved account as a card: switch to one, delete one with its downloaded
// catalogue, or add one through the sign-in screen of the current layout.
FocusScope {
    id: page

    property AuthBloc auth: App.auth
    property SettingsCubit settings: App.settings
    property AuthLocale accounts: App.accounts
    property int chosenRow: -1
    property bool addChosen: false
    readonly property alias viewModel: vm

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    AppBarUsers {
        id: bar

        onBack: AppRouter.pop()
    }
    // A plain flow rather than a grid view: the add card sits in the cell after the last
    // account and is an ordinary item, so arrow keys and the mouse reach it like any card.
    Flickable {
        id: grid

        objectName: "accountsGrid"
        readonly property real gap: 15
        readonly property real cellWidth: Math.floor(grid.width / 3)
        readonly property real cellHeight: Math.floor((grid.cellWidth - grid.gap) / 1.4) + grid.gap

        // Scrolls so that the focused card is whole on screen.
        function reveal(item) {
            const top = item.mapToItem(cards, 0, 0).y;
            if (top < grid.contentY)
                grid.contentY = top;
            else if (top + item.height > grid.contentY + grid.height)
                grid.contentY = top + item.height - grid.height;
        }

        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        visible: vm.loaded
        focus: true
        clip: true
        contentWidth: width
        contentHeight: cards.height
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: cards

            width: grid.width
            spacing: 0

            Repeater {
                id: accountCards

                model: vm.model

                delegate: Item {
                    id: cell

                    required property int index
                    required property var model

                    width: grid.cellWidth
                    height: grid.cellHeight

                    CardUserAccount {
                        id: accountCard

                        objectName: "account" + cell.index
                        anchors.left: parent.left // the cell's start edge, mirrored in right-to-left layouts
                        index: cell.index
                        accountName: cell.model.accountName
                        username: cell.model.username
                        maskedPassword: cell.model.maskedPassword
                        isTrial: cell.model.isTrial
                        maxConnections: cell.model.maxConnections
                        expDate: cell.model.expDate
                        active: cell.model.active
                        width: grid.cellWidth - grid.gap
                        height: grid.cellHeight - grid.gap
                        focus: cell.index === 0
                        onActiveFocusChanged: if (activeFocus) grid.reveal(accountCard)
                        onTap: {
                            page.chosenRow = accountCard.index;
                            page.addChosen = false;
                            dialog.accountName = cell.model.accountName ?? "";
                            dialog.open();
                        }
                    }
                }
            }
            Item {
                width: grid.cellWidth
                height: grid.cellHeight

                CardAddNewUser {
                    id: addCard

                    objectName: "addCard"
                    anchors.left: parent.left // the cell's start edge, mirrored in right-to-left layouts
                    width: Math.min(200, grid.cellWidth - grid.gap)
                    height: width
                    focus: vm.model.count === 0
                    onActiveFocusChanged: if (activeFocus) grid.reveal(addCard)
                    onTap: {
                        page.addChosen = true;
                        AppRouter.push(vm.addRoute(), undefined, function () {
                            App.changeDeviceOrientTV(true);
                        });
                    }
                }
            }
        }
    }
    DialogInfoUser {
        id: dialog

        objectName: "accountDialog"
        // Back to the card that opened the dialog (or its neighbour once it is gone).
        onClosed: Qt.callLater(page.refocus)
        onChosen: answer => {
            if (answer === "delete")
                confirmDelete.open();
            else if (answer === "login")
                vm.login(page.chosenRow);
        }
    }
    // Deleting an account also drops its downloaded lists: asked once more, "cancel" first.
    DialogActions {
        id: confirmDelete

        objectName: "confirmDelete"
        scale: QueryApp.scale
        title: qsTrId("delete_account_question").arg(dialog.accountName)
        onAnswered: ok => {
            if (ok)
                vm.remove(page.chosenRow);
        }
        onClosed: Qt.callLater(page.refocus)
    }
    // Shown on top of the stack, or on its way there.
    function isOnTop(): bool {
        return page.StackView.status === StackView.Activating || page.StackView.status === StackView.Active;
    }
    // Back to the card that was chosen: an account card (or its neighbour once it is gone) or the add card.
    function refocus() {
        // An open dialog keeps the keys (the list may come in after OK already opened it).
        if (dialog.visible || confirmDelete.visible)
            return;
        const count = accountCards.count;
        const cell = count > 0 && !page.addChosen ? accountCards.itemAt(Math.min(Math.max(page.chosenRow, 0), count - 1)) : null;
        const card = cell ? cell.children[0] : addCard;
        card.forceActiveFocus();
    }

    UsersViewModel {
        id: vm

        auth: page.auth
        settings: page.settings
        accounts: page.accounts
        onNavigate: route => AppRouter.push(route)
        // Read again on coming back: the focus returns to the card the viewer left.
        onLoadedChanged: {
            if (vm.loaded && page.isOnTop())
                Qt.callLater(page.refocus);
        }
    }
    // The list is read each time the page is shown, so an account added or switched on a
    // screen above it is there on the way back.
    StackView.onActivating: vm.shown()
    StackView.onDeactivating: vm.covered()
    Component.onCompleted: vm.shown()
}
