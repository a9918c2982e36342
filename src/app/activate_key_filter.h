#pragma once
// The remote's OK ("select") key presses the focused control, the same as a
// click, everywhere in the program, without any screen looking at key codes.
#include <QObject>

class QQuickItem;

/// @brief Application-wide filter: Key_Select on a window → click() on its focused control.
///
/// A control takes part by having a click() method: every Qt Quick Controls
/// button has one, and a custom card gets one by declaring `function click()`.
/// When the focused item has none, the key goes on to the
/// screen unchanged, so a screen's own OK handling still sees it.
class ActivateKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit ActivateKeyFilter(QObject *parent = nullptr);

    /// The control that OK would press for this focus item, or nullptr.
    static QQuickItem *activationTarget(QQuickItem *focusItem);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
