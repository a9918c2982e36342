#pragma once
// The program's shared constants: its name, the offered stream formats and
// languages, and the colours that carry a meaning across the screens.
#include <QColor>
#include <QString>
#include <QStringList>

namespace constants {

/// The window and application title: the program's name in capital letters.
inline const QString kAppName = QStringLiteral("Tavolin").toUpper();

/// Live stream formats offered in the settings; "" (the default) means no suffix.
inline const QStringList listStreams
    = {QStringLiteral(".mpegts"), QStringLiteral(".hls"), QStringLiteral(".m3u8"), QStringLiteral(".ts"), QString()};

/// Labels of the language choice, in the order of listLocales.
inline const QStringList listLanguage
    = {QStringLiteral("English \U0001F1FA\U0001F1F8"), QStringLiteral("French \U0001F1EB\U0001F1F7"),
       QStringLiteral("Turkish \U0001F1F9\U0001F1F7"), QStringLiteral("Spanish \U0001F1EA\U0001F1F8"),
       QStringLiteral("Arabic \U0001F1E6\U0001F1EA")};

/// The supported interface languages; the first one is the fallback.
inline const QStringList listLocales
    = {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("tr"), QStringLiteral("es"), QStringLiteral("ar")};
inline const QString kFallbackLocale = QStringLiteral("en");

// Colours with a meaning across the screens (the QML side reads them through Theme).
inline const QColor kBackgroundColor = QColor(0x0B, 0x0A, 0x0F);
inline const QColor kFocusHighlight = QColor(0x86, 0x67, 0xE9);
inline const QColor focusColor = QColor::fromRgbF(0x86 / 255.0, 0x67 / 255.0, 0xE9 / 255.0, 0.2);
inline const QColor kAlertRed = QColor(0xE2, 0x06, 0x06);
inline const QColor kCardSurface = QColor(0x1E, 0x1A, 0x25);
inline const QColor kCurrentProgramme = QColor(0x80, 0x00, 0x00);
inline const QColor kSuccessBanner = QColor(0x2D, 0x6A, 0x4F);
inline const QColor kFailureBanner = QColor(0xC7, 0x2C, 0x41);

/// The maker's support page, opened from the settings in the desktop's browser
/// (TAVOLIN_SUPPORT_URL replaces it).
inline const QString kSupportUrl = QStringLiteral("https://tavolin.app/support");

/// The window's first and smallest size, in logical pixels.
inline constexpr int kWindowWidth = 1000;
inline constexpr int kWindowHeight = 600;

} // namespace constants
