#include "player/mpv_handle.h"

#include <QThreadPool>
#include <clocale>
#include <malloc.h>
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
        QThreadPool::globalInstance()->start([h] {
            mpv_terminate_destroy(h);
            // The player's threads (demuxer, decoders, video output) each took a malloc
            // arena of their own; what they freed stays in those arenas, so every page
            // opened and closed would leave tens of MB resident. Give it back now.
            malloc_trim(0);
        });
    });
}
