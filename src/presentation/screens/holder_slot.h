#pragma once
// State holders handed to a screen's view-model from QML.
#include <QObject>
#include <QPointer>

namespace viewmodel {

/// Takes value as the view-model's holder. Returns false when it is that holder
/// already; otherwise what self listened to on the previous holder is dropped and
/// true is returned, so the caller connects to the new one and announces the change.
template <class T> bool swapHolder(QObject *self, QPointer<T> &slot, T *value)
{
    if (value == slot.data())
        return false;
    if (slot)
        QObject::disconnect(slot.data(), nullptr, self, nullptr);
    slot = value;
    return true;
}

} // namespace viewmodel
