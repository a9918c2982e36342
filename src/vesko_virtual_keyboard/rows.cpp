#include "vesko_virtual_keyboard/rows.h"

namespace vkb {
namespace {

const QList<QStringList> &characterTable()
{
    static const QList<QStringList> table = {
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
        {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"},
        {"a", "s", "d", "f", "g", "h", "j", "k", "l", ":", ";", "'"},
        {"z", "x", "c", "v", "b", "n", "m", ",", ".", "/"},
        {"@", "_", "-"},
    };
    return table;
}

// The signs a password or an address may hold, one key each; the digits stay on top so a
// password of digits and signs needs no switching back.
const QList<QStringList> &signTable()
{
    static const QList<QStringList> table = {
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
        {"!", "@", "#", "$", "%", "&", "*", "(", ")", "-"},
        {"_", "+", "=", "/", "\\", "?", ":", ";", ",", "."},
        {"'", "\"", "<", ">", "[", "]", "{", "}", "~", "^"},
        {"|", "\u20AC", "`"},
    };
    return table;
}

KeyRow characters(const QStringList &chars)
{
    KeyRow row;
    for (const QString &c : chars)
        row << VirtualKeyboardKey::character(c);
    return row;
}

VirtualKeyboardKey action(VirtualKeyboardKeyAction::Value a) { return VirtualKeyboardKey::actionKey(a); }

} // namespace

KeyRow keyboardRowKeys(int row)
{
    if (row < 0 || row >= characterTable().size())
        return {};
    return characters(characterTable().at(row));
}

QList<KeyRow> keyboardRows(VirtualKeyboardType::Value type, bool symbols)
{
    using A = VirtualKeyboardKeyAction::Value;
    if (type == VirtualKeyboardType::Numeric) {
        // Digits only: the code and port fields take no point.
        return {
            characters({"1", "2", "3"}),
            characters({"4", "5", "6"}),
            characters({"7", "8", "9"}),
            characters({"0"}) << action(A::Backspace),
        };
    }
    QList<KeyRow> rows;
    if (symbols) {
        const QList<QStringList> &t = signTable();
        rows << characters(t.at(0));
        rows << (characters(t.at(1)) << action(A::Backspace));
        rows << (characters(t.at(2)) << action(A::Return));
        rows << characters(t.at(3));
        const KeyRow last = characters(t.at(4)); // | € `
        // The switch back sits where the switch was, so a second OK returns to the letters.
        rows << KeyRow{action(A::Symbols), last.at(0), action(A::Space), last.at(1), last.at(2)};
        return rows;
    }
    rows << keyboardRowKeys(0);
    rows << (keyboardRowKeys(1) << action(A::Backspace));
    rows << (keyboardRowKeys(2) << action(A::Return));
    rows << (KeyRow{action(A::Shift)} + keyboardRowKeys(3) + KeyRow{action(A::Shift)});
    const KeyRow signs = keyboardRowKeys(4); // @ _ -
    rows << KeyRow{action(A::Symbols), signs.at(0), action(A::Space), signs.at(1), signs.at(2)};
    return rows;
}

} // namespace vkb
