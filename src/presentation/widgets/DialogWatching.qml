pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavolin

// The resume prompt of a movie or episode: it says where the viewer left ("Resume
// from 12:34"); RESUME (the initial focus) answers true, NO answers false; closing it
// any other way (Back) gives no answer. As wide as the other dialogs.
Dialog {
    id: root

    // The saved place as a clock reads it ("12:34"); empty: no line.
    property string place: ""

    signal answered(bool resume)

    function answer(resume: bool) {
        root.answered(resume);
        root.close();
    }

    title: "Continue Watching"
    modal: true
    anchors.centerIn: parent
    width: Math.max(280, (parent ? parent.width : 1000) * 0.3)
    padding: 16
    // Popups are drawn above the scaled screens: scaled the same way, about their centre.
    scale: QueryApp.scale
    closePolicy: Popup.CloseOnEscape
    onOpened: resumeButton.forceActiveFocus()

    background: Rectangle {
        color: Theme.cardSurface
        radius: 12
    }
    header: Text {
        objectName: "dialogTitle"
        padding: 16
        bottomPadding: 0
        text: root.title
        color: Theme.textColor
        font: Theme.displaySmall
        elide: Text.ElideRight
    }
    contentItem: Text {
        objectName: "resumePlace"
        visible: root.place !== ""
        text: qsTrId("resume_from").arg(root.place)
        color: Theme.textColor
        font: Theme.titleMedium
        wrapMode: Text.Wrap
    }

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
