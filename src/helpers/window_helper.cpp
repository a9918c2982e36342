/*
 * Switches a window between full-screen and normal display, logging the request even when there is
 * no window.
 */
#include "helpers/window_helper.h"

#include "helpers/logging.h"

#include <QWindow>

void goFullScreen(QWindow *window, bool full)
{
    qCDebug(lcApp).noquote() << QStringLiteral("OPEN FULL SCREEN ")
                                    + (full ? QStringLiteral("true") : QStringLiteral("false"));
    if (!window)
        return;
    window->setFlag(Qt::FramelessWindowHint, full);
    if (full)
        window->showFullScreen();
    else
        window->showNormal();
    // Read after the show call, so the extra pixel is added to the size the window reports then.
    const QSize size = window->size();
    window->resize(size.width() + 1, size.height() + 1);
}

void changeDeviceOrientTV(bool landscape) { Q_UNUSED(landscape) }
