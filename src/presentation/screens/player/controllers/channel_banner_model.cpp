#include "presentation/screens/player/controllers/channel_banner_model.h"

#include "repository/api/iptv_api.h"

#include <algorithm>

ChannelBannerModel::ChannelBannerModel(QObject *parent)
    : EpgGuide(parent)
{
    // Every line follows a new answer, a new channel, the clock setting and the minute.
    connect(this, &EpgGuide::countChanged, this, &ChannelBannerModel::findNow);
    connect(this, &QAbstractItemModel::dataChanged, this, &ChannelBannerModel::findNow);
    connect(this, &ChannelGuideModel::is12HChanged, this, &ChannelBannerModel::findNow);
    m_tick.setInterval(15 * 1000);
    connect(&m_tick, &QTimer::timeout, this, &ChannelBannerModel::findNow);
    m_tick.start();
}

void ChannelBannerModel::setSource(ProgrammeSource *source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
}

void ChannelBannerModel::setBannerClock(Clock clock)
{
    m_bannerClock = clock;
    setClock(std::move(clock));
    findNow();
}

QFuture<Fetched<QList<EpgModel>>> ChannelBannerModel::fetch(IpTvApi &api, const QString &streamId)
{
    if (m_source)
        return m_source->programmes(streamId).then(
            [](const QList<EpgModel> &entries) { return Fetched<QList<EpgModel>>{entries}; });
    return EpgGuide::fetch(api, streamId);
}

void ChannelBannerModel::findNow()
{
    const QDateTime now = current();
    m_now.reset();
    m_next.reset();
    const QList<EpgLine> &all = lines();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all.at(i).isNow(now)) {
            m_now = all.at(i);
            if (i + 1 < all.size())
                m_next = all.at(i + 1);
            break;
        }
        // Between two programmes (or before the first): the next one still shows.
        if (!m_next && all.at(i).start && *all.at(i).start > now)
            m_next = all.at(i);
    }
    Q_EMIT programmesChanged();
}

double ChannelBannerModel::nowProgress() const
{
    if (!m_now || !m_now->start || !m_now->end)
        return -1;
    const qint64 length = m_now->start->secsTo(*m_now->end);
    if (length <= 0)
        return -1;
    return std::clamp(double(m_now->start->secsTo(current())) / double(length), 0.0, 1.0);
}

QString ChannelBannerModel::timeOfDay(const QDateTime &at) const
{
    return at.time().toString(is12H() ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm"));
}

QString ChannelBannerModel::times(const EpgLine &line) const
{
    if (!line.start || !line.end)
        return line.startText + QStringLiteral(" - ") + line.endText;
    return timeOfDay(*line.start) + QStringLiteral(" - ") + timeOfDay(*line.end);
}

QString ChannelBannerModel::clock() const { return timeOfDay(current()); }
