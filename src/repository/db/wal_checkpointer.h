#pragma once
// Copies the database's write-ahead log back into its file on a thread and a connection
// of its own. SQLite would do it at the end of the commit that fills the log, on the
// database thread: after a large save that is a long copy and a sync, during which no
// query of the screens is answered and the next save cannot start.
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

/// @brief The log's copier of one database file.
class WalCheckpointer {
public:
    /// How many pages the log holds before it is copied back (SQLite's own default).
    static constexpr int kPages = 1000;

    explicit WalCheckpointer(QString path);
    ~WalCheckpointer() { stop(); }
    WalCheckpointer(const WalCheckpointer &) = delete;
    WalCheckpointer &operator=(const WalCheckpointer &) = delete;

    /// Makes the commits of connection ask for the copy here instead of making it themselves.
    void watch(sqlite3 *connection);
    /// Asks for a copy; returns at once.
    void request();
    /// Waits for a copy under way and closes its connection; later requests are ignored.
    /// Called before the program's own connection closes, so that one is the last and
    /// removes the log.
    void stop();

private:
    static int committed(void *self, sqlite3 *connection, const char *database, int pages);
    void copyWhenAsked();

    const QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::thread m_thread; // started at the first request
};
