#pragma once
// Formatting and parsing helpers shared by records and screens: optional
// provider values to text, and the date, time and duration texts the screens show.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <QVariant>
#include <optional>
#include <stdexcept>

/// The value's text form when the value is present and its text is not empty; otherwise nothing.
/// Numbers keep their written form (0 gives "0"); null and invalid values give nothing.
std::optional<QString> sanitizeString(const QVariant &value);

/// Thrown by accountNameDate when its text is not a date: that one is the caller's to handle.
class DateFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads an ISO 8601 date or date-time: "2024-02-27", "2024-02-27 10:05", "2024-02-27T10:05:30.250Z",
/// "20240227T100530+0100". Without a zone the result is in local time; with one it is in UTC.
/// Fields out of their range (month 13, 25 o'clock) make the text unreadable. On failure returns
/// nothing and, when asked, the reason in *error.
std::optional<QDateTime> parseDateTime(const QString &text, QString *error = nullptr);

/// The language the helpers that take no language format with (English, United States).
QLocale defaultFormattingLocale();
/// The locale that formats dates and numbers for an interface language ("fr", "ar", ...).
/// Arabic is written with the digits 0-9, as the counts and times beside the dates are.
QLocale languageLocale(const QString &language);

/// "dd MMM, yyyy" in the given interface language; "2024-02-27" stands in for a missing text;
/// "NULL" when the text is not a date.
QString dateMovie(const std::optional<QString> &text, const QLocale &language);

/// Seconds since 1970 (UTC) as text → that instant's date in `zone`, "dd MMM, yyyy" in the given
/// language; "NULL" when the text is missing or not a whole number.
QString expirationDate(const std::optional<QString> &seconds, const QLocale &language, const QTimeZone &zone);
/// The same in the system's local time.
QString expirationDate(const std::optional<QString> &seconds, const QLocale &language);

/// "MMM dd, yyyy - hh:mm AM" (12-hour clock) or "MMM dd, yyyy - HH:mm" (24-hour clock) of `now`.
QString dateNowWelcome(bool is12H, const QDateTime &now = QDateTime::currentDateTime());
/// The same with the month names and the day periods of a language (languageLocale()), so
/// that it reads like the other dates beside it.
QString dateNowWelcome(bool is12H, const QDateTime &now, const QLocale &language);

/// "hh:mm AM" (12-hour clock, time only) or "MMM dd, yyyy - HH:mm" (24-hour clock, with the date);
/// "" and a debug line when the text is not a date-time.
QString getTimeFromDate(const QString &text, bool is12H);

/// True when `now` lies strictly between start and end; false otherwise, and false with a debug
/// line when either text is not a date-time.
bool checkEpgTimeIsNow(const QString &start, const QString &end, const QDateTime &now = QDateTime::currentDateTime());

/// "HH:mm:ss" → "01h 05m 10s", each part left empty when its digits are "00" ("00:00:00" gives two
/// blanks); "error" and a debug line when the text cannot be read.
QString getDurationMovie(const QString &text);

/// "NO DATE" for a missing text, otherwise "dd-MMM-yyyy". Throws DateFormatError for a text that is
/// not a date.
QString accountNameDate(const std::optional<QString> &text);
