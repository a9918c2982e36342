#include "qml_screen.h"

#include "presentation/navigation/directional_focus.h"

#include <QQmlComponent>
#include <QQueue>
#include <QQuickItemGrabResult>
#include <QSignalSpy>
#include <QTextLayout>
#include <QKeyEvent>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TavolinPlugin)

QmlScreen::QmlScreen(const QByteArray &qml, const QVariantMap &initialProperties)
{
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&m_engine);
    // The text gets an address of its own inside the module's folder, against which relative
    // addresses in it are resolved.
    component.setData(qml, QUrl(QStringLiteral("qrc:/Tavolin/TestScreen.qml")));
    // Qt 6.4 crashes creating a component that did not compile: report its errors instead.
    if (!component.isReady()) {
        m_errors = component.errorString();
        qWarning().noquote() << m_errors;
        return;
    }
    QObject *created = component.createWithInitialProperties(initialProperties);
    if (!created) {
        m_errors = component.errorString();
        qWarning().noquote() << m_errors;
        return;
    }
    // m_root owns the object from here on; m_window is only a second, typed pointer to it. A root
    // that is not a window is still kept, so root() works while isReady() is false.
    m_root.reset(created);
    m_window = qobject_cast<QQuickWindow *>(created);
    if (!m_window) {
        m_errors = QStringLiteral("the root is not a Window");
        return;
    }
    m_window->show();
    m_window->requestActivate();
    // Key events and active focus depend on an active window, so a window that never gets there is
    // reported. m_window stays set in that case: isReady() is true and only errors() tells.
    if (!QTest::qWaitForWindowExposed(m_window) || !QTest::qWaitForWindowActive(m_window))
        m_errors = QStringLiteral("the window did not become active");
}

// The window is destroyed while the engine that runs its bindings is still alive.
QmlScreen::~QmlScreen() { m_root.reset(); }

// Looks at the root, then its QObject descendants, then the visual tree level by level, so with
// duplicate names an object found through the QObject tree wins over one found only among the
// items.
QObject *QmlScreen::object(const QString &objectName) const
{
    if (!m_root)
        return nullptr;
    if (m_root->objectName() == objectName)
        return m_root.get();
    if (QObject *found = m_root->findChild<QObject *>(objectName))
        return found;
    // Items made by views and loaders hang in the item tree only, not among the root's children.
    if (!m_window)
        return nullptr;
    QList<QQuickItem *> pending{m_window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == objectName)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

// Null as well when the first object of that name is not an item, a model or a timer for instance.
QQuickItem *QmlScreen::item(const QString &objectName) const { return qobject_cast<QQuickItem *>(object(objectName)); }

QQuickItem *QmlScreen::focusedItem() const { return m_window ? m_window->activeFocusItem() : nullptr; }

QString QmlScreen::focusedName(const QQuickWindow *window)
{
    // Controls focus an inner item at times (a text field's input); report the named owner.
    for (QQuickItem *i = window ? window->activeFocusItem() : nullptr; i; i = i->parentItem()) {
        if (!i->objectName().isEmpty())
            return i->objectName();
    }
    return QString();
}

QQuickItem *QmlScreen::shownItem(const QQuickWindow *window, const QString &objectName)
{
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == objectName && item->isVisible())
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

void QmlScreen::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
    QCoreApplication::processEvents();
}

void QmlScreen::press(std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys) {
        press(key);
        QTest::qWait(1);
    }
}

// Sends one key click per character. Those below 128 have a key code QTest can derive; others,
// such as "é" (233), go as a press and release with an unknown key that carry the character as
// their text, which is what text inputs insert.
void QmlScreen::type(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(m_window, ch.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(m_window, &press);
            QCoreApplication::sendEvent(m_window, &release);
        }
    }
    QCoreApplication::processEvents();
}

void QmlScreen::click(QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QCoreApplication::processEvents();
}

namespace {

// Adds candidates parent first, then goes on into their children, so a control inside another
// control is listed too. An invisible item ends the descent, and skip cuts off a whole subtree.
void collectControls(QQuickItem *item, QQuickItem *skip, QList<QQuickItem *> &out)
{
    if (item == skip || !item->isVisible())
        return;
    if (DirectionalFocus::isCandidate(item))
        out.append(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectControls(child, skip, out);
}

// True when one item is the other or contains it, whichever way round they are given.
bool related(const QQuickItem *a, const QQuickItem *b)
{
    for (const QQuickItem *p = a; p; p = p->parentItem()) {
        if (p == b)
            return true;
    }
    for (const QQuickItem *p = b; p; p = p->parentItem()) {
        if (p == a)
            return true;
    }
    return false;
}

} // namespace

// Without a scope the overlay's subtree is left out, so popups shown there are not mixed with the
// page below; to list a popup's controls, pass it as the scope.
QList<QQuickItem *> QmlScreen::controls(QQuickItem *scope) const
{
    QList<QQuickItem *> out;
    if (!m_window)
        return out;
    if (scope) {
        collectControls(scope, nullptr, out);
    } else {
        collectControls(m_window->contentItem(), DirectionalFocus::overlayOf(m_window), out);
    }
    return out;
}

QImage QmlScreen::grab(QQuickItem *item)
{
    // Let bindings, layouts and the frame follow the last change first.
    QTest::qWait(30);
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
    // No result means the grab could not even start. Like a grab that is not ready within 3
    // seconds, it gives a null image, which callers must check for.
    if (!result)
        return QImage();
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    if (ready.isEmpty() && !ready.wait(3000))
        return QImage();
    return result->image();
}

// Joins the names from the outermost item inwards and skips unnamed levels. An item without a name
// is given its class name at the end: an unnamed Rectangle in "row" in "page" gives
// "page/row/QQuickRectangle".
QString QmlScreen::pathOf(const QQuickItem *item)
{
    QStringList names;
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (!p->objectName().isEmpty())
            names.prepend(p->objectName());
    }
    if (names.isEmpty() || names.constLast() != item->objectName())
        names.append(QString::fromLatin1(item->metaObject()->className()));
    return names.join(QLatin1Char('/'));
}

// For each control, draws it with the focus elsewhere and then with the focus on it; equal
// pictures mean a viewer could not tell where the focus is. The returned paths carry a remark when
// the control refused the focus or could not be drawn, so an empty list means every control
// passed.
QStringList QmlScreen::controlsWithoutFocusMark(QQuickItem *scope)
{
    QStringList unmarked;
    const QList<QQuickItem *> all = controls(scope);
    // Where the focus goes when a screen has a single control: a plain item off its edge.
    QQuickItem sink;
    sink.setParentItem(scope ? scope : m_window->contentItem());
    sink.setSize(QSizeF(1, 1));
    sink.setPosition(QPointF(-10, -10));
    for (QQuickItem *control : all) {
        QQuickItem *elsewhere = &sink;
        for (QQuickItem *other : all) {
            // An ancestor or descendant will not do as the other place: focus inside a control can
            // light its mark as well, and both pictures would then show it.
            if (!related(other, control)) {
                elsewhere = other;
                break;
            }
        }
        // Qt Quick Controls set visualFocus only for keyboard reasons such as Tab, so a mark bound
        // to it would not appear with another reason.
        elsewhere->forceActiveFocus(Qt::TabFocusReason);
        const QImage without = grab(control);
        control->forceActiveFocus(Qt::TabFocusReason);
        const QImage with = grab(control);
        if (!control->hasActiveFocus())
            unmarked.append(pathOf(control) + QStringLiteral(" (does not take the focus)"));
        else if (without.isNull() || with.isNull())
            unmarked.append(pathOf(control) + QStringLiteral(" (could not be drawn)"));
        else if (without == with)
            unmarked.append(pathOf(control));
    }
    return unmarked;
}

// Lays the text out again with the item's own font and returns the x of the middle of piece, or -1
// when the text does not contain it. This shows the order on screen in lines that mix
// left-to-right and right-to-left text. For a piece of 5 characters at index 10 the position asked
// for is 12.
qreal QmlScreen::drawnAt(const QQuickItem *text, const QString &piece)
{
    const QString line = text->property("text").toString();
    const int index = line.indexOf(piece);
    if (index < 0)
        return -1;
    QTextLayout layout(line, text->property("font").value<QFont>());
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    // Wide enough that the text is not wrapped, as only the first line is measured.
    first.setLineWidth(100000);
    layout.endLayout();
    // The middle of the piece: its ends may touch a run of the other direction.
    return first.cursorToX(index + piece.size() / 2);
}

std::optional<QList<Qt::Key>> QmlScreen::arrowsTo(QQuickItem *target) const
{
    QQuickItem *start = focusedItem();
    if (!m_window || !target || !start)
        return std::nullopt;
    // Breadth-first over the moves the arrows make, from the focused item.
    static const QList<QPair<KeyHelper::Direction, Qt::Key>> moves = {{KeyHelper::Left, Qt::Key_Left},
                                                                      {KeyHelper::Right, Qt::Key_Right},
                                                                      {KeyHelper::Up, Qt::Key_Up},
                                                                      {KeyHelper::Down, Qt::Key_Down}};
    auto reached = [target](QQuickItem *item) {
        for (QQuickItem *i = item; i; i = i->parentItem()) {
            if (i == target)
                return true;
        }
        return false;
    };
    QHash<QQuickItem *, QList<Qt::Key>> paths{{start, {}}};
    QQueue<QQuickItem *> pending;
    pending.enqueue(start);
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.dequeue();
        if (reached(item))
            return paths.value(item);
        for (const auto &[direction, key] : moves) {
            QQuickItem *next = DirectionalFocus::findNext(m_window, item, direction);
            if (!next || paths.contains(next))
                continue;
            paths.insert(next, paths.value(item) << key);
            pending.enqueue(next);
        }
    }
    return std::nullopt;
}

// Gives up after 40 presses, so a focus that runs in circles cannot hang a test.
bool QmlScreen::walkTo(QQuickItem *target)
{
    auto arrived = [this, target] {
        for (QQuickItem *i = focusedItem(); i; i = i->parentItem()) {
            if (i == target)
                return true;
        }
        return false;
    };
    // One arrow at a time, the way planned again after each: a screen still settling (a
    // dialog coming in, controls appearing over a video) may move things between presses.
    for (int step = 0; step < 40 && !arrived(); ++step) {
        // Asks again for up to a second, since the target may not be reachable yet. An empty plan
        // also keeps the wait going; if it is still empty afterwards, the focus has arrived by
        // itself and arrived() settles the answer.
        std::optional<QList<Qt::Key>> keys;
        (void)QTest::qWaitFor([&] { return (keys = arrowsTo(target)) && !keys->isEmpty(); }, 1000);
        if (!keys || keys->isEmpty())
            return arrived();
        // Remembered so that the next plan starts only after the focus has moved; a press that
        // moves nothing costs up to a second and one of the 40 steps.
        QQuickItem *before = focusedItem();
        press(keys->first());
        (void)QTest::qWaitFor([&] { return focusedItem() != before; }, 1000);
    }
    return arrived();
}

// Return is pressed only after the focus has arrived, so a failed walk does not activate some
// other control.
bool QmlScreen::choose(QQuickItem *target)
{
    if (!walkTo(target))
        return false;
    press(Qt::Key_Return);
    return true;
}
