pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import Tavolin

// The program's look: dark colours, the font and the text styles every screen uses.
QtObject {
    readonly property string fontFamily: App.fontFamily !== "" ? App.fontFamily : "sans-serif"

    // Dark colour scheme.
    readonly property color primary: "#BB86FC"
    readonly property color secondary: "#03DAC6"
    readonly property color error: "#CF6679"
    readonly property color surface: "#121212"

    // Colours with a meaning across the screens.
    readonly property color background: "#0B0A0F"
    readonly property color panelBackground: "#16161F"
    readonly property color focusHighlight: "#8667E9"
    readonly property color focusColor: Qt.rgba(0x86 / 255, 0x67 / 255, 0xE9 / 255, 0.2)
    readonly property color alertRed: "#E20606"
    readonly property color cardSurface: "#1E1A25"
    readonly property color currentProgramme: "#800000"
    // The programme on now as text on the dark panels: the accent, light enough to read there.
    readonly property color currentProgrammeText: "#FF6B6B"
    readonly property color successBanner: "#2D6A4F"
    readonly property color failureBanner: "#C72C41"
    readonly property color textColor: "white"
    readonly property color textMuted: Qt.rgba(1, 1, 1, 0.7)

    // Top bars.
    readonly property color appBarBackground: background
    readonly property int appBarHeight: 62

    // Text styles, all white.
    readonly property font displayLarge: Qt.font({ family: fontFamily, pixelSize: 24, bold: true })
    readonly property font displayMedium: Qt.font({ family: fontFamily, pixelSize: 22, bold: true })
    readonly property font displaySmall: Qt.font({ family: fontFamily, pixelSize: 18, bold: true })
    readonly property font headlineMedium: Qt.font({ family: fontFamily, pixelSize: 18, bold: true })
    readonly property font headlineSmall: Qt.font({ family: fontFamily, pixelSize: 12, bold: true })
    readonly property font titleLarge: Qt.font({ family: fontFamily, pixelSize: 11, bold: true })
    readonly property font titleMedium: Qt.font({ family: fontFamily, pixelSize: 14 })
    readonly property font titleSmall: Qt.font({ family: fontFamily, pixelSize: 14 })
    readonly property font bodyMedium: Qt.font({ family: fontFamily, pixelSize: 14 })

    // Changes of the theme animate over this time.
    readonly property int changeDuration: 200
}
