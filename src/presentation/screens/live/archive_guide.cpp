#include "presentation/screens/live/archive_guide.h"

#include "helpers/formatting.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/guide_locale.h"

#include <algorithm>

qint64 ArchiveProgramme::minutes() const
{
    const qint64 seconds = start.secsTo(end);
    // Part minutes round up, so 61 seconds give 2 minutes and the end is not cut off; an end at or
    // before the start gives 0.
    return seconds <= 0 ? 0 : (seconds + 59) / 60;
}

ArchiveGuide::ArchiveGuide(QObject *parent)
    : ChannelGuideModel(parent)
{
}

QVariant ArchiveGuide::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ArchiveProgramme &programme = m_programmes.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return programme.title;
    case WhenRole: return whenText(programme, is12H());
    default: return {};
    }
}

QHash<int, QByteArray> ArchiveGuide::roleNames() const { return {{TitleRole, "heading"}, {WhenRole, "when"}}; }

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
        // Entries without both times, or not ending after they start, are left out, so listed
        // programmes have a positive length.
        if (!line.start || !line.end || *line.end <= *line.start)
            continue;
        out.append({line.title, *line.start, *line.end});
    }
    // Later starts come first; the stable sort keeps the provider's order among equal starts.
    std::stable_sort(out.begin(), out.end(),
                     [](const ArchiveProgramme &a, const ArchiveProgramme &b) { return a.start > b.start; });
    return out;
}

QString ArchiveGuide::whenText(const ArchiveProgramme &programme, bool is12H)
{
    const QLocale language = defaultFormattingLocale();
    const QString clock = is12H ? QStringLiteral("hh:mm AP") : QStringLiteral("HH:mm");
    const QDateTime start = programme.start.toLocalTime();
    // Only the start carries the day, as in "Mon 05/02 23:30 - 00:15", even when the end falls on
    // the next day.
    return language.toString(start, QStringLiteral("ddd dd/MM ") + clock) + QStringLiteral(" - ")
           + language.toString(programme.end.toLocalTime(), clock);
}

void ArchiveGuide::setStoredChannel(const QString &epgChannelId, int archiveDays)
{
    m_epgChannelId = epgChannelId;
    m_archiveDays = archiveDays;
}

QFuture<Fetched<QList<EpgModel>>> ArchiveGuide::fetch(IpTvApi &api, const QString &streamId)
{
    const QString key = GuideLocale::channelKey(m_epgChannelId);
    if (!m_store || key.isEmpty() || m_archiveDays <= 0)
        return api.fetchArchive(streamId);
    const qint64 at = (m_clock ? m_clock() : QDateTime::currentDateTimeUtc()).toSecsSinceEpoch();
    QPointer<IpTvApi> provider(&api);
    return m_store->programmes({key}, at - qint64(m_archiveDays) * 86400, at)
        .then(this,
              [provider, key, streamId, at](const QHash<QString, QList<StoredProgramme>> &found) {
                  QList<EpgModel> out;
                  for (const StoredProgramme &p : found.value(key)) {
                      if (p.stop > at)
                          continue; // still on: not in the archive yet
                      // Written like the provider's archive guide (Base64 titles, timestamps).
                      EpgModel entry;
                      entry.title = QString::fromLatin1(p.title.toUtf8().toBase64());
                      entry.description = QString::fromLatin1(p.description.toUtf8().toBase64());
                      entry.startTimestamp = QString::number(p.start);
                      entry.stopTimestamp = QString::number(p.stop);
                      entry.channelId = streamId;
                      entry.hasArchive = QStringLiteral("1");
                      out.append(entry);
                  }
                  if (!out.isEmpty() || !provider)
                      return QtFuture::makeReadyFuture(Fetched<QList<EpgModel>>{out});
                  return provider->fetchArchive(streamId);
              })
        .unwrap();
}

void ArchiveGuide::received(const QList<EpgModel> &entries) { show(archived(entries)); }

void ArchiveGuide::clear() { show({}); }

void ArchiveGuide::redrawTimes()
{
    // An empty list has no first or last index to report. Only the time text depends on the clock
    // format, so titles are not redrawn.
    if (!m_programmes.isEmpty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {WhenRole});
}

void ArchiveGuide::show(QList<ArchiveProgramme> programmes)
{
    // Clearing an already empty list would reset the views for nothing.
    if (programmes.isEmpty() && m_programmes.isEmpty())
        return;
    beginResetModel();
    m_programmes = std::move(programmes);
    endResetModel();
    // Sent after the reset has ended, so listeners read the new count; it is sent even if the
    // count is unchanged.
    Q_EMIT countChanged();
}
