#pragma once
// PlayerController: one libmpv player and its state, for one page or preview.
//
// Everything the player reports arrives through mpv's observed properties and
// events, delivered on the UI thread; commands go out asynchronously, so no
// call here waits for the player. Commands given before the player is ready
// (its first idle report, and the video item's render context when one is
// attached) are held and sent in order once it is.
#include "player/media_track.h"
#include "player/mpv_handle.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

struct mpv_event;
class QNetworkAccessManager;
class QUrl;

/// @brief The media engine of one screen: playlist, transport, volume, tracks and errors.
class PlayerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged FINAL)
    /// An item is open (playing, paused or still loading); false once it ended or was stopped.
    Q_PROPERTY(bool hasMedia READ hasMedia NOTIFY hasMediaChanged FINAL)
    Q_PROPERTY(bool completed READ completed NOTIFY completedChanged FINAL)
    Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged FINAL)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged FINAL)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged FINAL)
    Q_PROPERTY(qint64 bufferedPosition READ bufferedPosition NOTIFY bufferedPositionChanged FINAL)
    Q_PROPERTY(int positionSeconds READ positionSeconds NOTIFY positionChanged FINAL)
    Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY durationChanged FINAL)
    Q_PROPERTY(int bufferedSeconds READ bufferedSeconds NOTIFY bufferedPositionChanged FINAL)
    Q_PROPERTY(int volume READ volume NOTIFY volumeChanged FINAL)
    Q_PROPERTY(QVariantList audioTracks READ audioTrackList NOTIFY tracksChanged FINAL)
    Q_PROPERTY(QVariantList subtitleTracks READ subtitleTrackList NOTIFY tracksChanged FINAL)
    Q_PROPERTY(int playlistIndex READ playlistIndex NOTIFY playlistIndexChanged FINAL)
    Q_PROPERTY(int playlistCount READ playlistCount NOTIFY playlistCountChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorOccurred FINAL)
    Q_PROPERTY(bool nullOutputs READ nullOutputs WRITE setNullOutputs NOTIFY nullOutputsChanged FINAL)
    Q_PROPERTY(
        bool hardwareDecoding READ hardwareDecoding WRITE setHardwareDecoding NOTIFY hardwareDecodingChanged FINAL)
    Q_PROPERTY(QString secret READ secret WRITE setSecret NOTIFY secretChanged FINAL)
    /// What plays: a live channel's end is a failure, a movie's is its completion.
    Q_PROPERTY(MediaKind mediaKind READ mediaKind WRITE setMediaKind NOTIFY mediaKindChanged FINAL)
    /// Why the item on screen does not play (NoFailure while it plays or loads within its time).
    Q_PROPERTY(Failure failure READ failure NOTIFY failureChanged FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY failureChanged FINAL)
    /// The provider's HTTP status behind the failure; 0 when none is known.
    Q_PROPERTY(int failureStatus READ failureStatus NOTIFY failureChanged FINAL)
    /// The failure in words for the viewer, in the interface language ("" without one).
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureChanged FINAL)

public:
    enum Failure {
        NoFailure,
        NotAnswering, ///< no answer in time, the connection refused or cut before anything arrived
        Refused, ///< the provider answered 4xx
        ServerError, ///< the provider answered 5xx
        Ended, ///< a live channel stopped sending
        BrokeOff, ///< the picture stopped coming mid-way (cut, stalled)
        Unreadable, ///< an answer that holds no playable media (empty, not media)
    };
    Q_ENUM(Failure)
    enum MediaKind { LiveMedia, ArchiveMedia, MovieMedia, EpisodeMedia };
    Q_ENUM(MediaKind)

    /// Time from an open to its first frame before the item counts as not answering.
    static constexpr int kFirstFrameTimeoutMs = 8000;
    /// Time without a new picture while playing before the stream counts as broken off.
    static constexpr int kStallTimeoutMs = 10000;
    /// mpv's own limit on each connection and read (playlist, segments, files), in seconds.
    static constexpr int kNetworkTimeoutSeconds = 6;
    /// The limits a new controller starts with (tests shorten them for the whole process).
    static void setDefaultTimeouts(int firstFrameMs, int stallMs);
    int firstFrameTimeout() const { return m_firstFrameTimeoutMs; }
    int stallTimeout() const { return m_stallTimeoutMs; }
    void setTimeouts(int firstFrameMs, int stallMs);

    /// The YouTube address a trailer id is appended to.
    static constexpr const char *kTrailerAddress = "https://www.youtube.com/watch?v=";
    /// 1080 lines first, then 720, then 360, then whatever there is.
    static constexpr const char *kTrailerFormat = "bv*[height=1080]+ba/b[height=1080]/bv*[height=720]+ba/b[height=720]/"
                                                  "bv*[height=360]+ba/b[height=360]/bv*+ba/b";

    explicit PlayerController(QObject *parent = nullptr);
    ~PlayerController() override;

    bool playing() const { return m_hasFile && !m_paused; }
    bool hasMedia() const { return m_hasFile; }
    bool completed() const { return m_completed; }
    bool buffering() const { return m_loading || m_pausedForCache; }
    qint64 position() const { return m_position; }
    qint64 duration() const { return m_duration; }
    qint64 bufferedPosition() const { return m_buffered; }
    int positionSeconds() const { return int(m_position / 1000000); }
    int durationSeconds() const { return int(m_duration / 1000000); }
    int bufferedSeconds() const { return int(m_buffered / 1000000); }
    int volume() const { return m_volume; }
    QList<MediaTrack> audioTracks() const { return m_audioTracks; }
    QList<MediaTrack> subtitleTracks() const { return m_subtitleTracks; }
    QVariantList audioTrackList() const;
    QVariantList subtitleTrackList() const;
    int playlistIndex() const { return m_playlistIndex; }
    int playlistCount() const { return m_playlistCount; }
    QString errorText() const { return m_errorText; }

    /// vo=null and ao=null: for tests and benchmarks without a window or sound.
    /// Takes effect when the player starts (the first operation).
    bool nullOutputs() const { return m_nullOutputs; }
    void setNullOutputs(bool on);
    /// Hardware decoding where it is safe, else software; off decodes in software only.
    bool hardwareDecoding() const { return m_hardwareDecoding; }
    void setHardwareDecoding(bool on);
    /// mpv's audio output ("null" for none); empty: the system's. Takes effect at once.
    void setAudioOutput(const QString &name);
    /// The account password, masked out of every log line and error text.
    QString secret() const { return m_secret; }
    void setSecret(const QString &password);
    MediaKind mediaKind() const { return m_mediaKind; }
    void setMediaKind(MediaKind kind);
    Failure failure() const { return m_failure; }
    bool failed() const { return m_failure != NoFailure; }
    int failureStatus() const { return m_failureStatus; }
    QString failureText() const;
    /// The words for a failure of this kind of media ("The provider refused this movie (403)").
    static QString failureMessage(Failure failure, int httpStatus, MediaKind kind);

    /// Plays addresses[startIndex] of a new playlist; only that entry is opened.
    Q_INVOKABLE void open(const QStringList &addresses, int startIndex = 0);
    /// Plays one address.
    Q_INVOKABLE void openAddress(const QString &address);
    /// Plays a YouTube video through the youtube-dl hook; refuses anything but a plain video id.
    Q_INVOKABLE bool openTrailer(const QString &videoId);
    Q_INVOKABLE void stop();
    /// Play and playOrPause on an item that failed try it again (retry()).
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void playOrPause();
    /// Microseconds from the start of the item.
    Q_INVOKABLE void seek(qint64 positionUs);
    Q_INVOKABLE void seekSeconds(double seconds) { seek(qint64(seconds * 1e6)); }
    /// 0 to 100; values outside are clamped.
    Q_INVOKABLE void setVolume(int volume);
    /// Only a track of the playing item is set: a track the item does not have
    /// (one held over from an earlier item) changes nothing and gives false.
    bool setAudioTrack(const MediaTrack &track);
    /// A track with id 0 turns subtitles off; otherwise as setAudioTrack.
    bool setSubtitleTrack(const MediaTrack &track);
    /// By position in audioTracks / subtitleTracks (the track dialogs hand back positions);
    /// a position the playing item's list does not have changes nothing and gives false.
    Q_INVOKABLE bool selectAudioTrack(int listIndex);
    Q_INVOKABLE bool selectSubtitleTrack(int listIndex);
    Q_INVOKABLE void jump(int index);
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    /// Opens the item that failed again; an on-demand item resumes where it was.
    Q_INVOKABLE void retry();
    /// Ends playback and lets the player go; the controller stays usable as an empty shell.
    Q_INVOKABLE void dispose();

    // For the video item.
    MpvHandle handle();
    /// The video item is about to draw this player: hold files until its render context exists.
    void attachVideoOutput();
    void detachVideoOutput();
    void videoOutputReady();
    /// Subtitle look; colour as "#AARRGGBB", sizes in pixels of the item.
    void setSubtitleStyle(const QString &color, double fontSize, const QString &backColor, double borderSize,
                          double marginX, double marginY);
    void setAspectRatio(double ratio);

Q_SIGNALS:
    void playingChanged(bool playing);
    void hasMediaChanged(bool hasMedia);
    void completedChanged(bool completed);
    void bufferingChanged(bool buffering);
    void positionChanged(qint64 position);
    void durationChanged(qint64 duration);
    void bufferedPositionChanged(qint64 position);
    void volumeChanged(int volume);
    void tracksChanged();
    void playlistIndexChanged(int index);
    void playlistCountChanged(int count);
    void errorOccurred(const QString &text);
    /// Playback (re)started after an open, a jump or a seek: the first frame is ready.
    void playbackRestarted();
    /// A new item started loading (index in the playlist).
    void fileStarted(int index);
    /// The player was let go; a video item drawing it frees its render context.
    void disposed();
    void nullOutputsChanged();
    void hardwareDecodingChanged();
    void secretChanged();
    void mediaKindChanged();
    void failureChanged();

private:
    enum Observed : quint64 {
        ObsPause = 1,
        ObsTimePos,
        ObsDuration,
        ObsVolume,
        ObsPausedForCache,
        ObsCacheTime,
        ObsTrackList,
    };

    bool ensurePlayer();
    void setPlaylist(const QStringList &addresses, bool trailer);
    void loadEntry(int index);
    int indexOfEntry(qint64 entryId) const;
    bool isReady() const { return m_idleSeen && (!m_videoAttached || m_videoReady); }
    void whenReady(std::function<void()> op);
    void flushPending();
    void command(std::initializer_list<const char *> args);
    void setProperty(const char *name, const QByteArray &value);
    void drainEvents();
    void handleEvent(const mpv_event &event);
    void handleProperty(quint64 id, const void *data, int format);
    void parseTrackList(const void *node);
    void fail(const QString &text);
    void setLoading(bool loading);
    void setHasFile(bool hasFile);
    void setPaused(bool paused);
    void resetItemState();
    void clearTracks();
    static bool hasTrack(const QList<MediaTrack> &tracks, int id);
    QString maskedText(const QString &text) const;
    void noteLog(const QString &prefix, const QString &text);
    void setFailure(Failure failure, int status);
    void clearFailure();
    /// The failure an item that did not play ends in, from what the log said about it.
    Failure failureFromLog(Failure otherwise) const;
    void armWatchdog(int ms);
    /// Publishes the failure of the item asked for (at once, or once the probe says why).
    void publishFailure(Failure otherwise, bool atOnce = false);
    void probe(const QUrl &url, int depth, quint64 load);
    void onWatchdog();

    MpvHandle m_mpv;
    std::shared_ptr<std::atomic_bool> m_wakeupPending = std::make_shared<std::atomic_bool>(false);
    std::vector<std::function<void()>> m_pending;
    bool m_initialised = false;
    bool m_idleSeen = false;
    bool m_videoAttached = false;
    bool m_videoReady = false;
    bool m_nullOutputs = false;
    bool m_hardwareDecoding = true;
    QString m_secret;
    QString m_audioOutput;

    bool m_paused = false;
    bool m_hasFile = false;
    bool m_fileLoaded = false;
    bool m_completed = false;
    bool m_loading = false;
    bool m_pausedForCache = false;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    qint64 m_buffered = 0;
    int m_volume = 100;
    // The last volume asked of the player until it reports it: the reports of
    // the steps before it are late and would pull the volume back.
    std::optional<int> m_volumeWanted;
    QList<MediaTrack> m_audioTracks;
    QList<MediaTrack> m_subtitleTracks;
    int m_playlistIndex = -1;
    int m_playlistCount = 0;
    QString m_errorText;
    std::optional<qint64> m_pendingSeek;
    QStringList m_addresses; // the playlist; only the playing entry is handed to mpv
    bool m_trailer = false;
    int m_requestedIndex = -1;
    quint64 m_loadSerial = 0;
    QHash<quint64, int> m_loadReplies; // loadfile reply number -> index
    QHash<qint64, int> m_entryIndex; // mpv's playlist entry id -> index

    MediaKind m_mediaKind = MovieMedia;
    Failure m_failure = NoFailure;
    int m_failureStatus = 0;
    int m_firstFrameTimeoutMs;
    int m_stallTimeoutMs;
    // What the item being opened has shown and what the log said about it.
    bool m_frameSeen = false;
    int m_httpStatus = 0; // the provider's status the probe learnt
    bool m_connectionFault = false;
    bool m_cutOff = false; // an answer shorter than it said
    qint64 m_resumeAt = 0; // the last position of the on-demand item, for a retry
    // Fires when the first frame or the next picture is late: the item failed.
    QTimer m_watchdog;
    QNetworkAccessManager *m_network = nullptr; // for the probe; made on the first failure
    Failure m_failureBase = NoFailure; // what the failure is when the log names nothing better
    quint64 m_failureLoad = 0; // the load it belongs to
};
