#include "presentation/navigation/nav_keys.h"

#include <QKeyEvent>
#include <QQuickWindow>

NavKeysAttached::NavKeysAttached(QObject *parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem *>(parent))
{
    if (m_item)
        m_item->installEventFilter(this);
}

NavKeysAttached::~NavKeysAttached()
{
    if (m_item)
        m_item->removeEventFilter(this);
}

void NavKeysAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

bool NavKeysAttached::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_enabled || watched != m_item || event->type() != QEvent::KeyPress || !m_item->isEnabled())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (KeyHelper::isOk(key->key())) {
        if (!isSignalConnected(QMetaMethod::fromSignal(&NavKeysAttached::ok)))
            return false;
        key->accept();
        if (!key->isAutoRepeat())
            Q_EMIT ok();
        return true;
    }
    QQuickItem *focused = m_item->window() ? m_item->window()->activeFocusItem() : nullptr;
    if (KeyHelper::isBack(key->key(), focused)) {
        if (!isSignalConnected(QMetaMethod::fromSignal(&NavKeysAttached::back)))
            return false;
        key->accept();
        if (!key->isAutoRepeat())
            Q_EMIT back();
        return true;
    }
    if (const auto mediaKey = KeyHelper::mediaKey(key->key()); mediaKey != KeyHelper::NoMedia) {
        if (!isSignalConnected(QMetaMethod::fromSignal(&NavKeysAttached::media)))
            return false;
        key->accept();
        Q_EMIT media(mediaKey);
        return true;
    }
    return false;
}
