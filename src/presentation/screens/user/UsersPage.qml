pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// Every saved account as a card: switch to one, delete one with its downloaded
// catalogue, or add one through the sign-in screen of the current layout.
FocusScope {
    id: page

    property QtObject auth: App.auth
    property QtObject settings: App.settings
    property QtObject accounts: App.accounts
    property int chosenRow: -1
    readonly property alias viewModel: vm

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    AppBarUsers {
        id: bar

        onBack: AppRouter.pop()
    }
    GridView {
        id: grid

        objectName: "accountsGrid"
        readonly property real gap: 15

        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        visible: vm.loaded
        focus: true
        clip: true
        cellWidth: Math.floor(grid.width / 3)
        cellHeight: Math.floor((grid.cellWidth - grid.gap) / 1.4) + grid.gap
        keyNavigationEnabled: false
        model: vm.model
        delegate: CardUserAccount {
            id: accountCard

            objectName: "account" + index
            width: grid.cellWidth - grid.gap
            height: grid.cellHeight - grid.gap
            focus: index === 0
            onTap: {
                page.chosenRow = accountCard.index;
                dialog.open();
            }
        }
        footer: Item {
            width: grid.width
            height: grid.cellHeight

            CardAddNewUser {
                objectName: "addCard"
                // After the accounts, in the next free cell.
                x: (vm.model.count % 3) * grid.cellWidth
                y: vm.model.count % 3 === 0 ? 0 : -grid.cellHeight
                width: Math.min(200, grid.cellWidth - grid.gap)
                height: width
                focus: vm.model.count === 0
                onTap: AppRouter.push(vm.addRoute(), undefined, function () {
                    App.changeDeviceOrientTV(true);
                })
            }
        }
    }
    DialogInfoUser {
        id: dialog

        objectName: "accountDialog"
        onChosen: answer => {
            if (answer === "delete")
                vm.remove(page.chosenRow);
            else if (answer === "login")
                vm.login(page.chosenRow);
        }
    }
    UsersViewModel {
        id: vm

        auth: page.auth
        settings: page.settings
        accounts: page.accounts
        onNavigate: route => AppRouter.push(route)
    }
    Component.onCompleted: vm.reload()
}
