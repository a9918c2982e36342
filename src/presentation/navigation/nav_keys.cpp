/*
 * Tells whether an item declares OK, Back or media intents, by checking whether anything is
 * connected to the matching signal of its attached object.
 */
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
