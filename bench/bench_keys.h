#pragma once
// Keys for the screen benchmarks: a key held down as a remote holds it.
#include "bench_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTimer>

namespace bench {
/// Holds a key down: repeated presses at 30 a second (as a remote repeats) for `ms`,
/// then the release.
inline void holdKey(QQuickWindow *window, Qt::Key key, int ms)
{
    QElapsedTimer held;
    held.start();
    QTimer repeat;
    repeat.setTimerType(Qt::PreciseTimer);
    repeat.setInterval(33);
    bool first = true;
    QObject::connect(&repeat, &QTimer::timeout, window, [&] {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), !first);
        first = false;
        QCoreApplication::sendEvent(window, &press);
    });
    repeat.start();
    waitFor([&] { return held.elapsed() >= ms; }, ms + 5000);
    repeat.stop();
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}
} // namespace bench
