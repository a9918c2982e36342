#pragma once
// The layouts of the two keyboards, row by row from the top.
#include "vesko_virtual_keyboard/key.h"
#include "vesko_virtual_keyboard/type.h"

#include <QList>

namespace vkb {

using KeyRow = QList<VirtualKeyboardKey>;

/// The character keys of one row of the alphanumeric keyboard (0 to 4), from the fixed table.
KeyRow keyboardRowKeys(int row);
/// Every row of a keyboard of that type, action keys in place; `symbols`: the signs layer of
/// the alphanumeric keyboard instead of its letters (the numeric keyboard has none).
QList<KeyRow> keyboardRows(VirtualKeyboardType::Value type, bool symbols = false);

} // namespace vkb
