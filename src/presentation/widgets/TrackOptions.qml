pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The subtitle and audio buttons of a player overlay with their dialogs: each
// button shows how many tracks the overlay holds and opens its chooser; a choice
// goes to the player, which takes it only when the playing item has that track.
// The languages chosen are kept for the account and chosen again on the next item.
Row {
    id: options

    required property PlayerController player
    property SharedPreferService prefs: App.prefs
    property AuthLocale accounts: App.accounts
    // The tracks held for the dialogs (for the overlay's own use, e.g. tests).
    readonly property alias held: heldTracks
    // Either chooser is open.
    readonly property bool choosing: subtitleDialog.visible || audioDialog.visible

    spacing: 4

    HeldTracks {
        id: heldTracks

        player: options.player
        prefs: options.prefs
        accounts: options.accounts
    }
    CardControlOptions {
        id: subtitleButton

        objectName: "subtitleButton"
        icon: "qrc:/Tavolin/assets/images/ic_closed_caption.svg"
        count: String(heldTracks.subtitleCount)
        onTap: subtitleDialog.open()
    }
    CardControlOptions {
        id: audioButton

        objectName: "audioButton"
        icon: "qrc:/Tavolin/assets/images/ic_voice.svg"
        count: String(heldTracks.audioCount)
        onTap: audioDialog.open()
    }
    DialogSubtitle {
        id: subtitleDialog

        objectName: "subtitleDialog"
        tracks: heldTracks.subtitleTracks
        current: heldTracks.currentSubtitle
        onSelect: position => heldTracks.chooseSubtitle(position)
        onOff: heldTracks.subtitlesOff()
        onClosed: subtitleButton.forceActiveFocus()
    }
    DialogAudio {
        id: audioDialog

        objectName: "audioDialog"
        tracks: heldTracks.audioTracks
        current: heldTracks.currentAudio
        onSelect: position => heldTracks.chooseAudio(position)
        onClosed: audioButton.forceActiveFocus()
    }
}
