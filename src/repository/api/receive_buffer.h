#pragma once
// The body of a provider's answer while it arrives. A catalogue list can be a
// hundred megabytes, so the buffer grows ahead of the data in large steps and,
// when the provider announced the length, ends exactly at that length plus the
// JSON parser's padding (no copy before the parse). The announced length is
// only believed as far as the data that has come: a provider that announces
// gigabytes and sends kilobytes costs kilobytes plus one step.
#include <QByteArray>

/// @brief Collects an answer's body; its capacity never runs ahead of the data by more than one step.
class ReceiveBuffer {
public:
    /// The smallest and largest amount reserved ahead of the data.
    static constexpr qsizetype kMinStep = qsizetype(256) * 1024;
    static constexpr qsizetype kMaxStep = qsizetype(32) * 1024 * 1024;

    /// padding: bytes the reader wants free after the last byte (the parser's padding).
    explicit ReceiveBuffer(qsizetype padding = 0)
        : m_padding(padding)
    {
    }

    /// The length the answer's head announced (Content-Length); negative: none.
    void announce(qint64 length) { m_announced = length; }
    /// The length the answer announced, -1 when it named none.
    qint64 announced() const { return m_announced; }
    void append(const QByteArray &chunk);
    /// The collected body; the buffer is empty afterwards.
    QByteArray take();

    qsizetype size() const { return m_data.size(); }
    qsizetype capacity() const { return m_data.capacity(); }

    /// The capacity to hold `needed` bytes, `current` being held now: one step
    /// ahead (as large as what has come, within kMinStep..kMaxStep), or the
    /// announced length where that is reached first.
    static qsizetype nextCapacity(qsizetype current, qsizetype needed, qint64 announced, qsizetype padding);

private:
    QByteArray m_data;
    qint64 m_announced = -1;
    qsizetype m_padding = 0;
};
