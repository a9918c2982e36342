#include "presentation/navigation/walk_report.h"

#include "helpers/app_router.h"
#include "presentation/navigation/directional_focus.h"

#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>

namespace {

bool isPopupItem(const QQuickItem *item) { return item && item->inherits("QQuickPopupItem"); }

bool underOverlay(const QQuickItem *item, const QQuickItem *overlay)
{
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (p == overlay)
            return true;
    }
    return false;
}

QRectF sceneRect(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// The part of the item that is drawn: cut by every clipping ancestor and by the window.
QRectF shownRect(const QQuickItem *item, const QRectF &windowRect)
{
    QRectF rect = sceneRect(item);
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->clip())
            rect = rect.intersected(sceneRect(p));
    }
    return rect.intersected(windowRect);
}

bool effectivelyVisible(const QQuickItem *item)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->opacity() <= 0.0)
            return false;
    }
    return true;
}

void collect(QQuickItem *item, const QQuickItem *skip, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || item->opacity() <= 0.0 || item == skip)
        return;
    if (DirectionalFocus::isCandidate(item))
        out.append(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, skip, out);
}

QString typeName(const QObject *object)
{
    static const QRegularExpression generated(QStringLiteral("_QML(TYPE)?_\\d+$"));
    QString name = QString::fromLatin1(object->metaObject()->className());
    name.remove(generated);
    if (name.startsWith(QLatin1String("QQuick")))
        name = name.mid(6);
    return name;
}

QString segment(const QQuickItem *item)
{
    const auto own = [](const QQuickItem *i) { return i->objectName().isEmpty() ? typeName(i) : i->objectName(); };
    const QString name = own(item);
    const QQuickItem *parent = item->parentItem();
    if (!parent)
        return name;
    int index = 0;
    int same = 0;
    const auto siblings = parent->childItems();
    for (const QQuickItem *sibling : siblings) {
        if (own(sibling) != name)
            continue;
        if (sibling == item)
            index = same;
        ++same;
    }
    return same > 1 ? name + QLatin1Char('#') + QString::number(index) : name;
}

// How far two pictures of the same place differ: the pixels whose colour moved clearly.
int changedPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                    std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
            if (d > 40)
                ++changed;
        }
    }
    return changed;
}

} // namespace

std::unique_ptr<WalkReport> WalkReport::fromEnvironment(QQuickWindow *window, AppRouter *router)
{
    const QString path = qEnvironmentVariable(kEnvironment);
    if (path.isEmpty() || !window)
        return nullptr;
    return std::make_unique<WalkReport>(window, router, path);
}

WalkReport::WalkReport(QQuickWindow *window, AppRouter *router, const QString &path)
    : m_window(window)
    , m_router(router)
    , m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        qWarning().noquote() << QStringLiteral("Walk report: cannot write ") + path;
    m_clock.start();
    m_coalesce.setSingleShot(true);
    m_coalesce.setInterval(0);
    connect(&m_coalesce, &QTimer::timeout, this, &WalkReport::writeLine);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &WalkReport::judgeLooks);
    m_window->installEventFilter(this);
    connect(m_window, &QQuickWindow::activeFocusItemChanged, this, [this] { schedule("focus"); });
    if (m_router) {
        connect(m_router, &AppRouter::stackChanged, this, [this] { schedule("stack"); });
        connect(m_router, &AppRouter::openingChanged, this, [this] { schedule("stack"); });
    }
    schedule("start");
}

WalkReport::~WalkReport()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

bool WalkReport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        // A key the walk sends may come with a modifier the keyboard map needs for it (Shift
        // for a symbol on the second level): one key sent is one key counted.
        static constexpr int kModifierKeys[]
            = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta, Qt::Key_Super_L, Qt::Key_Super_R};
        const bool modifier = std::find(std::begin(kModifierKeys), std::end(kModifierKeys), key->key())
                              != std::end(kModifierKeys);
        if (!key->isAutoRepeat() && !modifier) {
            ++m_keys;
            m_why << QStringLiteral("key:") + QKeySequence(key->key()).toString();
            schedule("key");
        }
    }
    return QObject::eventFilter(watched, event);
}

void WalkReport::schedule(const char *why)
{
    if (qstrcmp(why, "key") != 0)
        m_why << QString::fromLatin1(why);
    if (!m_coalesce.isActive())
        m_coalesce.start();
}

QQuickItem *WalkReport::topOf(const QQuickItem *item) const
{
    QQuickItem *content = m_window->contentItem();
    for (QQuickItem *p = const_cast<QQuickItem *>(item); p; p = p->parentItem()) {
        if (isPopupItem(p))
            return p;
        QQuickItem *parent = p->parentItem();
        if (parent && parent->objectName() == QLatin1String("routerStack"))
            return p;
    }
    return content;
}

// A popup by its own name (the dialog's objectName), else by its type.
static QString popupName(const QQuickItem *popupItem)
{
    const QObject *popup = popupItem->parent();
    if (!popup)
        return segment(popupItem);
    return popup->objectName().isEmpty() ? typeName(popup) : popup->objectName();
}

QString WalkReport::screenKey(const QQuickItem *top) const
{
    QString key = m_router ? m_router->currentPath() : QString();
    if (isPopupItem(top) && top->parent())
        key += QLatin1Char('|') + popupName(top);
    return key;
}

QString WalkReport::controlId(const QQuickItem *item, const QQuickItem *top)
{
    QList<const QQuickItem *> chain;
    for (const QQuickItem *p = item; p && p != top; p = p->parentItem())
        chain.prepend(p);
    static const QRegularExpression rowNumber(QStringLiteral("_?\\d+$|#\\d+$"));
    QStringList parts;
    bool inRow = false;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const QQuickItem *e = chain.at(i);
        QString part = segment(e);
        // Inside a row, names that number the row ("channel_12") are the same control.
        if (inRow)
            part.remove(rowNumber);
        parts << part;
        if (e->inherits("QQuickItemView")) {
            // Rows of a list are one control to the arrows: the list moves between them itself.
            const auto *contentItem = e->property("contentItem").value<QQuickItem *>();
            if (i + 1 < chain.size() && chain.at(i + 1) == contentItem)
                ++i;
            if (i + 1 < chain.size()) {
                ++i;
                parts << QStringLiteral("*");
                inRow = true;
            }
        }
    }
    return parts.join(QLatin1Char('/'));
}

QList<QQuickItem *> WalkReport::reachableControls(QQuickWindow *window)
{
    QList<QQuickItem *> out;
    if (!window || !window->contentItem())
        return out;
    QQuickItem *content = window->contentItem();
    QQuickItem *overlay = DirectionalFocus::overlayOf(window);
    QQuickItem *focused = window->activeFocusItem();
    QList<QQuickItem *> candidates;
    const bool inPopup = overlay && focused && underOverlay(focused, overlay);
    if (inPopup)
        collect(overlay, nullptr, candidates);
    else
        collect(content, overlay, candidates);
    const QRectF windowRect(0, 0, window->width(), window->height());
    for (QQuickItem *item : std::as_const(candidates)) {
        if (!shownRect(item, windowRect).isEmpty())
            out.append(item);
    }
    return out;
}

QRect WalkReport::lookRect(const QQuickItem *item) const
{
    // A frame may be drawn just outside the control.
    const QRectF r
        = sceneRect(item).adjusted(-4, -4, 4, 4).intersected(QRectF(0, 0, m_window->width(), m_window->height()));
    const qreal dpr = m_window->effectiveDevicePixelRatio();
    return QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toAlignedRect();
}

QJsonObject WalkReport::focusObject(QQuickItem *item, const QQuickItem *top) const
{
    QJsonObject o;
    if (!item || item == m_window->contentItem())
        return o;
    const QRectF r = sceneRect(item);
    const QRectF windowRect(0, 0, m_window->width(), m_window->height());
    const QRectF shown = shownRect(item, windowRect);
    const qreal area = r.width() * r.height();
    o[QStringLiteral("id")] = controlId(item, top);
    o[QStringLiteral("name")] = item->objectName();
    o[QStringLiteral("cls")] = typeName(item);
    o[QStringLiteral("x")] = qRound(r.x());
    o[QStringLiteral("y")] = qRound(r.y());
    o[QStringLiteral("w")] = qRound(r.width());
    o[QStringLiteral("h")] = qRound(r.height());
    o[QStringLiteral("visible")] = effectivelyVisible(item);
    o[QStringLiteral("shown")] = area > 0 ? (shown.width() * shown.height()) / area : 0.0;
    const QVariant text = item->property("text");
    if (text.isValid())
        o[QStringLiteral("text")] = text.toString().left(60);
    // A control that moves a cursor of its own (the guide grid) says where it stands: the
    // focus stays on it while the arrows move, and only this shows that they did.
    const QVariant cursor = item->property("cursor");
    if (cursor.isValid())
        o[QStringLiteral("cursor")] = cursor.toString();
    const QVariant title = item->property("title");
    if (title.typeId() == QMetaType::QString)
        o[QStringLiteral("title")] = title.toString().left(60);
    return o;
}

void WalkReport::judgeLooks()
{
    if (!m_window)
        return;
    QQuickItem *focused = m_window->activeFocusItem();
    const QQuickItem *top = focused ? topOf(focused) : nullptr;
    const QString key = focused && focused != m_window->contentItem()
                            ? screenKey(top) + QLatin1Char(' ') + controlId(focused, top)
                            : QString();
    const bool pendingLeft = m_pending && (m_pending->item.isNull() || m_pending->item != focused);
    const bool newOne = !key.isEmpty() && !m_judged.contains(key) && !(m_pending && m_pending->key == key);
    if (!pendingLeft && !newOne)
        return;
    const QImage picture = m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
    if (pendingLeft) {
        const PendingLook look = *m_pending;
        m_pending.reset();
        // Compared only where the same screen still shows it: a picture of another page says nothing.
        if (look.item && topOf(look.item) && look.item->isVisible()
            && screenKey(topOf(look.item)) == look.key.section(QLatin1Char(' '), 0, 0)) {
            const int changed = changedPixels(look.focused, picture.copy(look.rect));
            QJsonObject judged;
            judged[QStringLiteral("key")] = look.key;
            judged[QStringLiteral("changed")] = changed;
            judged[QStringLiteral("differs")] = changed >= 6;
            m_looks.append(judged);
            m_judged.insert(look.key);
        }
    }
    if (newOne && focused) {
        const QRect rect = lookRect(focused);
        m_pending = PendingLook{key, focused, rect, picture.copy(rect)};
    }
    schedule("look");
}

void WalkReport::writeLine()
{
    if (!m_window || !m_file.isOpen())
        return;
    QQuickItem *focused = m_window->activeFocusItem();
    const QQuickItem *top = focused ? topOf(focused) : m_window->contentItem();
    auto *stack = m_window->contentItem()->findChild<QQuickItem *>(QStringLiteral("routerStack"));
    const bool busy = (stack && stack->property("busy").toBool()) || (m_router && m_router->opening());

    int popups = 0;
    QString topPopup;
    bool popupMoving = false;
    if (QQuickItem *overlay = DirectionalFocus::overlayOf(m_window)) {
        const auto children = overlay->childItems();
        for (QQuickItem *child : children) {
            if (!isPopupItem(child) || !child->isVisible())
                continue;
            QObject *popup = child->parent();
            if (!popup || (!popup->property("modal").toBool() && !popup->property("focus").toBool()))
                continue;
            ++popups;
            topPopup = popupName(child);
            if (!popup->property("opened").toBool())
                popupMoving = true;
        }
    }

    // A control met for the first time (or one just left) waits for its look to be judged.
    const QString key = focused && focused != m_window->contentItem()
                            ? screenKey(top) + QLatin1Char(' ') + controlId(focused, top)
                            : QString();
    const bool pendingLeft = m_pending && (m_pending->item.isNull() || m_pending->item != focused);
    const bool newOne = !key.isEmpty() && !m_judged.contains(key) && !(m_pending && m_pending->key == key);
    const bool waitingForLook = !busy && !popupMoving && (pendingLeft || newOne);
    if (waitingForLook && !m_settle.isActive())
        m_settle.start();
    else if (!waitingForLook)
        m_settle.stop();
    if (busy || popupMoving)
        QTimer::singleShot(50, this, [this] { schedule("settling"); });

    QJsonObject line;
    line[QStringLiteral("seq")] = ++m_seq;
    line[QStringLiteral("t")] = qint64(m_clock.elapsed());
    line[QStringLiteral("keys")] = m_keys;
    line[QStringLiteral("why")] = m_why.join(QLatin1Char(','));
    m_why.clear();
    line[QStringLiteral("route")] = m_router ? m_router->currentName() : QString();
    line[QStringLiteral("path")] = m_router ? m_router->currentPath() : QString();
    line[QStringLiteral("depth")] = m_router ? m_router->depth() : 0;
    line[QStringLiteral("busy")] = busy || popupMoving;
    line[QStringLiteral("popups")] = popups;
    line[QStringLiteral("popup")] = topPopup;
    line[QStringLiteral("screen")] = screenKey(top);
    line[QStringLiteral("width")] = m_window->width();
    line[QStringLiteral("height")] = m_window->height();
    line[QStringLiteral("fullScreen")] = bool(m_window->windowStates() & Qt::WindowFullScreen);
    line[QStringLiteral("focus")] = focusObject(focused, top);
    QJsonArray controls;
    const auto reachable = reachableControls(m_window);
    for (const QQuickItem *item : reachable)
        controls.append(controlId(item, topOf(item)));
    line[QStringLiteral("controls")] = controls;
    if (!m_looks.isEmpty()) {
        line[QStringLiteral("looks")] = m_looks;
        m_looks = QJsonArray();
    }
    line[QStringLiteral("settled")] = !busy && !popupMoving && !waitingForLook;
    m_file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    m_file.flush();
}
