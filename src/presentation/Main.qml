pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The root window: the screen stack the router drives, and the messages on top of it.
// Title, size, position and showing are done by the application root once it is loaded.
ApplicationWindow {
    id: root

    visible: false
    color: Theme.background
    font.family: Theme.fontFamily
    palette.window: Theme.background
    palette.windowText: Theme.textColor
    palette.text: Theme.textColor
    palette.buttonText: Theme.textColor
    palette.button: Theme.cardSurface
    palette.base: Theme.surface
    palette.highlight: Theme.focusHighlight
    // Arabic mirrors the whole window: the screens and the dialogs and popups above them.
    LayoutMirroring.enabled: QueryApp.isArabic
    LayoutMirroring.childrenInherit: true

    // Every key of the window is decided here (arrows, OK, Back, page keys): OK presses the
    // focused card or button, Back closes an open dialog, else the page's own back, else
    // the top screen.
    KeyDispatcher {
        window: root
        opening: AppRouter.opening
        onBackRequested: AppRouter.back()
    }

    // Screens are laid out in layout units and drawn QueryApp.scale times larger, so a
    // large window shows the same layout bigger rather than more of it.
    Item {
        id: shell

        objectName: "shell"
        width: root.width / QueryApp.scale
        height: root.height / QueryApp.scale
        scale: QueryApp.scale
        transformOrigin: Item.TopLeft

        StackView {
            id: stack

            objectName: "routerStack"
            anchors.fill: parent
            focus: true

            onCurrentItemChanged: {
                if (stack.currentItem)
                    stack.currentItem.forceActiveFocus();
            }
            // The router ignores further opens until the screen coming in is in place.
            Component.onCompleted: AppRouter.hostReportsShown = true
            onBusyChanged: {
                if (!stack.busy)
                    AppRouter.screenShown();
            }
        }

        ToastBanner {
            id: banner

            objectName: "toastBanner"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: 16
        }

        ShortMessage {
            id: shortMessage

            objectName: "shortMessage"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: 48
        }
    }

    Connections {
        target: AppRouter

        function onPushRequested(component: url, properties: var) {
            stack.push(component, properties);
            if (!stack.busy)
                AppRouter.screenShown();
        }
        function onReplaceRequested(component: url, properties: var) {
            stack.replace(component, properties);
            if (!stack.busy)
                AppRouter.screenShown();
        }
        function onStackReplaceRequested(component: url, properties: var) {
            if (stack.depth === 0)
                stack.push(component, properties, StackView.Immediate);
            else
                stack.replace(null, component, properties);
        }
        function onPopRequested() {
            stack.pop();
        }
    }

    Connections {
        target: Toasts

        function onBannerRequested(title: string, message: string, color: color, durationMs: int) {
            banner.show(title, message, color, durationMs);
        }
        function onShortMessageRequested(text: string, durationMs: int) {
            shortMessage.show(text, durationMs);
        }
    }
}
