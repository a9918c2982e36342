#include "presentation/widgets/epg_guide.h"

#include "helpers/formatting.h"
#include "repository/api/iptv_api.h"

#include <QPromise>
#include <algorithm>
#include <limits>

namespace {

QString decoded(const QString &base64)
{
    const auto result = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A text that is not Base64 after all is shown as it came rather than as nothing.
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return base64;
    return QString::fromUtf8(*result);
}

std::optional<QDateTime> fromTimestamp(const QString &text)
{
    bool ok = false;
    // An empty or non-numeric text fails here and gives nullopt, which sends from() to the start
    // and end texts. "3600" reads as one hour after the epoch, 01:00 UTC, before the change to
    // local time.
    const qint64 seconds = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
}

// The clock setting's pattern on a known instant, as getTimeFromDate writes a read text.
QString timeText(const QDateTime &at, bool is12H)
{
    const QLocale language = defaultFormattingLocale();
    return language.toString(at, is12H ? QStringLiteral("hh:mm AP") : QStringLiteral("MMM dd, yyyy - HH:mm"));
}

} // namespace

EpgLine EpgLine::from(const EpgModel &entry, bool is12H)
{
    EpgLine line;
    line.title = decoded(entry.title);
    line.description = decoded(entry.description);
    const auto start = fromTimestamp(entry.startTimestamp);
    const auto end = fromTimestamp(entry.stopTimestamp);
    // Both timestamps must be readable. If one is missing, both times come from the texts, so a
    // line never mixes the two sources.
    if (start && end) {
        line.start = start;
        line.end = end;
        line.startText = timeText(*start, is12H);
        line.endText = timeText(*end, is12H);
    } else {
        line.start = parseDateTime(entry.start);
        line.end = parseDateTime(entry.end);
        line.startText = getTimeFromDate(entry.start, is12H);
        line.endText = getTimeFromDate(entry.end, is12H);
    }
    return line;
}

// Both ends are excluded, so at the very instant one programme ends and the next begins, neither
// is on.
bool EpgLine::isNow(const QDateTime &now) const { return start && end && now > *start && now < *end; }

QString EpgLine::headline() const
{
    return startText + QStringLiteral(" - ") + endText + QStringLiteral(" - ") + title;
}

EpgGuide::EpgGuide(QObject *parent)
    : ChannelGuideModel(parent)
{
    m_clockTimer.setSingleShot(true);
    m_refetchTimer.setSingleShot(true);
    connect(&m_clockTimer, &QTimer::timeout, this, &EpgGuide::markNow);
    connect(&m_refetchTimer, &QTimer::timeout, this, &EpgGuide::request);
}

QVariant EpgGuide::data(const QModelIndex &index, int role) const
{
    // at() needs a row that exists, so an index outside the list, under a parent or from another
    // model ends here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EpgLine &line = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return line.headline();
    case DescriptionRole: return line.description;
    case IsNowRole: return m_now.value(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> EpgGuide::roleNames() const
{
    return {{TitleRole, "title"}, {DescriptionRole, "description"}, {IsNowRole, "isNow"}};
}

void EpgGuide::redrawTimes()
{
    if (!m_entries.isEmpty())
        show(m_entries); // redrawn from what arrived, not asked for again
}

void EpgGuide::setClock(Clock clock)
{
    m_clock = std::move(clock);
    markNow();
}

void EpgGuide::setGuideStore(GuideLocale *store)
{
    if (m_store == store)
        return;
    m_store = store;
    Q_EMIT guideStoreChanged();
}

void EpgGuide::setEpgChannelId(const QString &id)
{
    if (m_epgChannelId == id)
        return;
    m_epgChannelId = id;
    Q_EMIT epgChannelIdChanged();
    // The id may be set after the channel: the guide asked for under the old one is dropped.
    if (!streamId().isEmpty())
        request();
}

QFuture<Fetched<QList<EpgModel>>> EpgGuide::fetch(IpTvApi &api, const QString &streamId)
{
    if (!m_store)
        return api.fetchGuide(streamId);
    // A screen sets the channel and its guide id one after the other: waiting one turn
    // reads the stored guide under the id that goes with the channel, instead of asking
    // the provider for a channel whose id has not come yet.
    QPointer<IpTvApi> provider(&api);
    const quint64 serial = ++m_fetchSerial;
    auto promise = std::make_shared<QPromise<Fetched<QList<EpgModel>>>>();
    QFuture<Fetched<QList<EpgModel>>> future = promise->future();
    promise->start();
    QMetaObject::invokeMethod(
        this,
        [this, provider, streamId, serial, promise] {
            // A later request replaced this one meanwhile: its answer would be dropped.
            if (serial != m_fetchSerial || !provider) {
                promise->addResult(Fetched<QList<EpgModel>>{QList<EpgModel>()});
                promise->finish();
                return;
            }
            fetchStoredFirst(*provider, streamId).then(this, [promise](const Fetched<QList<EpgModel>> &entries) {
                promise->addResult(entries);
                promise->finish();
            });
        },
        Qt::QueuedConnection);
    return future;
}

QFuture<Fetched<QList<EpgModel>>> EpgGuide::fetchStoredFirst(IpTvApi &api, const QString &streamId)
{
    const QString key = GuideLocale::channelKey(m_epgChannelId);
    if (!m_store || key.isEmpty())
        return api.fetchGuide(streamId);
    const qint64 at = now().toSecsSinceEpoch();
    QPointer<IpTvApi> provider(&api);
    return m_store->programmes({key}, at, at + 24 * 3600)
        .then(this,
              [provider, key, streamId](const QHash<QString, QList<StoredProgramme>> &found) {
                  const QList<StoredProgramme> stored = found.value(key);
                  if (stored.isEmpty()) {
                      return provider ? provider->fetchGuide(streamId)
                                      : QtFuture::makeReadyFuture(Fetched<QList<EpgModel>>{QList<EpgModel>()});
                  }
                  // Written like the provider's short guide (Base64 texts, timestamps), so the
                  // card reads both the same way.
                  QList<EpgModel> out;
                  for (const StoredProgramme &p : stored) {
                      if (out.size() == kStoredRows)
                          break;
                      EpgModel entry;
                      entry.title = QString::fromLatin1(p.title.toUtf8().toBase64());
                      entry.description = QString::fromLatin1(p.description.toUtf8().toBase64());
                      entry.startTimestamp = QString::number(p.start);
                      entry.stopTimestamp = QString::number(p.stop);
                      entry.channelId = streamId;
                      out.append(entry);
                  }
                  return QtFuture::makeReadyFuture(Fetched<QList<EpgModel>>{out});
              })
        .unwrap();
}

void EpgGuide::show(const QList<EpgModel> &entries)
{
    beginResetModel();
    m_entries = entries;
    m_lines.clear();
    for (const EpgModel &entry : entries)
        m_lines << EpgLine::from(entry, is12H());
    const QDateTime at = now();
    // Holds one flag per line in the same order, since data() and markNow() look up both lists by
    // row. It is filled inside the reset, so views never see lines without their flags.
    m_now.clear();
    for (const EpgLine &line : std::as_const(m_lines))
        m_now << line.isNow(at);
    endResetModel();
    Q_EMIT countChanged();
    scheduleClock();
    scheduleRefetch();
}

void EpgGuide::clear()
{
    // Stopped before the early return, so no wake-up set for the last channel can ask or mark on
    // behalf of the new one.
    m_clockTimer.stop();
    m_refetchTimer.stop();
    if (m_lines.isEmpty() && m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    m_lines.clear();
    m_now.clear();
    endResetModel();
    Q_EMIT countChanged();
}

void EpgGuide::markNow()
{
    const QDateTime at = now();
    for (int row = 0; row < m_lines.size(); ++row) {
        const bool isNow = m_lines.at(row).isNow(at);
        // Only rows whose flag flips are reported, usually the programme that ended and the one
        // that began, and only for the one role that changed.
        if (m_now.value(row) == isNow)
            continue;
        m_now[row] = isNow;
        const QModelIndex changed = index(row);
        Q_EMIT dataChanged(changed, changed, {IsNowRole});
    }
    scheduleClock();
}

void EpgGuide::scheduleClock()
{
    // The marker can only move at a start or an end: wake up at the next one.
    const QDateTime at = now();
    // The maximum stands for "no edge ahead". With edges 5,000 ms ago, 20,000 ms ahead and 80,000
    // ms ahead, the past one is skipped and the timer gets 20,001 ms. A wait too long for an int
    // is cut to the int maximum; markNow() then finds nothing to flip and schedules again.
    qint64 next = std::numeric_limits<qint64>::max();
    for (const EpgLine &line : std::as_const(m_lines)) {
        for (const auto &edge : {line.start, line.end}) {
            if (edge && *edge >= at)
                next = std::min(next, at.msecsTo(*edge));
        }
    }
    if (next == std::numeric_limits<qint64>::max()) {
        m_clockTimer.stop();
        return;
    }
    // One millisecond past the edge: the check is strict.
    m_clockTimer.start(int(std::min<qint64>(next + 1, std::numeric_limits<int>::max())));
}

void EpgGuide::scheduleRefetch()
{
    std::optional<QDateTime> lastEnd;
    for (const EpgLine &line : std::as_const(m_lines)) {
        if (line.end && (!lastEnd || *line.end > *lastEnd))
            lastEnd = line.end;
    }
    if (!lastEnd) {
        m_refetchTimer.stop();
        return;
    }
    const qint64 wait = now().msecsTo(*lastEnd);
    m_refetchTimer.start(
        int(std::clamp<qint64>(wait > 0 ? wait + 1 : kEndedRetryMs, 1, std::numeric_limits<int>::max())));
}
