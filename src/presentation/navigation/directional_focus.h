#pragma once
// Where an arrow key takes the focus: the nearest visible, enabled, focusable
// item in that direction, with open popups a world of their own. The window's
// KeyDispatcher asks here for every arrow that no item used itself.
#include "presentation/navigation/key_helper.h"

#include <QQuickItem>
#include <QQuickWindow>

/// @brief Geometry of remote-control focus moves between the focusable items of a window.
class DirectionalFocus {
public:
    DirectionalFocus() = delete;

    /// Moves the window's focus one step; false when there is nothing in that direction.
    static bool move(QQuickWindow *window, KeyHelper::Direction direction);
    /// The item the focus would move to from `from` (nothing: the first item of the window).
    static QQuickItem *findNext(QQuickWindow *window, QQuickItem *from, KeyHelper::Direction direction);
    /// Whether the item can take the focus from the remote: shown, enabled, opaque and focusable.
    static bool isCandidate(const QQuickItem *item);
    /// Scrolls every flickable around the item so that it is in view.
    static void ensureVisible(QQuickItem *item);
    /// Whether the item is drawn: shown itself and every parent, none wholly transparent.
    static bool isShown(const QQuickItem *item);
    /// The focusable control nearest to `hidden` that is in sight, from its closest ancestor
    /// still shown that holds one (never outside the popup it lives in); nullptr when none.
    static QQuickItem *nearestShown(QQuickWindow *window, QQuickItem *hidden);
    /// The layer the window's popups live in, once the first popup has made it.
    static QQuickItem *overlayOf(QQuickWindow *window);
};
