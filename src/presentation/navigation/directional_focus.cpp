#include "presentation/navigation/directional_focus.h"

#include "presentation/navigation/nav_keys.h"

#include <cmath>
#include <limits>

namespace {

// Compares by class name because Qt keeps these Quick classes in private headers; a null object is
// simply no match.
bool isA(const QObject *object, const char *className) { return object && object->inherits(className); }

// The walk starts at the parent, so an item is not its own ancestor, and a null item has none.
bool isAncestorOf(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (const QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

QRectF sceneRect(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// The part of the item that is not cut away by clipping ancestors. Flickables that also
// hold the focused item do not cut: the focus may move inside them and they scroll along.
QRectF reachableRect(const QQuickItem *item, const QQuickItem *from, const QRectF &windowRect)
{
    QRectF rect = sceneRect(item);
    bool scrollsAlong = false;
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        // The flickable's own clip is skipped too, so a row scrolled out of the focused list
        // remains a target.
        if (isA(p, "QQuickFlickable") && from && isAncestorOf(p, from)) {
            scrollsAlong = true;
            continue;
        }
        if (p->clip())
            rect = rect.intersected(sceneRect(p));
    }
    // Outside such a flickable nothing would bring the item into the window, so an off-window part
    // does not count. No overlap leaves an empty rectangle, which findNext drops.
    if (!scrollsAlong)
        rect = rect.intersected(windowRect);
    return rect;
}

// Lays out what changed since the last frame (a form shown by the key just before, say),
// children before their parents, so the geometry compared below is what will be drawn.
void settleLayout(QQuickItem *item)
{
    if (!item->isVisible())
        return;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        settleLayout(child);
    item->ensurePolished();
}

// Goes depth first and adds a parent before its children. A hidden or fully transparent item ends
// its whole branch, while one that is merely no candidate still has its children searched.
void collect(QQuickItem *item, QQuickItem *skip, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || item->opacity() <= 0.0 || item == skip)
        return;
    if (DirectionalFocus::isCandidate(item))
        out.append(item);
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, skip, out);
}

using Dir = KeyHelper::Direction;

// The candidate must reach further than the source on the leading side and must not extend past
// its trailing edge. Going left from 100..200, 50..150 qualifies, but 50..250 does not because it
// surrounds the source. Equal leading edges fail as well.
bool isToDirectionOf(Dir d, const QRectF &src, const QRectF &dest)
{
    switch (d) {
    case Dir::Left: return (src.right() > dest.right() || src.left() >= dest.right()) && src.left() > dest.left();
    case Dir::Right: return (src.left() < dest.left() || src.right() <= dest.left()) && src.right() < dest.right();
    case Dir::Up: return (src.bottom() > dest.bottom() || src.top() >= dest.bottom()) && src.top() > dest.top();
    case Dir::Down: return (src.top() < dest.top() || src.bottom() <= dest.top()) && src.bottom() < dest.bottom();
    }
    return false;
}

// The comparisons are strict, so touching is not overlapping: with a source at 0..50, a neighbour
// at 50..100 is outside the beam.
bool inBeam(Dir d, const QRectF &src, const QRectF &r)
{
    if (d == Dir::Left || d == Dir::Right)
        return r.bottom() > src.top() && r.top() < src.bottom();
    return r.right() > src.left() && r.left() < src.right();
}

// The gap between the facing edges, zero when the rectangles overlap along the direction.
qreal majorDistance(Dir d, const QRectF &src, const QRectF &dest)
{
    switch (d) {
    case Dir::Left: return std::max<qreal>(0, src.left() - dest.right());
    case Dir::Right: return std::max<qreal>(0, dest.left() - src.right());
    case Dir::Up: return std::max<qreal>(0, src.top() - dest.bottom());
    case Dir::Down: return std::max<qreal>(0, dest.top() - src.bottom());
    }
    return 0;
}

// The floor of 1 keeps this above a zero gap, so in beamBeats a beam candidate touching the source
// wins against any candidate outside the beam.
qreal majorDistanceToFarEdge(Dir d, const QRectF &src, const QRectF &dest)
{
    switch (d) {
    case Dir::Left: return std::max<qreal>(1, src.left() - dest.left());
    case Dir::Right: return std::max<qreal>(1, dest.right() - src.right());
    case Dir::Up: return std::max<qreal>(1, src.top() - dest.top());
    case Dir::Down: return std::max<qreal>(1, dest.bottom() - src.bottom());
    }
    return 1;
}

qreal minorDistance(Dir d, const QRectF &src, const QRectF &dest)
{
    if (d == Dir::Left || d == Dir::Right)
        return std::abs(src.center().y() - dest.center().y());
    return std::abs(src.center().x() - dest.center().x());
}

// A rectangle in the beam (overlapping across the direction of travel) wins over one outside
// it, unless the outside one is entirely nearer along the direction (only for up and down,
// where rows of different widths are common).
bool beamBeats(Dir d, const QRectF &src, const QRectF &r1, const QRectF &r2)
{
    const bool r1In = inBeam(d, src, r1);
    const bool r2In = inBeam(d, src, r2);
    // True needs r1 inside and r2 outside the beam. False therefore does not mean that r2 wins,
    // and findNext asks again with the two swapped.
    if (r2In || !r1In)
        return false;
    if (!isToDirectionOf(d, src, r2))
        return true;
    if (d == Dir::Left || d == Dir::Right)
        return true;
    // Moving down from a bottom edge at 100, r1 starting at 300 is 200 away. It beats an r2 ending
    // at 320 (220 away), but not one ending at 180 (80 away).
    return majorDistance(d, src, r1) < majorDistanceToFarEdge(d, src, r2);
}

// Distance ahead weighs far more than distance aside: 10 ahead and 30 aside gives 2200, which
// beats 15 ahead and 0 aside with 2925. The values are only compared, so no square root is needed.
qreal weightedDistance(Dir d, const QRectF &src, const QRectF &dest)
{
    const qreal major = majorDistance(d, src, dest);
    const qreal minor = minorDistance(d, src, dest);
    return 13 * major * major + minor * minor;
}

} // namespace

QQuickItem *DirectionalFocus::overlayOf(QQuickWindow *window)
{
    if (!window || !window->contentItem())
        return nullptr;
    const auto children = window->contentItem()->childItems();
    for (QQuickItem *child : children) {
        if (isA(child, "QQuickOverlay"))
            return child;
    }
    return nullptr;
}

bool DirectionalFocus::isCandidate(const QQuickItem *item)
{
    if (!item || !item->activeFocusOnTab() || !item->isVisible() || !item->isEnabled())
        return false;
    if (item->width() <= 0 || item->height() <= 0)
        return false;
    // Visibility and enabled state already include the ancestors in Qt Quick, but opacity is the
    // item's own value, so the parents have to be checked here.
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->opacity() <= 0.0)
            return false;
    }
    return true;
}

bool DirectionalFocus::isShown(const QQuickItem *item)
{
    if (!item || !item->isVisible())
        return false;
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->opacity() <= 0.0)
            return false;
    }
    return true;
}

QQuickItem *DirectionalFocus::nearestShown(QQuickWindow *window, QQuickItem *hidden)
{
    if (!window || !hidden)
        return nullptr;
    QQuickItem *content = window->contentItem();
    const QRectF windowRect(0, 0, window->width(), window->height());
    const QPointF centre = sceneRect(hidden).center();
    for (QQuickItem *scope = hidden->parentItem(); scope; scope = scope->parentItem()) {
        if (!isShown(scope))
            continue;
        QList<QQuickItem *> candidates;
        // The screen's own controls, not an open popup's (which holds its own focus).
        collect(scope, scope == content ? overlayOf(window) : nullptr, candidates);
        QQuickItem *best = nullptr;
        qreal bestDistance = std::numeric_limits<qreal>::max();
        for (QQuickItem *item : std::as_const(candidates)) {
            const QRectF r = reachableRect(item, nullptr, windowRect);
            if (r.isEmpty())
                continue;
            const QPointF d = r.center() - centre;
            const qreal distance = d.x() * d.x() + d.y() * d.y();
            if (distance < bestDistance) {
                best = item;
                bestDistance = distance;
            }
        }
        if (best)
            return best;
        // A popup's controls are its world: the page beneath is no place to go.
        if (scope == content || scope->inherits("QQuickPopupItem"))
            break;
    }
    return nullptr;
}

QQuickItem *DirectionalFocus::findNext(QQuickWindow *window, QQuickItem *from, KeyHelper::Direction direction)
{
    if (!window || !window->contentItem())
        return nullptr;
    QQuickItem *content = window->contentItem();
    QQuickItem *overlay = overlayOf(window);
    if (from == content)
        from = nullptr;

    // Popups (dialogs, menus) are their own world: the focus neither leaves an open one by
    // arrows nor walks into one from the screen below it.
    settleLayout(content);
    QList<QQuickItem *> candidates;
    const bool fromPopup = from && overlay && isAncestorOf(overlay, from);
    if (fromPopup) {
        // A modal popup (a dialog) keeps the arrows to itself: another popup open beside it
        // (a player's controls under its track chooser) is no place for them to wander to.
        QQuickItem *own = from;
        while (own->parentItem() && own->parentItem() != overlay)
            own = own->parentItem();
        const QObject *popup = own->parent();
        const bool modal = popup && popup->property("modal").toBool();
        collect(modal ? own : overlay, nullptr, candidates);
    } else if (overlay && !from) {
        collect(overlay, nullptr, candidates);
    }
    if (candidates.isEmpty() && !fromPopup)
        collect(content, overlay, candidates);

    const QRectF windowRect(0, 0, window->width(), window->height());
    QList<QPair<QQuickItem *, QRectF>> reachable;
    for (QQuickItem *item : std::as_const(candidates)) {
        if (item == from || isAncestorOf(item, from) || (from && isAncestorOf(from, item)))
            continue;
        const QRectF r = reachableRect(item, from, windowRect);
        if (r.isEmpty())
            continue;
        reachable.append({item, r});
    }
    if (reachable.isEmpty())
        return nullptr;

    if (!from) {
        // Nothing focused yet: start at the top left (top right when mirrored is not known
        // here; the first row's first item in reading order is what a viewer expects).
        auto best = reachable.first();
        for (const auto &c : std::as_const(reachable)) {
            const QRectF &r = c.second;
            if (r.top() < best.second.top() - 0.5
                || (std::abs(r.top() - best.second.top()) <= 0.5 && r.left() < best.second.left()))
                best = c;
        }
        return best.first;
    }

    // A container that holds Down keeps the focus inside it: only its own controls count.
    const QQuickItem *holder = nullptr;
    if (direction == Dir::Down) {
        for (QQuickItem *p = from->parentItem(); p && !holder; p = p->parentItem()) {
            if (const NavKeysAttached *nav = NavKeysAttached::of(p); nav && nav->holdsDown())
                holder = p;
        }
    }

    const QRectF src = sceneRect(from);
    QQuickItem *bestItem = nullptr;
    QRectF best;
    for (const auto &[item, rect] : std::as_const(reachable)) {
        if (!isToDirectionOf(direction, src, rect))
            continue;
        if (holder && !isAncestorOf(holder, item))
            continue;
        bool better = false;
        if (!bestItem)
            better = true;
        else if (beamBeats(direction, src, rect, best))
            better = true;
        else if (beamBeats(direction, src, best, rect))
            better = false;
        else
            better = weightedDistance(direction, src, rect) < weightedDistance(direction, src, best);
        if (better) {
            bestItem = item;
            best = rect;
        }
    }
    if (!bestItem || (direction != Dir::Left && direction != Dir::Right))
        return bestItem;
    // Entering a container sideways that names where the focus lands in it.
    for (QQuickItem *p = bestItem->parentItem(); p; p = p->parentItem()) {
        const NavKeysAttached *nav = NavKeysAttached::of(p);
        if (!nav || isAncestorOf(p, from))
            continue;
        if (QQuickItem *entry = nav->entry(); entry && (entry == p || isAncestorOf(p, entry))) {
            for (const auto &c : std::as_const(reachable)) {
                if (c.first == entry)
                    return entry;
            }
        }
        if (nav->entersAtStart()) {
            // Its first control wholly in view: the top row, at the side its reading starts.
            const bool mirrored = p->property("effectiveLayoutDirection").toInt() == Qt::RightToLeft;
            const QRectF area = reachableRect(p, nullptr, windowRect);
            QQuickItem *first = nullptr;
            QRectF firstRect;
            for (const auto &[item, rect] : std::as_const(reachable)) {
                if (!isAncestorOf(p, item) || !area.contains(sceneRect(item).adjusted(0.5, 0.5, -0.5, -0.5)))
                    continue;
                const bool higher = rect.top() < firstRect.top() - 0.5;
                const bool sameRow = std::abs(rect.top() - firstRect.top()) <= 0.5;
                const bool nearerStart = mirrored ? rect.right() > firstRect.right() : rect.left() < firstRect.left();
                if (!first || higher || (sameRow && nearerStart)) {
                    first = item;
                    firstRect = rect;
                }
            }
            if (first)
                return first;
        }
    }
    return bestItem;
}

void DirectionalFocus::ensureVisible(QQuickItem *item)
{
    if (!item)
        return;
    constexpr qreal margin = 12;
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!isA(p, "QQuickFlickable"))
            continue;
        // Measured against the viewport, so a negative top lies above the view. It is mapped
        // afresh for each flickable, from the innermost outwards, so an outer one sees the item
        // where the inner scroll has put it.
        const QRectF r = item->mapRectToItem(p, QRectF(0, 0, item->width(), item->height()));
        const qreal contentWidth = p->property("contentWidth").toReal();
        const qreal contentHeight = p->property("contentHeight").toReal();
        const qreal originX = p->property("originX").toReal();
        const qreal originY = p->property("originY").toReal();
        qreal x = p->property("contentX").toReal();
        qreal y = p->property("contentY").toReal();
        // In a view 400 high, an item at 380..440 scrolls by 40 plus the margin, 52 in all. An
        // item already inside leaves the position alone, apart from the clamp below.
        if (r.top() < 0)
            y += r.top() - margin;
        else if (r.bottom() > p->height())
            y += r.bottom() - p->height() + margin;
        if (r.left() < 0)
            x += r.left() - margin;
        else if (r.right() > p->width())
            x += r.right() - p->width() + margin;
        // The clamp stops the margin from scrolling past the content. When the content is shorter
        // than the view, the inner maximum keeps the upper bound from dropping below the origin,
        // which std::clamp requires.
        y = std::clamp(y, originY, std::max(originY, originY + contentHeight - p->height()));
        x = std::clamp(x, originX, std::max(originX, originX + contentWidth - p->width()));
        p->setProperty("contentY", y);
        p->setProperty("contentX", x);
    }
}

bool DirectionalFocus::move(QQuickWindow *window, KeyHelper::Direction direction)
{
    if (!window)
        return false;
    QQuickItem *next = findNext(window, window->activeFocusItem(), direction);
    if (!next)
        return false;
    // Qt Quick Controls show their keyboard focus highlight for a tab reason, which a plain focus
    // change would not give them.
    next->forceActiveFocus(Qt::TabFocusReason);
    ensureVisible(next);
    return true;
}
