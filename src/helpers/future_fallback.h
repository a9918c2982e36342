#pragma once
// Turning a failed or abandoned asynchronous step into a plain answer.
#include <QFuture>
#include <exception>
#include <utility>

namespace futures {

/// The future's result, or `fallback` when it failed or was cancelled. A step
/// is cancelled when the object it was to run on went away first (closing the
/// program while the database still works, say). The cancellation is caught
/// before the failure handlers: those would otherwise read a result that a
/// cancelled future never had. `report(what)` is called for failures only.
template <class T, class Report> QFuture<T> orFallback(QFuture<T> future, T fallback, Report report)
{
    return future.onCanceled([fallback] { return fallback; })
        .onFailed([fallback, report](const std::exception &e) {
            report(QString::fromUtf8(e.what()));
            return fallback;
        })
        .onFailed([fallback, report] {
            report(QStringLiteral("unknown error"));
            return fallback;
        });
}

/// The same without a report.
template <class T> QFuture<T> orFallback(QFuture<T> future, T fallback)
{
    return orFallback(std::move(future), std::move(fallback), [](const QString &) {});
}

} // namespace futures
