#pragma once
// Stream endpoints of the test provider: live, time-shift, movie and episode
// addresses of one account, served from small media made with ffmpeg (an MPEG-TS,
// an HLS playlist with its segments, a movie with two audio tracks and one
// subtitle track, a short episode). Files are served with range support so the
// player can seek; wrong credentials get 401.
#include "demo/test_provider.h"
#include "player/stream_addresses.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

/// @brief Provider-side streams for player tests and benchmarks.
class ProviderStreams {
public:
    /// Seconds of each generated piece of media.
    // Long enough for the overlays' 5- and 10-second timers to run over a playing channel.
    static constexpr int kLiveSeconds = 24;
    /// A channel marked short plays this long, then ends.
    static constexpr int kShortLiveSeconds = 2;
    static constexpr int kMovieSeconds = 6;
    static constexpr int kEpisodeSeconds = 2;
    /// The length of every programme of the test provider's archive guide.
    static constexpr qint64 kArchiveProgrammeMinutes = 120;

    ProviderStreams(TestProvider &provider, QString username = QStringLiteral("viewer"),
                    QString password = QStringLiteral("s3cret!pw"));

    /// Makes the media in a temporary folder (once per process; later calls reuse it) and
    /// serves them. False with a reason when ffmpeg is missing or fails.
    bool prepare(QString *error = nullptr);
    /// Makes the media in folder unless it already holds all of them; blocks for a few
    /// seconds (run it off the UI thread). False with a reason when ffmpeg is missing or fails.
    static bool makeMedia(const QString &folder, QString *error = nullptr);
    /// Registers the routes, serving the media of folder; empty: every stream answers
    /// 503 until a folder is given (the routes stay, a later call only moves them).
    void serveFrom(const QString &folder);

    /// The account whose addresses these endpoints accept (domain "http://127.0.0.1").
    StreamAccount account() const;
    /// Requests for this channel, movie or episode number answer 404.
    void setMissing(const QString &streamId, bool missing = true);
    /// This movie plays the long live picture (kLiveSeconds) instead of the short movie:
    /// long enough to be watched past the players' periodic save.
    void setLongMovie(const QString &streamId);
    /// This live channel ends after kShortLiveSeconds (the player then moves on by itself).
    void setShort(const QString &streamId, bool isShort = true);
    /// A way for the provider to fail media answers, as real ones do.
    struct Fault {
        enum Kind {
            None,
            Status, ///< answers `status` (403, 404, 500, ...) with a short text
            Empty, ///< answers 200 with an empty body
            Cut, ///< sends the head and the first `bytes` of the body, then closes
            Delay, ///< answers right, `delayMs` late
            Reset, ///< closes the connection without an answer
            Stall, ///< sends the head and the first `bytes` of the body, then nothing (the connection stays)
        };
        Kind kind = None;
        int status = 0;
        int bytes = 0;
        int delayMs = 0;

        static Fault withStatus(int code) { return Fault{Status, code, 0, 0}; }
        static Fault empty() { return Fault{Empty, 0, 0, 0}; }
        static Fault cut(int afterBytes) { return Fault{Cut, 0, afterBytes, 0}; }
        static Fault delay(int ms) { return Fault{Delay, 0, 0, ms}; }
        static Fault reset() { return Fault{Reset, 0, 0, 0}; }
        static Fault stall(int afterBytes) { return Fault{Stall, 0, afterBytes, 0}; }
    };
    /// Which answers a fault spoils.
    enum class FaultTarget {
        Playlist, ///< the live HLS playlist
        Segments, ///< every HLS segment
        Media, ///< every direct media answer: live MPEG-TS, time-shift, movie, episode
    };
    /// Spoils every answer of that kind from now on (Fault{} mends them).
    void setFault(FaultTarget target, Fault fault);
    void clearFaults();

    /// The provider's clock (an IANA zone name; empty: the local clock). The
    /// account reports it, and time-shift starts are read on it.
    void setTimeZone(const QString &zone);

    /// One time-shift request as the provider understood it.
    struct TimeShift {
        QString stream;
        QDateTime start; ///< read on the provider's clock
        qint64 durationMinutes = -1; ///< -1 when the duration is not a whole number
    };
    /// Every time-shift request that got a stream, oldest first.
    QList<TimeShift> timeShifts() const;

    QString mediaDir() const;
    QString tsPath() const;
    QString multiTrackPath() const;
    QString episodePath() const;
    /// Served at "/trailer/clip.ts": a local stand-in for a resolved trailer.
    QString trailerAddress() const;

    /// Titles and languages of the movie's tracks.
    static constexpr const char *kAudioTitle = "Director";
    static constexpr const char *kAudioLanguage2 = "fre";
    static constexpr const char *kSubtitleTitle = "English subtitles";

    /// What the handlers share; they hold it, so they stay valid after this object is gone.
    struct State {
        QString username;
        QString password;
        QMutex mutex;
        QSet<QString> missing;
        QSet<QString> longMovies;
        QSet<QString> shortLives;
        QString timeZone;
        QList<TimeShift> timeShifts;
        QString mediaDir;
        QHash<int, Fault> faults; // by FaultTarget
    };

private:
    TestProvider &m_provider;
    std::shared_ptr<State> m_state;
    bool m_routed = false;
};
