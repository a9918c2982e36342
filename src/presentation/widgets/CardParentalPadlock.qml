pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// An open padlock in the bars while the locked categories are open for the session;
// OK locks them again, and the padlock goes (the focus moves to the bar's entry before it).
CardIconButton {
    id: padlock

    property ParentalSession session: App.parental

    objectName: "parentalPadlock"
    visible: padlock.session !== null && padlock.session.unlocked
    icon: "qrc:/Tavolin/assets/images/ic_lock_open.svg"
    color: Theme.alertRed
    onTap: {
        if (padlock.activeFocus) {
            const before = padlock.nextItemInFocusChain(false);
            if (before)
                before.forceActiveFocus(Qt.TabFocusReason);
        }
        padlock.session.lock();
    }
}
