#include "presentation/widgets/channel_guide_model.h"

#include "helpers/load_failure.h"
#include "repository/api/iptv_api.h"

ChannelGuideModel::ChannelGuideModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ChannelGuideModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

void ChannelGuideModel::setApi(IpTvApi *api)
{
    if (api == m_api)
        return;
    m_api = api;
    Q_EMIT apiChanged();
    if (count() == 0 && !m_loading)
        request();
}

void ChannelGuideModel::setStreamId(const QString &streamId)
{
    if (streamId == m_streamId)
        return;
    m_streamId = streamId;
    Q_EMIT streamIdChanged();
    clear();
    request();
}

void ChannelGuideModel::setIs12H(bool is12H)
{
    if (is12H == m_is12H)
        return;
    m_is12H = is12H;
    Q_EMIT is12HChanged();
    redrawTimes();
}

void ChannelGuideModel::request()
{
    const quint64 generation = ++m_generation;
    setFailure(FetchFailure::None, 0);
    if (m_streamId.isEmpty() || !m_api) {
        setLoading(false);
        return;
    }
    setLoading(true);
    // With `this` as the context, an answer that arrives after the list has gone runs nothing.
    fetch(*m_api, m_streamId).then(this, [this, generation, id = m_streamId](const Fetched<QList<EpgModel>> &answer) {
        if (generation != m_generation || id != m_streamId)
            return; // for a channel no longer shown
        setLoading(false);
        setFailure(answer.failure, answer.status);
        // A failure shows nothing of the channel: not a half-read guide, not the last one.
        received(answer.value.value_or(QList<EpgModel>()));
    });
}

void ChannelGuideModel::reload()
{
    clear();
    request();
}

QString ChannelGuideModel::failureText() const
{
    return loadfailure::text(loadfailure::What::Guide, m_failure, m_failureStatus);
}

void ChannelGuideModel::setFailure(FetchFailure failure, int status)
{
    if (failure == m_failure && status == m_failureStatus)
        return;
    m_failure = failure;
    m_failureStatus = status;
    Q_EMIT failureChanged();
}

void ChannelGuideModel::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}
