#include "qml_screen.h"

#include "presentation/navigation/directional_focus.h"

#include <QQmlComponent>
#include <QQueue>
#include <QKeyEvent>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TavolinPlugin)

QmlScreen::QmlScreen(const QByteArray &qml, const QVariantMap &initialProperties)
{
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&m_engine);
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
    m_root.reset(created);
    m_window = qobject_cast<QQuickWindow *>(created);
    if (!m_window) {
        m_errors = QStringLiteral("the root is not a Window");
        return;
    }
    m_window->show();
    m_window->requestActivate();
    if (!QTest::qWaitForWindowExposed(m_window) || !QTest::qWaitForWindowActive(m_window))
        m_errors = QStringLiteral("the window did not become active");
}

QmlScreen::~QmlScreen() { m_root.reset(); }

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

QQuickItem *QmlScreen::item(const QString &objectName) const { return qobject_cast<QQuickItem *>(object(objectName)); }

QQuickItem *QmlScreen::focusedItem() const { return m_window ? m_window->activeFocusItem() : nullptr; }

QString QmlScreen::focused() const
{
    // Controls focus an inner item at times (a text field's input); report the named owner.
    for (QQuickItem *i = focusedItem(); i; i = i->parentItem()) {
        if (!i->objectName().isEmpty())
            return i->objectName();
    }
    return QString();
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

bool QmlScreen::walkTo(QQuickItem *target)
{
    const auto keys = arrowsTo(target);
    if (!keys)
        return false;
    for (Qt::Key key : *keys) {
        press(key);
        QTest::qWait(1);
    }
    for (QQuickItem *i = focusedItem(); i; i = i->parentItem()) {
        if (i == target)
            return true;
    }
    return false;
}

bool QmlScreen::choose(QQuickItem *target)
{
    if (!walkTo(target))
        return false;
    press(Qt::Key_Return);
    return true;
}
