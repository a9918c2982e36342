#pragma once
// The home screen's state and algorithms: the first loads of the catalogue
// state holders, the first-time download check, the three section tiles and
// the account lines under them. The QML screen only lays these out and
// forwards key presses.
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AuthBloc;
class CatyBloc;
class DownloadCubit;
class FavoritesCubit;
class WatchingCubit;
class CatchupCubit;
class SharedPreferService;
class MoviesLocale;
class IpTvApi;
class ContinueWatchingModel;
Q_MOC_INCLUDE("repository/locale/movies_locale.h")
Q_MOC_INCLUDE("repository/api/iptv_api.h")
Q_MOC_INCLUDE("presentation/screens/welcome/continue_watching_model.h")
// The properties' types, whole, for the meta-object code.
Q_MOC_INCLUDE("logic/blocs/auth/auth_bloc.h")
Q_MOC_INCLUDE("logic/blocs/categories/caty_bloc.h")
Q_MOC_INCLUDE("logic/cubits/download/download_cubit.h")
Q_MOC_INCLUDE("logic/cubits/favorites/favorites_cubit.h")
Q_MOC_INCLUDE("logic/cubits/watch/watching_cubit.h")
Q_MOC_INCLUDE("logic/cubits/catchup/catchup_cubit.h")
Q_MOC_INCLUDE("repository/db/shared_prefer_service.h")

/// @brief View-model of the home screen (WelcomeScreen).
class WelcomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The holders, injected by the screen (the application's own ones by default).
    Q_PROPERTY(AuthBloc *auth READ auth WRITE setAuth NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(CatyBloc *caty READ caty WRITE setCaty NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(DownloadCubit *download READ download WRITE setDownload NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(FavoritesCubit *favorites READ favorites WRITE setFavorites NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(WatchingCubit *watching READ watching WRITE setWatching NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(CatchupCubit *catchup READ catchup WRITE setCatchup NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(SharedPreferService *prefs READ prefs WRITE setPrefs NOTIFY dependenciesChanged FINAL)
    /// Where a continue-watching entry is opened from: the movie's row, the series' episodes.
    Q_PROPERTY(MoviesLocale *moviesLocale READ moviesLocale WRITE setMoviesLocale NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(IpTvApi *iptv READ iptv WRITE setIptv NOTIFY dependenciesChanged FINAL)
    /// The "Continue watching" row (hidden while empty).
    Q_PROPERTY(ContinueWatchingModel *continueRow READ continueRow CONSTANT FINAL)

    Q_PROPERTY(int liveCount READ liveCount NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(int movieCount READ movieCount NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(int serieCount READ serieCount NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool isDisabled READ isDisabled NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool liveLoading READ liveLoading NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool moviesLoading READ moviesLoading NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool seriesLoading READ seriesLoading NOTIFY sectionsChanged FINAL)

    /// An account is signed in (AuthSuccess): the expiry and creation lines are shown.
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY accountChanged FINAL)
    /// The account's `exp_date` and `created_at` as the provider gave them (null when absent).
    Q_PROPERTY(QVariant expDate READ expDate NOTIFY accountChanged FINAL)
    Q_PROPERTY(QVariant createdAt READ createdAt NOTIFY accountChanged FINAL)
public:
    enum Section { Live, Movies, Series };
    Q_ENUM(Section)

    static constexpr int kFirstCheckDelayMs = 1000;

    explicit WelcomeViewModel(QObject *parent = nullptr);
    WelcomeViewModel(CatyBloc *caty, DownloadCubit *download, FavoritesCubit *favourites, WatchingCubit *watching,
                     CatchupCubit *catchup, SharedPreferService *prefs, QObject *parent = nullptr);

    AuthBloc *auth() const;
    CatyBloc *caty() const;
    DownloadCubit *download() const;
    FavoritesCubit *favorites() const;
    WatchingCubit *watching() const;
    CatchupCubit *catchup() const;
    SharedPreferService *prefs() const;
    void setAuth(AuthBloc *auth);
    void setCaty(CatyBloc *caty);
    void setDownload(DownloadCubit *download);
    void setFavorites(FavoritesCubit *favorites);
    void setWatching(WatchingCubit *watching);
    void setCatchup(CatchupCubit *catchup);
    void setPrefs(SharedPreferService *prefs);
    MoviesLocale *moviesLocale() const;
    void setMoviesLocale(MoviesLocale *store);
    IpTvApi *iptv() const;
    void setIptv(IpTvApi *api);
    ContinueWatchingModel *continueRow() const { return m_continueRow; }

    /// OK on a tile of the row: the title plays from its saved place at once (an episode
    /// once its series' episodes have come from the provider).
    Q_INVOKABLE void openContinue(int row);
    /// The row's remove key: the entry goes (its place is forgotten).
    Q_INVOKABLE void removeContinue(int row);

    /// -1 when no count is known (any state but DownloadAllDone).
    int liveCount() const;
    int movieCount() const;
    int serieCount() const;
    /// Every refresh button is inert while any section loads.
    bool isDisabled() const;
    bool liveLoading() const;
    bool moviesLoading() const;
    bool seriesLoading() const;

    bool hasAccount() const;
    QVariant expDate() const;
    QVariant createdAt() const;

    /// The first loads of the catalogue state holders, in order and without waiting.
    Q_INVOKABLE void initialBlocs();
    /// The screen opened: starts the first loads.
    Q_INVOKABLE void opened();
    /// The first frame is on screen: the first-time check runs one second later.
    Q_INVOKABLE void firstFrameShown();
    /// A section's refresh button: its categories and its items, side by side.
    Q_INVOKABLE void refresh(Section section);
    /// The screen was laid out again for a window this high.
    Q_INVOKABLE void redrawn(int windowHeight) const;

    /// The first-time check itself (public for the screen's tests). Gives true
    /// when it ran a full download that succeeded.
    QFuture<bool> firstTimeCheck();

Q_SIGNALS:
    void dependenciesChanged();
    void sectionsChanged();
    void accountChanged();
    /// A continue-watching entry is ready to play: the screen opens the route with it.
    void openRequested(const QString &route, const QVariant &argument);
    /// The entry could not be opened (gone from the catalogue, or the provider failed).
    void openFailed(int row);

private:
    void init();

    QPointer<AuthBloc> m_auth;
    QPointer<CatyBloc> m_caty;
    QPointer<DownloadCubit> m_download;
    QPointer<FavoritesCubit> m_favourites;
    QPointer<WatchingCubit> m_watching;
    QPointer<CatchupCubit> m_catchup;
    QPointer<SharedPreferService> m_prefs;
    QPointer<MoviesLocale> m_movies;
    QPointer<IpTvApi> m_iptv;
    ContinueWatchingModel *m_continueRow = nullptr;
    quint64 m_openTicket = 0; // the latest OK on the row wins
    void readContinueRow();
    QTimer m_firstCheck;
};
