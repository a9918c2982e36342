#include "presentation/widgets/now_next_cache.h"

#include "helpers/formatting.h"

#include <QDateTime>

NowNextCache::NowNextCache(QObject *parent)
    : QObject(parent)
{
    m_flush.setSingleShot(true);
    m_flush.setInterval(0);
    connect(&m_flush, &QTimer::timeout, this, &NowNextCache::readAsked);
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &NowNextCache::tick);
    m_tick.start();
}

void NowNextCache::setGuide(GuideLocale *guide)
{
    if (m_guide == guide)
        return;
    m_guide = guide;
    Q_EMIT guideChanged();
    clear();
}

void NowNextCache::setIs12H(bool is12H)
{
    if (m_is12H == is12H)
        return;
    m_is12H = is12H;
    ++m_revision;
    Q_EMIT revisionChanged();
}

qint64 NowNextCache::now() const { return m_guide ? m_guide->now() : QDateTime::currentSecsSinceEpoch(); }

void NowNextCache::clear()
{
    ++m_generation; // answers on their way are for what was shown before
    m_slots.clear();
    m_asked.clear();
    m_reading.clear();
    ++m_revision;
    Q_EMIT revisionChanged();
}

const GuideNowNext *NowNextCache::lookup(const QString &epgChannelId)
{
    const QString key = GuideLocale::channelKey(epgChannelId);
    if (key.isEmpty() || !m_guide)
        return nullptr;
    const auto it = m_slots.constFind(key);
    if (it != m_slots.constEnd())
        return &it.value();
    if (!m_reading.contains(key)) {
        m_asked.insert(key);
        if (!m_flush.isActive())
            m_flush.start();
    }
    return nullptr;
}

void NowNextCache::readAsked()
{
    if (m_asked.isEmpty() || !m_guide)
        return;
    if (m_slots.size() > kMaxEntries)
        m_slots.clear();
    const QStringList keys(m_asked.begin(), m_asked.end());
    m_reading.unite(m_asked);
    m_asked.clear();
    const quint64 generation = m_generation;
    m_pending = m_guide->nowNext(keys, now()).then(this, [this, keys, generation](QHash<QString, GuideNowNext> found) {
        if (generation != m_generation)
            return;
        for (const QString &key : keys) {
            m_reading.remove(key);
            m_slots.insert(key, found.value(key));
        }
        ++m_revision;
        Q_EMIT revisionChanged();
    });
}

void NowNextCache::tick()
{
    // Programmes that have ended since they were read are read again; the rest only
    // moves its progress bar.
    const qint64 at = now();
    for (auto it = m_slots.begin(); it != m_slots.end();) {
        const bool ended = (it->now && it->now->stop <= at) || (!it->now && it->next && it->next->start <= at);
        it = ended ? m_slots.erase(it) : std::next(it);
    }
    ++m_revision;
    Q_EMIT revisionChanged();
}

QString NowNextCache::nowTitle(const QString &epgChannelId)
{
    const GuideNowNext *slot = lookup(epgChannelId);
    return slot && slot->now && slot->now->isOn(now()) ? slot->now->title : QString();
}

double NowNextCache::nowProgress(const QString &epgChannelId)
{
    const GuideNowNext *slot = lookup(epgChannelId);
    const qint64 at = now();
    if (!slot || !slot->now || !slot->now->isOn(at))
        return -1;
    const qint64 length = slot->now->stop - slot->now->start;
    return length > 0 ? double(at - slot->now->start) / double(length) : 0;
}

QString NowNextCache::nextLine(const QString &epgChannelId)
{
    const GuideNowNext *slot = lookup(epgChannelId);
    if (!slot || !slot->next)
        return QString();
    const QDateTime start = QDateTime::fromSecsSinceEpoch(slot->next->start).toLocalTime();
    const QString time
        = defaultFormattingLocale().toString(start, m_is12H ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm"));
    return time + QLatin1Char(' ') + slot->next->title;
}
