/*
 * Masks a password in up to three spellings, skipping an encoded form that repeats an earlier one.
 */
#include "helpers/masking.h"

#include <QUrl>

QString maskPassword(const QString &text, const QString &password)
{
    if (password.isEmpty())
        return text;
    const QString dots(password.size(), QChar(0x2022));
    QString out = text;
    out.replace(password, dots);
    // Addresses carry the password query-encoded or percent-encoded.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(password));
    // Case is ignored because the same escape may be written "%2f" or "%2F".
    if (encoded != password)
        out.replace(encoded, dots, Qt::CaseInsensitive);
    // Blanks are spared from encoding and then become plus signs: "a b&" gives "a+b%26".
    const QString plusForm
        = QString::fromLatin1(QUrl::toPercentEncoding(password, " ")).replace(QLatin1Char(' '), QLatin1Char('+'));
    if (plusForm != password && plusForm != encoded)
        out.replace(plusForm, dots, Qt::CaseInsensitive);
    return out;
}
