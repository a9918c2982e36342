#pragma once
// Per-item intents: a screen says `Nav.onOk: ...` or `Nav.onBack: ...` and never
// looks at a key code. Only connected intents take the key; everything else
// travels on to the parents and, in the end, to DirectionalFocus.
#include "presentation/navigation/key_helper.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// @brief The attached object behind `Nav.*`: OK, Back and media intents of one item.
class NavKeysAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
public:
    explicit NavKeysAttached(QObject *parent);
    ~NavKeysAttached() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void enabledChanged();
    /// OK (Enter, Return, Select) reached the item.
    void ok();
    /// Back reached the item (Backspace only when no text is being edited).
    void back();
    /// A media key reached the item.
    void media(KeyHelper::MediaKey key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> m_item;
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
