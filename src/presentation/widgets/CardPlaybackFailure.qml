pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// Why the picture does not come, in words, where the picture would be: over the
// whole video, opaque, so a failed item never leaves a frame of what played before
// it on screen. Placed between the video and its overlay, whose play button (and
// OK while the overlay is hidden) tries again; it goes once a frame arrives.
Rectangle {
    id: card

    required property PlayerController player
    // The preview's smaller frame takes smaller text.
    property bool compact: false

    objectName: "playbackFailure"
    visible: card.player !== null && card.player.failed
    color: "black"

    Column {
        // Above the middle: the full-screen overlay puts its large play button there.
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.compact ? (card.height - height) / 2 : card.height * 0.3 - height / 2
        width: parent.width * 0.8
        spacing: card.compact ? 6 : 12

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/Tavolin/assets/images/ic_error.svg"
            width: card.compact ? 28 : 48
            height: width
            sourceSize: Qt.size(width, height)
        }
        Text {
            objectName: "failureText"
            width: parent.width
            text: card.player ? card.player.failureText : ""
            color: Theme.textColor
            font: card.compact ? Theme.titleMedium : Theme.headlineMedium
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "failureHint"
            width: parent.width
            text: qsTrId("playback_retry_hint")
            color: Theme.textMuted
            font: Theme.bodyMedium
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
