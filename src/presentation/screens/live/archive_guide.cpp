#include "presentation/screens/live/archive_guide.h"

#include "helpers/formatting.h"
#include "repository/api/iptv_api.h"

#include <algorithm>

qint64 ArchiveProgramme::minutes() const
{
    const qint64 seconds = start.secsTo(end);
    return seconds <= 0 ? 0 : (seconds + 59) / 60;
}

ArchiveGuide::ArchiveGuide(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ArchiveGuide::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant ArchiveGuide::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ArchiveProgramme &programme = m_programmes.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return programme.title;
    case WhenRole: return whenText(programme, m_is12H);
    default: return {};
    }
}

QHash<int, QByteArray> ArchiveGuide::roleNames() const { return {{TitleRole, "heading"}, {WhenRole, "when"}}; }

void ArchiveGuide::setApi(IpTvApi *api)
{
    if (api == m_api)
        return;
    m_api = api;
    Q_EMIT apiChanged();
    if (m_programmes.isEmpty() && !m_loading)
        request();
}

void ArchiveGuide::setStreamId(const QString &streamId)
{
    if (streamId == m_streamId)
        return;
    m_streamId = streamId;
    Q_EMIT streamIdChanged();
    show({});
    request();
}

void ArchiveGuide::setIs12H(bool is12H)
{
    if (is12H == m_is12H)
        return;
    m_is12H = is12H;
    Q_EMIT is12HChanged();
    if (!m_programmes.isEmpty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {WhenRole});
}

std::optional<ArchiveProgramme> ArchiveGuide::programmeAt(int row) const
{
    if (row < 0 || row >= count())
        return std::nullopt;
    return m_programmes.at(row);
}

QList<ArchiveProgramme> ArchiveGuide::archived(const QList<EpgModel> &entries)
{
    QList<ArchiveProgramme> out;
    for (const EpgModel &entry : entries) {
        if (!entry.archived())
            continue;
        const EpgLine line = EpgLine::from(entry, false);
        if (!line.start || !line.end || *line.end <= *line.start)
            continue;
        out.append({line.title, *line.start, *line.end});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ArchiveProgramme &a, const ArchiveProgramme &b) { return a.start > b.start; });
    return out;
}

QString ArchiveGuide::whenText(const ArchiveProgramme &programme, bool is12H)
{
    const QLocale language = defaultFormattingLocale();
    const QString clock = is12H ? QStringLiteral("hh:mm AP") : QStringLiteral("HH:mm");
    const QDateTime start = programme.start.toLocalTime();
    return language.toString(start, QStringLiteral("ddd dd/MM ") + clock) + QStringLiteral(" - ")
           + language.toString(programme.end.toLocalTime(), clock);
}

void ArchiveGuide::request()
{
    const quint64 generation = ++m_generation;
    if (m_streamId.isEmpty() || !m_api) {
        setLoading(false);
        return;
    }
    setLoading(true);
    m_api->getArchiveByStreamId(m_streamId)
        .then(this, [this, generation, id = m_streamId](const QList<EpgModel> &list) {
            if (generation != m_generation || id != m_streamId)
                return; // for a channel no longer shown
            setLoading(false);
            show(archived(list));
        });
}

void ArchiveGuide::show(QList<ArchiveProgramme> programmes)
{
    if (programmes.isEmpty() && m_programmes.isEmpty())
        return;
    beginResetModel();
    m_programmes = std::move(programmes);
    endResetModel();
    Q_EMIT countChanged();
}

void ArchiveGuide::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}
