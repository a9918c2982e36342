// The movie player page in the real program window, on a 75-second movie served by
// the test provider.
//
// Figures, each with its target:
//  - first frame of "full-movie": from the route's push to the first drawn frame,
//    against a floor: the mpv command-line player opening the same address in the
//    same run, from its start to its "playback-restart" (a fresh player each round,
//    as the page makes a fresh player, with the same decoding setting), driven over
//    its IPC socket; target < 1.3 x floor (medians of several rounds). An idle,
//    already running player loading the address is printed as well, for reference;
//  - RESUME: how far from the saved position playback continues after the answer,
//    target < 1 s (the worst of the rounds);
//  - UI thread CPU during 30 s of playback with the overlay shown, over the same with
//    it hidden; target < 1.2.
// Run under X (xvfb-run -a -s "-screen 0 1280x800x24"); the page needs an OpenGL window.
#include "app/my_app.h"
#include "bench_support.h"
#include "player/player_controller.h"
#include "player/video_item.h"
#include "presentation/screens/player/vod_player_view_model.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/watching_locale.h"
#include "repository/models/user_model.h"
#include "demo/test_provider.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <clocale>

Q_IMPORT_QML_PLUGIN(TavolinPlugin)

using namespace bench;

namespace {
constexpr int kRounds = 7;
constexpr int kMovieSeconds = 75;
constexpr int kPlaySeconds = 30;
constexpr int kResumeAt = 37;
const QString kUser = QStringLiteral("viewer");
const QString kPassword = QStringLiteral("s3cret!pw");

bool makeMovie(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {"-hide_banner",
                                       "-loglevel",
                                       "error",
                                       "-y",
                                       "-f",
                                       "lavfi",
                                       "-i",
                                       QStringLiteral("testsrc2=size=640x360:rate=25:duration=%1").arg(kMovieSeconds),
                                       "-f",
                                       "lavfi",
                                       "-i",
                                       QStringLiteral("sine=frequency=440:duration=%1").arg(kMovieSeconds),
                                       "-c:v",
                                       "libx264",
                                       "-preset",
                                       "veryfast",
                                       "-g",
                                       "50",
                                       "-pix_fmt",
                                       "yuv420p",
                                       "-c:a",
                                       "aac",
                                       path});
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

QQuickItem *currentScreen(MyApp &app)
{
    auto *stack = app.window()->findChild<QQuickItem *>(QStringLiteral("routerStack"));
    return stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
}

struct Opened {
    std::shared_ptr<bool> offered = std::make_shared<bool>(false);
    QQuickItem *page = nullptr;
    PlayerController *player = nullptr;
    VodPlayerViewModel *vm = nullptr;
    double firstFrameMs = -1;
};

/// Pushes "full-movie" and waits for its first drawn frame.
Opened open(MyApp &app, const ChannelMovie &movie)
{
    Opened o;
    QElapsedTimer t;
    t.start();
    app.router().push(QStringLiteral("full-movie"), QVariant::fromValue(movie));
    if (!waitFor([&] { return currentScreen(app) && currentScreen(app)->objectName() == "fullVideoMoviePage"; }))
        return o;
    o.page = currentScreen(app);
    o.player = o.page->property("player").value<PlayerController *>();
    o.vm = o.page->property("viewModel").value<VodPlayerViewModel *>();
    auto *video = o.page->property("video").value<VideoItem *>();
    QObject::connect(o.vm, &VodPlayerViewModel::resumeOffered, o.vm, [offered = o.offered] { *offered = true; });
    bool drawn = false;
    bool started = false;
    QObject::connect(o.player, &PlayerController::fileStarted, video, [&] { started = true; });
    QObject::connect(video, &VideoItem::firstFrameRendered, video, [&] { drawn = started; });
    if (waitFor([&] { return drawn; }))
        o.firstFrameMs = t.nsecsElapsed() / 1e6;
    QObject::disconnect(video, &VideoItem::firstFrameRendered, video, nullptr);
    QObject::disconnect(o.player, &PlayerController::fileStarted, video, nullptr);
    return o;
}

bool closeTop(MyApp &app, int depth)
{
    app.router().pop();
    return waitFor(
        [&] { return app.router().depth() == depth && app.window()->findChildren<PlayerController *>().isEmpty(); });
}

/// UI thread CPU over kPlaySeconds of playback from `from` seconds.
double playFor(const Opened &o, bool overlayShown, int from)
{
    QObject *controls = o.page->property("controls").value<QObject *>();
    o.player->seekSeconds(from);
    o.player->play();
    waitFor([&] { return o.player->playing() && o.player->positionSeconds() >= from; });
    controls->setProperty("controlsVisible", overlayShown);
    // Shown the whole time: the hide timer does not get to hide it.
    QObject *timer = controls->property("hideTimer").value<QObject *>();
    QMetaObject::invokeMethod(timer, "stop");
    waitFor([] { return false; }, 500);
    const double before = threadCpuMs();
    waitFor([] { return false; }, kPlaySeconds * 1000);
    return threadCpuMs() - before;
}
} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        std::fprintf(stderr, "needs an X display: run under xvfb-run -a\n");
        return 1;
    }
    QTemporaryDir home;
    qputenv("TAVOLIN_CONFIG_FILE", home.filePath(QStringLiteral("config/preferences.ini")).toUtf8());
    qputenv("TAVOLIN_DATA_DIR", home.filePath(QStringLiteral("data")).toUtf8());
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication qapp(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    const QString moviePath = home.filePath(QStringLiteral("movie.mp4"));
    if (!makeMovie(moviePath)) {
        std::fprintf(stderr, "ffmpeg could not make the movie\n");
        return 1;
    }
    TestProvider provider;
    if (!provider.start())
        return 1;
    provider.routePrefix(QStringLiteral("/movie/"), [moviePath](const ProviderRequest &) {
        return ProviderResponse::file(moviePath, "video/mp4");
    });
    const QString base = QStringLiteral("http://127.0.0.1");
    const QString port = QString::number(provider.port());
    const QString address = base + ":" + port + "/movie/" + kUser + "/" + kPassword + "/77.mp4";

    MyApp app;
    if (!app.start(QLocale(QLocale::English)))
        return 1;
    app.window()->requestActivate();
    UserModel user;
    user.accountName = QStringLiteral("main");
    user.domain = base;
    ServerInfo server;
    server.port = port;
    user.serverInfo = server;
    UserInfo info;
    info.username = kUser;
    info.password = kPassword;
    user.userInfo = info;
    QFuture<std::optional<qint64>> saved = app.authLocale().saveActiveUser(user);
    waitFor([&] { return saved.isFinished(); });
    app.router().go(QStringLiteral("/favourite"));
    waitFor([&] { return app.router().currentPath() == QLatin1String("/favourite"); });
    const int depth = app.router().depth();

    ChannelMovie movie;
    movie.streamId = QStringLiteral("77");
    movie.name = QStringLiteral("Bench");
    movie.containerExtension = QStringLiteral("mp4");

    CliPlayer cli;
    if (!cli.start(true, "auto-safe")) {
        std::fprintf(stderr, "the mpv command-line player did not start\n");
        return 1;
    }
    // Warm up both (libraries, GL, the file in the system's cache).
    {
        Opened o = open(app, movie);
        if (o.firstFrameMs < 0 || !closeTop(app, depth)) {
            std::fprintf(stderr, "the movie page did not draw\n");
            return 1;
        }
        cli.load(address);
    }

    std::vector<double> ours, floor, warmFloor;
    for (int round = 0; round < kRounds; ++round) {
        Opened o = open(app, movie);
        if (o.firstFrameMs < 0) {
            std::fprintf(stderr, "no first frame\n");
            return 1;
        }
        ours.push_back(o.firstFrameMs);
        // Left without a position (under a second): nothing saved, no resume offer next time.
        o.player->pause();
        o.player->seekSeconds(0);
        waitFor([&] { return o.player->positionSeconds() == 0; }, 2000);
        closeTop(app, depth);
        warmFloor.push_back(cli.load(address));
        QElapsedTimer cold;
        cold.start();
        CliPlayer fresh;
        if (!fresh.start(true, "auto-safe") || fresh.load(address) < 0) {
            std::fprintf(stderr, "the mpv command-line player failed to play\n");
            return 1;
        }
        floor.push_back(cold.nsecsElapsed() / 1e6);
    }

    // RESUME: a saved position, the offer, the answer, and where playback continues.
    WatchingLocale store(&app.sqlDb());
    double worstLanding = 0;
    std::vector<double> landingMs;
    for (int round = 0; round < 3; ++round) {
        WatchingModel entry;
        entry.id = QStringLiteral("77");
        entry.title = QStringLiteral("Bench");
        entry.image = QStringLiteral("NULL");
        entry.duration = kMovieSeconds;
        entry.slideValue = kResumeAt;
        QFuture<bool> s = store.saveWatching(entry);
        waitFor([&] { return s.isFinished(); });
        Opened o = open(app, movie);
        if (!waitFor([&] { return *o.offered; })) {
            std::fprintf(stderr, "no resume offer\n");
            return 1;
        }
        QElapsedTimer t;
        t.start();
        o.vm->answerResume(true);
        bool restarted = false;
        QObject::connect(o.player, &PlayerController::playbackRestarted, o.vm, [&] { restarted = true; });
        waitFor([&] { return restarted && o.player->position() >= (kResumeAt - 1) * 1000000LL; });
        landingMs.push_back(t.nsecsElapsed() / 1e6);
        const double landed = o.player->position() / 1e6;
        worstLanding = std::max(worstLanding, std::abs(landed - kResumeAt));
        o.player->pause();
        o.player->seekSeconds(0);
        waitFor([&] { return o.player->positionSeconds() == 0; }, 2000);
        closeTop(app, depth);
    }

    // UI thread CPU with the overlay shown and hidden, 30 s each, the same stretch of the movie.
    Opened o = open(app, movie);
    const double hiddenMs = playFor(o, false, 2);
    const double shownMs = playFor(o, true, 2);
    closeTop(app, depth);

    const double fl = median(floor);
    const double ou = median(ours);
    std::printf("movie %d s 640x360 h264, %d rounds, medians; video output: OpenGL item (ours) / gpu (mpv)\n",
                kMovieSeconds, kRounds);
    line("mpv command line, running and idle: load to restart", median(warmFloor), "ms", "(reference)", true);
    line("floor: mpv command line, start and open to restart", fl, "ms", "(reference)", true);
    line("\"full-movie\": push to first frame drawn", ou, "ms",
         qPrintable(QStringLiteral("< %1 ms (1.3 x floor)").arg(1.3 * fl, 0, 'f', 1)), ou < 1.3 * fl);
    line("  ratio to floor", ou / fl, "x", "< 1.3", ou / fl < 1.3);
    line("RESUME: distance from the saved position (worst of 3)", worstLanding, "s", "< 1 s", worstLanding < 1.0);
    line("  RESUME: answer to playing there (median)", median(landingMs), "ms", "", true);
    line("UI thread CPU, 30 s playing, overlay hidden", hiddenMs, "ms", "(reference)", true);
    line("UI thread CPU, 30 s playing, overlay shown", shownMs, "ms",
         qPrintable(QStringLiteral("< %1 ms (1.2 x hidden)").arg(1.2 * hiddenMs, 0, 'f', 1)), shownMs < 1.2 * hiddenMs);
    line("  ratio shown / hidden", shownMs / hiddenMs, "x", "< 1.2", shownMs / hiddenMs < 1.2);
    return 0;
}
