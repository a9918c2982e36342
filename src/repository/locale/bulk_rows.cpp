#include "repository/locale/bulk_rows.h"

#include <QStringEncoder>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace store {

void RowBatch::append(const std::optional<QString> &text)
{
    if (text)
        append(QStringView(*text));
    else
        appendNull();
}

void RowBatch::append(QStringView text)
{
    const qsizetype start = m_text.size();
    if (!text.isEmpty()) {
        // Written straight into the buffer: no QByteArray per cell.
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        m_text.resize(start + encoder.requiredSpace(text.size()));
        char *end = encoder.appendToBuffer(m_text.data() + start, text);
        m_text.resize(end - m_text.constData());
    }
    m_cells.push_back({start, m_text.size() - start});
}

void RowBatch::appendRow(const RowBatch &other, qsizetype row)
{
    for (int c = 0; c < m_columns; ++c) {
        const std::string_view text = other.cell(row, c);
        if (!text.data()) {
            appendNull();
            continue;
        }
        const qsizetype start = m_text.size();
        m_text.append(text.data(), qsizetype(text.size()));
        m_cells.push_back({start, qsizetype(text.size())});
    }
}

namespace {
// The writer has stopped: thrown into the maker to end it.
struct WriterStopped { };

// A few batches between the two threads; the maker waits while it is full.
class BatchQueue {
public:
    static constexpr size_t kWaiting = 4;

    void push(RowBatch &&batch)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopped || m_batches.size() < kWaiting; });
        if (m_stopped)
            throw WriterStopped();
        m_batches.push_back(std::move(batch));
        m_changed.notify_all();
    }

    /// The next batch; none once the maker has ended and every batch was taken.
    std::optional<RowBatch> pop()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ended || !m_batches.empty(); });
        if (m_batches.empty())
            return std::nullopt;
        RowBatch batch = std::move(m_batches.front());
        m_batches.pop_front();
        m_changed.notify_all();
        return batch;
    }

    /// failed: the rows still waiting are dropped, since the save is rolled back anyway.
    void end(bool failed)
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
        if (failed)
            m_batches.clear();
        m_changed.notify_all();
    }

    void stop()
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<RowBatch> m_batches;
    bool m_ended = false;
    bool m_stopped = false;
};
} // namespace

qsizetype handOverRows(const std::function<qsizetype(const HandBatch &hand)> &make,
                       const std::function<void(RowBatch &&batch)> &write)
{
    BatchQueue queue;
    qsizetype made = 0;
    std::exception_ptr makerError;
    std::thread maker([&] {
        try {
            made = make([&queue](RowBatch &&batch) { queue.push(std::move(batch)); });
        } catch (const WriterStopped &) {
        } catch (...) {
            makerError = std::current_exception();
        }
        queue.end(bool(makerError));
    });
    try {
        while (std::optional<RowBatch> batch = queue.pop())
            write(std::move(*batch));
    } catch (...) {
        queue.stop();
        maker.join();
        throw;
    }
    maker.join();
    if (makerError)
        std::rethrow_exception(makerError);
    return made;
}

} // namespace store
