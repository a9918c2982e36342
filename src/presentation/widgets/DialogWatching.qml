pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The resume prompt of a movie or episode: RESUME (the initial focus) answers
// true, NO answers false; closing it any other way (Back) gives no answer.
Dialog {
    id: root

    signal answered(bool resume)

    function answer(resume: bool) {
        root.answered(resume);
        root.close();
    }

    title: "Continue Watching"
    modal: true
    anchors.centerIn: parent
    // Popups are drawn above the scaled screens: scaled the same way, about their centre.
    scale: QueryApp.scale
    closePolicy: Popup.CloseOnEscape
    onOpened: resumeButton.forceActiveFocus()

    footer: Row {
        spacing: 12
        padding: 12
        layoutDirection: Qt.RightToLeft

        Button {
            id: resumeButton
            objectName: "resumeButton"
            text: "RESUME"
            highlighted: activeFocus
            KeyNavigation.left: noButton
            onClicked: root.answer(true)
        }
        Button {
            id: noButton
            objectName: "noButton"
            text: "NO"
            highlighted: activeFocus
            KeyNavigation.right: resumeButton
            onClicked: root.answer(false)
        }
    }
}
