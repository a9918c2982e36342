#include "presentation/navigation/nav_keys.h"

#include <QMetaMethod>
#include <QtQml/qqml.h>

NavKeysAttached::NavKeysAttached(QObject *parent)
    : QObject(parent)
{
}

void NavKeysAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void NavKeysAttached::setEntry(QQuickItem *item)
{
    if (m_entry == item)
        return;
    m_entry = item;
    Q_EMIT movesChanged();
}

void NavKeysAttached::setEntersAtStart(bool on)
{
    if (m_entersAtStart == on)
        return;
    m_entersAtStart = on;
    Q_EMIT movesChanged();
}

void NavKeysAttached::setHoldsDown(bool on)
{
    if (m_holdsDown == on)
        return;
    m_holdsDown = on;
    Q_EMIT movesChanged();
}

NavKeysAttached *NavKeysAttached::of(QObject *item)
{
    return item ? qobject_cast<NavKeysAttached *>(qmlAttachedPropertiesObject<NavKeys>(item, false)) : nullptr;
}

bool NavKeysAttached::handlesOk() const
{
    // The connection is looked up on every call, so a handler connected later counts at once; a
    // disabled item claims nothing.
    return m_enabled && isSignalConnected(QMetaMethod::fromSignal(&NavKeysAttached::ok));
}

bool NavKeysAttached::handlesBack() const
{
    return m_enabled && isSignalConnected(QMetaMethod::fromSignal(&NavKeysAttached::back));
}

bool NavKeysAttached::handlesMedia() const
{
    return m_enabled && isSignalConnected(QMetaMethod::fromSignal(&NavKeysAttached::media));
}

bool NavKeysAttached::handlesActivity() const
{
    return m_enabled && isSignalConnected(QMetaMethod::fromSignal(&NavKeysAttached::activity));
}
