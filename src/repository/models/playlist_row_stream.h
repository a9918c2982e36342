#pragma once
// PlaylistRowStream: the packed live rows of a playlist, handed from the thread
// that reads it to the save that writes them, while the rest is still being read.
//
// The save holds the one database connection until its last row: it may begin only
// once the whole body has arrived (what is left is reading, not waiting for a slow
// server) and the reader has handed over a first batch (so the body is a playlist).
// Then `ready` runs, once, on the reading side's thread.
#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class PlaylistRowStream {
public:
    /// How many live channels a batch holds.
    static constexpr qsizetype kBatch = 1000;

    explicit PlaylistRowStream(std::function<void()> ready = {})
        : m_ready(std::move(ready))
    {
    }

    /// A batch of packed rows (PlaylistCatalogue::setLiveRowsSink).
    void push(QByteArray &&rows)
    {
        {
            std::lock_guard lock(m_mutex);
            m_batches.push_back(std::move(rows));
            ++m_pushed;
        }
        m_wake.notify_one();
        startWhenReady();
    }

    /// Every byte of the body has arrived.
    void bodyComplete()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bodyComplete = true;
        }
        startWhenReady();
    }

    /// No batch follows; read: the playlist was read whole and is one.
    void end(bool read)
    {
        {
            std::lock_guard lock(m_mutex);
            m_ended = true;
            m_read = read;
        }
        m_wake.notify_all();
    }

    /// Waits for the next batch; false once the stream has ended and every batch was taken.
    bool pop(QByteArray &rows)
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_batches.empty() || m_ended; });
        if (m_batches.empty())
            return false;
        rows = std::move(m_batches.front());
        m_batches.pop_front();
        return true;
    }

    /// After pop() gave false: whether the playlist was read whole.
    bool read() const
    {
        std::lock_guard lock(m_mutex);
        return m_read;
    }

private:
    void startWhenReady()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_started || !m_bodyComplete || m_pushed == 0 || m_ended)
                return;
            m_started = true;
        }
        if (m_ready)
            m_ready();
    }

    std::function<void()> m_ready;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QByteArray> m_batches;
    qsizetype m_pushed = 0;
    bool m_bodyComplete = false;
    bool m_started = false;
    bool m_ended = false;
    bool m_read = false;
};
