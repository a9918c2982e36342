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
    return ::dateMovie(optionalText(text), languageLocale(m_language));
}

QString FormatHelper::expirationDate(const QVariant &seconds) const
{
    return ::expirationDate(optionalText(seconds), languageLocale(m_language));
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

QString FormatHelper::labelled(const QString &label, const QString &value) const
{
    if (languageLocale(m_language).textDirection() != Qt::RightToLeft)
        return label + QStringLiteral(": ") + value;
    // A right-to-left mark makes the line right-to-left even when it starts with Latin
    // letters; each part embedded in its own direction keeps its colon with it ("Logged In:"
    // stays whole). Embeddings rather than isolates: the text engine here draws those.
    const auto embedded = [](const QString &text) {
        const QChar start(text.isRightToLeft() ? 0x202B : 0x202A); // RLE, LRE
        return start + text + QChar(0x202C); // PDF
    };
    // A right-to-left mark before the blank as well: between two Latin parts a bare blank
    // would join them into one left-to-right run ("name: home" instead of the label first).
    const QChar rlm(0x200F);
    return rlm + embedded(label + QLatin1Char(':')) + rlm + QLatin1Char(' ') + embedded(value);
}

QString FormatHelper::inReadingDirection(const QString &text) const
{
    const bool screenRightToLeft = languageLocale(m_language).textDirection() == Qt::RightToLeft;
    if (text.isEmpty() || text.isRightToLeft() == screenRightToLeft)
        return text;
    return QChar(screenRightToLeft ? 0x200F : 0x200E) + text; // RLM, LRM
}

QString FormatHelper::leftToRightPiece(const QString &text) const
{
    // A left-to-right screen reads it that way already.
    if (text.isEmpty() || languageLocale(m_language).textDirection() != Qt::RightToLeft)
        return text;
    return QChar(0x202A) + text + QChar(0x202C); // LRE, PDF: embeddings, as labelled() draws
}

QString FormatHelper::detailValue(const QVariant &value, const QString &absent) const
{
    return detailvalues::shown(optionalText(value).value_or(QString()), absent);
}

double FormatHelper::stars(const QVariant &rating, const QVariant &rating5based) const
{
    return detailvalues::stars(optionalText(rating).value_or(QString()),
                               optionalText(rating5based).value_or(QString()));
}

QStringList FormatHelper::pictures(const QStringList &addresses) const { return detailvalues::pictures(addresses); }

FormatHelper *FormatHelper::create(QQmlEngine *engine, QJSEngine *) { return provideToQml(s_instance, engine); }
