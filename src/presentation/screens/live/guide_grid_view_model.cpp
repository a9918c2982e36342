#include "presentation/screens/live/guide_grid_view_model.h"

#include "helpers/formatting.h"
#include "helpers/logging.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "player/player_controller.h"
#include "player/playlist_catchup.h"
#include "player/stream_addresses.h"
#include "presentation/navigation/key_helper.h"
#include "presentation/screens/holder_slot.h"
#include "repository/locale/live_locale.h"

#include <QDateTime>
#include <limits>

namespace {
constexpr qint64 kDay = 86400;
// Where the cursor lands inside a programme that started on an earlier day.
qint64 clipped(qint64 value, qint64 from, qint64 to) { return std::clamp(value, from, to); }
} // namespace

GuideGridViewModel::GuideGridViewModel(QObject *parent)
    : LiveBrowseViewModel(parent)
{
    m_flush.setSingleShot(true);
    m_flush.setInterval(0);
    connect(&m_flush, &QTimer::timeout, this, &GuideGridViewModel::readAsked);
    m_clockTick.setInterval(30 * 1000);
    connect(&m_clockTick, &QTimer::timeout, this, &GuideGridViewModel::tick);
    m_clockTick.start();
    m_today = GuideLocale::localDayStart(now());
    m_windowStart = m_today;
    connect(this, &LiveBrowseViewModel::channelsShown, this, [this] {
        int most = 0;
        QStringList keys;
        m_rowOfKey.clear();
        m_keys.clear();
        const QList<ChannelLive> &shown = shownChannels();
        for (int r = 0; r < shown.size(); ++r) {
            const ChannelLive &c = shown.at(r);
            if (c.hasArchive())
                most = std::max(most, c.tvArchiveDuration.value_or(QString()).trimmed().toInt());
            const QString key = GuideLocale::channelKey(c.epgChannelId.value_or(QString()));
            m_keys.append(key);
            if (!key.isEmpty()) {
                keys.append(key);
                if (!m_rowOfKey.contains(key))
                    m_rowOfKey.insert(key, r); // a shared id: its first channel
            }
        }
        m_maxArchiveDays = std::min(most, kMostDaysBack);
        // The list's rows were made before their guide keys were known here.
        m_viewWaits = true;
        // Another category keeps the time the cursor was at; the first list starts at now;
        // "all" whole after its first rows keeps the cursor where the viewer took it.
        const int keepRow = std::exchange(m_growing, false) ? m_row : 0;
        placeCursor(keepRow, m_time > 0 ? m_time : now());
        const bool nothingToRead = m_asked.isEmpty() && !m_flush.isActive();
        if (std::exchange(m_firstPage, false) && shown.size() >= m_firstRows) {
            m_wholeListWanted = true;
            if (nothingToRead)
                readWholeList(); // no row to read first (no guide ids)
        } else if (nothingToRead) {
            readSpan(); // the rows in view were read already (the whole list after its first rows)
        }
        // How far ahead the guide goes is asked after the rows in view are read: over
        // 30,000 channels it takes longer than they do.
        m_spanKeys = keys;
    });
}

void GuideGridViewModel::setGuideLocale(GuideLocale *guide)
{
    if (m_guide == guide)
        return;
    m_guide = guide;
    Q_EMIT dependenciesChanged();
}

void GuideGridViewModel::setSettings(SettingsCubit *settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    Q_EMIT dependenciesChanged();
}

void GuideGridViewModel::setCaty(CatyBloc *caty)
{
    if (!viewmodel::swapHolder(this, m_caty, caty))
        return;
    // A lock or hide toggled elsewhere shows at once; the choice stays with its category.
    if (m_caty)
        connect(m_caty, &CatyBloc::stateChanged, this, &GuideGridViewModel::readCategories);
    readCategories();
    Q_EMIT dependenciesChanged();
}

void GuideGridViewModel::readCategories()
{
    column()->setCategories(m_caty ? m_caty->state().lives : QList<CategoryModel>{});
}

void GuideGridViewModel::setCategoryName(const QString &name)
{
    if (name == m_categoryName)
        return;
    m_categoryName = name;
    Q_EMIT categoryChanged();
}

void GuideGridViewModel::start() { showAll(); }

void GuideGridViewModel::showAll()
{
    column()->selectItem(1);
    setCategoryName(QString());
    m_wholeListWanted = false;
    m_growing = false;
    if (liveLocale()) {
        m_firstPage = true;
        load(liveLocale()->getFirstLives(m_firstRows), false);
    }
}

void GuideGridViewModel::readWholeList()
{
    if (!std::exchange(m_wholeListWanted, false) || !liveLocale())
        return;
    m_growing = true;
    loadMore(liveLocale()->getAllLives());
}

void GuideGridViewModel::openCategory(int r)
{
    const auto category = column()->categoryAt(r);
    if (!category || category->hidden())
        return;
    column()->selectCategory(category->categoryId);
    setCategoryName(category->categoryName);
    m_wholeListWanted = false;
    m_firstPage = false;
    m_growing = false;
    if (liveLocale())
        load(liveLocale()->getLiveById(category->categoryId), false);
}

void GuideGridViewModel::setDay(int day)
{
    m_day = day;
    m_today = GuideLocale::localDayStart(now());
    m_windowStart = QDateTime::fromSecsSinceEpoch(m_today).addDays(m_day).toSecsSinceEpoch();
    Q_EMIT dayChanged();
    Q_EMIT nowChanged();
}

void GuideGridViewModel::tick()
{
    // Past midnight "today" is another day: the grid stays on the day it shows.
    const qint64 today = GuideLocale::localDayStart(now());
    if (today != m_today) {
        const qint64 shown = m_windowStart;
        m_today = today;
        m_day = int(QDateTime::fromSecsSinceEpoch(today).date().daysTo(QDateTime::fromSecsSinceEpoch(shown).date()));
        Q_EMIT dayChanged();
    }
    Q_EMIT nowChanged();
    if (now() >= m_kindsUntil)
        bump(); // a programme ended: what is on now moved on
}

void GuideGridViewModel::forgetProgrammes()
{
    ++m_generation;
    m_programmes.clear();
    m_read.clear();
    m_asked.clear();
    // The blocks shown are the day before's until the next read redraws them.
    m_viewWaits = true;
}

QString GuideGridViewModel::dayLabel() const
{
    return defaultFormattingLocale().toString(QDateTime::fromSecsSinceEpoch(windowStart()).date(),
                                              QStringLiteral("dddd d MMMM"));
}

QString GuideGridViewModel::detailTime() const
{
    if (!m_detail)
        return QString();
    const bool is12H = m_settings && m_settings->is12H();
    const QString pattern = is12H ? QStringLiteral("ddd h:mm AP") : QStringLiteral("ddd HH:mm");
    const QLocale locale = defaultFormattingLocale();
    return locale.toString(QDateTime::fromSecsSinceEpoch(m_detail->start), pattern) + QStringLiteral(" - ")
           + locale.toString(QDateTime::fromSecsSinceEpoch(m_detail->stop),
                             is12H ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm"));
}

int GuideGridViewModel::earliestDay() const { return -m_maxArchiveDays; }
int GuideGridViewModel::lastDay() const { return std::max(0, m_spanDays); }

QString GuideGridViewModel::keyAt(int r) const { return m_keys.value(r); }

bool GuideGridViewModel::archivedAt(int r) const
{
    const QList<ChannelLive> &shown = shownChannels();
    return r >= 0 && r < shown.size() && shown.at(r).hasArchive();
}

const QList<StoredProgramme> *GuideGridViewModel::row(int r)
{
    const QString key = keyAt(r);
    if (key.isEmpty() || !m_guide)
        return nullptr;
    const auto it = m_programmes.constFind(key);
    if (it != m_programmes.constEnd())
        return &it.value();
    if (!m_read.contains(key) && !m_asked.contains(key)) {
        m_asked.insert(key);
        if (!m_flush.isActive())
            m_flush.start();
    }
    return nullptr;
}

void GuideGridViewModel::readAsked()
{
    if (m_asked.isEmpty() || !m_guide)
        return;
    const QStringList keys(m_asked.begin(), m_asked.end());
    m_asked.clear();
    const quint64 generation = m_generation;
    const qint64 from = windowStart();
    m_pending = m_guide->programmes(keys, from, from + kDay)
                    .then(this, [this, keys, generation](QHash<QString, QList<StoredProgramme>> found) {
                        if (generation != m_generation)
                            return; // another day is shown now
                        for (const QString &key : keys) {
                            m_read.insert(key);
                            if (found.contains(key)) {
                                const auto it = m_programmes.insert(key, found.take(key));
                                m_kindsUntil = std::min(m_kindsUntil, nextKindChange(it.value()));
                            }
                        }
                        // Rows read ahead of the view change nothing shown (their blocks read
                        // them when made): the grid is redrawn only for a row that waits.
                        if (std::exchange(m_viewWaits, false))
                            bump();
                        readWholeList();
                        readSpan();
                        // The cursor's row may have come only now.
                        if (m_index < 0)
                            placeCursor(m_row, m_time);
                        if (m_activateWhenRead && m_index >= 0) {
                            m_activateWhenRead = false;
                            activate();
                        }
                    });
}

void GuideGridViewModel::readSpan()
{
    if (m_spanKeys.isEmpty() || !m_guide)
        return;
    const QStringList keys = std::exchange(m_spanKeys, {});
    m_guide->span(keys).then(this, [this](std::pair<qint64, qint64> span) {
        const qint64 today = GuideLocale::localDayStart(now());
        m_spanDays = span.second > today ? int((span.second - today) / kDay) : 0;
    });
}

qint64 GuideGridViewModel::nextKindChange(const QList<StoredProgramme> &list) const
{
    const qint64 at = now();
    qint64 until = std::numeric_limits<qint64>::max();
    for (const StoredProgramme &p : list) {
        if (p.start > at)
            until = std::min(until, p.start);
        else if (p.stop > at)
            until = std::min(until, p.stop);
    }
    return until;
}

void GuideGridViewModel::bump()
{
    // The next moment a programme read begins or ends: until then no block changes its kind.
    qint64 until = std::numeric_limits<qint64>::max();
    for (const QList<StoredProgramme> &list : std::as_const(m_programmes))
        until = std::min(until, nextKindChange(list));
    m_kindsUntil = until;
    ++m_revision;
    Q_EMIT revisionChanged();
}

int GuideGridViewModel::programmeAt(int r, qint64 offset)
{
    const QList<StoredProgramme> *list = row(r);
    if (!list)
        return -1;
    const qint64 at = m_windowStart + offset;
    for (int i = 0; i < list->size(); ++i) {
        if (list->at(i).start <= at && at < list->at(i).stop)
            return i;
    }
    return -1;
}

void GuideGridViewModel::askAround(int r)
{
    // Rows shown keep the cursor's row in view: a page either side covers them.
    const int rows = int(m_keys.size());
    for (int i = std::max(0, r - 2 * kPageRows); i < std::min(rows, r + 2 * kPageRows + 1); ++i)
        row(i);
}

int GuideGridViewModel::programmeCount(int r)
{
    const QList<StoredProgramme> *list = row(r);
    // A row shown before its programmes are read: the read that brings them redraws it.
    if (!list && !keyAt(r).isEmpty() && !m_read.contains(keyAt(r)))
        m_viewWaits = true;
    return list ? int(list->size()) : 0;
}

qint64 GuideGridViewModel::programmeOffset(int r, int index)
{
    const QList<StoredProgramme> *list = row(r);
    if (!list || index < 0 || index >= list->size())
        return 0;
    const qint64 from = windowStart();
    return clipped(list->at(index).start, from, from + kDay) - from;
}

qint64 GuideGridViewModel::programmeLength(int r, int index)
{
    const QList<StoredProgramme> *list = row(r);
    if (!list || index < 0 || index >= list->size())
        return 0;
    const qint64 from = windowStart();
    const StoredProgramme &p = list->at(index);
    return clipped(p.stop, from, from + kDay) - clipped(p.start, from, from + kDay);
}

QString GuideGridViewModel::programmeTitle(int r, int index)
{
    const QList<StoredProgramme> *list = row(r);
    return list && index >= 0 && index < list->size() ? list->at(index).title : QString();
}

int GuideGridViewModel::programmeKind(int r, int index)
{
    const QList<StoredProgramme> *list = row(r);
    if (!list || index < 0 || index >= list->size())
        return Future;
    const StoredProgramme &p = list->at(index);
    const qint64 at = now();
    if (p.isOn(at))
        return Now;
    if (p.start > at)
        return Future;
    // Past: playable while the channel's archive still reaches its start.
    const QList<ChannelLive> &shown = shownChannels();
    if (r < shown.size() && shown.at(r).hasArchive()) {
        const int days = shown.at(r).tvArchiveDuration.value_or(QString()).trimmed().toInt();
        if (p.start >= at - qint64(days) * kDay)
            return PastPlayable;
    }
    return Past;
}

void GuideGridViewModel::placeCursor(int r, qint64 time)
{
    const int rows = int(shownChannels().size());
    m_row = rows == 0 ? 0 : std::clamp(r, 0, rows - 1);
    m_time = time;
    m_index = -1;
    // The rows a page or two away are read ahead: by the time a held key brings them
    // into view their blocks are made once, not first empty and then again.
    askAround(m_row);
    if (const QList<StoredProgramme> *list = row(m_row)) {
        // The programme at that time, else the first one after it, else the last one.
        for (int i = 0; i < list->size(); ++i) {
            if (list->at(i).stop > time) {
                m_index = i;
                break;
            }
        }
        if (m_index < 0 && !list->isEmpty())
            m_index = int(list->size()) - 1;
    }
    Q_EMIT cursorChanged();
}

void GuideGridViewModel::moveAlong(int step)
{
    const QList<StoredProgramme> *list = row(m_row);
    const qint64 from = windowStart();
    if (!list || m_index < 0) {
        // A channel without a guide: the cursor walks the day in half hours.
        const qint64 next = m_time + step * 1800;
        if (next < from || next >= from + kDay) {
            const int before = m_day;
            switchDay(step);
            if (m_day == before)
                return;
        }
        placeCursor(m_row, next);
        return;
    }
    const int target = m_index + step;
    if (target < 0 || target >= list->size()) {
        // Past the day's first or last programme: the day before or after.
        const int before = m_day;
        switchDay(step);
        if (m_day != before)
            placeCursor(m_row, step > 0 ? windowStart() : windowStart() + kDay - 1);
        return;
    }
    m_index = target;
    m_time = clipped(list->at(target).start, from, from + kDay - 1);
    Q_EMIT cursorChanged();
}

void GuideGridViewModel::moveAcross(int rows) { placeCursor(m_row + rows, m_time); }

void GuideGridViewModel::scrollRows(int rows) { moveAcross(rows); }

void GuideGridViewModel::switchDay(int step)
{
    const int target = std::clamp(m_day + step, earliestDay(), lastDay());
    if (target == m_day)
        return;
    const qint64 shift = QDateTime::fromSecsSinceEpoch(m_time).addDays(target - m_day).toSecsSinceEpoch() - m_time;
    // The blocks of the day before stay until the new day's programmes are read (the
    // rows about the cursor are asked for at once): one redraw of the grid, not an empty
    // one and a full one.
    forgetProgrammes();
    setDay(target);
    closeDetail();
    placeCursor(m_row, m_time + shift);
}

bool GuideGridViewModel::handleKey(int key, bool mirrored)
{
    if (const auto direction = KeyHelper::direction(key)) {
        switch (*direction) {
        case KeyHelper::Left: moveAlong(mirrored ? 1 : -1); break;
        case KeyHelper::Right: moveAlong(mirrored ? -1 : 1); break;
        case KeyHelper::Up: moveAcross(-1); break;
        case KeyHelper::Down: moveAcross(1); break;
        }
        return true;
    }
    switch (KeyHelper::listStep(key)) {
    case KeyHelper::PageBack: moveAcross(-kPageRows); return true;
    case KeyHelper::PageOn: moveAcross(kPageRows); return true;
    case KeyHelper::First: placeCursor(0, m_time); return true;
    case KeyHelper::Last: placeCursor(int(shownChannels().size()) - 1, m_time); return true;
    case KeyHelper::NoStep: break;
    }
    switch (KeyHelper::mediaKey(key)) {
    case KeyHelper::Next:
    case KeyHelper::FastForward: switchDay(1); return true;
    case KeyHelper::Previous:
    case KeyHelper::Rewind: switchDay(-1); return true;
    default: break;
    }
    return false;
}

bool GuideGridViewModel::leavesUp(int key) const { return m_row == 0 && KeyHelper::direction(key) == KeyHelper::Up; }

void GuideGridViewModel::clickAt(int r, int index)
{
    const QList<StoredProgramme> *list = row(r);
    if (!list || index < 0 || index >= list->size())
        return;
    m_row = r;
    m_index = index;
    const qint64 from = windowStart();
    m_time = clipped(list->at(index).start, from, from + kDay - 1);
    Q_EMIT cursorChanged();
    activate();
}

void GuideGridViewModel::closeDetail()
{
    if (!m_detail)
        return;
    m_detail.reset();
    Q_EMIT detailChanged();
}

void GuideGridViewModel::activate()
{
    const QList<StoredProgramme> *list = row(m_row);
    const int kind = programmeKind(m_row, m_index);
    if (!list || m_index < 0 || m_index >= list->size()) {
        chooseChannel(m_row); // no guide: the channel itself
        return;
    }
    const StoredProgramme programme = list->at(m_index);
    closeDetail();
    if (kind == Now) {
        // On the channel whose past programme plays, the first OK goes live; the next opens full screen.
        if (m_playingProgramme && playsShownList() && playIndex() == m_row)
            startPreview(m_row);
        else
            chooseChannel(m_row);
    } else if (kind == PastPlayable) {
        // OK on the programme that plays opens it over the whole window, where the preview
        // is in it; under a failure message it tries the programme again.
        if (cursorOnPlayingProgramme(programme)) {
            if (player() && player()->failed())
                player()->retry();
            else
                openFullScreen();
            return;
        }
        select(shownChannels(), shownListId(), m_row);
        playProgramme(programme, 0);
    } else {
        // Future, or past beyond the archive: what it is, not something to play.
        m_detail = programme;
        Q_EMIT detailChanged();
    }
}

void GuideGridViewModel::playProgramme(const StoredProgramme &programme, qint64 fromSeconds)
{
    m_playingProgramme = programme;
    const QString streamId = selectedStreamId();
    const std::optional<ChannelLive> channel = selected();
    const qint64 minutes = (programme.stop - programme.start + 59) / 60;
    withAccount([this, streamId, channel, programme, minutes, fromSeconds](const StreamAccount &account) {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(programme.start);
        // A playlist's channel reaches its past through its entry's own catch-up form.
        if (account.directAddresses && channel)
            play(account.direct(
                     PlaylistCatchup::address(*channel, start, QDateTime::fromSecsSinceEpoch(programme.stop))),
                 account.password, fromSeconds);
        else
            play(StreamAddresses::timeShiftAt(account, streamId, start, minutes), account.password, fromSeconds);
    });
}

bool GuideGridViewModel::cursorOnPlayingProgramme(const StoredProgramme &programme) const
{
    return m_playingProgramme && playsShownList() && playIndex() == m_row
           && m_playingProgramme->start == programme.start && m_playingProgramme->stop == programme.stop
           && m_playingProgramme->channelKey == programme.channelKey;
}

std::optional<LiveBrowseViewModel::PreviewProgramme> GuideGridViewModel::previewProgramme() const
{
    if (!m_playingProgramme || !hasSelection())
        return std::nullopt;
    const StoredProgramme &programme = *m_playingProgramme;
    return PreviewProgramme{QDateTime::fromSecsSinceEpoch(programme.start),
                            (programme.stop - programme.start + 59) / 60, programme.title};
}

void GuideGridViewModel::resumeProgramme(int index, qint64 seconds)
{
    // Back from full screen still on the programme: it goes on in the preview there.
    if (m_playingProgramme && index == playIndex())
        playProgramme(*m_playingProgramme, seconds);
    else
        startPreview(index);
}

void GuideGridViewModel::startPreview(int index)
{
    m_playingProgramme.reset();
    const QList<ChannelLive> list = playingList();
    const QString format = m_settings ? m_settings->streamFormat() : QString();
    withAccount([this, list, index, format](const StreamAccount &account) {
        if (index < 0 || index >= list.size())
            return;
        if (account.directAddresses)
            play(account.direct(list.at(index).directSource), account.password);
        else
            play(StreamAddresses::live(account, list.at(index).streamId.value_or(QString()), format,
                                       StreamAddresses::buildTimeNow()),
                 account.password);
    });
}

void GuideGridViewModel::play(const QString &address, const QString &password, qint64 fromSeconds)
{
    qCDebug(lcUi).noquote() << "LOAD VIDEO: " + StreamAddresses::masked(address, password);
    if (!player())
        return;
    player()->stop();
    player()->setSecret(password);
    player()->openAddress(address);
    if (fromSeconds > 0)
        player()->seek(fromSeconds * 1000000);
    player()->play();
    Q_EMIT previewStarted();
}

int GuideGridViewModel::rowOfKey(const QString &key) const { return m_rowOfKey.value(key, -1); }

void GuideGridViewModel::search(const QString &text)
{
    const quint64 ticket = ++m_searchTicket;
    if (text.trimmed().isEmpty() || !m_guide) {
        m_results.clear();
        Q_EMIT resultsChanged();
        return;
    }
    QSet<QString> keys;
    for (const ChannelLive &c : shownChannels()) {
        const QString key = GuideLocale::channelKey(c.epgChannelId.value_or(QString()));
        if (!key.isEmpty())
            keys.insert(key);
    }
    // The past only as far as an archive of the channels shown still plays it.
    const qint64 from = now() - qint64(m_maxArchiveDays) * kDay;
    m_searching = m_guide->search(text, QStringList(keys.begin(), keys.end()), from)
                      .then(this, [this, ticket](const QList<StoredProgramme> &found) {
                          if (ticket != m_searchTicket)
                              return; // a later search was typed meanwhile
                          m_results.clear();
                          const qint64 at = now();
                          for (const StoredProgramme &p : found) {
                              // A past programme counts only where its channel can still play it.
                              const int r = rowOfKey(p.channelKey);
                              if (r < 0)
                                  continue;
                              if (p.stop <= at) {
                                  const ChannelLive &c = shownChannels().at(r);
                                  const int days
                                      = c.hasArchive() ? c.tvArchiveDuration.value_or(QString()).trimmed().toInt() : 0;
                                  if (p.start < at - qint64(days) * kDay)
                                      continue;
                              }
                              m_results.append(p);
                          }
                          Q_EMIT resultsChanged();
                      });
}

QString GuideGridViewModel::resultLine(int index) const
{
    if (index < 0 || index >= m_results.size())
        return QString();
    const StoredProgramme &p = m_results.at(index);
    const int r = rowOfKey(p.channelKey);
    const QString channel = r >= 0 ? shownChannels().at(r).name.value_or(QString()) : QString();
    const bool is12H = m_settings && m_settings->is12H();
    const QString when = defaultFormattingLocale().toString(
        QDateTime::fromSecsSinceEpoch(p.start), is12H ? QStringLiteral("ddd h:mm AP") : QStringLiteral("ddd HH:mm"));
    return when + QStringLiteral("  ") + channel + QStringLiteral(": ") + p.title;
}

void GuideGridViewModel::chooseResult(int index)
{
    if (index < 0 || index >= m_results.size())
        return;
    const StoredProgramme p = m_results.at(index);
    const int r = rowOfKey(p.channelKey);
    if (r < 0)
        return;
    const QDate today = QDateTime::fromSecsSinceEpoch(now()).date();
    const int target = int(today.daysTo(QDateTime::fromSecsSinceEpoch(p.start).date()));
    if (target != m_day) {
        // A day of its own, even beyond what the day switch offers: the result is there.
        forgetProgrammes();
        setDay(target);
        bump();
    }
    closeDetail();
    m_activateWhenRead = true;
    placeCursor(r, std::max(p.start, windowStart()));
    if (m_index >= 0 && m_activateWhenRead) {
        m_activateWhenRead = false;
        activate();
    }
}
