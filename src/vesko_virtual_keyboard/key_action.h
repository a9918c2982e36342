#pragma once
// What an action key does; the owner of the keyboard decides how.
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace VirtualKeyboardKeyAction {
Q_NAMESPACE
QML_ELEMENT
enum Value { Backspace, Return, Shift, Space };
Q_ENUM_NS(Value)
} // namespace VirtualKeyboardKeyAction
