/*
 * Bridges QML values to the free formatting functions. A missing value becomes an empty optional
 * or an empty string, a call that needs a locale gets one built from the stored language, and the
 * free function does the rest. The first object constructed registers itself in a static pointer
 * that create() hands to the engine; later objects leave that pointer alone.
 */
#include "helpers/format_helper.h"

#include "helpers/formatting.h"
#include "helpers/qml_provided.h"
#include "helpers/detail_values.h"

FormatHelper *FormatHelper::s_instance = nullptr;

namespace {
// Keeps "missing" apart from "empty", because the free functions answer them differently:
// dateMovie uses its default date for nullopt but gives "NULL" for "".
std::optional<QString> optionalText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}
} // namespace

FormatHelper::FormatHelper(QObject *parent)
    : QObject(parent)
{
    if (!s_instance)
        s_instance = this;
}

FormatHelper::~FormatHelper()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void FormatHelper::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    // Sent after the member is stored, so a binding that rereads the language gets the new one.
    Q_EMIT languageChanged();
}

QString FormatHelper::dateMovie(const QVariant &text) const
{
    return ::dateMovie(optionalText(text), QLocale(m_language));
}

QString FormatHelper::expirationDate(const QVariant &seconds) const
{
    return ::expirationDate(optionalText(seconds), QLocale(m_language));
}

QString FormatHelper::dateNowWelcome(bool is12H) const { return ::dateNowWelcome(is12H); }

QString FormatHelper::getTimeFromDate(const QString &text, bool is12H) const { return ::getTimeFromDate(text, is12H); }

bool FormatHelper::checkEpgTimeIsNow(const QString &start, const QString &end) const
{
    return ::checkEpgTimeIsNow(start, end);
}

QString FormatHelper::getDurationMovie(const QString &text) const { return ::getDurationMovie(text); }

QString FormatHelper::accountNameDate(const QVariant &text) const
{
    try {
        return ::accountNameDate(optionalText(text));
    } catch (const DateFormatError &error) {
        // The C++ exception must not travel into the QML engine, so it becomes a pending
        // JavaScript error. throwError returns normally, hence the empty string below.
        if (QJSEngine *engine = qjsEngine(this))
            engine->throwError(QJSValue::TypeError, QString::fromStdString(error.what()));
        return QString();
    }
}

QVariant FormatHelper::sanitizeString(const QVariant &value) const
{
    const auto text = ::sanitizeString(value);
    // Nothing becomes an invalid QVariant, which QML sees as undefined.
    return text ? QVariant(*text) : QVariant();
}

QString FormatHelper::detailValue(const QVariant &value, const QString &absent) const
{
    return detailvalues::shown(optionalText(value).value_or(QString()), absent);
}

double FormatHelper::stars(const QVariant &rating, const QVariant &rating5based) const
{
    return detailvalues::stars(optionalText(rating).value_or(QString()), optionalText(rating5based).value_or(QString()));
}

QStringList FormatHelper::pictures(const QStringList &addresses) const { return detailvalues::pictures(addresses); }

FormatHelper *FormatHelper::create(QQmlEngine *engine, QJSEngine *) { return provideToQml(s_instance, engine); }
