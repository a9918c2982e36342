#pragma once
// Per-item intents: a screen says `Nav.onOk: ...` or `Nav.onBack: ...` and never
// looks at a key code. The attached object only declares what the item does; the
// window's KeyDispatcher decides when an OK or a Back reaches it.
#include "presentation/navigation/key_helper.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// @brief The attached object behind `Nav.*`: OK, Back and media intents of one item.
class NavKeysAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    /// Where the focus lands when a Left or Right move enters this item from outside it (the
    /// selected entry of a column), instead of the nearest control; none: the nearest.
    Q_PROPERTY(QQuickItem *entry READ entry WRITE setEntry NOTIFY movesChanged FINAL)
    /// A Left or Right move entering this item lands on its first control wholly in view, in
    /// reading order (a scrolled grid or list), instead of the one nearest to where it came from.
    Q_PROPERTY(bool entersAtStart READ entersAtStart WRITE setEntersAtStart NOTIFY movesChanged FINAL)
    /// Down never leaves this item: under its last row the focus stays (a poster grid).
    Q_PROPERTY(bool holdsDown READ holdsDown WRITE setHoldsDown NOTIFY movesChanged FINAL)
public:
    explicit NavKeysAttached(QObject *parent);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QQuickItem *entry() const { return m_entry; }
    void setEntry(QQuickItem *item);
    bool entersAtStart() const { return m_entersAtStart; }
    void setEntersAtStart(bool on);
    bool holdsDown() const { return m_holdsDown; }
    void setHoldsDown(bool on);

    /// The item's intents, or nullptr when it declares none (no attached object is made).
    static NavKeysAttached *of(QObject *item);

    /// Whether the item has a handler for OK, Back or a media key (and is enabled).
    bool handlesOk() const;
    bool handlesBack() const;
    bool handlesMedia() const;
    bool handlesActivity() const;

Q_SIGNALS:
    void enabledChanged();
    void movesChanged();
    /// OK (Enter, Return, Select) was decided to be this item's.
    void ok();
    /// Back was decided to be this item's (Backspace only when no text is being edited).
    void back();
    /// A media key was decided to be this item's.
    void media(KeyHelper::MediaKey key);
    /// A key was pressed (or repeats) while the focus is inside this item, or inside a popup
    /// opened from it, whatever the key then does: the viewer is using what it holds (an
    /// overlay puts off hiding its controls).
    void activity();

private:
    bool m_enabled = true;
    QPointer<QQuickItem> m_entry;
    bool m_entersAtStart = false;
    bool m_holdsDown = false;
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
