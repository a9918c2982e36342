#include "player/mpv_handle.h"

#include <QThreadPool>
#include <clocale>
#include <mpv/client.h>

MpvHandle createMpvHandle()
{
    // libmpv refuses to start with any other numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *raw = mpv_create();
    if (!raw)
        return {};
    return MpvHandle(raw, [](mpv_handle *h) {
        // Terminating waits for the player's threads (a stalled network read
        // included); keep that off whichever thread dropped the last reference.
        QThreadPool::globalInstance()->start([h] { mpv_terminate_destroy(h); });
    });
}
