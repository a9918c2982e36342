#include "presentation/screens/settings/settings_view_model.h"

#include "helpers/app_router.h"
#include "helpers/constants.h"
#include "helpers/formatting.h"
#include "helpers/logging.h"
#include "logic/blocs/auth/auth_bloc.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/cubits/download/download_cubit.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "presentation/screens/holder_slot.h"
#include "presentation/screens/welcome/initial_blocs.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/locale/recent_locale.h"

#include <QDesktopServices>

SettingsViewModel::SettingsViewModel(QObject *parent)
    : QObject(parent)
    , m_now([] { return QDateTime::currentDateTime(); })
{
    // Single shot because each wait is worked out afresh in scheduleClock(); a repeating interval
    // would carry the first wait, mostly shorter than a minute, into the later ones.
    m_clockTick.setSingleShot(true);
    // A coarse timer may fire seconds off over a minute: the clock would lag behind the time.
    m_clockTick.setTimerType(Qt::PreciseTimer);
    connect(&m_clockTick, &QTimer::timeout, this, [this] {
        Q_EMIT clockChanged();
        scheduleClock();
    });
    scheduleClock();
}

SettingsViewModel::~SettingsViewModel() = default;

AuthBloc *SettingsViewModel::auth() const { return m_auth; }

void SettingsViewModel::setAuth(AuthBloc *auth)
{
    if (!viewmodel::swapHolder(this, m_auth, auth))
        return;
    if (m_auth) {
        connect(m_auth, &AuthBloc::stateChanged, this, &SettingsViewModel::accountChanged);
        connect(m_auth, &AuthBloc::cacheCleared, this, &SettingsViewModel::cacheDeleted);
    }
    // Sent for a null holder too, so that hasAccount and expDate are read again and the old
    // account's line goes.
    Q_EMIT accountChanged();
    Q_EMIT dependenciesChanged();
}

SettingsCubit *SettingsViewModel::settings() const { return m_settings; }

void SettingsViewModel::setSettings(SettingsCubit *settings)
{
    if (!viewmodel::swapHolder(this, m_settings, settings))
        return;
    // The clock setting is read into the bar's text.
    if (m_settings)
        connect(m_settings, &SettingsCubit::stateChanged, this, &SettingsViewModel::clockChanged);
    Q_EMIT clockChanged();
    Q_EMIT dependenciesChanged();
}

// For holders whose signals this class does not listen to: there is nothing to connect, so a plain
// pointer swap does.
#define TAVOLIN_PLAIN_DEPENDENCY(Type, getter, setter, member)                                                         \
    Type *SettingsViewModel::getter() const { return member; }                                                         \
    void SettingsViewModel::setter(Type *value)                                                                        \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        Q_EMIT dependenciesChanged();                                                                                  \
    }
TAVOLIN_PLAIN_DEPENDENCY(RecentLocale, recentLocale, setRecentLocale, m_recent)
TAVOLIN_PLAIN_DEPENDENCY(SharedPreferService, prefs, setPrefs, m_prefs)
TAVOLIN_PLAIN_DEPENDENCY(AppRouter, router, setRouter, m_router)
TAVOLIN_PLAIN_DEPENDENCY(CatyBloc, caty, setCaty, m_caty)
TAVOLIN_PLAIN_DEPENDENCY(DownloadCubit, download, setDownload, m_download)
TAVOLIN_PLAIN_DEPENDENCY(FavoritesCubit, favorites, setFavorites, m_favourites)
TAVOLIN_PLAIN_DEPENDENCY(WatchingCubit, watching, setWatching, m_watching)
TAVOLIN_PLAIN_DEPENDENCY(CatchupCubit, catchup, setCatchup, m_catchup)
#undef TAVOLIN_PLAIN_DEPENDENCY

QString SettingsViewModel::clock() const
{
    return dateNowWelcome(m_settings ? m_settings->is12H() : true, m_now(), languageLocale(m_language));
}

void SettingsViewModel::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    Q_EMIT clockChanged();
}

void SettingsViewModel::setNowSource(std::function<QDateTime()> now)
{
    m_now = std::move(now);
    // The running wait was measured on the old source; starting a running timer again replaces it.
    scheduleClock();
    Q_EMIT clockChanged();
}

void SettingsViewModel::scheduleClock()
{
    // To the start of the next minute, whatever the timer's own drift was.
    const QDateTime now = m_now();
    // At 10:15:42.250 this gives 42250, so the timer waits 17750 ms. The value stays within 0 to
    // 59999, which keeps the wait between 1 and 60000 ms; a wait of zero would fire again at once.
    const qint64 intoMinute = now.time().second() * 1000LL + now.time().msec();
    m_clockTick.start(int(60000 - intoMinute));
}

bool SettingsViewModel::hasAccount() const { return m_auth && m_auth->user().has_value(); }

QVariant SettingsViewModel::expDate() const
{
    const auto user = m_auth ? m_auth->user() : std::nullopt;
    if (user && user->userInfo && user->userInfo->expDate)
        return *user->userInfo->expDate;
    // A null pointer in the variant reaches QML as null; an empty QVariant would arrive as
    // undefined.
    return QVariant::fromValue(nullptr);
}

QUrl SettingsViewModel::supportUrl()
{
    return QUrl(qEnvironmentVariable("TAVOLIN_SUPPORT_URL", constants::kSupportUrl));
}

bool SettingsViewModel::openPage(const QString &route)
{
    return m_router && m_router->push(route, QVariant(), AppRouter::ResultCallback()) >= 0;
}

void SettingsViewModel::clearRecent()
{
    if (!m_recent)
        return;
    // With `this` as the context, the continuation is dropped if the view-model goes before the
    // store answers.
    m_recent->clearAllRecent().then(this, [this](bool ok) { Q_EMIT recentCleared(ok); });
}

void SettingsViewModel::clearCache()
{
    if (m_clearingCache || !m_auth)
        return;
    // Raised before the call: cacheDeleted() ignores a signal that finds the flag down, so an
    // answer sent from within clearCache() would otherwise be missed and leave the entry busy.
    m_clearingCache = true;
    Q_EMIT clearingCacheChanged();
    m_auth->clearCache();
}

void SettingsViewModel::cacheDeleted(bool ok)
{
    if (!m_clearingCache)
        return; // another screen's clearing
    // Lowered whether or not the deletion went well, so that a failed one can be tried again.
    m_clearingCache = false;
    Q_EMIT clearingCacheChanged();
    // Read only now: started beside the deletion, the holders could read the rows it is removing.
    initialBlocs({m_caty, m_favourites, m_download, m_watching, m_catchup});
    Q_EMIT cacheCleared(ok);
}

bool SettingsViewModel::openSupport()
{
    const QUrl url = supportUrl();
    if (QDesktopServices::openUrl(url))
        return true;
    qCDebug(lcUi).noquote() << QStringLiteral("Error: could not open ") + url.toString();
    return false;
}

void SettingsViewModel::logOut()
{
    if (m_leaving || !m_auth)
        return;
    // Turns away a second call until the state changes; otherwise two one-time handlers would wait
    // and the start screen would be pushed twice.
    m_leaving = true;
    // The start screen opens once the account is off, so it can never find it still active.
    connect(
        m_auth, &AuthBloc::stateChanged, this,
        [this] {
            m_leaving = false;
            if (m_prefs)
                m_prefs->setFirstTimeDownload(false);
            if (m_router)
                m_router->push(QStringLiteral("/"), QVariant(), AppRouter::ResultCallback());
        },
        Qt::SingleShotConnection);
    // Called last, with the handler already in place, so a state change sent from inside logOut()
    // is caught too.
    m_auth->logOut();
}

void SettingsViewModel::changeSubtitleSize(int delta)
{
    if (!m_settings)
        return;
    const SubSettModel &subtitle = m_settings->state().subtitle;
    // With size 98 and delta 5 the sum 103 is cut to 100; a further step up gives 100 again, and
    // the test below then sends no update.
    const int size = std::clamp(subtitle.size + delta, kMinSubtitleSize, kMaxSubtitleSize);
    if (size != subtitle.size)
        m_settings->updateSubtitleColor(subtitle.copyWith(std::nullopt, size));
}

void SettingsViewModel::chooseSubtitleColor(const QColor &color)
{
    if (!m_settings)
        return;
    m_settings->updateSubtitleColor(m_settings->state().subtitle.copyWith(color));
}
