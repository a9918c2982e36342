#include "helpers/search_fold.h"

namespace search {

namespace {

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString asciiLower(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        *to++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
    return out;
}

// Letters whose accent or stroke is part of the letter (no decomposition takes it off),
// as a viewer without them on the keyboard types them. Lower case: looked up after folding.
const char *plainSpelling(char16_t folded)
{
    switch (folded) {
    case u'ß': return "ss";
    case u'ø': return "o";
    case u'ł': return "l";
    case u'đ': return "d";
    case u'ħ': return "h";
    case u'ŧ': return "t";
    case u'æ': return "ae";
    case u'œ': return "oe";
    default: return nullptr;
    }
}

bool isMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// The Turkish capital İ is the capital of i, and ı the small letter of I: the dot is no
// accent, so every i is one letter to a search, in every language.
QString dotlessI(QStringView text)
{
    QString s = text.toString();
    s.replace(QChar(0x130), QLatin1Char('i'));
    s.replace(QChar(0x131), QLatin1Char('i'));
    return s;
}

} // namespace

QString foldKey(QStringView text)
{
    if (isAscii(text))
        return asciiLower(text);
    const QString decomposed = dotlessI(text).normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (!isMark(c))
            bare.append(c);
    const QString folded = bare.toCaseFolded();
    QString out;
    out.reserve(folded.size());
    for (QChar c : folded) {
        if (const char *plain = plainSpelling(c.unicode()))
            out.append(QLatin1String(plain));
        else
            out.append(c);
    }
    // Scripts whose syllables decomposed into parts (Hangul) are put back together.
    return out.normalized(QString::NormalizationForm_C);
}

std::optional<QString> foldKey(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return foldKey(QStringView(*text));
}

QString foldCase(QStringView text)
{
    if (isAscii(text))
        return asciiLower(text);
    return dotlessI(text)
        .normalized(QString::NormalizationForm_KD)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

bool hasAccents(QStringView text)
{
    if (isAscii(text))
        return false;
    const QString decomposed = dotlessI(text).normalized(QString::NormalizationForm_KD);
    for (QChar c : decomposed)
        if (isMark(c) || plainSpelling(QString(c).toCaseFolded().at(0).unicode()))
            return true;
    return false;
}

} // namespace search
