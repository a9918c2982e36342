#include "helpers/window_helper.h"

#include "helpers/logging.h"

#include <QWindow>

void goFullScreen(QWindow *window, bool full)
{
    qCDebug(lcApp).noquote() << QStringLiteral("OPEN FULL SCREEN ")
                                    + (full ? QStringLiteral("true") : QStringLiteral("false"));
    if (!window)
        return;
    // A window already as asked is left alone: every player page asks for "out of full
    // screen" when it opens, and the nudge below would grow the window a pixel each time.
    const bool isFull = window->windowStates() & Qt::WindowFullScreen;
    if (isFull == full && bool(window->flags() & Qt::FramelessWindowHint) == full)
        return;
    window->setFlag(Qt::FramelessWindowHint, full);
    if (full)
        window->showFullScreen();
    else
        window->showNormal();
    // A one-pixel nudge makes the window system lay the window out again after the change;
    // it is taken back at once, so the window ends at the size it had.
    const QSize size = window->size();
    window->resize(size.width() + 1, size.height() + 1);
    window->resize(size);
}

void changeDeviceOrientTV(bool landscape) { Q_UNUSED(landscape) }
