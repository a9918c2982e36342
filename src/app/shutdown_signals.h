#pragma once
// SIGTERM (the session logging out, the machine shutting down), SIGINT (Ctrl+C)
// and SIGHUP (its terminal closed) end the program the way closing its window
// does: the event loop stops and main() takes everything down in order, so the
// position of what plays is saved, the database is closed, and the lock and the
// socket are removed. The handler itself only writes the signal's number to a
// pipe (nothing else is safe in a signal handler); the UI thread reads it through
// a socket notifier. A second signal of the same kind ends the program at once,
// for a shutdown that hangs.
#include <QObject>

class QSocketNotifier;

/// @brief Turns the shutdown signals into an orderly end of the event loop.
class ShutdownSignals : public QObject {
    Q_OBJECT
public:
    /// Installs the handlers (one instance per process).
    explicit ShutdownSignals(QObject *parent = nullptr);
    /// Gives the signals back to their default handling.
    ~ShutdownSignals() override;

    bool installed() const { return m_notifier != nullptr; }
    /// The first signal received, 0 while none came.
    int received() const { return m_received; }
    /// What a program that ended on `signal` after its orderly shutdown returns (128 + its number).
    static int exitCodeFor(int signal) { return 128 + signal; }

Q_SIGNALS:
    /// On the UI thread, once, for the first shutdown signal.
    void shutdownRequested(int signal);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    int m_received = 0;
};
