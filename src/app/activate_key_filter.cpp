#include "app/activate_key_filter.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
bool hasClick(const QObject *object)
{
    return object->metaObject()->indexOfMethod("click()") >= 0;
}
} // namespace

ActivateKeyFilter::ActivateKeyFilter(QObject *parent)
    : QObject(parent)
{
}

QQuickItem *ActivateKeyFilter::activationTarget(QQuickItem *focusItem)
{
    // Only the focused item itself: controls take the focus themselves, and a
    // parent with a click() (a screen, a list) must not be pressed for a child.
    return focusItem && hasClick(focusItem) ? focusItem : nullptr;
}

bool ActivateKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Select)
        return false;
    // Only the window-level delivery: the window then hands keys to its items.
    auto *window = qobject_cast<QQuickWindow *>(watched);
    if (!window)
        return false;
    QQuickItem *target = activationTarget(window->activeFocusItem());
    if (!target)
        return false;
    // One click per press: releases and auto-repeats are swallowed.
    if (type == QEvent::KeyPress && !key->isAutoRepeat())
        QMetaObject::invokeMethod(target, "click", Qt::DirectConnection);
    return true;
}
