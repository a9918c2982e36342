#pragma once
// Keeps the screen from blanking while video plays, through the desktop's
// screen-saver inhibition (org.freedesktop.ScreenSaver on the session bus).
// Every shown, playing video view holds one claim; the desktop is asked once,
// when the first claim is taken, and released with the last one.
#include <QObject>

/// @brief The program's one screen-saver inhibition, shared by all video views.
class ScreenWakeLock : public QObject {
    Q_OBJECT
public:
    static ScreenWakeLock &instance();

    void acquire();
    void release();
    /// How many views hold the lock now.
    int claims() const { return m_claims; }
    /// Whether the desktop granted the inhibition (false without a session bus).
    bool inhibited() const { return m_cookie != 0; }

Q_SIGNALS:
    void inhibitedChanged(bool inhibited);

private:
    ScreenWakeLock() = default;
    void inhibit();
    void uninhibit();

    int m_claims = 0;
    uint m_cookie = 0;
    bool m_requesting = false;
};
