#pragma once
// Waiting for a future before the window opens: start-up has a few answers it needs
// first (the saved accounts, the demo sign-in), and the program's stores only answer
// through futures that finish on the UI thread's event loop.
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>

/// Runs the event loop until `future` has finished, and gives its result.
///
/// A continuation chained with `.then(context, ...)` runs at once, inside the call
/// that chains it, when the future before it has already finished; a whole chain can
/// so complete before anyone waits for it (on a busy machine the database thread
/// often answers first). A QEventLoop::quit() made by such a chain comes before
/// exec() and is lost, and exec() would never return. So the future is checked
/// first, and its end is told through a QFutureWatcher, whose signal is always
/// delivered through the event queue, so it reaches a loop started after it.
template <class T> T waitInEventLoop(QFuture<T> future)
{
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<T> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        loop.exec();
    }
    return future.result();
}
