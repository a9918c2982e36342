#pragma once
// What an action key does; the owner of the keyboard decides how. Symbols swaps the
// letters for the signs and back, on the keyboard alone: it changes no text.
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace VirtualKeyboardKeyAction {
Q_NAMESPACE
QML_ELEMENT
enum Value { Backspace, Return, Shift, Space, Symbols };
Q_ENUM_NS(Value)
} // namespace VirtualKeyboardKeyAction
