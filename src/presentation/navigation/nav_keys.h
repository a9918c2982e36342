#pragma once
// Per-item intents: a screen says `Nav.onOk: ...` or `Nav.onBack: ...` and never
// looks at a key code. The attached object only declares what the item does; the
// window's KeyDispatcher decides when an OK or a Back reaches it.
#include "presentation/navigation/key_helper.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The attached object behind `Nav.*`: OK, Back and media intents of one item.
class NavKeysAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
public:
    explicit NavKeysAttached(QObject *parent);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// The item's intents, or nullptr when it declares none (no attached object is made).
    static NavKeysAttached *of(QObject *item);

    /// Whether the item has a handler for OK, Back or a media key (and is enabled).
    bool handlesOk() const;
    bool handlesBack() const;
    bool handlesMedia() const;

Q_SIGNALS:
    void enabledChanged();
    /// OK (Enter, Return, Select) was decided to be this item's.
    void ok();
    /// Back was decided to be this item's (Backspace only when no text is being edited).
    void back();
    /// A media key was decided to be this item's.
    void media(KeyHelper::MediaKey key);

private:
    bool m_enabled = true;
};

/// @brief Attaches OK, Back and media intents to any item: `Nav.onOk: press()`.
class NavKeys : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Nav)
    QML_UNCREATABLE("Nav is an attached property")
    QML_ATTACHED(NavKeysAttached)
public:
    static NavKeysAttached *qmlAttachedProperties(QObject *object) { return new NavKeysAttached(object); }
};
