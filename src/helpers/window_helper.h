#pragma once
// Window helpers the player pages use to enter and leave full screen.
class QWindow;

/// Full screen on or off: title bar hidden while full, normal again after, then
/// a one-pixel resize so the window lays its content out again.
void goFullScreen(QWindow *window, bool full);

/// Orientation lock for devices that rotate; a desktop window has none, so nothing changes.
void changeDeviceOrientTV(bool landscape);
