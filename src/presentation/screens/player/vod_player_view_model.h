#pragma once
// The state and decisions of the movie and episode player pages and their overlays:
// what plays (one movie, or a season as a playlist), which episode the page is on
// (always the one the player is playing), the frame ratio, the 10-second steps, the
// volume, the resume offer and every save of the position for
// continue watching. The QML pages and overlays only lay these out.
#include "player/stream_addresses.h"
#include "repository/models/channel_movie.h"
#include "repository/models/serie_details.h"
#include "repository/models/video_serie_model.h"
#include "repository/models/watching_model.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class PlayerController;
class SharedPreferService;
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")
class AuthLocale;
class WatchingLocale;
class WatchingCubit;
Q_MOC_INCLUDE("player/player_controller.h")
Q_MOC_INCLUDE("repository/locale/auth_locale.h")
Q_MOC_INCLUDE("repository/locale/watching_locale.h")
Q_MOC_INCLUDE("logic/cubits/watch/watching_cubit.h")

/// @brief View-model of FullVideoMoviePage and FullVideoSeriePage and of their overlays.
class VodPlayerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerController *player READ player WRITE setPlayer NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(AuthLocale *accounts READ accounts WRITE setAccounts NOTIFY dependenciesChanged FINAL)
    /// Keeps the volume across pages and starts; none: the movie starts at 100.
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(WatchingLocale *watchingStore READ watchingStore WRITE setWatchingStore NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(WatchingCubit *watching READ watching WRITE setWatching NOTIFY dependenciesChanged FINAL)
    /// A ChannelMovie (movie page) or a VideoSerieModel (episode page), as the route hands it over.
    Q_PROPERTY(QVariant argument READ argument WRITE setArgument NOTIFY argumentChanged FINAL)
    Q_PROPERTY(bool isSerie READ isSerie NOTIFY argumentChanged FINAL)

    Q_PROPERTY(QString title READ title NOTIFY itemChanged FINAL)
    /// The continue-watching key of the item on screen: a movie's stream_id, an episode's id.
    Q_PROPERTY(QString itemKey READ itemKey NOTIFY itemChanged FINAL)
    /// The poster of the movie, or the picture of the episode (else the series cover).
    Q_PROPERTY(QString artwork READ artwork NOTIFY itemChanged FINAL)
    /// The series an episode belongs to; empty for a movie.
    Q_PROPERTY(QString seriesName READ seriesName NOTIFY argumentChanged FINAL)
    Q_PROPERTY(int episodeIndex READ episodeIndex NOTIFY itemChanged FINAL)
    Q_PROPERTY(int episodeCount READ episodeCount NOTIFY argumentChanged FINAL)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY itemChanged FINAL)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY itemChanged FINAL)
    /// Next or Previous was pressed and the player has not started that episode yet.
    Q_PROPERTY(bool switching READ switching NOTIFY switchingChanged FINAL)

    Q_PROPERTY(int aspectIndex READ aspectIndex NOTIFY aspectChanged FINAL)
    Q_PROPERTY(QString aspectName READ aspectName NOTIFY aspectChanged FINAL)

    Q_PROPERTY(int volume READ volume NOTIFY volumeChanged FINAL)
    Q_PROPERTY(bool resumeLookupDone READ resumeLookupDone NOTIFY resumeLookupDoneChanged FINAL)
    /// The place the resume prompt offers, as the viewer reads it ("12:34", "1:02:03").
    Q_PROPERTY(QString resumeText READ resumeText NOTIFY resumeOffered FINAL)

    /// The episode that ended has a next one (in this season or the next): the "Up next"
    /// card counts down to it.
    Q_PROPERTY(bool upNext READ upNext NOTIFY upNextChanged FINAL)
    Q_PROPERTY(int upNextSeconds READ upNextSeconds NOTIFY upNextChanged FINAL)
    /// "S2 E1" and the next episode's title.
    Q_PROPERTY(QString upNextLabel READ upNextLabel NOTIFY upNextChanged FINAL)
    Q_PROPERTY(QString upNextTitle READ upNextTitle NOTIFY upNextChanged FINAL)

public:
    /// A saved position this close to the end counts as finished: no resume is offered.
    static constexpr int kFinishedMarginSeconds = 3;
    static constexpr int kAspectCount = 4;
    /// While something plays its place is saved this often, so a crash loses no more.
    static constexpr int kSaveEveryMs = 15000;
    /// The "Up next" card's countdown.
    static constexpr int kUpNextSeconds = 10;

    explicit VodPlayerViewModel(QObject *parent = nullptr);
    /// A page that goes without having saved (the window closed under it) queues its save here.
    ~VodPlayerViewModel() override;

    PlayerController *player() const { return m_player; }
    void setPlayer(PlayerController *player);
    AuthLocale *accounts() const { return m_accounts; }
    void setAccounts(AuthLocale *accounts);
    SharedPreferService *prefs() const { return m_prefs; }
    void setPrefs(SharedPreferService *prefs);
    WatchingLocale *watchingStore() const { return m_watchingStore; }
    void setWatchingStore(WatchingLocale *store);
    WatchingCubit *watching() const { return m_watching; }
    void setWatching(WatchingCubit *watching);

    QVariant argument() const { return m_argument; }
    void setArgument(const QVariant &argument);
    void setMovie(const ChannelMovie &movie);
    void setSeason(const QList<Episode> &episodes, int episodeIndex);
    /// Every season of a series, the page starting at episodeIndex of the season `season`;
    /// Next, Previous and Up next go on across the seasons' ends.
    void setSeries(const VideoSerieModel &model);
    /// Shorter times for tests: the periodic save and the Up next countdown.
    void setTimings(int saveEveryMs, int upNextSeconds);
    bool isSerie() const { return m_serie; }

    QString title() const;
    QString itemKey() const;
    int episodeIndex() const { return m_index; }
    int episodeCount() const { return int(m_episodes.size()); }
    QString artwork() const;
    QString seriesName() const { return m_serie ? m_seriesName : QString(); }
    bool hasPrevious() const { return m_serie && neighbour(-1).has_value(); }
    bool hasNext() const { return m_serie && neighbour(+1).has_value(); }
    bool switching() const { return m_switching; }

    int aspectIndex() const { return m_aspectIndex; }
    QString aspectName() const;
    /// The frame ratio to draw with; "Fit" is the window's own ratio.
    Q_INVOKABLE double aspectRatio(double windowWidth, double windowHeight) const;
    Q_INVOKABLE void toggleAspectRatio(double windowWidth, double windowHeight);

    int volume() const { return m_volume; }
    bool resumeLookupDone() const { return m_resumeLookupDone; }
    QString resumeText() const;
    /// Whole seconds as a clock reads them: "12:34", "1:02:03".
    static QString clockText(qint64 seconds);

    bool upNext() const { return m_upNext; }
    int upNextSeconds() const { return m_upNextLeft; }
    QString upNextLabel() const;
    QString upNextTitle() const;
    /// OK on the card: the next episode now.
    Q_INVOKABLE void playUpNext();
    /// Back on the card: the page stays on the episode that ended.
    Q_INVOKABLE void cancelUpNext();
    /// The season key of the episode on screen (empty for a movie).
    QString seasonKey() const;
    /// Where the page is: the seasons page puts the focus there when the page closes.
    Q_INVOKABLE QVariant playedPlace() const;

    /// After the page's first frame: reads the account, builds the addresses and opens
    /// them (the movie, or the season starting at the chosen episode); sets up the volume.
    /// Runs once; later calls do nothing.
    Q_INVOKABLE void start();
    /// The account's pieces, as start() reads them (tests hand them over directly).
    void startWith(const StreamAccount &account);

    /// The address a movie plays from: its own for a playlist account, else the provider's movie form.
    static QString movieAddress(const StreamAccount &account, const ChannelMovie &movie);
    /// Target of a step of `seconds` from `positionSeconds`: never below 0, and not past
    /// the duration when one is known.
    static qint64 stepTarget(qint64 positionSeconds, qint64 durationSeconds, qint64 seconds);
    Q_INVOKABLE void seekBy(int seconds);
    Q_INVOKABLE void seekToStart();

    Q_INVOKABLE void changeVolume(int delta);
    Q_INVOKABLE void setSliderVolume(int volume);
    /// Mute: the volume goes to 0, and back to where it was on the next press.
    Q_INVOKABLE void toggleMute();
    /// The media keys: Play plays, Pause pauses, Play/Pause toggles.
    Q_INVOKABLE void mediaPlay(bool play, bool pause);
    Q_INVOKABLE void togglePlaying();

    /// Whether a saved entry is worth offering: it exists and is not at the very end.
    static bool offersResume(const std::optional<WatchingModel> &entry);
    /// The answer of the resume prompt: true continues at the saved position.
    Q_INVOKABLE void answerResume(bool resume);

    /// The viewer leaves the page: saves the item's position (nothing under one second).
    Q_INVOKABLE void closePlayer();
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();

    /// Writes one of the overlays' debug lines.
    Q_INVOKABLE void note(const QString &text) const;

    /// The continue-watching entry of the item at `index` (the movie: 0) with these values.
    WatchingModel record(int index, qint64 positionSeconds, qint64 durationSeconds) const;

Q_SIGNALS:
    void dependenciesChanged();
    void argumentChanged();
    void itemChanged();
    void switchingChanged();
    void aspectChanged();
    void volumeChanged();
    void resumeLookupDoneChanged();
    /// A saved position of the item playing is offered; the page shows the prompt.
    void resumeOffered(qint64 seconds);
    void upNextChanged();
    /// A movie, or the last episode there is, played to its end: the page goes back.
    void finished();
    /// An entry was handed to the store (tests and the benchmark wait for it).
    void saveQueued(const WatchingModel &model);

private:
    struct Snapshot {
        int index = -1;
        qint64 positionSeconds = 0;
        qint64 durationSeconds = 0;
    };
    Snapshot snapshot() const;
    /// finishedItem: the item was played to its end (saved as watched, whatever is held).
    void save(const Snapshot &snapshot, bool finishedItem = false);
    void step(int delta);
    void onFileStarted(int index);
    void onCompleted(bool completed);
    void onPlaying(bool playing);
    void setSwitching(bool switching);
    QString logPrefix() const;
    struct Place {
        int season = 0;
        int index = 0;
        bool operator==(const Place &) const = default;
    };
    std::optional<Place> neighbour(int delta) const;
    const Episode *episodeAt(const Place &place) const;
    void moveTo(const Place &target);
    void lookUpResume();
    void periodicSave();
    void setUpNext(bool on);

    QPointer<PlayerController> m_player;
    QPointer<AuthLocale> m_accounts;
    QPointer<SharedPreferService> m_prefs;
    QPointer<WatchingLocale> m_watchingStore;
    QPointer<WatchingCubit> m_watching;

    QVariant m_argument;
    bool m_serie = false;
    ChannelMovie m_movie;
    // The series' seasons in the provider's order; m_episodes is the one on screen.
    QList<SeasonEpisodes> m_seasons;
    int m_seasonPos = 0;
    QString m_seriesId;
    QList<Episode> m_episodes;
    QString m_seriesName;
    QString m_seriesCover;
    int m_index = 0;
    std::optional<StreamAccount> m_account;
    bool m_started = false;

    bool m_switching = false;
    Place m_switchTarget;
    // Values of the item playing, kept as they arrive: the player forgets its
    // duration when an item ends, and may be gone before this object is.
    qint64 m_positionUs = 0;
    qint64 m_durationUs = 0;
    bool m_itemSaved = false;
    bool m_left = false;

    int m_aspectIndex = 0;
    int m_volume = 100;
    int m_unmutedVolume = 100;
    bool m_resumeLookupDone = false;
    QString m_resumeKey;
    qint64 m_resumeSeconds = 0;
    // The item whose saved place is not known yet or is still offered: a save now would
    // overwrite it with a start at 0.
    QString m_heldKey;
    qint64 m_heldBelow = 0; // saves of m_heldKey at or below this place are skipped
    QString m_lookedUpKey;

    QTimer m_periodic;
    QTimer m_countdown;
    int m_upNextDelay = kUpNextSeconds;
    bool m_upNext = false;
    int m_upNextLeft = 0;
};
