#pragma once
// State holders handed to a screen's view-model from QML.
#include <QObject>
#include <QPointer>

namespace viewmodel {

/// Takes value as the view-model's holder of type T (none when it is of another
/// type). Returns false when it is that holder already; otherwise what self
/// listened to on the previous holder is dropped and true is returned, so the
/// caller connects to the new one and announces the change.
template <class T>
bool swapHolder(QObject *self, QPointer<T> &slot, QObject *value)
{
    T *typed = qobject_cast<T *>(value);
    if (typed == slot.data())
        return false;
    if (slot)
        QObject::disconnect(slot.data(), nullptr, self, nullptr);
    slot = typed;
    return true;
}

} // namespace viewmodel
