// The live TV screen on a large account: 30,000 live channels in 600 categories,
// 1,000 of them with an archive, in a real store, played from the test
// provider's streams, the screen driven by keys in its own window.
//
// Figures, each with its target:
//  - the longest UI-thread stall from making the screen (on "all") to the first
//    frame of its preview, target < 50 ms;
//  - that first frame against the floor: the first load of an mpv command-line
//    player just started, plus the store query for "all" measured in the same
//    run, target < 1.3 x floor + query;
//  - a channel change by OK (the preview jumps within its playlist): first frame
//    of the new channel against an mpv command line loading the same address,
//    target < 1.3 x floor;
//  - the longest stall while Down, then PageDown, is held for 10 seconds over the
//    30,000-channel column (key repeat at 30 a second), target < 50 ms;
//  - the longest stall of a keystroke in the category filter over 3,000
//    categories, from the key to the frame after it, target < 50 ms;
//  - the full-screen page on "all": a channel change by a zapping key (PageUp,
//    pressed and let go), first frame against an mpv command line loading the
//    same address, target < 1.0 x floor;
//  - the channel banner: the first frame drawn after the key shows it, target
//    within one frame (16.7 ms);
//  - the longest stall while a zapping key is held for 10 seconds, target
//    < 17 ms, and the streams started for it (target: 1, the channel kept);
//  - the two held keys in the 30,000-channel column above, against one frame at
//    60 Hz (17 ms).
// Then, for the zapping keys and the held keys, where the UI thread's time went: its own
// CPU time within its longest stall (the rest it waited or was not run), and from
// the scene graph's own timings: its longest polish and animation step, its longest
// wait for the render thread (which takes the next frame only once the one it draws
// is done), and the render thread's longest frame. A stall that is all wait is the
// frame being drawn, not the program's own work.
// Medians of several rounds where a figure is repeated. Needs a display: run
// under xvfb-run -a.
#include "app/my_app.h"
#include "bench_frames.h"
#include "bench_keys.h"
#include "bench_support.h"
#include "catalogue_fixture.h"
#include "live_player_fixture.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "player/player_controller.h"
#include "player/video_item.h"
#include "presentation/screens/live/lives_view_model.h"
#include "repository/models/video_live_model.h"
#include "qml_screen.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/recent_locale.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <clocale>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TavolinPlugin)

namespace {
using namespace bench;
constexpr int kChannels = 30000;
constexpr int kCategories = 600;
constexpr int kArchived = 1000;
constexpr int kFilterCategories = 3000;
constexpr int kRounds = 5;

const QByteArray kHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1280; height: 720
    property CatyBloc catyHolder
    property LiveLocale liveStore
    property FavoriteLocale favouriteStore
    property RecentLocale recentStore
    property AuthLocale accountStore
    property SettingsCubit settingsHolder
    property FavoritesCubit favouritesHolder
    property IpTvApi api
    property alias shown: loader.active
    KeyDispatcher { window: win }
    Loader {
        id: loader
        anchors.fill: parent
        active: false
        focus: true
        sourceComponent: LivesScreen {
            objectName: "screen"
            focus: true
            hardwareDecoding: false
            caty: win.catyHolder
            liveLocale: win.liveStore
            favoriteLocale: win.favouriteStore
            recentLocale: win.recentStore
            accounts: win.accountStore
            settings: win.settingsHolder
            favorites: win.favouritesHolder
            iptv: win.api
        }
    }
}
)";

const QByteArray kFullHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1280; height: 720
    property var arg
    property AuthLocale accountStore
    property SettingsCubit settingsHolder
    property FavoritesCubit favouritesHolder
    property LiveLocale liveStore
    property RecentLocale recentStore
    property IpTvApi api
    property alias shown: loader.active
    KeyDispatcher { window: win }
    Loader {
        id: loader
        anchors.fill: parent
        active: false
        focus: true
        sourceComponent: FullVideoLivePage {
            objectName: "page"
            argument: win.arg
            accounts: win.accountStore
            settings: win.settingsHolder
            favorites: win.favouritesHolder
            recentLocale: win.recentStore
            iptv: win.api
            hardwareDecoding: false
        }
    }
}
)";

CategoryModel category(int n)
{
    CategoryModel c;
    c.categoryId = QString::number(n);
    c.categoryName
        = QStringLiteral("Category %1 %2").arg(n).arg(n % 7 == 0 ? QStringLiteral("news") : QStringLiteral("sport"));
    c.parentId = QStringLiteral("0");
    c.parentalControl = QStringLiteral("0");
    c.isHide = n % 50 == 0 ? QStringLiteral("1") : QStringLiteral("0");
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        std::fprintf(stderr, "the live screen draws its preview through OpenGL: run under xvfb-run -a\n");
        return 1;
    }
    qputenv("QT_LOGGING_RULES", "tavolin.*.debug=false");
    listenToFrameTimes();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The root gives the screens their look and screen queries; its own stores stay unused here.
    QTemporaryDir home;
    qputenv("TAVOLIN_DATA_DIR", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("TAVOLIN_CONFIG_FILE", home.filePath(QStringLiteral("config/preferences.ini")).toUtf8());
    MyApp root;
    root.query().setIsTV(true);
    root.query().setSize(1280, 720);

    LivePlayerFixture fx;
    if (!fx.setUp()) {
        std::fprintf(stderr, "%s\n", qPrintable(fx.error));
        return 1;
    }
    ChannelsLocale categories(fx.db.get());
    IpTvApi iptv(activeAccountOf(fx.accounts.get()));
    CatyBloc caty(&iptv, &categories);
    RecentLocale recent(fx.db.get());
    {
        QList<ChannelLive> lives;
        lives.reserve(kChannels);
        for (int i = 1; i <= kChannels; ++i) {
            ChannelLive c;
            c.streamId = QString::number(i);
            c.name = QStringLiteral("Channel %1").arg(i);
            c.streamType = QStringLiteral("live");
            c.categoryId = QString::number(1 + i % kCategories);
            const bool archived = i % (kChannels / kArchived) == 0;
            c.tvArchive = archived ? QStringLiteral("1") : QStringLiteral("0");
            c.tvArchiveDuration = archived ? QStringLiteral("3") : QStringLiteral("0");
            lives.append(c);
        }
        QList<CategoryModel> list;
        for (int n = 1; n <= kCategories; ++n)
            list.append(category(n));
        if (!awaitFuture(fx.lives->saveLiveByCaty(lives), 600000)
            || !awaitFuture(categories.saveChannels(list, QStringLiteral("lives")), 600000)) {
            std::fprintf(stderr, "could not store the catalogue\n");
            return 1;
        }
        awaitFuture(caty.add(InitialCatyEvent{}), 600000);
    }
    std::printf("%d live channels in %d categories, %d with an archive\n", kChannels, kCategories, kArchived);

    // The store query the screen starts with, in this run.
    std::vector<double> queries;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer t;
        t.start();
        const qsizetype rows = awaitFuture(fx.lives->getAllLives(), 600000).size();
        queries.push_back(t.nsecsElapsed() / 1e6);
        // "all" leaves out the channels of hidden categories (one category in 50 here).
        if (rows == 0 || rows > kChannels) {
            std::fprintf(stderr, "the store gave %lld channels\n", qint64(rows));
            return 1;
        }
    }
    const double query = median(queries);

    QmlScreen screen(kHost, {{"catyHolder", QVariant::fromValue(&caty)},
                             {"liveStore", QVariant::fromValue(fx.lives.get())},
                             {"favouriteStore", QVariant::fromValue(fx.favouriteStore.get())},
                             {"recentStore", QVariant::fromValue(&recent)},
                             {"accountStore", QVariant::fromValue(fx.accounts.get())},
                             {"settingsHolder", QVariant::fromValue(fx.settings.get())},
                             {"favouritesHolder", QVariant::fromValue(fx.favorites.get())},
                             {"api", QVariant::fromValue(&iptv)}});
    if (!screen.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(screen.errors()));
        return 1;
    }
    QQuickWindow *window = screen.window();
    const StreamAccount account = fx.streams->account();
    const auto liveAddress = [&](int streamId) {
        return StreamAddresses::live(account, QString::number(streamId), QString(), StreamAddresses::buildTimeNow());
    };

    // Opening on "all": the screen made, the store read, the 30,000-entry playlist
    // built and opened at its first channel.
    std::vector<double> openStall, openFirst, coldFloor, changeOurs, changeFloor, madeMs, shownMs, playlistMs;
    StallMeter meter;
    CliPlayer warm;
    if (!warm.start(true)) {
        std::fprintf(stderr, "the mpv command-line player did not start\n");
        return 1;
    }
    warm.load(liveAddress(1));
    for (int round = 0; round < kRounds; ++round) {
        int frames = 0;
        meter.start();
        QElapsedTimer t;
        t.start();
        screen.root()->setProperty("shown", true);
        madeMs.push_back(t.nsecsElapsed() / 1e6);
        meter.addBlocked(madeMs.back());
        meter.resync();
        auto *video = qobject_cast<VideoItem *>(screen.item(QStringLiteral("previewVideo")));
        auto *player = screen.item(QStringLiteral("screen"))->property("player").value<PlayerController *>();
        if (!video || !player) {
            std::fprintf(stderr, "the screen was not made\n");
            return 1;
        }
        player->setAudioOutput(QStringLiteral("null"));
        auto *screenVm = screen.item(QStringLiteral("screen"))->property("viewModel").value<LivesViewModel *>();
        double shownAt = -1, playlistAt = -1;
        QObject::connect(screenVm, &LiveBrowseViewModel::channelsShown, video,
                         [&] { shownAt = t.nsecsElapsed() / 1e6; });
        QObject::connect(screenVm, &LiveBrowseViewModel::previewStarted, video,
                         [&] { playlistAt = t.nsecsElapsed() / 1e6; });
        QObject::connect(video, &VideoItem::firstFrameRendered, video, [&] { ++frames; });
        int errors = 0;
        QObject::connect(player, &PlayerController::errorOccurred, video, [&](const QString &e) {
            ++errors;
            std::fprintf(stderr, "player error: %s\n", qPrintable(e));
        });
        if (!waitFor([&] { return frames > 0 || errors > 0; }) || errors) {
            std::fprintf(stderr, "the preview showed no first frame\n");
            return 1;
        }
        openFirst.push_back(t.nsecsElapsed() / 1e6);
        shownMs.push_back(shownAt);
        playlistMs.push_back(playlistAt);
        openStall.push_back(meter.longest());
        meter.stop();
        {
            // The screen makes a player of its own: its floor is a command line just started.
            CliPlayer fresh;
            if (!fresh.start(true))
                return 1;
            coldFloor.push_back(fresh.load(liveAddress(1)));
        }

        // A channel change by OK, a few rows down.
        const int row = 3 + round;
        QQuickItem *entry = screen.item(QStringLiteral("channel_%1").arg(row));
        if (!entry || !screen.walkTo(entry)) {
            std::fprintf(stderr, "could not reach channel %d\n", row);
            return 1;
        }
        const int before = frames;
        QElapsedTimer sw;
        sw.start();
        screen.press(Qt::Key_Return);
        if (!waitFor([&] { return frames > before || errors > 0; }) || errors) {
            std::fprintf(stderr, "the channel change showed no frame\n");
            return 1;
        }
        changeOurs.push_back(sw.nsecsElapsed() / 1e6);
        changeFloor.push_back(warm.load(liveAddress(row + 1)));

        if (round + 1 < kRounds) {
            screen.root()->setProperty("shown", false);
            waitFor([] { return false; }, 300);
        }
    }

    // Held Down, then PageDown, for 10 seconds each, from the top of the column.
    auto *vm = screen.item(QStringLiteral("screen"))->property("viewModel").value<LivesViewModel *>();
    QQuickItem *column = screen.item(QStringLiteral("channelColumn"));
    double downStall = 0, pageStall = 0, downCpu = 0, pageCpu = 0;
    FrameTimes downFrames, pageFrames;
    int downReached = 0, pageReached = 0;
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown}) {
        QQuickItem *top = screen.item(QStringLiteral("channel_0"));
        column->setProperty("currentIndex", 0);
        QMetaObject::invokeMethod(column, "positionViewAtBeginning");
        waitFor([] { return false; }, 200);
        top = screen.item(QStringLiteral("channel_0"));
        if (!top) {
            std::fprintf(stderr, "the column lost its first row\n");
            return 1;
        }
        top->forceActiveFocus();
        meter.start();
        resetFrames();
        holdKey(window, key, 10000);
        (key == Qt::Key_Down ? downFrames : pageFrames) = framesSoFar();
        (key == Qt::Key_Down ? downStall : pageStall) = meter.longest();
        (key == Qt::Key_Down ? downCpu : pageCpu) = meter.longestCpu();
        meter.stop();
        (key == Qt::Key_Down ? downReached : pageReached) = column->property("currentIndex").toInt();
    }

    // A filter keystroke over 3,000 categories.
    {
        QList<CategoryModel> many;
        for (int n = 1; n <= kFilterCategories; ++n)
            many.append(category(n));
        vm->column()->setCategories(many);
    }
    std::vector<double> filterStall;
    QQuickItem *searchEntry = screen.item(QStringLiteral("searchEntry"));
    if (!searchEntry || !screen.choose(searchEntry)) {
        std::fprintf(stderr, "could not open the category filter\n");
        return 1;
    }
    waitFor([&] { return screen.focused() == QLatin1String("categorySearch"); }, 2000);
    for (const QChar c : QStringLiteral("7 news")) {
        meter.start();
        screen.type(QString(c));
        waitFor([] { return false; }, 150);
        filterStall.push_back(meter.longest());
        meter.stop();
    }
    const int filtered = vm->column()->count();

    // The full-screen page on "all", zapped by keys.
    screen.root()->setProperty("shown", false);
    waitFor([] { return false; }, 300);
    const QList<ChannelLive> all = awaitFuture(fx.lives->getAllLives(), 600000);
    QmlScreen full(kFullHost, {{"accountStore", QVariant::fromValue(fx.accounts.get())},
                               {"settingsHolder", QVariant::fromValue(fx.settings.get())},
                               {"favouritesHolder", QVariant::fromValue(fx.favorites.get())},
                               {"liveStore", QVariant::fromValue(fx.lives.get())},
                               {"recentStore", QVariant::fromValue(&recent)},
                               {"api", QVariant::fromValue(&iptv)}});
    if (!full.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(full.errors()));
        return 1;
    }
    full.root()->setProperty("arg", QVariant::fromValue(VideoLiveModel{0, all, false}));
    full.root()->setProperty("shown", true);
    auto *fullVideo = qobject_cast<VideoItem *>(full.item(QStringLiteral("video")));
    auto *fullPlayer = full.item(QStringLiteral("page"))->property("player").value<PlayerController *>();
    QQuickItem *banner = full.item(QStringLiteral("channelBanner"));
    if (!fullVideo || !fullPlayer || !banner) {
        std::fprintf(stderr, "the full-screen page was not made\n");
        return 1;
    }
    fullPlayer->setAudioOutput(QStringLiteral("null"));
    int fullFrames = 0, fullErrors = 0, started = 0;
    QObject::connect(fullVideo, &VideoItem::firstFrameRendered, fullVideo, [&] { ++fullFrames; });
    QObject::connect(fullPlayer, &PlayerController::errorOccurred, fullVideo, [&](const QString &e) {
        ++fullErrors;
        std::fprintf(stderr, "player error: %s\n", qPrintable(e));
    });
    QObject::connect(fullPlayer, &PlayerController::fileStarted, fullVideo, [&] { ++started; });
    if (!waitFor([&] { return fullFrames > 0 || fullErrors > 0; }) || fullErrors) {
        std::fprintf(stderr, "the full-screen page showed no first frame\n");
        return 1;
    }
    QQuickWindow *fullWindow = full.window();
    std::vector<double> zapOurs, zapFloor, bannerMs;
    bool bannerShown = true;
    waitFor([] { return false; }, 500);
    resetFrames();
    for (int round = 0; round < kRounds; ++round) {
        waitFor([] { return false; }, 500);
        const int before = fullFrames;
        double frameAt = -1;
        QElapsedTimer sw;
        const auto conn = QObject::connect(fullWindow, &QQuickWindow::frameSwapped, fullVideo, [&] {
            if (frameAt < 0) {
                frameAt = sw.nsecsElapsed() / 1e6;
                bannerShown = bannerShown && banner->isVisible();
            }
        });
        sw.start();
        full.press(Qt::Key_PageUp);
        if (!waitFor([&] { return fullFrames > before || fullErrors > 0; }) || fullErrors) {
            std::fprintf(stderr, "the zapped channel showed no frame\n");
            return 1;
        }
        zapOurs.push_back(sw.nsecsElapsed() / 1e6);
        QObject::disconnect(conn);
        bannerMs.push_back(frameAt);
        // PageUp moves on to the next channel of the list: channel round + 2.
        zapFloor.push_back(warm.load(liveAddress(round + 2)));
    }
    const FrameTimes zapKeyFrames = framesSoFar();
    // What one frame of this window takes the render thread here (software OpenGL under
    // Xvfb), over two seconds of playing.
    resetFrames();
    waitFor([] { return false; }, 2000);
    const double frameMs = framesSoFar().renderMean();
    waitFor([] { return false; }, 500);
    started = 0;
    meter.start();
    resetFrames();
    holdKey(fullWindow, Qt::Key_PageUp, 10000);
    const FrameTimes zapFrames = framesSoFar();
    const double zapHeldStall = meter.longest();
    const double zapHeldCpu = meter.longestCpu();
    meter.stop();
    waitFor([&] { return started > 0; }, 5000);
    waitFor([] { return false; }, 600);
    const int heldStarts = started;

    const double os = median(openStall);
    const double of = median(openFirst);
    const double cf = median(coldFloor);
    const double co = median(changeOurs);
    const double chf = median(changeFloor);
    const double fs = *std::max_element(filterStall.begin(), filterStall.end());
    std::printf("\nmedians of %d rounds\n", kRounds);
    line("store query: all 30,000 channels", query, "ms", "(reference)", true);
    line("floor: first load of a new mpv command line", cf, "ms", "(reference)", true);
    line("longest UI stall, screen made to first preview frame", os, "ms", "< 50 ms", os < 50);
    line("screen opened on \"all\": first preview frame", of, "ms",
         qPrintable(QStringLiteral("< %1 ms (1.3 x floor + query)").arg(1.3 * cf + query, 0, 'f', 1)),
         of < 1.3 * cf + query);
    line("  of which the screen made (at once, on the UI thread)", median(madeMs), "ms", "", true);
    line("  \"all\" shown in the channel column", median(shownMs), "ms", "", true);
    line("  30,000-entry playlist built and handed to the player", median(playlistMs), "ms", "", true);
    line("floor: mpv command line, load the chosen channel", chf, "ms", "(reference)", true);
    line("channel change by OK: first frame", co, "ms",
         qPrintable(QStringLiteral("< %1 ms (1.3 x floor)").arg(1.3 * chf, 0, 'f', 1)), co < 1.3 * chf);
    line(qPrintable(QStringLiteral("longest UI stall, Down held 10 s (to row %1)").arg(downReached)), downStall, "ms",
         "< 50 ms", downStall < 50);
    line(qPrintable(QStringLiteral("longest UI stall, PageDown held 10 s (to row %1)").arg(pageReached)), pageStall,
         "ms", "< 50 ms", pageStall < 50);
    line(qPrintable(QStringLiteral("longest UI stall, filter keystroke, 3,000 categories (%1 left)").arg(filtered)), fs,
         "ms", "< 50 ms", fs < 50);
    const double zo = median(zapOurs);
    const double zf = median(zapFloor);
    const double bm = median(bannerMs);
    line("floor: mpv command line, load the zapped channel", zf, "ms", "(reference)", true);
    line("full screen, channel change by PageUp: first frame", zo, "ms",
         qPrintable(QStringLiteral("< %1 ms (1.0 x floor)").arg(zf, 0, 'f', 1)), zo < zf);
    line("reference: render thread's mean frame, page playing", frameMs, "ms", "(reference)", true);
    line("banner: first frame after the key, shown in it (median)", bm, "ms", "< 16.7 ms (one frame)",
         bm < 16.7 && bannerShown);
    line("longest UI stall, PageUp held 10 s in full screen", zapHeldStall, "ms", "< 17 ms", zapHeldStall < 17);
    line("streams started for that held key", heldStarts, "", "1 (the channel kept)", heldStarts == 1);
    line("  Down held 10 s in the column, against one frame", downStall, "ms", "< 17 ms", downStall < 17);
    line("  PageDown held 10 s in the column, against one frame", pageStall, "ms", "< 17 ms", pageStall < 17);
    std::printf("\nwhere the UI thread's time goes (its own CPU time, and the scene graph's own timings)\n");
    line("  PageUp held: UI thread's CPU in its longest stall", zapHeldCpu, "ms", "(reference)", true);
    line("  Down held: UI thread's CPU in its longest stall", downCpu, "ms", "(reference)", true);
    line("  PageDown held: UI thread's CPU in its longest stall", pageCpu, "ms", "(reference)", true);
    frameLines("PageUp pressed", zapKeyFrames);
    frameLines("PageUp held", zapFrames);
    frameLines("Down held", downFrames);
    frameLines("PageDown held", pageFrames);
    return 0;
}
