#include "presentation/widgets/channel_number_entry.h"

ChannelNumberEntry::ChannelNumberEntry(QObject *parent)
    : QObject(parent)
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(kWaitMs);
    connect(&m_wait, &QTimer::timeout, this, &ChannelNumberEntry::enter);
    m_messageTimer.setSingleShot(true);
    m_messageTimer.setInterval(kMessageMs);
    connect(&m_messageTimer, &QTimer::timeout, this, [this] {
        m_message.clear();
        Q_EMIT changed();
    });
}

void ChannelNumberEntry::typeDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    if (m_typed.size() >= kMaxDigits)
        m_typed.clear();
    m_typed.append(QChar(u'0' + digit));
    m_message.clear();
    m_messageTimer.stop();
    m_wait.start();
    Q_EMIT changed();
}

bool ChannelNumberEntry::enter()
{
    m_wait.stop();
    if (m_typed.isEmpty())
        return false;
    const int number = m_typed.toInt();
    m_typed.clear();
    Q_EMIT changed();
    Q_EMIT entered(number);
    return true;
}

void ChannelNumberEntry::notFound(int number) { say(qtTrId("live_no_channel_number").arg(number)); }

void ChannelNumberEntry::say(const QString &message)
{
    m_message = message;
    m_messageTimer.start();
    Q_EMIT changed();
}

void ChannelNumberEntry::clear()
{
    m_wait.stop();
    m_messageTimer.stop();
    if (m_typed.isEmpty() && m_message.isEmpty())
        return;
    m_typed.clear();
    m_message.clear();
    Q_EMIT changed();
}
