#pragma once
// The application root: makes the shared stores and clients once, keeps the
// seven state holders (each made on its first lookup), the localisation, the
// router, the messages and the screen queries, and opens the window.
#include "helpers/app_router.h"
#include "helpers/format_helper.h"
#include "app/holder_registry.h"
#include "app/localisation.h"
#include "helpers/query_app.h"
#include "helpers/toasts.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <memory>
#include <type_traits>

class AppContext;
class ImageNetworkFactory;
class WalkReport;
class QQmlApplicationEngine;
class QQuickWindow;
class AuthApi;
class AuthLocale;
class SecretVault;
class SharedPreferService;
class SqlDb;
class IpTvApi;
class WatchingLocale;
class FavoriteLocale;
class RecentLocale;
class LiveLocale;
class MoviesLocale;
class SerieLocale;
class ChannelsLocale;
class MediaSessions;
class MprisService;
class GuideLocale;
class CatalogueSearch;
class PlaylistApi;
class PlaylistDownload;

/// @brief Root of the program: shared instances, lazy state holders, QML engine and window.
class MyApp : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kVersionLine
        = "=====================> VERSION " TAVOLIN_VERSION " <=====================";
    static constexpr const char *kRootUrl = "qrc:/Tavolin/Main.qml";
    /// How long closing waits for a keychain answer still on its way.
    static constexpr int kKeychainWaitMs = 5000;

    /// Makes the shared instances; no state holder is made until its first lookup.
    explicit MyApp(QObject *parent = nullptr);
    ~MyApp() override;

    /// The rest of start-up, in order: language, version line, QML engine, root window, first
    /// route. Needs the QGuiApplication. False when the root could not be loaded.
    bool start(const QLocale &system = QLocale::system());
    /// The interface size of this run ("auto", "100", ...), over the saved preference
    /// (which stays as it is). Call before start().
    void setInterfaceSizeForThisRun(const QString &code) { m_interfaceSizeForRun = code; }

    QQmlApplicationEngine &engine();
    QQuickWindow *window() const;
    QString fontFamily() const { return m_fontFamily; }

    // The shared instances: each made once here and kept for the whole run.
    SqlDb &sqlDb() { return *m_shared.sqlDb; }
    SharedPreferService &prefs() { return *m_shared.prefs; }
    AuthLocale &authLocale() { return *m_shared.authLocale; }
    AuthApi &authApi() { return *m_shared.authApi; }
    LiveLocale &liveLocale() { return *m_shared.lives; }

    HolderRegistry &holders() { return m_holders; }
    /// A state holder by type, made on its first lookup.
    template <class T> T *holder() { return m_holders.get<T>(); }
    /// A store that screens read themselves, by type (see TAVOLIN_SHARED_STORES).
    template <class T> T *store() { return store(std::type_identity<T>{}); }

    Localisation &localisation() { return *m_localisation; }
    AppRouter &router() { return m_router; }
    Toasts &toasts() { return m_toasts; }
    QueryApp &query() { return m_query; }
    FormatHelper &format() { return m_format; }
    /// The players' sessions, which the desktop's media controls act on.
    MediaSessions &mediaSessions() { return *m_mediaSessions; }
    /// Null until start(), and while no session bus is reachable it offers nothing.
    MprisService *mediaControls() const { return m_mediaControls.get(); }

private:
    // Made in this order, taken down in the reverse one. One line per store or
    // client as it joins the program (and one in makeSharedInstances()).
    struct SharedInstances {
        std::unique_ptr<SqlDb> sqlDb;
        std::unique_ptr<SecretVault> vault;
        std::unique_ptr<SharedPreferService> prefs;
        std::unique_ptr<AuthLocale> authLocale;
        std::unique_ptr<AuthApi> authApi;
        std::unique_ptr<IpTvApi> iptvApi;
        std::unique_ptr<WatchingLocale> watching;
        std::unique_ptr<FavoriteLocale> favorites;
        std::unique_ptr<RecentLocale> recent;
        std::unique_ptr<LiveLocale> lives;
        std::unique_ptr<MoviesLocale> movies;
        std::unique_ptr<SerieLocale> series;
        std::unique_ptr<ChannelsLocale> channels;
        std::unique_ptr<GuideLocale> guide;
        std::unique_ptr<CatalogueSearch> search;
        std::unique_ptr<PlaylistApi> playlistApi;
        std::unique_ptr<PlaylistDownload> playlists;
        ~SharedInstances();
    };
    void makeSharedInstances();
    // How each state holder is made from the shared instances, at its first lookup.
    std::unique_ptr<AuthBloc> make(std::type_identity<AuthBloc>);
    std::unique_ptr<DownloadCubit> make(std::type_identity<DownloadCubit>);
    std::unique_ptr<SettingsCubit> make(std::type_identity<SettingsCubit>);
    std::unique_ptr<WatchingCubit> make(std::type_identity<WatchingCubit>);
    std::unique_ptr<FavoritesCubit> make(std::type_identity<FavoritesCubit>);
    std::unique_ptr<CatyBloc> make(std::type_identity<CatyBloc>);
    std::unique_ptr<CatchupCubit> make(std::type_identity<CatchupCubit>);
    std::unique_ptr<ParentalSession> make(std::type_identity<ParentalSession>);
    AuthLocale *store(std::type_identity<AuthLocale>) { return m_shared.authLocale.get(); }
    SharedPreferService *store(std::type_identity<SharedPreferService>) { return m_shared.prefs.get(); }
    LiveLocale *store(std::type_identity<LiveLocale>) { return m_shared.lives.get(); }
    MoviesLocale *store(std::type_identity<MoviesLocale>) { return m_shared.movies.get(); }
    SerieLocale *store(std::type_identity<SerieLocale>) { return m_shared.series.get(); }
    FavoriteLocale *store(std::type_identity<FavoriteLocale>) { return m_shared.favorites.get(); }
    RecentLocale *store(std::type_identity<RecentLocale>) { return m_shared.recent.get(); }
    IpTvApi *store(std::type_identity<IpTvApi>) { return m_shared.iptvApi.get(); }
    WatchingLocale *store(std::type_identity<WatchingLocale>) { return m_shared.watching.get(); }
    GuideLocale *store(std::type_identity<GuideLocale>) { return m_shared.guide.get(); }
    CatalogueSearch *store(std::type_identity<CatalogueSearch>) { return m_shared.search.get(); }
    void loadFonts();
    void setUpWindow();
    void applyLanguage();

    SharedInstances m_shared;
    HolderRegistry m_holders;
    std::unique_ptr<Localisation> m_localisation;
    AppRouter m_router;
    Toasts m_toasts;
    QueryApp m_query;
    FormatHelper m_format;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<MediaSessions> m_mediaSessions;
    std::unique_ptr<MprisService> m_mediaControls;
    std::unique_ptr<ImageNetworkFactory> m_imageNetwork; // the engine does not own its factory
    QString m_fontFamily;
    QString m_interfaceSizeForRun;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<WalkReport> m_walkReport; // only when a key walk test asks for it
    // Last member: the engine and its screens go first, while everything they use still exists.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
