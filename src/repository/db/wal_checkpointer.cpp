#include "repository/db/wal_checkpointer.h"

#include <sqlite3.h>

WalCheckpointer::WalCheckpointer(QString path)
    : m_path(std::move(path))
{
}

void WalCheckpointer::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void WalCheckpointer::watch(sqlite3 *connection) { sqlite3_wal_hook(connection, &WalCheckpointer::committed, this); }

int WalCheckpointer::committed(void *self, sqlite3 *, const char *, int pages)
{
    if (pages >= kPages)
        static_cast<WalCheckpointer *>(self)->request();
    return SQLITE_OK;
}

void WalCheckpointer::request()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_requested = true;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { copyWhenAsked(); });
    }
    m_wake.notify_all();
}

void WalCheckpointer::copyWhenAsked()
{
    sqlite3 *db = nullptr;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_requested || m_stopping; });
            if (m_stopping)
                break;
            m_requested = false;
        }
        if (!db) {
            // The file exists (its connection made the log): never created here.
            if (sqlite3_open_v2(m_path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
                != SQLITE_OK) {
                sqlite3_close_v2(db);
                db = nullptr;
                continue;
            }
            sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        }
        // Passive: copies what no reader still needs and never waits for the writer, which
        // goes on appending meanwhile; what is left is copied at the next request.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    if (db)
        sqlite3_close_v2(db);
}
