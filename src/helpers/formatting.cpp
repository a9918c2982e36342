#include "helpers/formatting.h"

#include "helpers/logging.h"

#include <QRegularExpression>

namespace {

const QString kMovieDatePattern = QStringLiteral("dd MMM, yyyy");
const QString kWelcome12Pattern = QStringLiteral("MMM dd, yyyy - hh:mm AP");
const QString kWelcome24Pattern = QStringLiteral("MMM dd, yyyy - HH:mm");
const QString kTime12Pattern = QStringLiteral("hh:mm AP");
const QString kAccountPattern = QStringLiteral("dd-MMM-yyyy");

// The largest instant a date can hold, as for the provider's own tools: ±100,000,000 days.
constexpr qint64 kMaxEpochSeconds = 8'640'000'000'000LL;

QString formatIn(const QDateTime &dateTime, const QString &pattern, const QLocale &language)
{
    // The locale supplies the month names and the AM/PM text, so one pattern serves every
    // language.
    return language.toString(dateTime, pattern);
}

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

} // namespace

std::optional<QString> sanitizeString(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    QString text;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // 4.5 stays "4.5" and 5.0 stays "5.0": the text a provider wrote.
        const double d = value.toDouble();
        // The shortest form that reads back to the same number turns 5.0 into "5", so ".0" is
        // added below. Exponent forms such as "1e+20", infinities and NaN are left out, since a
        // suffix would spoil them.
        text = QString::number(d, 'g', QLocale::FloatingPointShortest);
        if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf"))
            && !text.contains(QLatin1String("nan")))
            text += QLatin1String(".0");
        break;
    }
    case QMetaType::Bool: text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
    default: text = value.toString();
    }
    // Also catches types that have no text form, such as a list, for which toString() gives an
    // empty string.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QDateTime> parseDateTime(const QString &text, QString *error)
{
    // Date, then a blank or a T, then the time; separators may be left out; an optional
    // fraction of a second and an optional zone (Z or an offset).
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    // Every rejection leaves through here, so *error is written only on failure and keeps its old
    // content on success.
    auto fail = [&](const QString &why) -> std::optional<QDateTime> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Groups 1 to 3 are the date, 4 to 7 the time and its fraction, 8 the whole zone, and 9 to 11
    // the offset's sign, hours and minutes. "Z" fills group 8 but not 9. In "20240227" the year
    // first takes six digits, then backs off to four so that month and day can match.
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return fail(QStringLiteral("Invalid date format \"%1\"").arg(text));

    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int msec = 0;
    if (m.hasCaptured(7)) {
        // Padding and cutting give exactly three digits: "5" becomes "500" (500 ms), "25" becomes
        // "250", and "123456" is cut to "123".
        const QString fraction = (m.captured(7) + QStringLiteral("00")).left(3);
        msec = fraction.toInt();
    }
    const QTime time(m.hasCaptured(4) ? m.captured(4).toInt() : 0, m.hasCaptured(5) ? m.captured(5).toInt() : 0,
                     m.hasCaptured(6) ? m.captured(6).toInt() : 0, msec);
    // The expression checks only digit counts; month 13, 30 February or hour 25 are caught here.
    if (!date.isValid() || !time.isValid())
        return fail(QStringLiteral("Date out of range \"%1\"").arg(text));

    if (!m.hasCaptured(8))
        return QDateTime(date, time, Qt::LocalTime);
    int offsetSeconds = 0;
    if (m.hasCaptured(9)) {
        const int hours = m.captured(10).toInt();
        const int minutes = m.hasCaptured(11) ? m.captured(11).toInt() : 0;
        if (minutes > 59)
            return fail(QStringLiteral("Date out of range \"%1\"").arg(text));
        // "-0530" gives -(5 * 3600 + 30 * 60) = -19800. Converting to UTC takes the offset away
        // again, so 10:05:30 at +0100 becomes 09:05:30.
        offsetSeconds = (hours * 3600 + minutes * 60) * (m.captured(9) == QLatin1String("-") ? -1 : 1);
    }
    // A text with a zone names an instant; it is shown in UTC, as it was written for.
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds).toUTC();
}

QLocale defaultFormattingLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }

QLocale languageLocale(const QString &language)
{
    // Plain "ar" formats with Arabic-Indic digits; the Emirates' Arabic keeps the Arabic
    // month names and writes 0-9, like every count, time and number the program shows.
    if (language == QLatin1String("ar"))
        return QLocale(QLocale::Arabic, QLocale::UnitedArabEmirates);
    return QLocale(language);
}

QString dateMovie(const std::optional<QString> &text, const QLocale &language)
{
    const QString source = text.value_or(QStringLiteral("2024-02-27"));
    const auto date = parseDateTime(source);
    // The default date replaces only a missing text; a present but empty one fails to parse and
    // ends here.
    if (!date)
        return QStringLiteral("NULL");
    return formatIn(*date, kMovieDatePattern, language);
}

QString expirationDate(const std::optional<QString> &seconds, const QLocale &language, const QTimeZone &zone)
{
    if (!seconds)
        return QStringLiteral("NULL");
    static const QRegularExpression wholeNumber(QStringLiteral(R"(^[+-]?\d+$)"));
    const QString trimmed = seconds->trimmed();
    if (!wholeNumber.match(trimmed).hasMatch())
        return QStringLiteral("NULL");
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    // ok is false for digit strings too long for 64 bits. The range check must come before the
    // multiplication by 1000 below: the largest accepted value gives 8.64e15, well inside qint64,
    // while an unchecked one could overflow.
    if (!ok || value > kMaxEpochSeconds || value < -kMaxEpochSeconds)
        return QStringLiteral("NULL");
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(value * 1000, zone);
    return formatIn(instant, kMovieDatePattern, language);
}

QString expirationDate(const std::optional<QString> &seconds, const QLocale &language)
{
    return expirationDate(seconds, language, QTimeZone::systemTimeZone());
}

QString dateNowWelcome(bool is12H, const QDateTime &now)
{
    return dateNowWelcome(is12H, now, defaultFormattingLocale());
}

QString dateNowWelcome(bool is12H, const QDateTime &now, const QLocale &language)
{
    return formatIn(now, is12H ? kWelcome12Pattern : kWelcome24Pattern, language);
}

QString getTimeFromDate(const QString &text, bool is12H)
{
    QString error;
    const auto date = parseDateTime(text, &error);
    if (!date) {
        qCDebug(lcApp).noquote() << QStringLiteral("Error: ") + error;
        return QString();
    }
    return formatIn(*date, is12H ? kTime12Pattern : kWelcome24Pattern, defaultFormattingLocale());
}

bool checkEpgTimeIsNow(const QString &start, const QString &end, const QDateTime &now)
{
    QString error;
    const auto from = parseDateTime(start, &error);
    // The end is parsed only when the start was readable, so error holds the reason of the first
    // failure.
    const auto to = from ? parseDateTime(end, &error) : std::nullopt;
    if (!from || !to) {
        qCDebug(lcApp).noquote() << QStringLiteral("Error: ") + error;
        return false;
    }
    // Both ends are excluded, so two adjoining programmes are never both current. QDateTime
    // compares instants, so a UTC bound and a local now can be mixed.
    return now > *from && now < *to;
}

QString getDurationMovie(const QString &text)
{
    QString error;
    // A fixed day turns the text into something parseDateTime can check; only the time of day is
    // used afterwards. "01:05" is accepted with zero seconds, while "25:00:00" and an empty text
    // give "error".
    const auto date = parseDateTime(QStringLiteral("2022-12-21 ") + text, &error);
    if (!date) {
        qCDebug(lcApp).noquote() << QStringLiteral("Error: ") + error;
        return QStringLiteral("error");
    }
    const QTime time = date->time();
    auto part = [](int value, QChar unit) {
        const QString digits = twoDigits(value);
        return digits == QLatin1String("00") ? QString() : digits + unit;
    };
    // The two blanks are added even beside empty parts: "00:45:00" gives " 45m " with a blank on
    // each side.
    return part(time.hour(), QLatin1Char('h')) + QLatin1Char(' ') + part(time.minute(), QLatin1Char('m'))
           + QLatin1Char(' ') + part(time.second(), QLatin1Char('s'));
}

QString accountNameDate(const std::optional<QString> &text)
{
    if (!text)
        return QStringLiteral("NO DATE");
    QString error;
    const auto date = parseDateTime(*text, &error);
    // The parser's reason travels in the exception, which FormatHelper turns into a JavaScript
    // error.
    if (!date)
        throw DateFormatError(error.toStdString());
    return formatIn(*date, kAccountPattern, defaultFormattingLocale());
}
