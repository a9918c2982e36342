#include "vesko_virtual_keyboard/keyboard.h"

// m_rows can read m_type here only because m_type is declared first and has a default value.
VirtualKeyboardState::VirtualKeyboardState(QObject *parent)
    : QObject(parent)
    , m_rows(vkb::keyboardRows(m_type))
{
    m_repeat.setInterval(kRepeatMs);
    connect(&m_repeat, &QTimer::timeout, this, &VirtualKeyboardState::repeat);
}

void VirtualKeyboardState::setType(VirtualKeyboardType::Value type)
{
    if (type == m_type)
        return;
    m_type = type;
    m_symbols = false;
    m_rows = vkb::keyboardRows(type);
    // A new type from the owner resets the caps look; Shift keeps its state.
    setAlwaysCaps(false);
    endHold();
    Q_EMIT typeChanged();
}

void VirtualKeyboardState::setKeyboardHeight(qreal height)
{
    if (qFuzzyCompare(height, m_height))
        return;
    m_height = height;
    Q_EMIT keyboardHeightChanged();
}

QVariantList VirtualKeyboardState::rowList() const
{
    QVariantList rows;
    for (const vkb::KeyRow &row : m_rows) {
        QVariantList keys;
        for (const VirtualKeyboardKey &key : row)
            keys << QVariant::fromValue(key);
        // The QVariant wrapper keeps the nesting: appending a bare QVariantList would join its
        // keys into one flat list.
        rows << QVariant(keys);
    }
    return rows;
}

void VirtualKeyboardState::setAlwaysCaps(bool on)
{
    if (on == m_alwaysCaps)
        return;
    m_alwaysCaps = on;
    Q_EMIT shiftChanged();
}

std::optional<VirtualKeyboardKey> VirtualKeyboardState::keyAt(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).size())
        return std::nullopt;
    return m_rows.at(row).at(column);
}

QString VirtualKeyboardState::label(int row, int column) const
{
    const auto key = keyAt(row, column);
    if (!key || key->isAction())
        return QString();
    return (m_shift || m_alwaysCaps) ? key->capsTextOrEmpty() : key->textOrEmpty();
}

void VirtualKeyboardState::choose(int row, int column)
{
    const auto key = keyAt(row, column);
    if (!key)
        return;
    if (key->is(VirtualKeyboardKeyAction::Shift)) {
        m_shift = !m_shift;
        Q_EMIT shiftChanged();
    } else if (key->is(VirtualKeyboardKeyAction::Symbols)) {
        m_symbols = !m_symbols;
        m_rows = vkb::keyboardRows(m_type, m_symbols);
        endHold();
        Q_EMIT typeChanged();
    }
    Q_EMIT keyPressed(*key);
}

void VirtualKeyboardState::beginHold(int row, int column)
{
    const auto key = keyAt(row, column);
    if (!key || !key->is(VirtualKeyboardKeyAction::Backspace))
        return;
    setLongPress(true);
    m_repeat.start();
}

void VirtualKeyboardState::endHold()
{
    setLongPress(false);
    // Ending now is what the next firing would do anyway, minus one idle wake-up.
    m_repeat.stop();
}

void VirtualKeyboardState::repeat()
{
    if (!m_longPress) {
        m_repeat.stop();
        return;
    }
    Q_EMIT keyPressed(VirtualKeyboardKey::actionKey(VirtualKeyboardKeyAction::Backspace));
}

void VirtualKeyboardState::setLongPress(bool on)
{
    if (on == m_longPress)
        return;
    m_longPress = on;
    Q_EMIT longPressChanged();
}
