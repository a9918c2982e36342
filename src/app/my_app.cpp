#include "app/my_app.h"

#include "app/app_context.h"
#include "helpers/constants.h"
#include "app/image_network_factory.h"
#include "helpers/logging.h"
#include "repository/api/auth_api.h"
#include "logic/blocs/auth/auth_bloc.h"
#include "repository/locale/auth_locale.h"
#include "repository/models/catalogue_account.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "repository/locale/channels_locale.h"
#include "logic/cubits/download/download_cubit.h"
#include "logic/cubits/download/playlist_download.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/catalogue_search.h"
#include "repository/locale/guide_locale.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/locale/watching_locale.h"
#include "repository/db/secret_vault.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "helpers/window_helper.h"
#include "app/single_instance.h"
#include "player/mpris/media_sessions.h"
#include "player/mpris/mpris_service.h"
#include "presentation/navigation/walk_report.h"

#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <malloc.h>

namespace {
// Every player brings a handful of threads (demuxer, decoders, audio and video
// output), and glibc gives each new thread a malloc arena of its own, up to eight per
// core. Memory freed in an arena stays resident in it, so an evening of opening and
// closing players grew the program by hundreds of MB. A few arenas serve the UI
// thread, the database and the players without contention worth the name.
void limitMallocArenas()
{
    constexpr int kArenas = 4;
    if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, kArenas);
}

const QStringList kFontFiles = {QStringLiteral(":/Tavolin/assets/fonts/DejaVuSans.ttf"),
                                QStringLiteral(":/Tavolin/assets/fonts/DejaVuSans-Bold.ttf")};
} // namespace

MyApp::MyApp(QObject *parent)
    : QObject(parent)
    , m_holders([this](auto type) { return make(type); })
    , m_router(nullptr)
    , m_toasts(nullptr)
    , m_query(nullptr)
    , m_format(nullptr)
    , m_context(std::make_unique<AppContext>(*this))
    , m_mediaSessions(std::make_unique<MediaSessions>())
{
    limitMallocArenas();
    makeSharedInstances();
    // The language choice lives in the preferences file, beside the other preferences.
    m_localisation = std::make_unique<Localisation>(m_shared.prefs->filePath());
    // The screen queries and the formats follow every change of language, from the first one.
    connect(m_localisation.get(), &Localisation::languageChanged, this, &MyApp::applyLanguage);
}

MyApp::SharedInstances::~SharedInstances()
{
    // Users before what they use.
    search.reset();
    guide.reset();
    channels.reset();
    series.reset();
    movies.reset();
    lives.reset();
    recent.reset();
    favorites.reset();
    watching.reset();
    iptvApi.reset();
    authApi.reset();
    authLocale.reset();
    prefs.reset();
    vault.reset();
    sqlDb.reset();
}

MyApp::~MyApp()
{
    // Screens first: they hold on to the holders and the singletons below.
    m_engine.reset();
    // A keychain request still on its way must not answer into a deleted vault
    // (the Secret Service reply would land on freed memory): let it finish first.
    if (m_shared.vault) {
        QFuture<std::shared_ptr<const SecretBox>> key = m_shared.vault->box();
        if (!key.isFinished()) {
            QEventLoop loop;
            // Whichever comes first ends the wait, the key or the timer. The continuation is tied
            // to loop, so a key that arrives after the timer does not call into a loop that is
            // gone.
            key.then(&loop, [&loop](const std::shared_ptr<const SecretBox> &) { loop.quit(); });
            QTimer::singleShot(kKeychainWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
}

void MyApp::makeSharedInstances()
{
    // The stores reach the database through this one SqlDb; it opens the file at first use.
    m_shared.sqlDb = std::make_unique<SqlDb>();
    m_shared.vault = std::make_unique<SecretVault>();
    // Loading the preferences is started, not awaited: the first reader waits for it.
    m_shared.prefs = std::make_unique<SharedPreferService>();
    // The stores leave the locked categories out until the preferences say which accounts have a code.
    m_shared.prefs->setParentalLock(&m_shared.sqlDb->parentalLock());
    m_shared.prefs->initial();
    m_shared.authLocale
        = std::make_unique<AuthLocale>(m_shared.sqlDb.get(), m_shared.vault.get(), m_shared.prefs.get());
    m_shared.prefs->setAuthLocale(m_shared.authLocale.get());
    m_shared.authApi = std::make_unique<AuthApi>(m_shared.authLocale.get());
    connect(m_shared.prefs.get(), &SharedPreferService::shortMessage, &m_toasts, &Toasts::showShortMessage);

    SqlDb *db = m_shared.sqlDb.get();
    m_shared.iptvApi = std::make_unique<IpTvApi>(activeAccountOf(m_shared.authLocale.get()));
    m_shared.watching = std::make_unique<WatchingLocale>(db);
    m_shared.favorites = std::make_unique<FavoriteLocale>(db);
    m_shared.recent = std::make_unique<RecentLocale>(db);
    m_shared.lives = std::make_unique<LiveLocale>(db);
    m_shared.movies = std::make_unique<MoviesLocale>(db);
    m_shared.series = std::make_unique<SerieLocale>(db);
    m_shared.channels = std::make_unique<ChannelsLocale>(db);
    m_shared.guide = std::make_unique<GuideLocale>(db);
    m_shared.search = std::make_unique<CatalogueSearch>(db);
    m_shared.playlistApi = std::make_unique<PlaylistApi>();
    m_shared.playlists = std::make_unique<PlaylistDownload>(m_shared.playlistApi.get(), m_shared.channels.get(),
                                                            m_shared.lives.get(), m_shared.movies.get());
    // A failed bulk save is told to the viewer with a short message.
    connect(m_shared.lives.get(), &LiveLocale::shortMessage, &m_toasts, &Toasts::showShortMessage);
    connect(m_shared.movies.get(), &MoviesLocale::shortMessage, &m_toasts, &Toasts::showShortMessage);
    connect(m_shared.series.get(), &SerieLocale::shortMessage, &m_toasts, &Toasts::showShortMessage);
    connect(m_shared.channels.get(), &ChannelsLocale::shortMessage, &m_toasts, &Toasts::showShortMessage);
}

std::unique_ptr<AuthBloc> MyApp::make(std::type_identity<AuthBloc>)
{
    return std::make_unique<AuthBloc>(m_shared.authApi.get(), m_shared.authLocale.get());
}

std::unique_ptr<DownloadCubit> MyApp::make(std::type_identity<DownloadCubit>)
{
    auto cubit = std::make_unique<DownloadCubit>(m_shared.iptvApi.get(), m_shared.lives.get(), m_shared.movies.get(),
                                                 m_shared.series.get());
    cubit->setGuide(m_shared.guide.get());
    // Playlist accounts download their catalogue from their playlist.
    QPointer<AuthLocale> accounts(m_shared.authLocale.get());
    cubit->setPlaylists(
        m_shared.playlists.get(),
        [accounts] { return accounts ? accounts->getUser() : QtFuture::makeReadyFuture(std::optional<UserModel>()); },
        [accounts](const UserModel &user, const QStringList &guides) {
            return accounts ? PlaylistDownload::rememberHeaderGuides(accounts, user, guides)
                            : QtFuture::makeReadyFuture(false);
        });
    // A list that could not be updated is told to the viewer, with the reason.
    connect(cubit.get(), &DownloadCubit::shortMessage, &m_toasts, &Toasts::showShortMessage);
    return cubit;
}

std::unique_ptr<SettingsCubit> MyApp::make(std::type_identity<SettingsCubit>)
{
    auto cubit = std::make_unique<SettingsCubit>(m_shared.prefs.get(), m_shared.authApi.get());
    // Every layout decision reads QueryApp.isTV: it follows the settings state.
    SettingsCubit *source = cubit.get();
    // The lambda keeps a plain pointer because the unique_ptr moves into the holder's slot on
    // return; the object itself stays where it is.
    connect(source, &SettingsCubit::stateChanged, &m_query, [this, source] { m_query.setIsTV(source->isTV()); });
    // stateChanged tells only of later changes, so the present value is copied once by hand.
    m_query.setIsTV(source->isTV());
    return cubit;
}

std::unique_ptr<WatchingCubit> MyApp::make(std::type_identity<WatchingCubit>)
{
    return std::make_unique<WatchingCubit>(m_shared.watching.get());
}

std::unique_ptr<FavoritesCubit> MyApp::make(std::type_identity<FavoritesCubit>)
{
    return std::make_unique<FavoritesCubit>(m_shared.favorites.get());
}

std::unique_ptr<CatyBloc> MyApp::make(std::type_identity<CatyBloc>)
{
    auto bloc = std::make_unique<CatyBloc>(m_shared.iptvApi.get(), m_shared.channels.get());
    connect(bloc.get(), &CatyBloc::shortMessage, &m_toasts, &Toasts::showShortMessage);
    return bloc;
}

std::unique_ptr<CatchupCubit> MyApp::make(std::type_identity<CatchupCubit>)
{
    auto cubit = std::make_unique<CatchupCubit>(m_shared.lives.get(), m_shared.channels.get());
    // The archived channels come with the catalogue: the list follows every save of it.
    cubit->followSaves(holder<DownloadCubit>(), holder<CatyBloc>());
    return cubit;
}

std::unique_ptr<ParentalSession> MyApp::make(std::type_identity<ParentalSession>)
{
    auto session = std::make_unique<ParentalSession>(&m_shared.sqlDb->parentalLock(), m_shared.prefs.get());
    AuthBloc *auth = holder<AuthBloc>();
    connect(auth, &AuthBloc::stateChanged, session.get(),
            [s = session.get(), auth] { s->activeAccountChanged(auth->accountName()); });
    // The lists already read follow the lock: the holders made so far read theirs again.
    connect(session.get(), &ParentalSession::changed, this, [this] {
        if (m_holders.isCreated<FavoritesCubit>())
            holder<FavoritesCubit>()->refresh();
        if (m_holders.isCreated<WatchingCubit>())
            holder<WatchingCubit>()->refresh();
        if (m_holders.isCreated<CatchupCubit>())
            holder<CatchupCubit>()->refresh();
        // The home screen's counts are of what the viewer may reach.
        if (m_holders.isCreated<DownloadCubit>())
            holder<DownloadCubit>()->initialSizeData();
    });
    return session;
}

bool MyApp::start(const QLocale &system)
{
    m_localisation->initialise(system);
    applyLanguage();
    // Read before the first frame: the layout is drawn at its size from the start.
    m_query.setInterfaceSize(m_interfaceSizeForRun.isEmpty() ? m_shared.prefs->interfaceSize() : m_interfaceSizeForRun);

    // libmpv is linked in; each player makes its own handle, so nothing is started here.
    qCDebug(lcApp).noquote() << QLatin1String(kVersionLine);
    changeDeviceOrientTV(true);

    loadFonts();

    // Media keys and the desktop's player controls, from the first page that plays.
    m_mediaControls = std::make_unique<MprisService>(*m_mediaSessions);
    connect(m_mediaControls.get(), &MprisService::raiseRequested, this, [this] { SingleInstance::raise(m_window); });

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_imageNetwork = std::make_unique<ImageNetworkFactory>();
    m_engine->setNetworkAccessManagerFactory(m_imageNetwork.get());
    m_localisation->setEngine(m_engine.get());
    m_engine->load(QUrl(QLatin1String(kRootUrl)));
    const auto roots = m_engine->rootObjects();
    if (roots.isEmpty())
        return false;
    m_window = qobject_cast<QQuickWindow *>(roots.constFirst());
    if (!m_window)
        return false;
    setUpWindow();
    m_walkReport = WalkReport::fromEnvironment(m_window, &m_router);
    m_router.start();
    return true;
}

// Valid only once start() has made the engine.
QQmlApplicationEngine &MyApp::engine() { return *m_engine; }

QQuickWindow *MyApp::window() const { return m_window; }

void MyApp::loadFonts()
{
    for (const QString &file : kFontFiles) {
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            qCWarning(lcApp).noquote() << QStringLiteral("Error: cannot load font ") + file;
            continue;
        }
        // The first file that loads names the family; later ones are registered with Qt but leave
        // the name alone.
        if (m_fontFamily.isEmpty())
            m_fontFamily = families.constFirst();
    }
    // Starts from the current application font so that its size and other traits stay. If no file
    // could be loaded, the default font remains and m_fontFamily stays empty.
    if (!m_fontFamily.isEmpty()) {
        QFont font = QGuiApplication::font();
        font.setFamily(m_fontFamily);
        QGuiApplication::setFont(font);
    }
}

void MyApp::setUpWindow()
{
    QQuickWindow *window = m_window;
    window->setTitle(constants::kAppName);
    window->setColor(constants::kBackgroundColor);
    window->resize(constants::kWindowWidth, constants::kWindowHeight);
    // The opening size is also the smallest: the viewer can enlarge the window but not shrink it
    // below the planned layout.
    window->setMinimumSize(QSize(constants::kWindowWidth, constants::kWindowHeight));
    if (QScreen *screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        // Centre minus half the size gives the top left corner. On a free area of 1920 by 1080 at
        // 0,0 the centre is 959,539, so a window of 1000 by 600 would go to 459,239.
        window->setPosition(area.center() - QPoint(constants::kWindowWidth / 2, constants::kWindowHeight / 2));
    }
    auto followSize = [this] {
        if (m_window)
            m_query.setSize(m_window->width(), m_window->height());
    };
    // Qt reports width and height separately; both signals lead to one handler that reads the two
    // current values.
    connect(window, &QWindow::widthChanged, this, followSize);
    connect(window, &QWindow::heightChanged, this, followSize);
    // The resize above came before these connections, so without this call m_query would not learn
    // the opening size.
    followSize();
    window->show();
}

void MyApp::applyLanguage()
{
    // On a switch this runs from languageChanged, which install() emits before setLanguage()
    // retranslates the engine, so m_query and m_format already have the new language when the
    // screens read their texts again.
    m_query.setLanguage(m_localisation->language());
    m_format.setLanguage(m_localisation->language());
}
