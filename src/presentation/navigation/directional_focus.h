#pragma once
// Remote-control navigation for a whole window, in one place.
//
// Key events travel from the focused item up its parents; whatever nobody
// used ends at the window's content item, where this helper looks at it:
// an arrow moves the focus to the nearest visible, enabled, focusable item
// in that direction, OK presses a focused button that ignored it, and Back
// is offered to whoever closes screens. Screens therefore get remote
// navigation without a line of key code, and an item that uses an arrow
// itself (a list moving its current row, a text field moving its cursor)
// keeps it.
#include "presentation/navigation/key_helper.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

/// @brief Moves the focus with the arrow keys between the focusable items of a window.
class DirectionalFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged FINAL)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
public:
    explicit DirectionalFocus(QObject *parent = nullptr);
    ~DirectionalFocus() override;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Moves the window's focus one step; false when there is nothing in that direction.
    Q_INVOKABLE bool move(KeyHelper::Direction direction);

    /// The item the focus would move to from `from` (nothing: the first item of the window).
    static QQuickItem *findNext(QQuickWindow *window, QQuickItem *from, KeyHelper::Direction direction);
    /// Whether the item can take the focus from the remote: shown, enabled, opaque and focusable.
    static bool isCandidate(const QQuickItem *item);
    /// Scrolls every flickable around the item so that it is in view.
    static void ensureVisible(QQuickItem *item);

Q_SIGNALS:
    void windowChanged();
    void enabledChanged();
    /// Back reached the window without any screen using it.
    void backRequested();
    /// A media key reached the window without any screen using it.
    void mediaRequested(KeyHelper::MediaKey key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchPopups();

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickItem> m_watched;
    bool m_enabled = true;
};
