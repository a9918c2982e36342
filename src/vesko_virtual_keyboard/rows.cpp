/*
 * Builds both layouts as fresh lists of key values. Characters come from one fixed table for the
 * alphanumeric keyboard and from inline lists for the numeric one; action keys are then added
 * around them. keyboardRowKeys gives an empty row for an index outside the table.
 */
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

QList<KeyRow> keyboardRows(VirtualKeyboardType::Value type)
{
    using A = VirtualKeyboardKeyAction::Value;
    if (type == VirtualKeyboardType::Numeric) {
        return {
            characters({"1", "2", "3"}),
            characters({"4", "5", "6"}),
            characters({"7", "8", "9"}),
            characters({".", "0"}) << action(A::Backspace),
        };
    }
    // With the action keys added, the rows hold 10, 11, 13, 12 and 4 keys, so a column valid in
    // one row may not exist in another.
    QList<KeyRow> rows;
    rows << keyboardRowKeys(0);
    rows << (keyboardRowKeys(1) << action(A::Backspace));
    rows << (keyboardRowKeys(2) << action(A::Return));
    rows << (KeyRow{action(A::Shift)} + keyboardRowKeys(3) + KeyRow{action(A::Shift)});
    // The fixed positions 0 to 2 below need this table row to keep at least three signs.
    const KeyRow signs = keyboardRowKeys(4); // @ _ -
    rows << KeyRow{signs.at(0), action(A::Space), signs.at(1), signs.at(2)};
    return rows;
}

} // namespace vkb
