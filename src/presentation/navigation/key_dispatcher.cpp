#include "presentation/navigation/key_dispatcher.h"

#include "presentation/navigation/directional_focus.h"
#include "presentation/navigation/nav_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMetaProperty>
#include <algorithm>
#include <cmath>

namespace {

bool hasClick(const QObject *object) { return object->metaObject()->indexOfMethod("click()") >= 0; }

// Buttons, check boxes and switches answer the space bar by themselves (a check box
// toggles, a button clicks); OK is handed to them as that press.
void pressLikeSpace(QQuickItem *button)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(button, &press);
    QCoreApplication::sendEvent(button, &release);
}

bool isPopupItem(const QQuickItem *item) { return item && item->inherits("QQuickPopupItem"); }

// The value of one flag of an enum-flags property, read by name (the popup's types are private).
bool hasFlag(const QObject *object, const char *property, const char *flag)
{
    const QMetaObject *meta = object->metaObject();
    const QMetaProperty prop = meta->property(meta->indexOfProperty(property));
    if (!prop.isValid() || !prop.isEnumType())
        return false;
    const int bit = prop.enumerator().keyToValue(flag);
    const QVariant value = prop.read(object);
    int flags = 0;
    if (!QMetaType::convert(value.metaType(), value.constData(), QMetaType::fromType<int>(), &flags)) {
        if (value.metaType().sizeOf() != sizeof(int))
            return false;
        flags = *static_cast<const int *>(value.constData());
    }
    return bit > 0 && (flags & bit) == bit;
}

int enumValue(const QObject *object, const char *enumName, const char *key)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfEnumerator(enumName);
    return index < 0 ? -1 : meta->enumerator(index).keyToValue(key);
}

// One step up from an item towards the page: its parent, except that a popup's item (which
// lives in the window's overlay) leads to the item the popup was opened from, so that what
// a page says about its keys also holds inside its dialogs.
QQuickItem *upFrom(QQuickItem *item)
{
    if (!isPopupItem(item))
        return item->parentItem();
    for (QObject *o = item->parent() ? item->parent()->parent() : nullptr; o; o = o->parent()) {
        if (auto *opener = qobject_cast<QQuickItem *>(o))
            return opener;
    }
    return item->parentItem();
}

} // namespace

KeyDispatcher::KeyDispatcher(QObject *parent)
    : QObject(parent)
{
}

KeyDispatcher::~KeyDispatcher() { unwatch(); }

void KeyDispatcher::unwatch()
{
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_content) {
        m_content->removeEventFilter(this);
        disconnect(m_content, nullptr, this, nullptr);
    }
    if (m_overlay) {
        disconnect(m_overlay, nullptr, this, nullptr);
        const auto children = m_overlay->childItems();
        for (QQuickItem *child : children)
            child->removeEventFilter(this);
    }
    m_overlay = nullptr;
    if (m_window)
        disconnect(m_window, &QQuickWindow::activeFocusItemChanged, this, &KeyDispatcher::followFocus);
    disconnect(m_focusHidden);
    m_focused = nullptr;
}

void KeyDispatcher::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    unwatch();
    m_window = window;
    m_content = window ? window->contentItem() : nullptr;
    m_heldKey = 0;
    if (m_window) {
        // On the window: every key is seen before any item, so OK and Back are decided here.
        m_window->installEventFilter(this);
        // On the content item: arrows that no item used end there.
        m_content->installEventFilter(this);
        // Popups live in an overlay that is made with the first one: watch for it
        // (queued: the overlay announces itself while it is still being constructed).
        connect(m_content, &QQuickItem::childrenChanged, this, &KeyDispatcher::watchPopups, Qt::QueuedConnection);
        watchPopups();
        connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &KeyDispatcher::followFocus);
        followFocus();
    }
    Q_EMIT windowChanged();
}

void KeyDispatcher::watchPopups()
{
    QQuickItem *overlay = DirectionalFocus::overlayOf(m_window);
    if (!overlay)
        return;
    if (overlay != m_overlay) {
        m_overlay = overlay;
        connect(overlay, &QQuickItem::childrenChanged, this, &KeyDispatcher::watchPopups);
    }
    // Keys inside a popup travel up to its own item, which keeps them: the arrows are met there.
    const auto children = overlay->childItems();
    for (QQuickItem *child : children) {
        if (isPopupItem(child))
            child->installEventFilter(this);
    }
}

void KeyDispatcher::setOpening(bool opening)
{
    if (m_opening == opening)
        return;
    m_opening = opening;
    if (!opening)
        m_openedByOk = false;
    Q_EMIT openingChanged();
}

void KeyDispatcher::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

QObject *KeyDispatcher::topmostPopup(QQuickWindow *window)
{
    QQuickItem *overlay = DirectionalFocus::overlayOf(window);
    if (!overlay)
        return nullptr;
    QObject *top = nullptr;
    qreal topZ = 0;
    const auto children = overlay->childItems();
    for (QQuickItem *child : children) {
        if (!isPopupItem(child) || !child->isVisible())
            continue;
        QObject *popup = child->parent();
        if (!popup || !popup->inherits("QQuickPopup"))
            continue;
        // A tool tip or a passing note is open beside the page and must not swallow Back.
        if (!popup->property("modal").toBool() && !popup->property("focus").toBool())
            continue;
        if (!top || child->z() >= topZ) {
            top = popup;
            topZ = child->z();
        }
    }
    return top;
}

QQuickItem *KeyDispatcher::enclosingView(QQuickItem *item)
{
    for (QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->inherits("QQuickItemView"))
            return p;
        if (isPopupItem(p))
            break;
    }
    return nullptr;
}

int KeyDispatcher::pageSize(const QQuickItem *view)
{
    if (!view)
        return 1;
    const auto fit
        = [](qreal room, qreal extent) { return extent > 0 ? std::max(1, int(std::floor((room + 0.5) / extent))) : 1; };
    if (view->inherits("QQuickGridView")) {
        const qreal cellWidth = view->property("cellWidth").toReal();
        const qreal cellHeight = view->property("cellHeight").toReal();
        // Rows times columns of whole cells in view, whichever way the grid flows.
        return fit(view->width(), cellWidth) * fit(view->height(), cellHeight);
    }
    const bool vertical = view->property("orientation").toInt() == Qt::Vertical;
    const qreal room = vertical ? view->height() : view->width();
    const qreal spacing = view->property("spacing").toReal();
    qreal extent = 0;
    if (const auto *current = view->property("currentItem").value<QQuickItem *>())
        extent = (vertical ? current->height() : current->width()) + spacing;
    if (extent <= 0) {
        const int count = view->property("count").toInt();
        const qreal content = view->property(vertical ? "contentHeight" : "contentWidth").toReal();
        extent = count > 0 ? content / count : 0;
    }
    return fit(room + spacing, extent);
}

bool KeyDispatcher::ok()
{
    if (!m_window)
        return false;
    QQuickItem *focused = m_window->activeFocusItem();
    if (!focused || focused == m_content)
        return false;
    // An edited text keeps Enter (it ends the line or moves on to the next field), unless it
    // says itself what OK does (a box of many lines whose text never holds a line break).
    if (KeyHelper::isEditingText(focused)) {
        NavKeysAttached *nav = NavKeysAttached::of(focused);
        if (!nav || !nav->handlesOk())
            return false;
        Q_EMIT nav->ok();
        return true;
    }
    for (QQuickItem *item = focused; item && item != m_content; item = item->parentItem()) {
        if (NavKeysAttached *nav = NavKeysAttached::of(item); nav && nav->handlesOk()) {
            Q_EMIT nav->ok();
            return true;
        }
        // Only the focused item is pressed: a screen or list with a click() of its own
        // is never pressed in place of the child that has the focus.
        if (item == focused && item->inherits("QQuickAbstractButton")) {
            pressLikeSpace(item);
            return true;
        }
        if (item == focused && hasClick(item)) {
            QMetaObject::invokeMethod(item, "click", Qt::DirectConnection);
            return true;
        }
        if (isPopupItem(item))
            break;
    }
    return false;
}

bool KeyDispatcher::back()
{
    if (!m_window)
        return false;
    if (QObject *popup = topmostPopup(m_window)) {
        // The page beneath never sees this Back, even when the popup insists on an answer.
        if (hasFlag(popup, "closePolicy", "CloseOnEscape")) {
            if (popup->inherits("QQuickDialog"))
                QMetaObject::invokeMethod(popup, "reject", Qt::DirectConnection);
            else
                QMetaObject::invokeMethod(popup, "close", Qt::DirectConnection);
        }
        return true;
    }
    for (QQuickItem *item = m_window->activeFocusItem(); item && item != m_content; item = item->parentItem()) {
        if (NavKeysAttached *nav = NavKeysAttached::of(item); nav && nav->handlesBack() && item->isEnabled()) {
            Q_EMIT nav->back();
            return true;
        }
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&KeyDispatcher::backRequested))) {
        Q_EMIT backRequested();
        return true;
    }
    return false;
}

bool KeyDispatcher::step(KeyHelper::ListStep step)
{
    if (!m_window || step == KeyHelper::NoStep)
        return false;
    QQuickItem *view = enclosingView(m_window->activeFocusItem());
    if (!view)
        return false;
    const int count = view->property("count").toInt();
    if (count <= 0)
        return true;
    const int current = view->property("currentIndex").toInt();
    int next = current;
    switch (step) {
    case KeyHelper::PageBack: next = current - pageSize(view); break;
    case KeyHelper::PageOn: next = current + pageSize(view); break;
    case KeyHelper::First: next = 0; break;
    case KeyHelper::Last: next = count - 1; break;
    case KeyHelper::NoStep: break;
    }
    next = std::clamp(next, 0, count - 1);
    if (next != current)
        view->setProperty("currentIndex", next);
    // Jumping straight there: following the current row at the view's own pace would take
    // seconds over thousands of rows.
    const int contain = enumValue(view, "PositionMode", "Contain");
    if (contain >= 0)
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Qt::DirectConnection, Q_ARG(int, next),
                                  Q_ARG(int, contain));
    return true;
}

bool KeyDispatcher::move(KeyHelper::Direction direction) { return DirectionalFocus::move(m_window, direction); }

bool KeyDispatcher::media(KeyHelper::MediaKey key)
{
    for (QQuickItem *item = m_window->activeFocusItem(); item && item != m_content; item = upFrom(item)) {
        if (NavKeysAttached *nav = NavKeysAttached::of(item); nav && nav->handlesMedia() && item->isEnabled()) {
            Q_EMIT nav->media(key);
            return true;
        }
    }
    Q_EMIT mediaRequested(key);
    return false;
}

void KeyDispatcher::followFocus()
{
    QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    if (focused == m_focused)
        return;
    disconnect(m_focusHidden);
    m_focused = focused;
    // Queued: the screen that hides the control moves the focus itself first, where it has
    // a place in mind (an overlay's key listener); only a focus left behind is moved here.
    if (focused)
        m_focusHidden = connect(
            focused, &QQuickItem::visibleChanged, this, [this] { guardFocus(); }, Qt::QueuedConnection);
}

bool KeyDispatcher::guardFocus()
{
    if (!m_enabled || !m_window || m_opening)
        return false;
    QQuickItem *focused = m_window->activeFocusItem();
    if (!focused || focused == m_content || focused->isVisible())
        return false;
    QQuickItem *next = DirectionalFocus::nearestShown(m_window, focused);
    if (!next)
        return false;
    next->forceActiveFocus(Qt::OtherFocusReason);
    DirectionalFocus::ensureVisible(next);
    return true;
}

void KeyDispatcher::activity()
{
    for (QQuickItem *item = m_window->activeFocusItem(); item && item != m_content; item = upFrom(item)) {
        if (NavKeysAttached *nav = NavKeysAttached::of(item); nav && nav->handlesActivity())
            Q_EMIT nav->activity();
    }
}

bool KeyDispatcher::beforeDelivery(QKeyEvent *key)
{
    if (key->type() == QEvent::KeyPress) {
        // A key on a hidden control would act unseen: it shows where the focus is instead.
        if (m_heldKey == 0 && guardFocus()) {
            m_heldKey = key->key();
            return true;
        }
        activity();
    }
    if (m_heldKey != 0 && key->key() == m_heldKey) {
        if (key->type() == QEvent::KeyRelease && !key->isAutoRepeat())
            m_heldKey = 0;
        return true;
    }
    if (key->type() == QEvent::KeyRelease)
        return false;
    QQuickItem *focused = m_window->activeFocusItem();
    bool taken = false;
    if (KeyHelper::isOk(key->key())) {
        if (m_opening && m_openedByOk) {
            m_heldKey = key->key(); // its release goes nowhere either
            return true;
        }
        const bool wasOpening = m_opening;
        taken = ok();
        m_openedByOk = m_opening && !wasOpening;
    } else if (KeyHelper::isBack(key->key(), focused))
        taken = back();
    else if (const auto listStep = KeyHelper::listStep(key->key(), focused); listStep != KeyHelper::NoStep)
        return step(listStep);
    else if (const auto mediaKey = KeyHelper::mediaKey(key->key()); mediaKey != KeyHelper::NoMedia)
        return media(mediaKey);
    if (taken)
        m_heldKey = key->key();
    return taken;
}

bool KeyDispatcher::afterDelivery(QKeyEvent *key)
{
    const auto direction = KeyHelper::direction(key->key());
    if (!direction || key->type() != QEvent::KeyPress)
        return false;
    move(*direction);
    // Used or not, an arrow that reached the window is done with.
    key->accept();
    return true;
}

bool KeyDispatcher::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_enabled && m_window && watched == m_window && type == QEvent::ShortcutOverride) {
        // An open popup answers Escape through a shortcut of its own, and with keys from the
        // window system the press still reaches the window afterwards: the popup closed and
        // the page beneath went back too. Claim Back here, so that the press comes through
        // whole and closes the popup alone.
        auto *key = static_cast<QKeyEvent *>(event);
        if (KeyHelper::isBack(key->key(), m_window->activeFocusItem()) && topmostPopup(m_window)) {
            key->accept();
            return true;
        }
        return false;
    }
    if (!m_enabled || !m_window || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (watched == m_window)
        return beforeDelivery(key);
    if (watched == m_content
        || (m_overlay && isPopupItem(qobject_cast<QQuickItem *>(watched))
            && static_cast<QQuickItem *>(watched)->parentItem() == m_overlay))
        return afterDelivery(key);
    return QObject::eventFilter(watched, event);
}
