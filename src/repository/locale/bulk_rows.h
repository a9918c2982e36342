#pragma once
// The rows of a bulk save as the UTF-8 text SQLite stores, and their hand-over from
// the thread that makes them to the database thread that writes them. Reading a
// provider's answer into records costs about as much as writing the rows: done side
// by side, a whole catalogue is stored in about the time of the writing alone.
#include <QByteArray>
#include <QStringView>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace store {

/// @brief Rows of text cells kept in one buffer, each cell UTF-8 text or NULL.
class RowBatch {
public:
    explicit RowBatch(int columns = 0)
        : m_columns(columns)
    {
    }

    int columns() const { return m_columns; }
    qsizetype rowCount() const { return m_columns ? qsizetype(m_cells.size()) / m_columns : 0; }
    bool isEmpty() const { return m_cells.empty(); }

    /// Appends the next cell (rows fill up column by column): the text as UTF-8, none as NULL.
    void append(const std::optional<QString> &text);
    void append(QStringView text);
    void appendNull() { m_cells.push_back({0, -1}); }
    /// Appends the cells of one row of another batch with the same columns.
    void appendRow(const RowBatch &other, qsizetype row);

    /// The cell's text, valid until the batch changes; nullptr data for a NULL.
    std::string_view cell(qsizetype row, int column) const { return cellAt(row * m_columns + column); }
    std::string_view cellAt(qsizetype index) const
    {
        const Cell &c = m_cells[size_t(index)];
        return c.size < 0 ? std::string_view() : std::string_view(m_text.constData() + c.start, size_t(c.size));
    }

    void clear()
    {
        m_text.resize(0);
        m_cells.clear();
    }

private:
    struct Cell {
        qsizetype start;
        qsizetype size; // -1: NULL
    };
    int m_columns;
    QByteArray m_text;
    std::vector<Cell> m_cells;
};

/// Hands a finished batch to the writer. Once the writer has stopped it throws, which
/// ends the maker at once: let it pass.
using HandBatch = std::function<void(RowBatch &&batch)>;

/// Runs make(hand) on a thread of its own while this thread calls write() with every
/// batch it hands over, in order; a few batches wait at most, so memory stays flat
/// whichever side is faster. An exception of either side stops both and is rethrown
/// here once the maker's thread has ended (the maker's own when it failed first).
/// Gives what make returned.
qsizetype handOverRows(const std::function<qsizetype(const HandBatch &hand)> &make,
                       const std::function<void(RowBatch &&batch)> &write);

} // namespace store
