#pragma once
// The full-screen live page: the channels it was opened with played as one
// playlist, the channel the page considers playing (following the player when
// it moves on by itself), the channel panel, the frame ratio, full screen, the
// back rule and the result handed back on close.
#include "logic/cubits/settings/settings_cubit.h"
#include "player/player_controller.h"
#include "player/stream_addresses.h"
#include "presentation/models/record_list_model.h"
#include "presentation/widgets/channel_number_entry.h"
#include "repository/models/channel_live.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/models/video_live_model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// @brief View-model of FullVideoLivePage (route "full-live").
class FullVideoLiveViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The route's record.
    Q_PROPERTY(VideoLiveModel argument READ argument WRITE setArgument NOTIFY argumentChanged FINAL)
    Q_PROPERTY(AuthLocale *accounts READ accounts WRITE setAccounts NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(SettingsCubit *settings READ settings WRITE setSettings NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(PlayerController *player READ player WRITE setPlayer NOTIFY dependenciesChanged FINAL)
    /// Every channel kept on screen is marked as recently viewed.
    Q_PROPERTY(RecentLocale *recentLocale READ recentLocale WRITE setRecentLocale NOTIFY dependenciesChanged FINAL)
    /// The order of the channels watched, per account.
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY dependenciesChanged FINAL)
    /// The window that goes full screen.
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY dependenciesChanged FINAL)

    Q_PROPERTY(RecordListModel *channels READ channels CONSTANT FINAL)
    Q_PROPERTY(int count READ count NOTIFY argumentChanged FINAL)
    Q_PROPERTY(bool isCatchUp READ isCatchUp NOTIFY argumentChanged FINAL)
    /// The entry that plays is the past programme the page was opened on: it has a
    /// length and a place to seek to, and is not live.
    Q_PROPERTY(bool isProgramme READ isProgramme NOTIFY programmeChanged FINAL)
    /// That programme's title ("" for none).
    Q_PROPERTY(QString programmeTitle READ programmeTitle NOTIFY argumentChanged FINAL)
    /// While it plays: its times in the clock setting's form and its title ("" otherwise).
    Q_PROPERTY(QString programmeLine READ programmeLine NOTIFY programmeChanged FINAL)
    Q_PROPERTY(int indexVideo READ indexVideo NOTIFY indexVideoChanged FINAL)
    /// The ChannelLive at indexVideo.
    Q_PROPERTY(QVariant channel READ channel NOTIFY indexVideoChanged FINAL)
    /// Its name, or "..." when it has none.
    Q_PROPERTY(QString channelName READ channelName NOTIFY indexVideoChanged FINAL)
    /// Its logo address, or empty, and its stream id.
    Q_PROPERTY(QString channelLogo READ channelLogo NOTIFY indexVideoChanged FINAL)
    Q_PROPERTY(QString channelStreamId READ channelStreamId NOTIFY indexVideoChanged FINAL)
    /// Its guide id (the stored guide's key), or empty.
    Q_PROPERTY(QString channelEpgId READ channelEpgId NOTIFY indexVideoChanged FINAL)
    Q_PROPERTY(bool isListShown READ isListShown NOTIFY isListShownChanged FINAL)
    Q_PROPERTY(bool isFullScreen READ isFullScreen NOTIFY isFullScreenChanged FINAL)
    Q_PROPERTY(int aspectIndex READ aspectIndex NOTIFY aspectChanged FINAL)
    Q_PROPERTY(QString aspectName READ aspectName NOTIFY aspectChanged FINAL)
    /// Width over height of the picture for the current choice ("Fit": the window's own).
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY aspectChanged FINAL)
    /// The page's width over its height, as last laid out.
    Q_PROPERTY(double windowRatio READ windowRatio WRITE setWindowRatio NOTIFY aspectChanged FINAL)
    /// The number of the channel at indexVideo ("" for none).
    Q_PROPERTY(QString channelNumber READ channelNumber NOTIFY indexVideoChanged FINAL)
    /// A channel number typed on the remote; it tunes within the list the page plays.
    Q_PROPERTY(ChannelNumberEntry *numberEntry READ numberEntry CONSTANT FINAL)
    /// The channel shown is not playing yet: a zapping key is held, or its stream starts shortly.
    Q_PROPERTY(bool zapping READ zapping NOTIFY zappingChanged FINAL)
    /// The playlist has been handed to the player.
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged FINAL)
public:
    static constexpr const char *kNoName = "...";
    /// A held zapping key or a burst of steps: the stream starts this long after the last one.
    static constexpr int kZapSettleMs = 400;

    explicit FullVideoLiveViewModel(QObject *parent = nullptr);
    ~FullVideoLiveViewModel() override;

    VideoLiveModel argument() const { return m_argument; }
    void setArgument(const VideoLiveModel &argument);
    AuthLocale *accounts() const { return m_accounts; }
    void setAccounts(AuthLocale *accounts);
    SettingsCubit *settings() const { return m_settings; }
    void setSettings(SettingsCubit *settings);
    PlayerController *player() const { return m_player; }
    void setPlayer(PlayerController *player);
    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    RecentLocale *recentLocale() const { return m_recentLocale; }
    SharedPreferService *prefs() const { return m_prefs; }
    void setPrefs(SharedPreferService *prefs)
    {
        if (m_prefs == prefs)
            return;
        m_prefs = prefs;
        Q_EMIT dependenciesChanged();
    }
    void setRecentLocale(RecentLocale *store);
    QString channelNumber() const { return numberAt(m_indexVideo); }
    ChannelNumberEntry *numberEntry() { return &m_numberEntry; }
    bool zapping() const { return m_zapTimer.isActive() || m_zapHeld; }
    /// The entry the player was last told to play.
    int tunedIndex() const { return m_tunedIndex; }

    RecordListModel *channels() { return &m_channels; }
    int count() const { return int(m_argument.channels.size()); }
    bool isCatchUp() const { return m_argument.isCatchUp; }
    bool isProgramme() const { return m_argument.hasProgramme() && m_tunedIndex == m_argument.index; }
    QString programmeTitle() const { return m_argument.programmeTitle; }
    QString programmeLine() const;
    int indexVideo() const { return m_indexVideo; }
    QVariant channel() const;
    QString channelName() const;
    QString channelLogo() const;
    QString channelStreamId() const { return field(&ChannelLive::streamId); }
    QString channelEpgId() const { return field(&ChannelLive::epgChannelId); }
    bool isListShown() const { return m_listShown; }
    bool isFullScreen() const { return m_fullScreen; }
    int aspectIndex() const { return m_aspectIndex; }
    QString aspectName() const;
    double aspectRatio() const;
    double windowRatio() const { return m_windowRatio; }
    void setWindowRatio(double ratio);
    bool opened() const { return m_opened; }

    /// The labels of the frame ratios, in the order the button cycles through them.
    static const QStringList &aspectRatioNames();

    /// After the page's first frame: reads the stream format and the active account,
    /// builds one address per channel with one time, and opens the playlist at indexVideo.
    Q_INVOKABLE void initialVideo();
    QFuture<void> initialVideoFuture();
    /// A channel chosen in the panel: the panel closes and the player jumps there.
    Q_INVOKABLE void choose(int position);
    Q_INVOKABLE void toggleList();
    Q_INVOKABLE void closeList();
    Q_INVOKABLE void toggleAspectRatio();
    Q_INVOKABLE void setFullScreen(bool fullScreen);
    /// The page opens out of full screen: the window leaves it if it is in it.
    Q_INVOKABLE void leaveFullScreen();
    /// Back on the page: true when the page is to close (with result()); in full
    /// screen it only leaves full screen and gives false.
    Q_INVOKABLE bool backRequest();
    /// What the page hands back on close: [indexVideo, the ChannelLive there], and while
    /// the programme it was opened on plays, the second of it reached.
    Q_INVOKABLE QVariantList result() const;
    /// Seeks the programme by this many seconds (nothing while a live channel plays).
    Q_INVOKABLE void seekBy(int seconds);
    /// The title of the panel's entry at this position: the name, or "channel" and the position.
    Q_INVOKABLE QString entryTitle(int position) const;
    /// A zapping key pressed (or repeating while held): the channel `delta` places on,
    /// wrapping at the ends, shows at once; its stream starts when the key is let go
    /// (a held key: kZapSettleMs after it was let go).
    Q_INVOKABLE void zap(int delta, bool autoRepeat = false);
    /// The zapping key was let go.
    Q_INVOKABLE void zapReleased(bool autoRepeat = false);
    /// A step whose key has no release to wait for (the media Next and Previous keys).
    Q_INVOKABLE void zapStep(int delta);
    /// Back to the channel watched before this one.
    Q_INVOKABLE void lastChannel();
    /// A digit typed: the number shows, and tunes ChannelNumberEntry::kWaitMs after the last digit.
    Q_INVOKABLE void typeDigit(int digit) { m_numberEntry.typeDigit(digit); }
    /// OK while a number is typed: tunes at once. False when no number was being typed.
    Q_INVOKABLE bool enterNumber() { return m_numberEntry.enter(); }
    /// The number of the channel at this place of the list ("" for none).
    Q_INVOKABLE QString numberAt(int position) const;
    /// The page ends: out of full screen, and the player is let go.
    Q_INVOKABLE void closing();

    /// The addresses of the playlist for this account, format and time (one per channel, in order).
    static QStringList playlist(const VideoLiveModel &argument, const StreamAccount &account,
                                const QString &streamFormat, const QDateTime &now);

Q_SIGNALS:
    void argumentChanged();
    void dependenciesChanged();
    void indexVideoChanged();
    void isListShownChanged();
    void isFullScreenChanged();
    void aspectChanged();
    void openedChanged();
    void zappingChanged();
    void programmeChanged();

private:
    QString field(std::optional<QString> ChannelLive::*member) const
    {
        return m_indexVideo >= 0 && m_indexVideo < count()
                   ? (m_argument.channels.at(m_indexVideo).*member).value_or(QString())
                   : QString();
    }
    void setIndexVideo(int index);
    void setTunedIndex(int index);
    /// The player plays the channel at indexVideo (a jump when it plays another).
    void tune();
    void markRecent(int index);
    void tuneNumber(int number);
    void setListShown(bool shown);

    VideoLiveModel m_argument;
    RecordList<ChannelLive> m_channels;
    QPointer<AuthLocale> m_accounts;
    QPointer<SettingsCubit> m_settings;
    QPointer<PlayerController> m_player;
    QPointer<QQuickWindow> m_window;
    QPointer<RecentLocale> m_recentLocale;
    QPointer<SharedPreferService> m_prefs;
    QString m_accountName;
    QTimer m_zapTimer;
    bool m_zapHeld = false; // a zapping key is down
    bool m_zapRepeated = false; // ... and has repeated
    int m_tunedIndex = -1;
    int m_previousIndex = -1;
    ChannelNumberEntry m_numberEntry;
    int m_indexVideo = 0;
    bool m_listShown = false;
    bool m_fullScreen = false;
    int m_aspectIndex = 0;
    double m_windowRatio = 16.0 / 9.0;
    bool m_opening = false;
    bool m_opened = false;
    bool m_closed = false;
};
