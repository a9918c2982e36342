#include "presentation/widgets/text_entry_controller.h"

TextEntryController::TextEntryController(QObject *parent)
    : QObject(parent)
{
}

void TextEntryController::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void TextEntryController::setMasked(bool on)
{
    if (on == m_masked)
        return;
    m_masked = on;
    Q_EMIT limitsChanged();
    // The text itself is the same, but shownText notifies through textChanged and now reads
    // differently.
    Q_EMIT textChanged();
}

void TextEntryController::setDigitsOnly(bool on)
{
    if (on == m_digitsOnly)
        return;
    m_digitsOnly = on;
    Q_EMIT limitsChanged();
}

void TextEntryController::setMaxLength(int length)
{
    if (length == m_maxLength)
        return;
    m_maxLength = length;
    Q_EMIT limitsChanged();
}

QString TextEntryController::shownText() const { return m_masked ? QString(m_text.size(), kMask) : m_text; }

// Takes a key's text whole or not at all. With a limit of 4 and 3 characters held, a key that
// gives two characters adds nothing.
QString TextEntryController::accepted(const QString &text) const
{
    if (m_digitsOnly) {
        for (const QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return QString();
        }
    }
    if (m_maxLength > 0 && m_text.size() + text.size() > m_maxLength)
        return QString();
    return text;
}

void TextEntryController::press(const VirtualKeyboardKey &key)
{
    QString next = m_text;
    if (!key.isAction()) {
        next += accepted(m_shift ? key.capsTextOrEmpty() : key.textOrEmpty());
    } else if (key.action) {
        switch (*key.action) {
        case VirtualKeyboardKeyAction::Backspace: next.chop(1); break;
        case VirtualKeyboardKeyAction::Space: next += accepted(key.textOrEmpty()); break;
        case VirtualKeyboardKeyAction::Shift:
            m_shift = !m_shift;
            Q_EMIT isShiftChanged();
            break;
        case VirtualKeyboardKeyAction::Return: Q_EMIT closeRequested(); break;
        case VirtualKeyboardKeyAction::Symbols: // the keyboard's own layer: no text changes
            break;
        }
    }
    Q_EMIT changed(next);
    setText(next);
}
