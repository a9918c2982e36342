#include "repository/api/receive_buffer.h"

#include <algorithm>

qsizetype ReceiveBuffer::nextCapacity(qsizetype current, qsizetype needed, qint64 announced, qsizetype padding)
{
    const qsizetype step = std::clamp(current, kMinStep, kMaxStep);
    qsizetype target = needed + step + padding;
    // An announced length that the data has not passed yet is where an honest
    // answer ends: stop there rather than a step beyond it.
    if (announced >= needed && announced + padding < target)
        target = qsizetype(announced) + padding;
    return target;
}

void ReceiveBuffer::append(const QByteArray &chunk)
{
    const qsizetype needed = m_data.size() + chunk.size();
    if (m_data.capacity() < needed + m_padding)
        m_data.reserve(nextCapacity(m_data.size(), needed, m_announced, m_padding));
    m_data.append(chunk.constData(), chunk.size());
}

QByteArray ReceiveBuffer::take()
{
    QByteArray out = std::move(m_data);
    m_data = QByteArray();
    return out;
}
