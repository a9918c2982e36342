#include "player/player_controller.h"

#include "helpers/logging.h"
#include "player/mpv_names.h"
#include "repository/api/cut_short.h"
#include "repository/api/user_agent.h"
#include "player/stream_addresses.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <mpv/client.h>

namespace {
// Ordinary commands share this number and property writes use 0, so a reply tells what kind of
// request it answers; load replies start above both.
constexpr quint64 kCommandReply = 1;
// Replies to loadfile carry their own number from here up, to map the entry back to its index.
constexpr quint64 kLoadReplyBase = 1000;

// Turns mpv's seconds into whole microseconds, so 1.5 becomes 1500000. NaN, infinity and negative
// times become 0, which keeps them out of the integer conversion.
qint64 toMicros(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return 0;
    return qint64(std::llround(seconds * 1e6));
}

// Linear search of an mpv map node. The result points into the node itself, so it lives only as
// long as the event that carried it; a node that is not a map, or lacks the key, gives null.
const mpv_node *mapValue(const mpv_node &map, const char *key)
{
    if (map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i) {
        if (qstrcmp(map.u.list->keys[i], key) == 0)
            return &map.u.list->values[i];
    }
    return nullptr;
}

QString nodeString(const mpv_node *node)
{
    return node && node->format == MPV_FORMAT_STRING ? QString::fromUtf8(node->u.string) : QString();
}

int g_firstFrameTimeoutMs = PlayerController::kFirstFrameTimeoutMs;
int g_stallTimeoutMs = PlayerController::kStallTimeoutMs;

// The request that learns why an item failed: a first piece of the answer, soon.
constexpr int kProbeBytes = 4096;
constexpr int kProbeTimeoutMs = 2500;
// A master playlist, its media playlist, their first segment.
constexpr int kProbeDepth = 2;
// An on-demand item that ends this far before its length was cut off, not watched.
constexpr qint64 kEndMarginUs = 3'000'000;
} // namespace

PlayerController::PlayerController(QObject *parent)
    : QObject(parent)
    , m_firstFrameTimeoutMs(g_firstFrameTimeoutMs)
    , m_stallTimeoutMs(g_stallTimeoutMs)
{
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &PlayerController::onWatchdog);
}

void PlayerController::setDefaultTimeouts(int firstFrameMs, int stallMs)
{
    g_firstFrameTimeoutMs = std::max(1, firstFrameMs);
    g_stallTimeoutMs = std::max(1, stallMs);
}

void PlayerController::setTimeouts(int firstFrameMs, int stallMs)
{
    m_firstFrameTimeoutMs = std::max(1, firstFrameMs);
    m_stallTimeoutMs = std::max(1, stallMs);
}

void PlayerController::setMediaKind(MediaKind kind)
{
    if (m_mediaKind == kind)
        return;
    m_mediaKind = kind;
    Q_EMIT mediaKindChanged();
    if (failed())
        Q_EMIT failureChanged(); // the words name the kind of media
}

PlayerController::~PlayerController() { dispose(); }

// Works before and after the player exists: ensurePlayer reads the flag at start, and a running
// player is switched here. Turning it off brings back the name kept in m_audioOutput.
void PlayerController::setNullOutputs(bool on)
{
    if (m_nullOutputs == on)
        return;
    m_nullOutputs = on;
    if (m_mpv) {
        setProperty(MpvName::Vo, on ? MpvName::Null : MpvName::VoLibmpv);
        setProperty(MpvName::Ao, on ? QByteArray(MpvName::Null) : m_audioOutput.toUtf8());
    }
    Q_EMIT nullOutputsChanged();
}

void PlayerController::setAudioOutput(const QString &name)
{
    m_audioOutput = name;
    if (m_mpv)
        setProperty(MpvName::Ao, name.toUtf8());
}

void PlayerController::setHardwareDecoding(bool on)
{
    if (m_hardwareDecoding == on)
        return;
    m_hardwareDecoding = on;
    if (m_mpv)
        setProperty(MpvName::Hwdec, on ? MpvName::HwdecAutoSafe : MpvName::No);
    Q_EMIT hardwareDecodingChanged();
}

void PlayerController::setSecret(const QString &password)
{
    if (m_secret == password)
        return;
    m_secret = password;
    Q_EMIT secretChanged();
}

QString PlayerController::maskedText(const QString &text) const { return StreamAddresses::masked(text, m_secret); }

bool PlayerController::ensurePlayer()
{
    if (m_mpv)
        return true;
    if (m_initialised) // disposed: a controller plays once
        return false;
    m_initialised = true;
    m_mpv = createMpvHandle();
    if (!m_mpv) {
        fail(QStringLiteral("The media engine could not be created"));
        return false;
    }
    mpv_handle *h = m_mpv.get();
    const auto opt = [h](const char *name, const char *value) {
        if (mpv_set_option_string(h, name, value) < 0)
            qCWarning(lcPlayer) << "mpv refused option" << name << value;
    };
    opt(MpvName::Config, MpvName::No);
    opt(MpvName::LoadScripts, MpvName::No);
    opt(MpvName::Terminal, MpvName::No);
    opt(MpvName::Idle, MpvName::Yes);
    opt(MpvName::KeepOpen, MpvName::No);
    opt(MpvName::InputDefaultBindings, MpvName::No);
    opt(MpvName::InputVoKeyboard, MpvName::No);
    opt(MpvName::Osc, MpvName::No);
    opt(MpvName::OsdLevel, "0");
    // The video item keeps the screen awake itself, through the desktop.
    opt(MpvName::StopScreensaver, MpvName::No);
    opt(MpvName::Vo, m_nullOutputs ? MpvName::Null : MpvName::VoLibmpv);
    if (m_nullOutputs)
        opt(MpvName::Ao, MpvName::Null);
    else if (!m_audioOutput.isEmpty())
        opt(MpvName::Ao, m_audioOutput.toUtf8().constData());
    // A machine without a working sound device still shows the picture.
    opt(MpvName::AudioFallbackToNull, MpvName::Yes);
    // Streams are asked for under the same name as every other request to the provider.
    opt(MpvName::UserAgent, http::kUserAgent);
    // Every connection and read has a limit of its own, so a provider that stops
    // answering ends in an error instead of a wait without end; the HLS reader
    // hands the same limit on to every playlist reload and segment it opens.
    const QByteArray networkTimeout = QByteArray::number(kNetworkTimeoutSeconds);
    opt(MpvName::NetworkTimeout, networkTimeout.constData());
    const QByteArray lavf = "rw_timeout=" + QByteArray::number(qint64(kNetworkTimeoutSeconds) * 1000000);
    opt(MpvName::DemuxerLavfOptions, lavf.constData());
    opt(MpvName::Hwdec, m_hardwareDecoding ? MpvName::HwdecAutoSafe : MpvName::No);
    // Cheap scaling: previews and TV boxes matter more than the last bit of sharpness.
    opt(MpvName::Scale, "bilinear");
    opt(MpvName::Dscale, "bilinear");
    opt(MpvName::Cscale, "bilinear");
    // mpv would hand each picture over up to 50 ms early and then hold the drawing
    // thread until its time; that thread is the scene's render thread, and the whole
    // window waits for it (30-50 ms a frame under software drawing). With no head
    // start the picture is announced when it is due and drawn in the window's next
    // frame, at most that one frame after its sound.
    opt(MpvName::VideoTimingOffset, "0");
    // The youtube-dl hook stays loaded (loading it per file races with the
    // file's own start), but only answers "ytdl://" addresses, which only
    // trailers use: excluding every host keeps it from running on each failed
    // provider stream, where it would make a dead channel take seconds to fail.
    opt(MpvName::Ytdl, MpvName::Yes);
    opt(MpvName::ScriptOpts, "ytdl_hook-exclude=.");
    opt(MpvName::YtdlFormat, kTrailerFormat);
    opt(MpvName::SubVisibility, MpvName::Yes);
    opt(MpvName::SubAlignX, "center");
    opt(MpvName::SubAlignY, "bottom");
    opt(MpvName::SubScaleByWindow, MpvName::No);
    opt(MpvName::SubUseMargins, MpvName::Yes);
    opt(MpvName::SubMarginX, "16");
    opt(MpvName::SubMarginY, "24");

    mpv_observe_property(h, ObsPause, MpvName::Pause, MPV_FORMAT_FLAG);
    mpv_observe_property(h, ObsTimePos, MpvName::TimePos, MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, ObsDuration, MpvName::Duration, MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, ObsVolume, MpvName::Volume, MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, ObsPausedForCache, MpvName::PausedForCache, MPV_FORMAT_FLAG);
    mpv_observe_property(h, ObsCacheTime, MpvName::DemuxerCacheTime, MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, ObsTrackList, MpvName::TrackList, MPV_FORMAT_NODE);
    // Warnings carry the provider's HTTP status and the connection faults the failure is named after.
    mpv_request_log_messages(h, "warn");

    // Called on one of mpv's threads: post one drain to the UI thread at a time.
    // The callback is removed (under mpv's lock) before this object goes away.
    mpv_set_wakeup_callback(
        h,
        [](void *ctx) {
            auto *self = static_cast<PlayerController *>(ctx);
            if (!self->m_wakeupPending->exchange(true))
                QMetaObject::invokeMethod(self, &PlayerController::drainEvents, Qt::QueuedConnection);
        },
        this);

    if (mpv_initialize(h) < 0) {
        mpv_set_wakeup_callback(h, nullptr, nullptr);
        m_mpv.reset();
        fail(QStringLiteral("The media engine could not be started"));
        return false;
    }
    return true;
}

// Creates the player if needed. The handle is empty when the player could not start or was
// disposed of, so the caller has to check it.
MpvHandle PlayerController::handle()
{
    ensurePlayer();
    return m_mpv;
}

// Runs the request at once when the player is ready, otherwise appends it to m_pending. Without a
// player the request is dropped. A queued request runs later, so it must capture its values rather
// than refer to locals.
void PlayerController::whenReady(std::function<void()> op)
{
    if (!ensurePlayer())
        return;
    if (isReady())
        op();
    else
        m_pending.push_back(std::move(op));
}

void PlayerController::flushPending()
{
    if (!isReady())
        return;
    // The list is moved out first, because a request may call whenReady or dispose, and both
    // change m_pending while this loop is still running.
    auto ops = std::move(m_pending);
    m_pending.clear();
    for (auto &op : ops)
        op();
}

// Sends at once, without the readiness check; callers that need to wait wrap it in whenReady. A
// refusal while queueing is logged here, a later failure in the command reply.
void PlayerController::command(std::initializer_list<const char *> args)
{
    if (!m_mpv)
        return;
    std::vector<const char *> argv(args);
    // mpv finds the end of the argument list by its null pointer.
    argv.push_back(nullptr);
    if (mpv_command_async(m_mpv.get(), kCommandReply, argv.data()) < 0)
        qCWarning(lcPlayer) << "mpv command not queued:" << argv.front();
}

// Sends the value as text for mpv to parse and copy. It also skips the readiness check, and the
// reply is ignored, so a value mpv refuses leaves no trace here.
void PlayerController::setProperty(const char *name, const QByteArray &value)
{
    if (!m_mpv)
        return;
    const char *text = value.constData();
    mpv_set_property_async(m_mpv.get(), 0, name, MPV_FORMAT_STRING, &text);
}

void PlayerController::attachVideoOutput()
{
    // From here isReady also needs m_videoReady, so new requests queue until videoOutputReady or
    // detachVideoOutput releases them.
    m_videoAttached = true;
    if (m_mpv)
        setProperty(MpvName::Vo, m_nullOutputs ? MpvName::Null : MpvName::VoLibmpv);
}

void PlayerController::detachVideoOutput()
{
    // Without an attached output only the idle report counts, so requests that were waiting for
    // the render context can go out now. Clearing m_videoReady makes the next attachment wait for
    // its own context.
    m_videoAttached = false;
    m_videoReady = false;
    flushPending();
}

void PlayerController::videoOutputReady()
{
    m_videoReady = true;
    flushPending();
}

// Creates the player if needed but does not wait for readiness, so the style can arrive before a
// queued load. Values are limited first: a font size of 0 becomes 1, and a horizontal margin of
// 350 becomes 300.
void PlayerController::setSubtitleStyle(const QString &color, double fontSize, const QString &backColor,
                                        double borderSize, double marginX, double marginY)
{
    if (!ensurePlayer())
        return;
    setProperty(MpvName::SubColor, color.toLatin1());
    setProperty(MpvName::SubFontSize, QByteArray::number(std::max(1.0, fontSize)));
    setProperty(MpvName::SubBackColor, backColor.toLatin1());
    setProperty(MpvName::SubBorderSize, QByteArray::number(std::max(0.0, borderSize)));
    setProperty(MpvName::SubMarginX, QByteArray::number(qRound(std::clamp(marginX, 0.0, 300.0))));
    setProperty(MpvName::SubMarginY, QByteArray::number(qRound(std::clamp(marginY, 0.0, 600.0))));
}

// A ratio of 16/9 is sent as "1.777778". Zero, negative and non-finite ratios send -1, which
// removes the override.
void PlayerController::setAspectRatio(double ratio)
{
    if (!ensurePlayer())
        return;
    setProperty(MpvName::VideoAspectOverride,
                ratio > 0 && std::isfinite(ratio) ? QByteArray::number(ratio, 'f', 6) : QByteArray("-1"));
}

// The start index is clamped into the list: with three addresses, 9 opens entry 2 and -1 opens
// entry 0. An empty list is reported as an error and leaves the current playlist alone.
void PlayerController::open(const QStringList &addresses, int startIndex)
{
    if (addresses.isEmpty()) {
        fail(QStringLiteral("Nothing to play"));
        return;
    }
    // Each entry is checked when it is about to be opened, so one bad channel
    // neither holds up a long list nor keeps the others from playing.
    const int start = std::clamp(startIndex, 0, int(addresses.size()) - 1);
    qCDebug(lcPlayer).noquote() << "open playlist of" << addresses.size() << "at" << start << ":"
                                << maskedText(addresses.at(start));
    setPlaylist(addresses, false);
    loadEntry(start);
}

void PlayerController::openAddress(const QString &address)
{
    qCDebug(lcPlayer).noquote() << "open" << maskedText(address);
    setPlaylist({address}, false);
    loadEntry(0);
}

// True means only that the id was accepted and the load requested; later failures arrive through
// errorOccurred.
bool PlayerController::openTrailer(const QString &videoId)
{
    if (!StreamAddresses::isPlainVideoId(videoId)) {
        fail(QStringLiteral("Refused trailer id"));
        return false;
    }
    const QString address = QLatin1String(kTrailerAddress) + videoId;
    qCDebug(lcPlayer).noquote() << "open trailer" << address;
    setPlaylist({address}, true);
    loadEntry(0);
    return true;
}

void PlayerController::setPlaylist(const QStringList &addresses, bool trailer)
{
    // A held seek belonged to the previous list. A resume position must therefore be given after
    // the opening call, or it is lost here.
    m_pendingSeek.reset();
    m_addresses = addresses;
    m_trailer = trailer;
    if (m_playlistCount != addresses.size()) {
        m_playlistCount = int(addresses.size());
        Q_EMIT playlistCountChanged(m_playlistCount);
    }
}

void PlayerController::loadEntry(int index)
{
    // The playlist stays here and only the chosen entry goes to the player:
    // opening a list of any length costs the player nothing, and an entry that
    // fails does not make the player walk on through the rest of the list
    // (asking a failing provider for every channel in turn).
    m_requestedIndex = index;
    const StreamAddresses::AddressWithHeaders entry = StreamAddresses::splitHeaders(m_addresses.at(index));
    const QString why = m_trailer ? QString() : StreamAddresses::refusal(entry.url);
    if (!why.isEmpty()) {
        // Nothing reaches the player: a line break would add entries, another
        // protocol would read what it names.
        if (m_playlistIndex != index) {
            m_playlistIndex = index;
            Q_EMIT playlistIndexChanged(index);
        }
        if (m_mpv)
            whenReady([this] { command({MpvName::Stop}); });
        fail(m_addresses.size() > 1 ? QStringLiteral("Refused stream address at entry %1: %2").arg(index).arg(why)
                                    : QStringLiteral("Refused stream address: %1").arg(why));
        m_watchdog.stop();
        setFailure(Unreadable, 0);
        return;
    }
    if (index != m_playlistIndex)
        m_resumeAt = 0; // another item: nothing of the last one to resume
    clearFailure();
    m_frameSeen = false;
    m_httpStatus = 0;
    m_connectionFault = false;
    m_cutOff = false;
    const QByteArray headers = m_trailer ? QByteArray() : StreamAddresses::headerOptions(entry);
    whenReady([this, index, url = (m_trailer ? m_addresses.at(index) : entry.url).toUtf8(), headers,
               trailer = m_trailer] {
        if (!m_mpv)
            return;
        // The time to the first frame runs from the moment the player is asked.
        armWatchdog(m_firstFrameTimeoutMs);
        setProperty(MpvName::Pause, MpvName::No);
        const quint64 reply = kLoadReplyBase + (++m_loadSerial);
        m_loadReplies.insert(reply, index);
        if (trailer) {
            // Only this prefix wakes the youtube-dl hook.
            const QByteArray ytdl = QByteArray(MpvName::YtdlPrefix) + url;
            const char *argv[] = {MpvName::LoadFile, ytdl.constData(), MpvName::Replace, nullptr};
            mpv_command_async(m_mpv.get(), reply, argv);
        } else if (!headers.isEmpty()) {
            // A playlist entry's own user agent and referrer, for this file only.
            const char *argv[] = {MpvName::LoadFile, url.constData(), MpvName::Replace, headers.constData(), nullptr};
            mpv_command_async(m_mpv.get(), reply, argv);
        } else {
            const char *argv[] = {MpvName::LoadFile, url.constData(), MpvName::Replace, nullptr};
            mpv_command_async(m_mpv.get(), reply, argv);
        }
    });
}

// The start event can be handled before the load reply has recorded the entry id; the index last
// asked for then stands in.
int PlayerController::indexOfEntry(qint64 entryId) const { return m_entryIndex.value(entryId, m_requestedIndex); }

void PlayerController::stop()
{
    m_pendingSeek.reset();
    m_watchdog.stop();
    clearFailure();
    whenReady([this] { command({MpvName::Stop}); });
}

void PlayerController::play()
{
    // Play on an item that failed means: try it again.
    if (failed()) {
        retry();
        return;
    }
    whenReady([this] { setProperty(MpvName::Pause, MpvName::No); });
}

void PlayerController::pause()
{
    whenReady([this] { setProperty(MpvName::Pause, MpvName::Yes); });
}

void PlayerController::playOrPause()
{
    if (failed()) {
        retry();
        return;
    }
    // The player flips its own state, so two quick presses cannot both read a stale value.
    whenReady([this] { command({MpvName::Cycle, MpvName::Pause}); });
}

void PlayerController::seek(qint64 positionUs)
{
    // Positions before the start become 0.
    const qint64 target = std::max<qint64>(0, positionUs);
    // There is a single slot, so of several early seeks the last one wins.
    if (!m_fileLoaded) {
        // Not seekable yet (a resume right after open): done once the file is loaded.
        m_pendingSeek = target;
        return;
    }
    whenReady([this, target] {
        // mpv takes seconds as text: 12500000 microseconds become "12.500000".
        const QByteArray seconds = QByteArray::number(double(target) / 1e6, 'f', 6);
        command({MpvName::Seek, seconds.constData(), MpvName::Absolute});
    });
}

// m_volume is not changed here; it follows the player's report. If 40 and then 50 are asked for
// quickly, the late report of 40 is ignored because m_volumeWanted holds 50.
void PlayerController::setVolume(int volume)
{
    const int v = std::clamp(volume, 0, 100);
    m_volumeWanted = v;
    whenReady([this, v] { setProperty(MpvName::Volume, QByteArray::number(v)); });
}

bool PlayerController::hasTrack(const QList<MediaTrack> &tracks, int id)
{
    return std::any_of(tracks.begin(), tracks.end(), [id](const MediaTrack &t) { return t.id == id; });
}

// True means the request was accepted, not that the sound has switched; the result shows up in the
// next track list.
bool PlayerController::setAudioTrack(const MediaTrack &track)
{
    // A track id the item does not have would leave the picture without sound
    // (and mpv keeps a chosen id for the items after it), so only ids of the
    // playing item's list are sent, checked again when the command goes out.
    if (!hasTrack(m_audioTracks, track.id)) {
        qCDebug(lcPlayer) << "audio track" << track.id << "is not one of the playing item's";
        return false;
    }
    whenReady([this, id = track.id] {
        if (hasTrack(m_audioTracks, id))
            setProperty(MpvName::Aid, QByteArray::number(id));
    });
    return true;
}

// Ids of 0 and below mean no subtitles and need no match in the list, so turning them off works
// even when the item has none.
bool PlayerController::setSubtitleTrack(const MediaTrack &track)
{
    if (track.id > 0 && !hasTrack(m_subtitleTracks, track.id)) {
        qCDebug(lcPlayer) << "subtitle track" << track.id << "is not one of the playing item's";
        return false;
    }
    whenReady([this, id = track.id] {
        if (id <= 0)
            setProperty(MpvName::Sid, MpvName::No);
        else if (hasTrack(m_subtitleTracks, id))
            setProperty(MpvName::Sid, QByteArray::number(id));
    });
    return true;
}

// clearTracks empties the list when an item starts, so every position is refused until that item's
// tracks are reported.
bool PlayerController::selectAudioTrack(int listIndex)
{
    if (listIndex < 0 || listIndex >= m_audioTracks.size())
        return false;
    return setAudioTrack(m_audioTracks.at(listIndex));
}

bool PlayerController::selectSubtitleTrack(int listIndex)
{
    if (listIndex < 0 || listIndex >= m_subtitleTracks.size())
        return false;
    return setSubtitleTrack(m_subtitleTracks.at(listIndex));
}

// Unlike open, an index outside the list is ignored rather than clamped. A held seek is dropped
// because it was meant for another entry.
void PlayerController::jump(int index)
{
    if (index < 0 || index >= m_addresses.size())
        return;
    m_pendingSeek.reset();
    loadEntry(index);
}

void PlayerController::next()
{
    // From the entry last asked for, so quick presses move one entry each.
    if (m_requestedIndex + 1 < m_addresses.size())
        jump(m_requestedIndex + 1);
}

// Does not wrap round: at entry 0, or before anything was opened, nothing happens.
void PlayerController::previous()
{
    if (m_requestedIndex > 0)
        jump(m_requestedIndex - 1);
}

void PlayerController::retry()
{
    if (m_requestedIndex < 0 || m_requestedIndex >= m_addresses.size())
        return;
    // A live channel starts again at "now"; a movie or an episode where it stopped.
    const bool resumes = m_mediaKind == MovieMedia || m_mediaKind == EpisodeMedia;
    const qint64 at = resumes ? m_resumeAt : 0;
    m_pendingSeek.reset();
    if (at > 0)
        m_pendingSeek = at;
    qCDebug(lcPlayer) << "retry entry" << m_requestedIndex << "at" << at / 1000000 << "s";
    loadEntry(m_requestedIndex);
}

void PlayerController::dispose()
{
    m_watchdog.stop();
    m_pending.clear();
    m_pendingSeek.reset();
    m_volumeWanted.reset(); // a volume still waiting to be set is dropped with the rest
    if (m_mpv) {
        mpv_set_wakeup_callback(m_mpv.get(), nullptr, nullptr);
        command({MpvName::Stop});
        // A video item still drawing this player holds the last reference; the
        // player is destroyed once its render context is gone.
        m_mpv.reset();
        Q_EMIT disposed();
    }
    m_initialised = true;
    setHasFile(false);
    setLoading(false);
}

void PlayerController::drainEvents()
{
    // Cleared before reading. An event that comes in during the loop then posts another drain;
    // clearing it afterwards could lose that wakeup.
    m_wakeupPending->store(false);
    // The handle is tested on each round because handling an event, or a slot it calls, may
    // release the player.
    while (m_mpv) {
        // A timeout of 0 returns at once, so the UI thread never waits. The event's data is valid
        // only until the next call, so handlers copy what they keep.
        mpv_event *event = mpv_wait_event(m_mpv.get(), 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void PlayerController::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_IDLE:
        if (!m_idleSeen) {
            m_idleSeen = true;
            flushPending();
        }
        break;
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto *p = static_cast<const mpv_event_property *>(event.data);
        handleProperty(event.reply_userdata, p->data, p->format);
        break;
    }
    case MPV_EVENT_START_FILE: {
        const auto *start = static_cast<const mpv_event_start_file *>(event.data);
        const int index = indexOfEntry(start->playlist_entry_id);
        // An entry the player starts after a later jump replaced it (channels zapped faster
        // than they start, on a slow machine) is not what plays: reporting it would pull the
        // page back to a channel the viewer has already left.
        if (index != m_playlistIndex && index == m_requestedIndex) {
            m_playlistIndex = index;
            Q_EMIT playlistIndexChanged(index);
        }
        resetItemState();
        // The lists of the item that ended must not answer for this one until it reports its own.
        clearTracks();
        m_fileLoaded = false;
        setHasFile(true);
        setLoading(true);
        Q_EMIT fileStarted(m_playlistIndex);
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        m_fileLoaded = true;
        if (m_pendingSeek) {
            const QByteArray seconds = QByteArray::number(double(*m_pendingSeek) / 1e6, 'f', 6);
            m_pendingSeek.reset();
            command({MpvName::Seek, seconds.constData(), MpvName::Absolute});
        }
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        setLoading(false);
        m_frameSeen = true;
        clearFailure();
        // From here on the watch is for a picture that stops coming.
        if (!m_paused)
            armWatchdog(m_stallTimeoutMs);
        else
            m_watchdog.stop();
        Q_EMIT playbackRestarted();
        break;
    case MPV_EVENT_END_FILE: {
        const auto *end = static_cast<const mpv_event_end_file *>(event.data);
        const int index = indexOfEntry(end->playlist_entry_id);
        m_entryIndex.remove(end->playlist_entry_id);
        m_fileLoaded = false;
        setLoading(false);
        setHasFile(false);
        // An item replaced by another (or stopped) ended as asked; only its own end counts.
        const bool current = index == m_requestedIndex;
        if (end->reason == MPV_END_FILE_REASON_EOF) {
            if (current)
                m_watchdog.stop();
            const bool onDemand = m_mediaKind == MovieMedia || m_mediaKind == EpisodeMedia;
            if (current && !m_frameSeen) {
                // An answer without a single picture in it: empty, or every segment refused.
                fail(QStringLiteral("Nothing to play in %1").arg(m_addresses.value(index)));
                publishFailure(Unreadable);
                break;
            }
            // mpv drops the position just before the end: the last one it reported counts.
            const qint64 reached = std::max(m_position, m_resumeAt);
            if (current && onDemand && m_duration > kEndMarginUs && reached < m_duration - kEndMarginUs) {
                // The answer stopped before the item's end: cut off, not watched.
                fail(QStringLiteral("%1 ended at %2 s of %3 s")
                         .arg(m_addresses.value(index))
                         .arg(reached / 1000000)
                         .arg(m_duration / 1000000));
                publishFailure(BrokeOff);
                break;
            }
            if (!m_completed) {
                m_completed = true;
                Q_EMIT completedChanged(true);
            }
            // Like any playlist: the next entry follows the one that ended.
            if (current && index + 1 < m_addresses.size())
                loadEntry(index + 1);
            else if (current && m_mediaKind == LiveMedia)
                publishFailure(Ended);
        } else if (end->reason == MPV_END_FILE_REASON_ERROR) {
            fail(QStringLiteral("Could not play %1: %2")
                     .arg(m_addresses.value(index), QString::fromUtf8(mpv_error_string(end->error))));
            if (current) {
                m_watchdog.stop();
                // Without a status or a connection fault in the log, what came was no media.
                publishFailure(m_frameSeen ? BrokeOff : Unreadable);
            }
        }
        break;
    }
    case MPV_EVENT_COMMAND_REPLY: {
        if (event.reply_userdata >= kLoadReplyBase) {
            const int index = m_loadReplies.take(event.reply_userdata);
            const auto *cmd = static_cast<const mpv_event_command *>(event.data);
            const mpv_node *id = cmd ? mapValue(cmd->result, MpvName::PlaylistEntryId) : nullptr;
            if (event.error < 0) {
                fail(QStringLiteral("Could not play %1: %2")
                         .arg(m_addresses.value(index), QString::fromUtf8(mpv_error_string(event.error))));
                if (index == m_requestedIndex) {
                    m_watchdog.stop();
                    publishFailure(NotAnswering);
                }
            } else if (id && id->format == MPV_FORMAT_INT64)
                m_entryIndex.insert(id->u.int64, index);
        } else if (event.error < 0 && event.reply_userdata == kCommandReply) {
            qCWarning(lcPlayer) << "mpv command failed:" << mpv_error_string(event.error);
        }
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *msg = static_cast<const mpv_event_log_message *>(event.data);
        const QString text = QString::fromUtf8(msg->text).trimmed();
        qCWarning(lcPlayer).noquote() << maskedText(
            QStringLiteral("[%1] %2").arg(QString::fromUtf8(msg->prefix), text));
        noteLog(QString::fromUtf8(msg->prefix), text);
        break;
    }
    case MPV_EVENT_SHUTDOWN:
        mpv_set_wakeup_callback(m_mpv.get(), nullptr, nullptr);
        m_mpv.reset();
        setHasFile(false);
        break;
    default: break;
    }
}

void PlayerController::handleProperty(quint64 id, const void *data, int format)
{
    const auto flag = [&] { return format == MPV_FORMAT_FLAG && *static_cast<const int *>(data) != 0; };
    const auto number = [&] { return format == MPV_FORMAT_DOUBLE ? *static_cast<const double *>(data) : 0.0; };
    switch (id) {
    case ObsPause:
        setPaused(flag());
        // A picture paused by the viewer is not a stream that stopped.
        if (m_frameSeen && !failed()) {
            if (m_paused)
                m_watchdog.stop();
            else if (m_hasFile)
                armWatchdog(m_stallTimeoutMs);
        }
        break;
    case ObsTimePos: {
        const qint64 v = toMicros(number());
        if (v != m_position) {
            m_position = v;
            if (v > 0)
                m_resumeAt = v;
            // The picture moves on: the stream is alive.
            if (m_frameSeen && !m_paused && format == MPV_FORMAT_DOUBLE)
                armWatchdog(m_stallTimeoutMs);
            Q_EMIT positionChanged(v);
        }
        break;
    }
    case ObsDuration: {
        const qint64 v = toMicros(number());
        if (v != m_duration) {
            m_duration = v;
            Q_EMIT durationChanged(v);
        }
        break;
    }
    case ObsCacheTime: {
        const qint64 v = toMicros(number());
        if (v != m_buffered) {
            m_buffered = v;
            Q_EMIT bufferedPositionChanged(v);
        }
        break;
    }
    case ObsVolume: {
        const int v = std::clamp(int(std::lround(number())), 0, 100);
        if (format != MPV_FORMAT_DOUBLE || (m_volumeWanted && v != *m_volumeWanted))
            break;
        m_volumeWanted.reset();
        if (v != m_volume) {
            m_volume = v;
            Q_EMIT volumeChanged(v);
        }
        break;
    }
    case ObsPausedForCache: {
        const bool was = buffering();
        m_pausedForCache = flag();
        if (was != buffering())
            Q_EMIT bufferingChanged(buffering());
        break;
    }
    case ObsTrackList: parseTrackList(format == MPV_FORMAT_NODE ? data : nullptr); break;
    default: break;
    }
}

// Rebuilds both lists from mpv's array and skips other kinds, such as video. Null data gives empty
// lists. The strings are copied, so nothing refers to the event afterwards.
void PlayerController::parseTrackList(const void *data)
{
    QList<MediaTrack> audio;
    QList<MediaTrack> subs;
    const auto *node = static_cast<const mpv_node *>(data);
    if (node && node->format == MPV_FORMAT_NODE_ARRAY) {
        for (int i = 0; i < node->u.list->num; ++i) {
            const mpv_node &entry = node->u.list->values[i];
            const QString type = nodeString(mapValue(entry, MpvName::TrackType));
            MediaTrack track;
            const mpv_node *id = mapValue(entry, MpvName::TrackId);
            track.id = id && id->format == MPV_FORMAT_INT64 ? int(id->u.int64) : 0;
            track.title = nodeString(mapValue(entry, MpvName::TrackTitle));
            track.language = nodeString(mapValue(entry, MpvName::TrackLang));
            const mpv_node *selected = mapValue(entry, MpvName::TrackSelected);
            track.selected = selected && selected->format == MPV_FORMAT_FLAG && selected->u.flag;
            if (type == QLatin1String(MpvName::TrackTypeAudio))
                audio.append(track);
            else if (type == QLatin1String(MpvName::TrackTypeSub))
                subs.append(track);
        }
    }
    // mpv may report the list again without a difference; equal lists send no signal.
    if (audio == m_audioTracks && subs == m_subtitleTracks)
        return;
    m_audioTracks = audio;
    m_subtitleTracks = subs;
    Q_EMIT tracksChanged();
}

// Keeps the order of m_audioTracks, so a position in this list is what selectAudioTrack expects.
QVariantList PlayerController::audioTrackList() const
{
    QVariantList out;
    for (const MediaTrack &t : m_audioTracks)
        out.append(QVariant::fromValue(t));
    return out;
}

QVariantList PlayerController::subtitleTrackList() const
{
    QVariantList out;
    for (const MediaTrack &t : m_subtitleTracks)
        out.append(QVariant::fromValue(t));
    return out;
}

// Callers pass raw addresses, so masking happens here, before the text is stored, logged or
// emitted. The text stays until the next failure replaces it.
void PlayerController::fail(const QString &text)
{
    m_errorText = maskedText(text);
    qCWarning(lcPlayer).noquote() << "player error:" << m_errorText;
    Q_EMIT errorOccurred(m_errorText);
}

void PlayerController::noteLog(const QString &prefix, const QString &text)
{
    // Only mpv's own lines: ffmpeg's go to whichever player of the process started
    // first, so they cannot tell which player's stream they are about.
    if (prefix.startsWith(QLatin1String("ffmpeg")))
        return;
    static const QRegularExpression connection(
        QStringLiteral("connection refused|connection reset|timed out|failed to resolve|network is unreachable|"
                       "no route to host"),
        QRegularExpression::CaseInsensitiveOption);
    if (connection.match(text).hasMatch())
        m_connectionFault = true;
}

PlayerController::Failure PlayerController::failureFromLog(Failure otherwise) const
{
    if (m_httpStatus >= 500)
        return ServerError;
    if (m_httpStatus >= 400)
        return Refused;
    if (m_cutOff)
        return BrokeOff;
    if (m_connectionFault && !m_frameSeen)
        return NotAnswering;
    return otherwise;
}

void PlayerController::armWatchdog(int ms) { m_watchdog.start(ms); }

void PlayerController::onWatchdog()
{
    if (!m_mpv || m_requestedIndex < 0)
        return;
    const Failure why = failureFromLog(m_frameSeen ? BrokeOff : NotAnswering);
    fail(m_frameSeen ? QStringLiteral("No picture for %1 ms from %2")
                           .arg(m_stallTimeoutMs)
                           .arg(m_addresses.value(m_requestedIndex))
                     : QStringLiteral("No first frame within %1 ms from %2")
                           .arg(m_firstFrameTimeoutMs)
                           .arg(m_addresses.value(m_requestedIndex)));
    // The player gives up too: it stops asking the provider, and no late picture
    // of this item turns up under the message.
    command({MpvName::Stop});
    publishFailure(why, true);
}

void PlayerController::publishFailure(Failure otherwise, bool atOnce)
{
    m_failureBase = otherwise;
    m_failureLoad = m_loadSerial;
    if (atOnce)
        setFailure(failureFromLog(otherwise), m_httpStatus);
    if (m_trailer || m_requestedIndex < 0 || m_requestedIndex >= m_addresses.size()) {
        setFailure(failureFromLog(otherwise), m_httpStatus);
        return;
    }
    // mpv tells that an open failed, not what the provider answered: one small
    // request of our own learns the status (or that nothing answers), following an
    // HLS playlist down to its first segment.
    probe(QUrl(m_addresses.at(m_requestedIndex)), 0, m_loadSerial);
}

void PlayerController::probe(const QUrl &url, int depth, quint64 load)
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(http::kUserAgent));
    request.setRawHeader("Range", "bytes=0-" + QByteArray::number(kProbeBytes - 1));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kProbeTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    auto done = std::make_shared<bool>(false);
    const auto conclude = [this, reply, url, depth, load, done](bool complete) {
        if (*done)
            return;
        *done = true;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Nothing was read before: what is waiting is all that came.
        const bool cut = complete && status < 400 && http::cutShort(*reply, reply->bytesAvailable());
        const QByteArray head = reply->read(kProbeBytes);
        const QNetworkReply::NetworkError error = complete ? reply->error() : QNetworkReply::NoError;
        reply->abort();
        reply->deleteLater();
        if (load != m_loadSerial || m_failureBase == NoFailure)
            return; // another item was asked for meanwhile, or it plays again
        if (status >= 400) {
            m_httpStatus = status;
        } else if (status == 0 && error != QNetworkReply::NoError) {
            m_connectionFault = true;
        } else if (cut || (error != QNetworkReply::NoError && error != QNetworkReply::OperationCanceledError)) {
            m_cutOff = true; // an answer that began and broke
        } else if (head.startsWith("#EXTM3U") && depth < kProbeDepth) {
            // A playlist: what fails may be the playlist it names or its first segment.
            for (const QByteArray &line : head.split('\n')) {
                const QByteArray entry = line.trimmed();
                if (!entry.isEmpty() && !entry.startsWith('#')) {
                    const QUrl next = url.resolved(QUrl(QString::fromUtf8(entry)));
                    if (next.scheme() == QLatin1String("http") || next.scheme() == QLatin1String("https")) {
                        probe(next, depth + 1, load);
                        return;
                    }
                    break;
                }
            }
        } else if (complete && head.isEmpty() && m_failureBase != NotAnswering) {
            m_failureBase = Unreadable; // an empty answer
        }
        setFailure(failureFromLog(m_failureBase), m_httpStatus);
    };
    // Enough to tell once the head and a first piece are in: a live stream never ends by itself.
    connect(reply, &QNetworkReply::readyRead, this, [reply, conclude] {
        if (reply->bytesAvailable() >= kProbeBytes)
            conclude(false);
    });
    connect(reply, &QNetworkReply::finished, this, [conclude] { conclude(true); });
}

void PlayerController::setFailure(Failure failure, int status)
{
    if (failure == NoFailure)
        status = 0;
    if (m_failure == failure && m_failureStatus == status)
        return;
    m_failure = failure;
    m_failureStatus = status;
    if (failure != NoFailure)
        qCDebug(lcPlayer) << "playback failure" << failure << "status" << status;
    Q_EMIT failureChanged();
}

void PlayerController::clearFailure()
{
    m_failureBase = NoFailure;
    setFailure(NoFailure, 0);
}

QString PlayerController::failureText() const { return failureMessage(m_failure, m_failureStatus, m_mediaKind); }

QString PlayerController::failureMessage(Failure failure, int httpStatus, MediaKind kind)
{
    const bool live = kind == LiveMedia || kind == ArchiveMedia;
    const QString status = httpStatus > 0 ? QStringLiteral(" (%1)").arg(httpStatus) : QString();
    switch (failure) {
    case NoFailure: return QString();
    case NotAnswering:
        return live ? qtTrId("playback_channel_not_answering") : qtTrId("playback_provider_not_answering");
    case Refused:
        switch (kind) {
        case MovieMedia: return qtTrId("playback_refused_movie") + status;
        case EpisodeMedia: return qtTrId("playback_refused_episode") + status;
        default: return qtTrId("playback_refused_stream") + status;
        }
    case ServerError: return qtTrId("playback_server_error") + status;
    case Ended: return qtTrId("playback_channel_ended");
    case BrokeOff: return qtTrId("playback_broke_off");
    case Unreadable: return qtTrId("playback_unreadable");
    }
    return QString();
}

void PlayerController::setLoading(bool loading)
{
    const bool was = buffering();
    m_loading = loading;
    if (was != buffering())
        Q_EMIT bufferingChanged(buffering());
}

void PlayerController::setHasFile(bool hasFile)
{
    const bool was = playing();
    const bool had = m_hasFile;
    m_hasFile = hasFile;
    if (was != playing())
        Q_EMIT playingChanged(playing());
    if (had != hasFile)
        Q_EMIT hasMediaChanged(hasFile);
}

void PlayerController::setPaused(bool paused)
{
    const bool was = playing();
    m_paused = paused;
    if (was != playing())
        Q_EMIT playingChanged(playing());
}

void PlayerController::clearTracks()
{
    if (m_audioTracks.isEmpty() && m_subtitleTracks.isEmpty())
        return;
    m_audioTracks.clear();
    m_subtitleTracks.clear();
    Q_EMIT tracksChanged();
}

void PlayerController::resetItemState()
{
    if (m_completed) {
        m_completed = false;
        Q_EMIT completedChanged(false);
    }
    // An item resumed after a failure is at its resume place from the start, so
    // leaving it before the seek lands keeps that place.
    const qint64 start = m_pendingSeek.value_or(0);
    if (m_position != start) {
        m_position = start;
        Q_EMIT positionChanged(start);
    }
    if (m_buffered != 0) {
        m_buffered = 0;
        Q_EMIT bufferedPositionChanged(0);
    }
}
