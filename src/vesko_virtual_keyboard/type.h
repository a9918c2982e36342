#pragma once
// Which keyboard is drawn: digits only, or letters, digits and signs.
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace VirtualKeyboardType {
Q_NAMESPACE
QML_ELEMENT
enum Value { Numeric, Alphanumeric };
Q_ENUM_NS(Value)
} // namespace VirtualKeyboardType
