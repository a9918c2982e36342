#pragma once
// Small helpers for the catalogue tests: waiting on futures with the event loop
// running, capturing the program's debug lines, and an active account that
// points at the test provider.
#include "repository/models/catalogue_account.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QTimer>
#include <QMutex>
#include <QStringList>

/// Runs the event loop until the future is done (continuations on this thread may fire meanwhile).
/// The loop sleeps between events (no busy polling), so the threads doing the
/// work get the processor, which matters on a loaded machine and in benchmarks.
template <class T> T awaitFuture(QFuture<T> future, int timeoutMs = 20000)
{
    if (!future.isFinished()) {
        QEventLoop loop;
        QFutureWatcher<T> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!future.isFinished())
            loop.exec();
    }
    if (!future.isFinished())
        qFatal("future did not finish in time");
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

/// Runs the event loop until pred() holds or the time is up; returns pred().
template <class P> bool spinUntil(P pred, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return pred();
}

/// An account source that always yields the given account (or none).
ActiveAccountSource fixedAccount(std::optional<CatalogueAccount> account);
/// An account on the test provider at baseUrl ("http://127.0.0.1:port").
CatalogueAccount providerAccount(const QString &baseUrl, const QString &name, const QString &username,
                                 const QString &password);
