#include "presentation/screens/player/full_video_live_view_model.h"

#include "helpers/logging.h"
#include "helpers/window_helper.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "player/player_controller.h"
#include "player/playlist_catchup.h"
#include "repository/locale/auth_locale.h"

#include <QQuickWindow>
#include <algorithm>
#include <chrono>

FullVideoLiveViewModel::FullVideoLiveViewModel(QObject *parent)
    : QObject(parent)
{
    m_zapTimer.setSingleShot(true);
    m_zapTimer.setInterval(kZapSettleMs);
    connect(&m_zapTimer, &QTimer::timeout, this, [this] {
        tune();
        Q_EMIT zappingChanged();
    });
    connect(&m_numberEntry, &ChannelNumberEntry::entered, this, &FullVideoLiveViewModel::tuneNumber);
}

FullVideoLiveViewModel::~FullVideoLiveViewModel() = default;

void FullVideoLiveViewModel::setArgument(const VideoLiveModel &argument)
{
    m_argument = argument;
    m_channels.setRecords(m_argument.channels);
    const int last = int(m_argument.channels.size()) - 1;
    m_indexVideo = std::clamp(m_argument.index, 0, std::max(0, last));
    Q_EMIT argumentChanged();
    Q_EMIT indexVideoChanged();
}

void FullVideoLiveViewModel::setAccounts(AuthLocale *accounts)
{
    if (m_accounts == accounts)
        return;
    m_accounts = accounts;
    Q_EMIT dependenciesChanged();
}

void FullVideoLiveViewModel::setSettings(SettingsCubit *settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    Q_EMIT dependenciesChanged();
}

void FullVideoLiveViewModel::setPlayer(PlayerController *player)
{
    if (m_player == player)
        return;
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        // The engine moves on by itself at the end of an entry: the page follows
        // what actually plays (the name, the panel's mark, the result).
        connect(m_player, &PlayerController::playlistIndexChanged, this, [this](int index) {
            // While the viewer zaps, the channel on screen is the one the keys chose.
            if (!m_opened || index < 0 || index >= count() || zapping() || index == m_tunedIndex)
                return;
            setTunedIndex(index);
            setIndexVideo(index);
            markRecent(index);
        });
        connect(m_player, &PlayerController::errorOccurred, this,
                [](const QString &text) { qCDebug(lcPlayer).noquote() << "VIDEO ERROR: " + text; });
    }
    Q_EMIT dependenciesChanged();
}

void FullVideoLiveViewModel::setRecentLocale(RecentLocale *store)
{
    if (m_recentLocale == store)
        return;
    m_recentLocale = store;
    Q_EMIT dependenciesChanged();
}

void FullVideoLiveViewModel::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    Q_EMIT dependenciesChanged();
}

QVariant FullVideoLiveViewModel::channel() const
{
    if (m_indexVideo < 0 || m_indexVideo >= count())
        return QVariant::fromValue(ChannelLive{});
    return QVariant::fromValue(m_argument.channels.at(m_indexVideo));
}

QString FullVideoLiveViewModel::channelLogo() const
{
    if (m_indexVideo < 0 || m_indexVideo >= count())
        return QString();
    return m_argument.channels.at(m_indexVideo).streamIcon.value_or(QString());
}

QString FullVideoLiveViewModel::channelName() const
{
    if (m_indexVideo < 0 || m_indexVideo >= count())
        return QString::fromLatin1(kNoName);
    const std::optional<QString> &name = m_argument.channels.at(m_indexVideo).name;
    return name && !name->isEmpty() ? *name : QString::fromLatin1(kNoName);
}

const QStringList &FullVideoLiveViewModel::aspectRatioNames()
{
    static const QStringList names{QStringLiteral("16:9"), QStringLiteral("4:3"), QStringLiteral("2.35:1"),
                                   QStringLiteral("Fit")};
    return names;
}

QString FullVideoLiveViewModel::aspectName() const { return aspectRatioNames().at(m_aspectIndex); }

double FullVideoLiveViewModel::aspectRatio() const
{
    // The cases follow the order of aspectRatioNames(), so a label added or moved there needs the
    // same change here. The last entry, "Fit", falls to the default.
    switch (m_aspectIndex) {
    case 0: return 16.0 / 9.0;
    case 1: return 4.0 / 3.0;
    case 2: return 2.35;
    default: return m_windowRatio;
    }
}

void FullVideoLiveViewModel::setWindowRatio(double ratio)
{
    // Written as a negation so that NaN is refused along with zero and negative values: a page
    // laid out as 0 by 0 would give NaN, which also never equals itself and would emit at each
    // call.
    if (!(ratio > 0) || ratio == m_windowRatio)
        return;
    m_windowRatio = ratio;
    Q_EMIT aspectChanged();
}

void FullVideoLiveViewModel::toggleAspectRatio()
{
    // The remainder wraps the choice: after index 3 of the four names comes 0 again.
    m_aspectIndex = (m_aspectIndex + 1) % int(aspectRatioNames().size());
    Q_EMIT aspectChanged();
    qCDebug(lcUi).noquote() << "ASPECT RATIO: " + QString::number(aspectRatio());
}

QStringList FullVideoLiveViewModel::playlist(const VideoLiveModel &argument, const StreamAccount &account,
                                             const QString &streamFormat, const QDateTime &now)
{
    // The past programme chosen on its channel (on the catch-up screen or in the guide)
    // plays from its start for its length, whatever the other entries play.
    const bool programme = argument.hasProgramme() && argument.index >= 0 && argument.index < argument.channels.size();
    if (account.directAddresses) {
        // A playlist's entries carry their own addresses; the player refuses, when it
        // comes to it, one that it may not open (another protocol, a file).
        QStringList addresses;
        addresses.reserve(argument.channels.size());
        for (const ChannelLive &channel : argument.channels)
            addresses.append(account.direct(channel.directSource));
        // A past programme plays from the address its entry's catch-up form gives.
        if (programme)
            addresses[argument.index] = account.direct(
                PlaylistCatchup::address(argument.channels.at(argument.index), argument.programmeStart,
                                         argument.programmeStart.addSecs(argument.programmeMinutes * 60), now));
        return addresses;
    }
    QStringList ids;
    ids.reserve(argument.channels.size());
    for (const ChannelLive &channel : argument.channels)
        ids.append(channel.streamId.value_or(QString()));
    QStringList addresses;
    if (!argument.isCatchUp) {
        const auto instant = std::chrono::system_clock::time_point(std::chrono::milliseconds(now.toMSecsSinceEpoch()));
        addresses = StreamAddresses::livePlaylist(account, ids, streamFormat, StreamAddresses::buildTime(instant));
    } else {
        QStringList archives;
        archives.reserve(argument.channels.size());
        for (const ChannelLive &channel : argument.channels)
            archives.append(channel.tvArchiveDuration.value_or(QString()));
        // The other channels play their archive from the time the page opened.
        addresses = StreamAddresses::timeShiftPlaylist(account, ids, archives, now);
    }
    if (programme)
        addresses[argument.index] = StreamAddresses::timeShiftAt(account, ids.at(argument.index),
                                                                 argument.programmeStart, argument.programmeMinutes);
    return addresses;
}

void FullVideoLiveViewModel::initialVideo() { initialVideoFuture(); }

QFuture<void> FullVideoLiveViewModel::initialVideoFuture()
{
    // Once per page: a second call (a repeated first-frame signal) opens no second playlist.
    if (m_opening || m_opened || !m_accounts || !m_player || m_argument.channels.isEmpty())
        return QtFuture::makeReadyFuture();
    m_opening = true;
    const QString format = m_settings ? m_settings->streamFormat() : QString();
    return m_accounts->getUser().then(this, [this, format](const std::optional<UserModel> &user) {
        m_opening = false;
        if (!m_player || m_closed)
            return;
        const StreamAccount account = user ? StreamAccount::fromUser(*user) : StreamAccount{};
        m_accountName = user ? user->accountName : QString();
        // One time for every entry: the whole list carries the moment the page opened.
        const QDateTime now = QDateTime::currentDateTime();
        m_player->setSecret(account.password);
        m_player->open(playlist(m_argument, account, format, now), m_indexVideo);
        setTunedIndex(m_indexVideo);
        // The programme goes on where the preview was in it.
        if (isProgramme() && m_argument.programmePosition > 0)
            m_player->seek(m_argument.programmePosition * 1000000);
        m_opened = true;
        Q_EMIT openedChanged();
        markRecent(m_indexVideo);
    });
}

QString FullVideoLiveViewModel::numberAt(int position) const
{
    if (position < 0 || position >= count())
        return QString();
    const int number = m_argument.channels.at(position).number();
    return number > 0 ? QString::number(number) : QString();
}

void FullVideoLiveViewModel::markRecent(int index)
{
    if (index < 0 || index >= count())
        return;
    const std::optional<QString> &id = m_argument.channels.at(index).streamId;
    if (m_recentLocale)
        m_recentLocale->updateLiveRecent(id);
    if (m_prefs && id)
        m_prefs->touchRecentLive(m_accountName, *id);
}

void FullVideoLiveViewModel::tune()
{
    m_zapTimer.stop();
    if (!m_player || !m_opened || m_indexVideo == m_tunedIndex)
        return;
    m_previousIndex = m_tunedIndex;
    setTunedIndex(m_indexVideo);
    m_player->jump(m_indexVideo);
    markRecent(m_indexVideo);
}

void FullVideoLiveViewModel::zap(int delta, bool autoRepeat)
{
    const int n = count();
    if (n == 0 || delta == 0)
        return;
    const bool was = zapping();
    m_zapHeld = true;
    m_zapRepeated = m_zapRepeated || autoRepeat;
    m_zapTimer.stop();
    setIndexVideo(((m_indexVideo + delta) % n + n) % n);
    if (!was)
        Q_EMIT zappingChanged();
}

void FullVideoLiveViewModel::zapReleased(bool autoRepeat)
{
    if (autoRepeat || !m_zapHeld)
        return;
    m_zapHeld = false;
    if (m_zapRepeated) {
        // A held key ran through the list: only the channel it stopped on starts.
        m_zapRepeated = false;
        m_zapTimer.start();
        return;
    }
    tune();
    Q_EMIT zappingChanged();
}

void FullVideoLiveViewModel::zapStep(int delta)
{
    zap(delta, true);
    m_zapHeld = false;
    m_zapRepeated = false;
    m_zapTimer.start();
}

void FullVideoLiveViewModel::lastChannel()
{
    if (m_previousIndex < 0 || m_previousIndex >= count() || zapping())
        return;
    setIndexVideo(m_previousIndex);
    tune();
}

void FullVideoLiveViewModel::tuneNumber(int number)
{
    for (int i = 0; i < count(); ++i) {
        if (number > 0 && m_argument.channels.at(i).number() == number) {
            setIndexVideo(i);
            tune();
            return;
        }
    }
    m_numberEntry.notFound(number);
}

void FullVideoLiveViewModel::setIndexVideo(int index)
{
    if (m_indexVideo == index)
        return;
    m_indexVideo = index;
    Q_EMIT indexVideoChanged();
}

void FullVideoLiveViewModel::setListShown(bool shown)
{
    if (m_listShown == shown)
        return;
    m_listShown = shown;
    Q_EMIT isListShownChanged();
}

void FullVideoLiveViewModel::choose(int position)
{
    if (position < 0 || position >= count())
        return;
    setListShown(false);
    setIndexVideo(position);
    tune();
}

void FullVideoLiveViewModel::toggleList() { setListShown(!m_listShown); }

void FullVideoLiveViewModel::closeList() { setListShown(false); }

void FullVideoLiveViewModel::setFullScreen(bool fullScreen)
{
    if (m_fullScreen != fullScreen) {
        m_fullScreen = fullScreen;
        Q_EMIT isFullScreenChanged();
    }
    // Called even when the flag is unchanged, so a window whose state has drifted from the flag is
    // brought back in line.
    goFullScreen(m_window, fullScreen);
}

void FullVideoLiveViewModel::leaveFullScreen()
{
    // The flag and the window are handled apart because they can differ: the window may already be
    // in full screen when the page opens, with m_fullScreen still false.
    if (m_fullScreen) {
        m_fullScreen = false;
        Q_EMIT isFullScreenChanged();
    }
    // Only a window that is in full screen is changed: leaving it also nudges the
    // window's size by a pixel, which a window already out of it does not need.
    if (m_window && (m_window->windowStates() & Qt::WindowFullScreen))
        goFullScreen(m_window, false);
}

bool FullVideoLiveViewModel::backRequest()
{
    // The open panel is what Back closes, and only it.
    if (m_listShown) {
        setListShown(false);
        return false;
    }
    if (m_fullScreen) {
        setFullScreen(false);
        return false;
    }
    return true;
}

QVariantList FullVideoLiveViewModel::result() const
{
    QVariantList out{m_indexVideo, channel()};
    if (isProgramme() && m_indexVideo == m_tunedIndex && m_player)
        out.append(m_player->positionSeconds());
    return out;
}

QString FullVideoLiveViewModel::programmeLine() const
{
    if (!isProgramme())
        return QString();
    const QString pattern = m_settings && m_settings->is12H() ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm");
    const QDateTime start = m_argument.programmeStart.toLocalTime();
    const QDateTime end = start.addSecs(m_argument.programmeMinutes * 60);
    return start.toString(pattern) + QStringLiteral(" - ") + end.toString(pattern) + QStringLiteral("  ")
           + m_argument.programmeTitle;
}

void FullVideoLiveViewModel::seekBy(int seconds)
{
    if (!isProgramme() || !m_player)
        return;
    const qint64 length
        = m_player->durationSeconds() > 0 ? m_player->durationSeconds() : m_argument.programmeMinutes * 60;
    const qint64 to = std::clamp<qint64>(m_player->positionSeconds() + seconds, 0, std::max<qint64>(0, length - 1));
    m_player->seek(to * 1000000);
}

void FullVideoLiveViewModel::setTunedIndex(int index)
{
    const bool was = isProgramme();
    m_tunedIndex = index;
    if (was != isProgramme())
        Q_EMIT programmeChanged();
}

QString FullVideoLiveViewModel::entryTitle(int position) const
{
    if (position < 0 || position >= count())
        return QString();
    const std::optional<QString> &name = m_argument.channels.at(position).name;
    // An unnamed entry at position 4 gets the translated word followed by 4, so unnamed entries
    // can be told apart, unlike in channelName(), which gives the same dots for each.
    return name && !name->isEmpty() ? *name : qtTrId("channel") + QLatin1Char(' ') + QString::number(position);
}

void FullVideoLiveViewModel::closing()
{
    if (m_closed)
        return;
    m_closed = true;
    m_zapTimer.stop();
    m_numberEntry.clear();
    leaveFullScreen();
    if (m_player)
        m_player->dispose();
}
