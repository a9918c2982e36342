#pragma once
// A real QML window for screen tests: loads QML text (with the program's own
// module importable), shows it, and drives it with key presses like a remote.
#include <QByteArray>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <memory>
#include <optional>

class QmlScreen {
public:
    /// qml must have a Window as its root. initialProperties are set on the root.
    explicit QmlScreen(const QByteArray &qml, const QVariantMap &initialProperties = {});
    ~QmlScreen();

    bool isReady() const { return m_window != nullptr; }
    QString errors() const { return m_errors; }
    QQmlEngine &engine() { return m_engine; }
    QQuickWindow *window() const { return m_window; }
    QObject *root() const { return m_root.get(); }
    /// The first object below the root with this objectName (nullptr when none).
    QQuickItem *item(const QString &objectName) const;
    QObject *object(const QString &objectName) const;
    /// objectName of the item holding the active focus ("" when none has a name).
    QString focused() const { return focusedName(m_window); }
    /// The same for any window (the program's own, in tests that start it whole).
    static QString focusedName(const QQuickWindow *window);
    /// The first shown item of the window with this objectName, searched level by level.
    static QQuickItem *shownItem(const QQuickWindow *window, const QString &objectName);
    QQuickItem *focusedItem() const;

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Presses the keys one after the other, letting the scene settle in between.
    void press(std::initializer_list<Qt::Key> keys);
    void type(const QString &text);
    /// Clicks the middle of the item with the mouse.
    void click(QQuickItem *item);

    /// Every control the remote can reach under `scope` (the screen below any popup when
    /// null), in the order of the item tree.
    QList<QQuickItem *> controls(QQuickItem *scope = nullptr) const;
    /// The item as it is drawn now (its own area, with everything it holds).
    QImage grab(QQuickItem *item);
    /// The controls under `scope` that draw exactly the same with the focus as without it,
    /// named by where they sit ("screen/form/loginButton"). Each is grabbed with the focus on
    /// another control, then with the focus on itself.
    QStringList controlsWithoutFocusMark(QQuickItem *scope = nullptr);
    /// Where, from the left, the middle of `piece` is drawn in the line of a Text item, as
    /// the item lays it out (its direction taken from the text); -1 when it is not there.
    static qreal drawnAt(const QQuickItem *text, const QString &piece);
    /// Where an item sits: the object names from the root down to it.
    static QString pathOf(const QQuickItem *item);
    /// The shortest run of arrow keys that takes the focus from the focused item to target,
    /// as the window's directional focus would move it; nothing when target cannot be reached.
    std::optional<QList<Qt::Key>> arrowsTo(QQuickItem *target) const;
    /// Presses those arrows, like a viewer with a remote; false when target cannot be reached
    /// or the focus did not end there.
    bool walkTo(QQuickItem *target);
    /// Walks to target and presses OK on it.
    bool choose(QQuickItem *target);

private:
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
    QQuickWindow *m_window = nullptr;
    QString m_errors;
};
