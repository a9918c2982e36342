#pragma once
// The settings screen: the actions of its entries that are more than opening a
// dialog (clearing the recently viewed marks and the catalogue, the support page,
// signing out), the subtitle look within its bounds, and the bar's clock and
// account line.
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

class AppRouter;
class AuthBloc;
class CatchupCubit;
class CatyBloc;
class DownloadCubit;
class FavoritesCubit;
class RecentLocale;
class SettingsCubit;
class SharedPreferService;
class WatchingCubit;
Q_MOC_INCLUDE("helpers/app_router.h")
Q_MOC_INCLUDE("logic/blocs/auth/auth_bloc.h")
Q_MOC_INCLUDE("logic/blocs/categories/caty_bloc.h")
Q_MOC_INCLUDE("logic/cubits/catchup/catchup_cubit.h")
Q_MOC_INCLUDE("logic/cubits/download/download_cubit.h")
Q_MOC_INCLUDE("logic/cubits/favorites/favorites_cubit.h")
Q_MOC_INCLUDE("logic/cubits/settings/settings_cubit.h")
Q_MOC_INCLUDE("logic/cubits/watch/watching_cubit.h")
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")
Q_MOC_INCLUDE("repository/locale/recent_locale.h")

/// @brief View-model of SettingsScreen (route "settings").
class SettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthBloc *auth READ auth WRITE setAuth NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(SettingsCubit *settings READ settings WRITE setSettings NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(RecentLocale *recentLocale READ recentLocale WRITE setRecentLocale NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(AppRouter *router READ router WRITE setRouter NOTIFY dependenciesChanged FINAL)
    // The catalogue holders read again after the catalogue has been deleted.
    Q_PROPERTY(CatyBloc *caty READ caty WRITE setCaty NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(DownloadCubit *download READ download WRITE setDownload NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(FavoritesCubit *favorites READ favorites WRITE setFavorites NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(WatchingCubit *watching READ watching WRITE setWatching NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(CatchupCubit *catchup READ catchup WRITE setCatchup NOTIFY dependenciesChanged FINAL)

    /// The bar's date and time, with the clock setting; it changes at every minute.
    Q_PROPERTY(QString clock READ clock NOTIFY clockChanged FINAL)
    /// The interface language ("en", "ar", ...): the clock names its month in it, as the expiry line beside it does.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY clockChanged FINAL)
    /// An account is signed in (AuthSuccess): the bar shows the clock and the expiry line.
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY accountChanged FINAL)
    /// The account's `exp_date` as the provider gave it (null when absent).
    Q_PROPERTY(QVariant expDate READ expDate NOTIFY accountChanged FINAL)
    /// The catalogue is being deleted: the entry does nothing until that has ended.
    Q_PROPERTY(bool clearingCache READ clearingCache NOTIFY clearingCacheChanged FINAL)
    Q_PROPERTY(int minSubtitleSize READ minSubtitleSize CONSTANT FINAL)
    Q_PROPERTY(int maxSubtitleSize READ maxSubtitleSize CONSTANT FINAL)
    Q_PROPERTY(QUrl supportUrl READ supportUrl CONSTANT FINAL)
public:
    /// The players need a positive size; past this the text no longer fits a line of the picture.
    static constexpr int kMinSubtitleSize = 1;
    static constexpr int kMaxSubtitleSize = 100;

    explicit SettingsViewModel(QObject *parent = nullptr);
    ~SettingsViewModel() override;

    AuthBloc *auth() const;
    void setAuth(AuthBloc *auth);
    SettingsCubit *settings() const;
    void setSettings(SettingsCubit *settings);
    RecentLocale *recentLocale() const;
    void setRecentLocale(RecentLocale *store);
    SharedPreferService *prefs() const;
    void setPrefs(SharedPreferService *prefs);
    AppRouter *router() const;
    void setRouter(AppRouter *router);
    CatyBloc *caty() const;
    void setCaty(CatyBloc *caty);
    DownloadCubit *download() const;
    void setDownload(DownloadCubit *download);
    FavoritesCubit *favorites() const;
    void setFavorites(FavoritesCubit *favorites);
    WatchingCubit *watching() const;
    void setWatching(WatchingCubit *watching);
    CatchupCubit *catchup() const;
    void setCatchup(CatchupCubit *catchup);

    QString clock() const;
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    bool hasAccount() const;
    QVariant expDate() const;
    bool clearingCache() const { return m_clearingCache; }
    int minSubtitleSize() const { return kMinSubtitleSize; }
    int maxSubtitleSize() const { return kMaxSubtitleSize; }
    /// The configured support page (TAVOLIN_SUPPORT_URL, else the program's own).
    static QUrl supportUrl();

    /// Opens a page on top; false when nothing opened (a page still coming in, say).
    Q_INVOKABLE bool openPage(const QString &route);
    /// Clears the recently viewed marks of the active account.
    Q_INVOKABLE void clearRecent();
    /// Deletes the active account's catalogue; once that has ended the catalogue holders
    /// read the store again and cacheCleared() tells how it went.
    Q_INVOKABLE void clearCache();
    /// Opens the support page the desktop's own way; false when it could not.
    Q_INVOKABLE bool openSupport();
    /// Signs out; once the account is off, the first download is marked not done and
    /// the start screen opens.
    Q_INVOKABLE void logOut();
    /// The subtitle size changed by delta, kept within its bounds.
    Q_INVOKABLE void changeSubtitleSize(int delta);
    Q_INVOKABLE void chooseSubtitleColor(const QColor &color);

    /// Where the time comes from (tests set a clock of their own).
    void setNowSource(std::function<QDateTime()> now);
    /// How long the clock waits, from its last reading of the time, before it reads it again.
    int clockWaitMs() const { return m_clockTick.interval(); }

Q_SIGNALS:
    void dependenciesChanged();
    void clockChanged();
    void accountChanged();
    void clearingCacheChanged();
    void recentCleared(bool ok);
    void cacheCleared(bool ok);

private:
    void scheduleClock();
    void cacheDeleted(bool ok);

    QPointer<AuthBloc> m_auth;
    QPointer<SettingsCubit> m_settings;
    QPointer<RecentLocale> m_recent;
    QPointer<SharedPreferService> m_prefs;
    QPointer<AppRouter> m_router;
    QPointer<CatyBloc> m_caty;
    QPointer<DownloadCubit> m_download;
    QPointer<FavoritesCubit> m_favourites;
    QPointer<WatchingCubit> m_watching;
    QPointer<CatchupCubit> m_catchup;
    std::function<QDateTime()> m_now;
    QString m_language = QStringLiteral("en");
    QTimer m_clockTick;
    bool m_clearingCache = false;
    bool m_leaving = false;
};
