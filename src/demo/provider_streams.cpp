#include "demo/provider_streams.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QTimeZone>
#include <cstdlib>

namespace {
struct Media {
    std::unique_ptr<QTemporaryDir> dir;
    QString error;
    bool ready = false;
};

// A function-local static, so the temporary folder outlives each ProviderStreams and is removed
// when the process ends normally.
Media &media()
{
    static Media m;
    return m;
}

// Runs one ffmpeg command and blocks until it ends, for at most 60 seconds per command. A failed
// start, a timeout, a crash and a non-zero exit code all count as failure. error must not be null
// here; prepare and makeMedia pass a local or stored string and deal with a null pointer
// themselves.
bool ffmpeg(const QStringList &args, QString *error)
{
    QProcess p;
    // ffmpeg reports problems on its error output; merging the channels lets the readAll below
    // pick them up for the message.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg failed: ") + QString::fromLocal8Bit(p.readAll()) + p.errorString();
        return false;
    }
    return true;
}

QString lavfiVideo(int seconds) { return QStringLiteral("testsrc2=size=320x180:rate=25:duration=%1").arg(seconds); }

QString lavfiTone(int hz, int seconds) { return QStringLiteral("sine=frequency=%1:duration=%2").arg(hz).arg(seconds); }

// A folder whose media were all made carries this file, written last.
constexpr const char *kCompleteMark = "complete";

// Makes the whole set in dir and stops at the first failure, leaving what was made so far to the
// caller. The order matters: short.ts and the HLS segments are cut from live.ts, and the movie
// needs subs.srt.
bool makeMediaIn(const QString &dir, QString *error)
{
    // A group of 25 frames at 25 frames per second gives a key frame at least once a second. The
    // cuts below copy the stream without encoding it again, so they can only split cleanly at key
    // frames.
    const QStringList h264
        = {"-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-g", "25", "-pix_fmt", "yuv420p"};
    // Live: one MPEG-TS, and the same picture cut into an HLS playlist.
    if (!ffmpeg(QStringList{"-f", "lavfi", "-i", lavfiVideo(ProviderStreams::kLiveSeconds), "-f", "lavfi", "-i",
                            lavfiTone(440, ProviderStreams::kLiveSeconds)}
                    + h264 + QStringList{"-c:a", "aac", "-f", "mpegts", dir + "/live.ts"},
                error))
        return false;
    if (!ffmpeg({"-i", dir + "/live.ts", "-t", QString::number(ProviderStreams::kShortLiveSeconds), "-c", "copy", "-f",
                 "mpegts", dir + "/short.ts"},
                error))
        return false;
    // A list size of 0 keeps every segment in the playlist instead of a sliding window. With 24
    // seconds cut every 2 seconds that makes about 12 files, numbered from seg0.ts.
    if (!ffmpeg({"-i", dir + "/live.ts", "-c", "copy", "-f", "hls", "-hls_time", "2", "-hls_list_size", "0",
                 "-hls_segment_filename", dir + "/seg%d.ts", dir + "/live.m3u8"},
                error))
        return false;
    // Movie: two audio tracks (one titled, one only with a language) and one subtitle track.
    QFile srt(dir + "/subs.srt");
    if (!srt.open(QIODevice::WriteOnly)) {
        *error = srt.errorString();
        return false;
    }
    srt.write("1\n00:00:00,000 --> 00:00:05,500\nHello from the provider\n\n");
    // Closed before ffmpeg starts, so that the buffered text is on disk when it is read.
    srt.close();
    const int m = ProviderStreams::kMovieSeconds;
    // The -map numbers follow the order of the inputs: 0 is the picture, 1 the 440 Hz tone, 2 the
    // 880 Hz tone, 3 the subtitles. The metadata options count per type in the output, so s:a:0 is
    // the 440 Hz track and s:a:1 the 880 Hz one.
    if (!ffmpeg(QStringList{"-f",   "lavfi",
                            "-i",   lavfiVideo(m),
                            "-f",   "lavfi",
                            "-i",   lavfiTone(440, m),
                            "-f",   "lavfi",
                            "-i",   lavfiTone(880, m),
                            "-i",   dir + "/subs.srt",
                            "-map", "0:v",
                            "-map", "1:a",
                            "-map", "2:a",
                            "-map", "3:s"}
                    + h264
                    + QStringList{"-c:a", "aac", "-c:s", "srt", "-metadata:s:a:0",
                                  QStringLiteral("title=") + ProviderStreams::kAudioTitle, "-metadata:s:a:0",
                                  "language=eng", "-metadata:s:a:1",
                                  QStringLiteral("language=") + ProviderStreams::kAudioLanguage2, "-metadata:s:s:0",
                                  QStringLiteral("title=") + ProviderStreams::kSubtitleTitle, dir + "/movie.mkv"},
                error))
        return false;
    // Episode: short, so a test can wait for its end.
    const int e = ProviderStreams::kEpisodeSeconds;
    // faststart puts the MP4 index at the front, so a player can begin without first fetching the
    // end of the file.
    if (!ffmpeg(QStringList{"-f", "lavfi", "-i", lavfiVideo(e), "-f", "lavfi", "-i", lavfiTone(660, e)} + h264
                    + QStringList{"-c:a", "aac", "-movflags", "+faststart", dir + "/episode.mp4"},
                error))
        return false;
    return true;
}

ProviderResponse serve(ProviderStreams::State &state, const ProviderRequest &request, const QString &kind);

// The answer as the fault spoils it (an answer already failing stays as it is).
ProviderResponse spoiled(ProviderResponse response, const ProviderStreams::Fault &fault)
{
    using Fault = ProviderStreams::Fault;
    if (fault.kind == Fault::None || response.status >= 400)
        return response;
    switch (fault.kind) {
    case Fault::None: break;
    case Fault::Status: return ProviderResponse::text("refused by the test provider", "text/plain", fault.status);
    case Fault::Empty: {
        ProviderResponse empty = ProviderResponse::text(QByteArray(), response.contentType);
        return empty;
    }
    case Fault::Cut:
    case Fault::Stall:
        if (!response.filePath.isEmpty()) {
            // The whole length is announced and only the first bytes come, whatever range was asked.
            QFile file(response.filePath);
            if (file.open(QIODevice::ReadOnly)) {
                response.body = file.readAll();
                response.filePath.clear();
            }
        }
        (fault.kind == Fault::Cut ? response.dropAfterBodyBytes : response.stallAfterBodyBytes)
            = std::min<int>(fault.bytes, int(response.body.size()));
        return response;
    case Fault::Delay: response.delayMs = fault.delayMs; return response;
    case Fault::Reset: response.drop = true; return response;
    }
    return response;
}

ProviderStreams::Fault faultOf(ProviderStreams::State &state, ProviderStreams::FaultTarget target)
{
    QMutexLocker lock(&state.mutex);
    return state.faults.value(int(target));
}
ProviderResponse refused() { return ProviderResponse::text("wrong credentials", "text/plain", 401); }
} // namespace

ProviderStreams::ProviderStreams(TestProvider &provider, QString username, QString password)
    : m_provider(provider)
    , m_state(std::make_shared<State>())
{
    m_state->username = std::move(username);
    m_state->password = std::move(password);
}

bool ProviderStreams::prepare(QString *error)
{
    Media &m = media();
    // ready is set only after full success. After a failure the next call therefore tries again in
    // a new folder, and replacing dir removes the old one.
    if (!m.ready) {
        m.dir = std::make_unique<QTemporaryDir>();
        if (!m.dir->isValid()) {
            m.error = QStringLiteral("no temporary folder");
        } else if (makeMediaIn(m.dir->path(), &m.error)) {
            m.ready = true;
        }
        if (!m.ready) {
            if (error)
                *error = m.error;
            return false;
        }
    }
    serveFrom(m.dir->path());
    return true;
}

bool ProviderStreams::makeMedia(const QString &folder, QString *error)
{
    QString reason;
    if (QFile::exists(QDir(folder).filePath(QLatin1String(kCompleteMark))))
        return true;
    // Made beside the folder and moved in whole: a run cut short leaves no half-made media behind.
    const QString part = folder + QStringLiteral(".part");
    // mkpath also succeeds on an existing folder, so leftovers of an interrupted run have to go
    // first.
    QDir(part).removeRecursively();
    if (!QDir().mkpath(part)) {
        reason = QStringLiteral("cannot make the folder ") + part;
    } else if (makeMediaIn(part, &reason)) {
        // Opening the file for writing is enough to create it; the check at the top looks at its
        // existence, not its content.
        QFile mark(QDir(part).filePath(QLatin1String(kCompleteMark)));
        // The rename does not replace an existing folder, so an incomplete one without the mark is
        // removed beforehand.
        QDir(folder).removeRecursively();
        if (!mark.open(QIODevice::WriteOnly) || !QDir().rename(part, folder))
            reason = QStringLiteral("cannot move the media to ") + folder;
        else
            return true;
    }
    QDir(part).removeRecursively();
    if (error)
        *error = reason;
    return false;
}

void ProviderStreams::serveFrom(const QString &folder)
{
    {
        QMutexLocker lock(&m_state->mutex);
        // serve reads this folder anew for each request, so a later call takes effect without
        // touching the routes.
        m_state->mediaDir = folder;
    }
    // The provider appends prefix routes without looking for duplicates, so they are registered
    // just once per object.
    if (m_routed)
        return;
    m_routed = true;
    // The handler copies the shared pointer rather than this, which keeps State alive for as long
    // as the provider holds the route.
    const auto handler = [state = m_state](QString kind) {
        return [state, kind](const ProviderRequest &r) { return serve(*state, r, kind); };
    };
    m_provider.routePrefix(QStringLiteral("/live/"), handler("live"));
    m_provider.routePrefix(QStringLiteral("/movie/"), handler("movie"));
    m_provider.routePrefix(QStringLiteral("/series/"), handler("series"));
    m_provider.routePrefix(QStringLiteral("/hls/"), handler("hls"));
    m_provider.routePrefix(QStringLiteral("/trailer/"), handler("trailer"));
    m_provider.route(QStringLiteral("/streaming/timeshift.php"), handler("timeshift"));
}

// The port is read at the time of the call and is 0 until the provider has been started, so start
// it first.
StreamAccount ProviderStreams::account() const
{
    QMutexLocker lock(&m_state->mutex);
    return StreamAccount{QStringLiteral("http://127.0.0.1"), QString::number(m_provider.port()), m_state->username,
                         m_state->password, m_state->timeZone};
}

void ProviderStreams::setTimeZone(const QString &zone)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->timeZone = zone;
}

// Returns a copy taken under the lock, since serve may append to the list from the provider's
// thread meanwhile.
QList<ProviderStreams::TimeShift> ProviderStreams::timeShifts() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->timeShifts;
}

void ProviderStreams::setShort(const QString &streamId, bool isShort)
{
    QMutexLocker lock(&m_state->mutex);
    if (isShort)
        m_state->shortLives.insert(streamId);
    else
        m_state->shortLives.remove(streamId);
}

void ProviderStreams::setFault(FaultTarget target, Fault fault)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->faults.insert(int(target), fault);
}

void ProviderStreams::clearFaults()
{
    QMutexLocker lock(&m_state->mutex);
    m_state->faults.clear();
}

void ProviderStreams::setMissing(const QString &streamId, bool missing)
{
    QMutexLocker lock(&m_state->mutex);
    if (missing)
        m_state->missing.insert(streamId);
    else
        m_state->missing.remove(streamId);
}

void ProviderStreams::setLongMovie(const QString &streamId)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->longMovies.insert(streamId);
}

QString ProviderStreams::mediaDir() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->mediaDir;
}
// These paths make sense once prepare or serveFrom has set a folder; until then mediaDir is empty.
QString ProviderStreams::tsPath() const { return mediaDir() + "/live.ts"; }
QString ProviderStreams::multiTrackPath() const { return mediaDir() + "/movie.mkv"; }
QString ProviderStreams::episodePath() const { return mediaDir() + "/episode.mp4"; }
QString ProviderStreams::trailerAddress() const { return m_provider.baseUrl() + "/trailer/clip.ts"; }

namespace {
ProviderResponse serveRight(ProviderStreams::State &state, const ProviderRequest &request, const QString &kind);

ProviderResponse serve(ProviderStreams::State &state, const ProviderRequest &request, const QString &kind)
{
    using Target = ProviderStreams::FaultTarget;
    ProviderResponse response = serveRight(state, request, kind);
    if (kind == QLatin1String("trailer"))
        return response;
    if (kind == QLatin1String("hls"))
        return spoiled(response, faultOf(state, Target::Segments));
    const bool playlist = response.contentType.contains("mpegurl");
    return spoiled(response, faultOf(state, playlist ? Target::Playlist : Target::Media));
}

ProviderResponse serveRight(ProviderStreams::State &state, const ProviderRequest &request, const QString &kind)
{
    QString dir;
    {
        QMutexLocker lock(&state.mutex);
        dir = state.mediaDir;
    }
    if (dir.isEmpty())
        return ProviderResponse::text("the media are still being made", "text/plain", 503);
    const auto credentialsOk = [&state](const QString &user, const QString &password) {
        return user == state.username && password == state.password;
    };
    const auto missing = [&state](const QString &id) {
        QMutexLocker lock(&state.mutex);
        return state.missing.contains(id);
    };
    if (kind == QLatin1String("hls") || kind == QLatin1String("trailer")) {
        const QString name = request.path.section('/', -1);
        static const QRegularExpression segment(QStringLiteral("^(seg\\d+|clip)\\.ts$"));
        if (!segment.match(name).hasMatch())
            return ProviderResponse::notFound();
        return ProviderResponse::file(dir + '/' + (name == QLatin1String("clip.ts") ? QStringLiteral("live.ts") : name),
                                      "video/mp2t");
    }
    if (kind == QLatin1String("timeshift")) {
        if (!credentialsOk(request.arg("username"), request.arg("password")))
            return refused();
        // The start is read on the provider's own clock, as providers do; one that
        // is not within a few minutes of now on that clock asks for another piece of
        // the archive than the viewer meant, so it is refused here to show.
        QString zoneName;
        {
            QMutexLocker lock(&state.mutex);
            zoneName = state.timeZone;
        }
        // A zone this system does not know is read as local time, as the program writes it then.
        QTimeZone zone(zoneName.toUtf8());
        if (zoneName.isEmpty() || !zone.isValid())
            zone = QTimeZone::systemTimeZone();
        QDateTime start = QDateTime::fromString(request.arg("start"), QStringLiteral("yyyy-MM-dd:HH-mm"));
        if (!start.isValid() || request.arg("stream").isEmpty())
            return ProviderResponse::text("bad request", "text/plain", 400);
        start.setTimeZone(zone);
        bool whole = false;
        const qint64 minutes = request.arg("duration").toLongLong(&whole);
        if (request.arg("duration").isEmpty())
            return ProviderResponse::text("bad request", "text/plain", 400);
        // Besides "now", a past programme may be asked for within the archive's three days:
        // it starts on a half hour and runs whole half hours, two hours at most (the archive
        // guide's run two hours from a whole hour, the programme guide's half an hour to two).
        const qint64 ago = start.secsTo(QDateTime::currentDateTimeUtc());
        const bool programme = whole && minutes > 0 && minutes <= ProviderStreams::kArchiveProgrammeMinutes
                               && minutes % 30 == 0 && start.time().minute() % 30 == 0 && ago > 0
                               && ago <= 3 * 24 * 3600;
        if (std::abs(ago) > 5 * 60 && !programme)
            return ProviderResponse::text("start is not on the provider's clock", "text/plain", 400);
        if (missing(request.arg("stream")))
            return ProviderResponse::notFound();
        {
            QMutexLocker lock(&state.mutex);
            state.timeShifts.append({request.arg("stream"), start, whole ? minutes : -1});
        }
        return ProviderResponse::file(dir + "/live.ts", "video/mp2t");
    }
    // /<kind>/<user>/<password>/<file>
    const QStringList parts = request.path.split('/');
    if (parts.size() != 5)
        return ProviderResponse::notFound();
    if (!credentialsOk(parts.at(2), parts.at(3)))
        return refused();
    const QString file = parts.at(4);
    if (kind == QLatin1String("live")) {
        // A playlist's own address of a channel: the stream itself, with no build time.
        static const QRegularExpression plain(QStringLiteral("^(\\d+)\\.ts$"));
        if (const auto p = plain.match(file); p.hasMatch())
            return missing(p.captured(1)) ? ProviderResponse::notFound()
                                          : ProviderResponse::file(dir + "/live.ts", "video/mp2t");
        static const QRegularExpression form(QStringLiteral("^(\\d+)(\\.mpegts|\\.hls|\\.m3u8|\\.ts)?\\.m3u8$"));
        const auto m = form.match(file);
        if (!m.hasMatch() || request.arg("t").isEmpty())
            return ProviderResponse::notFound();
        if (missing(m.captured(1)))
            return ProviderResponse::notFound();
        const QString format = m.captured(2);
        bool isShort = false;
        {
            QMutexLocker lock(&state.mutex);
            isShort = state.shortLives.contains(m.captured(1));
        }
        if (format == QLatin1String(".ts") || format == QLatin1String(".mpegts"))
            return ProviderResponse::file(dir + (isShort ? "/short.ts" : "/live.ts"), "video/mp2t");
        if (isShort)
            return ProviderResponse::text(
                "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n/hls/seg0.ts\n"
                "#EXT-X-ENDLIST\n",
                "application/vnd.apple.mpegurl");
        // HLS: segment names pointed at the provider's segment path.
        QFile playlist(dir + "/live.m3u8");
        if (!playlist.open(QIODevice::ReadOnly))
            return ProviderResponse::notFound();
        QByteArray text = playlist.readAll();
        text.replace("seg", "/hls/seg");
        return ProviderResponse::text(text, "application/vnd.apple.mpegurl");
    }
    const QString id = file.section('.', 0, 0);
    if (missing(id))
        return ProviderResponse::notFound();
    if (kind == QLatin1String("movie")) {
        bool isLong = false;
        {
            QMutexLocker lock(&state.mutex);
            isLong = state.longMovies.contains(id);
        }
        if (isLong)
            return ProviderResponse::file(dir + "/live.ts", "video/mp2t");
        return ProviderResponse::file(dir + "/movie.mkv", "video/x-matroska");
    }
    return ProviderResponse::file(dir + "/episode.mp4", "video/mp4");
}
} // namespace
