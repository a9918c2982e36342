#include "formatting.h"

#include <QLocale>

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
        text = QString::number(d, 'g', QLocale::FloatingPointShortest);
        if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf"))
            && !text.contains(QLatin1String("nan")))
            text += QLatin1String(".0");
        break;
    }
    case QMetaType::Bool:
        text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    default:
        text = value.toString();
    }
    if (text.isEmpty())
        return std::nullopt;
    return text;
}
