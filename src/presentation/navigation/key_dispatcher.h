#pragma once
// The one place that decides what a key means for the window, so that no screen,
// card or dialog repeats it:
//
// - OK: the focused item's own `Nav.onOk`, else its press (a button's own space
//   press, a card's click()); else the nearest enclosing item with `Nav.onOk` (a list
//   that opens its current row). An edited text keeps Enter for itself, and a parent's click() is never
//   pressed for a focused child. An edited text with its own `Nav.onOk` gets that instead.
// - Back: the topmost open popup that holds the keys closes (a dialog is rejected);
//   else the nearest `Nav.onBack` from the focused item up (the page's own back);
//   else backRequested (the router goes back one screen). Backspace is Back only
//   where no text is being edited.
// - PageUp/PageDown/Home/End: the enclosing list or grid moves its current entry a
//   page of visible entries, or to its first or last one.
// - Arrows: the focused item uses them first (a list moving its row, a text field
//   its cursor); whatever it leaves moves the focus to the nearest item that way.
// - Media keys: the nearest `Nav.onMedia` (an open dialog leads to the item it was
//   opened from), else mediaRequested.
// - Every key press: `Nav.onActivity` of each item around the focus, before it acts.
// - The focus never stays on a hidden control: when the control that holds it is hidden
//   (and the screen has not moved it itself), it goes to the nearest control in sight; a
//   key that still finds it hidden only brings it back into sight, pressing nothing unseen.
#include "presentation/navigation/key_helper.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;

/// @brief Decides, for one window, what OK, Back, arrows, page and media keys do.
class KeyDispatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged FINAL)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    /// A screen is still coming in. When an OK opened it, a further OK goes nowhere until it
    /// is in place: a double press opens one screen, and never acts on the new one unseen.
    Q_PROPERTY(bool opening READ opening WRITE setOpening NOTIFY openingChanged FINAL)
public:
    explicit KeyDispatcher(QObject *parent = nullptr);
    ~KeyDispatcher() override;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool opening() const { return m_opening; }
    void setOpening(bool opening);

    /// OK on the window's focused item; false when nothing took it (the item gets the key).
    Q_INVOKABLE bool ok();
    /// Back as the window stands; false when nothing took it.
    Q_INVOKABLE bool back();
    /// Moves the current entry of the focused list or grid; false when no list holds the focus.
    Q_INVOKABLE bool step(KeyHelper::ListStep step);
    /// Moves the focus one step; false when there is nothing in that direction.
    Q_INVOKABLE bool move(KeyHelper::Direction direction);

    /// The list or grid (ListView, GridView) that holds `item`, or nullptr.
    static QQuickItem *enclosingView(QQuickItem *item);
    /// How many entries one page of the view moves: its whole visible rows (times its columns for a grid).
    static int pageSize(const QQuickItem *view);
    /// The open popup (dialog, menu) that holds the keys and is on top, or nullptr. Tool tips do not hold keys.
    static QObject *topmostPopup(QQuickWindow *window);

Q_SIGNALS:
    void windowChanged();
    void enabledChanged();
    void openingChanged();
    /// Back reached the window with no popup open and no page handling it.
    void backRequested();
    /// A media key that no item handles.
    void mediaRequested(KeyHelper::MediaKey key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool beforeDelivery(QKeyEvent *key);
    bool afterDelivery(QKeyEvent *key);
    bool media(KeyHelper::MediaKey key);
    // Tells every item around the focus that asked (`Nav.onActivity`) that a key came.
    void activity();
    // Watches the item that holds the focus, to notice when it leaves the screen.
    void followFocus();
    // A focus on a hidden control moves to the nearest one in sight; true when it moved.
    bool guardFocus();
    void watchPopups();
    void unwatch();

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickItem> m_focused;
    QMetaObject::Connection m_focusHidden;
    bool m_enabled = true;
    bool m_opening = false;
    bool m_openedByOk = false; // the screen coming in was opened by an OK
    // The OK or Back press that was taken: its repeats and its release are taken as well,
    // so that a button under it never sees half a press.
    int m_heldKey = 0;
};
