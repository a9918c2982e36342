#pragma once
// RAII ownership of one libmpv player, shared by its controller and by the
// renderer of the video item that draws it: the render context must be freed
// (on the render thread) before the player is destroyed, so whoever lets go
// last destroys it.
#include <memory>

struct mpv_handle;

using MpvHandle = std::shared_ptr<mpv_handle>;

/// A new, not yet initialised player, or null when libmpv refuses
/// (for example with a non-C numeric locale). Destroying the last reference
/// terminates the player on a pool thread, so the UI thread never waits for it.
MpvHandle createMpvHandle();
