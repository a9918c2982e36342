#pragma once
// A key either types its text or does something to the text (delete, shift, ...).
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace VirtualKeyboardKeyType {
Q_NAMESPACE
QML_ELEMENT
enum Value { Action, String };
Q_ENUM_NS(Value)
} // namespace VirtualKeyboardKeyType
