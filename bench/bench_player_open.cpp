// Opening a 30,000-channel live playlist at entry 12,345, and jumping within it.
//
// Figures, each with its target:
//  - time the UI thread was blocked from the open call to the first frame
//    (the open call itself, building the 30,000 addresses included, plus every
//    stall of the event loop longer than 2 ms), target < 50 ms;
//  - time to the first drawn frame of the chosen entry, and of the entry
//    jumped to, against a floor: the mpv command-line player, idle and driven
//    over its IPC socket in the same run, loading the same entry's address
//    (time to its "playback-restart"); target < 1.3 x floor.
// Then the same through the full-screen live page ("full-live") opened on the
// 30,000 channels, as the live TV screen opens it:
//  - the longest single stall of the UI thread from asking for the page to its
//    first frame (the page made, the account read, the playlist built and
//    opened), target < 50 ms;
//  - its first frame against the first load of an mpv command-line player just
//    started (the page makes a player of its own), target < 1.3 x that floor;
//  - a channel chosen in the channel panel: first frame of the new channel,
//    target < 1.3 x floor;
//  - the longest stall while the panel opens scrolled to the playing channel
//    far down the 30,000, target < 50 ms.
// Medians of several rounds. Run under X (xvfb-run -a) to draw for real;
// without a display both sides use null video outputs.
#include "bench_support.h"
#include "live_player_fixture.h"
#include "player/player_controller.h"
#include "presentation/screens/player/full_video_live_view_model.h"
#include "demo/provider_streams.h"
#include "player/stream_addresses.h"
#include "player/video_item.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <ctime>

Q_IMPORT_QML_PLUGIN(TavolinPlugin)

namespace {
using namespace bench;
constexpr int kChannels = 30000;
constexpr int kStart = 12345;
constexpr int kRounds = 9;

/// The full-screen live page on 30,000 channels, in its own window.
bool benchLivePage(CliPlayer &cli, bool video)
{
    constexpr int kPageRounds = 5;
    if (!video) {
        // The page's video item holds every file until it can draw: nothing plays without a display.
        std::printf("\n\"full-live\" page: skipped, it needs a display (run under xvfb-run -a)\n");
        return true;
    }
    LivePlayerFixture fx;
    if (!fx.setUp()) {
        std::fprintf(stderr, "live page: %s\n", qPrintable(fx.error));
        return false;
    }
    QList<ChannelLive> channels;
    channels.reserve(kChannels);
    for (int i = 1; i <= kChannels; ++i) {
        ChannelLive c;
        c.streamId = QString::number(i);
        c.name = QStringLiteral("Channel %1").arg(i);
        c.streamIcon = QString();
        channels.append(c);
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent host(&engine);
    host.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Tavolin
        Window {
            id: win
            width: 1000; height: 600
            property var arg
            property AuthLocale accounts
            property SettingsCubit settings
            property FavoritesCubit favorites
            property alias shown: loader.active
            KeyDispatcher { window: win }
            Loader {
                id: loader
                anchors.fill: parent
                active: false
                focus: true
                sourceComponent: FullVideoLivePage {
                    argument: win.arg
                    accounts: win.accounts
                    settings: win.settings
                    favorites: win.favorites
                    hardwareDecoding: false
                }
            }
        })",
                 QUrl(QStringLiteral("qrc:/Tavolin/BenchHost.qml")));
    if (!host.isReady()) {
        std::fprintf(stderr, "live page: %s\n", qPrintable(host.errorString()));
        return false;
    }
    std::unique_ptr<QObject> root(host.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    window->setProperty("accounts", QVariant::fromValue(fx.accounts.get()));
    window->setProperty("settings", QVariant::fromValue(fx.settings.get()));
    window->setProperty("favorites", QVariant::fromValue(fx.favorites.get()));
    window->show();
    const StreamAccount account = fx.streams->account();

    const auto findItem = [window](const QString &name) -> QQuickItem * {
        QList<QQuickItem *> pending{window->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->objectName() == name)
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    };

    std::vector<double> coldFloor;
    std::vector<double> openStall, openFirst, openFloor, switchOurs, switchFloor, panelStall, madeMs, openedMs,
        startedMs;
    StallMeter meter;
    for (int round = 0; round < kPageRounds; ++round) {
        const int start = kStart + round;
        window->setProperty("arg", QVariant::fromValue(VideoLiveModel{start, channels, false}));
        int frames = 0;
        int errors = 0;
        meter.start();
        QElapsedTimer t;
        t.start();
        window->setProperty("shown", true); // the page is made here, at once
        const double made = t.nsecsElapsed() / 1e6;
        meter.addBlocked(made);
        meter.resync();
        QQuickItem *page = findItem(QStringLiteral("fullLivePage"));
        auto *player = page ? page->property("player").value<PlayerController *>() : nullptr;
        auto *vm = page ? page->property("viewModel").value<FullVideoLiveViewModel *>() : nullptr;
        QQuickItem *videoItem = findItem(QStringLiteral("video"));
        if (!player || !vm || !videoItem) {
            std::fprintf(stderr, "live page: not made\n");
            return false;
        }
        player->setAudioOutput(QStringLiteral("null"));
        bool started = false;
        double openedAt = -1, startedAt = -1;
        QObject::connect(vm, &FullVideoLiveViewModel::openedChanged, videoItem,
                         [&] { openedAt = t.nsecsElapsed() / 1e6; });
        QObject::connect(player, &PlayerController::fileStarted, videoItem, [&] {
            started = true;
            if (startedAt < 0)
                startedAt = t.nsecsElapsed() / 1e6;
        });
        QObject::connect(player, &PlayerController::errorOccurred, videoItem, [&](const QString &e) {
            ++errors;
            std::fprintf(stderr, "live page: player error: %s\n", qPrintable(e));
        });
        if (video) {
            QObject::connect(qobject_cast<VideoItem *>(videoItem), &VideoItem::firstFrameRendered, videoItem, [&] {
                if (started)
                    ++frames;
            });
        } else {
            QObject::connect(player, &PlayerController::playbackRestarted, videoItem, [&] {
                if (started)
                    ++frames;
            });
        }
        if (!waitFor([&] { return frames > 0 || errors > 0; }) || errors) {
            std::fprintf(stderr, "live page: no first frame\n");
            return false;
        }
        openFirst.push_back(t.nsecsElapsed() / 1e6);
        madeMs.push_back(made);
        openedMs.push_back(openedAt);
        startedMs.push_back(startedAt);
        openStall.push_back(meter.longest());
        meter.stop();
        openFloor.push_back(cli.load(
            StreamAddresses::live(account, QString::number(start + 1), QString(), StreamAddresses::buildTimeNow())));
        {
            // The page makes a player of its own: against it, the first load of an mpv
            // command-line player just started (its video output is made with that load).
            CliPlayer fresh;
            if (!fresh.start(video))
                return false;
            const double loaded = fresh.load(
                StreamAddresses::live(account, QString::number(start + 1), QString(), StreamAddresses::buildTimeNow()));
            coldFloor.push_back(loaded);
        }

        // A channel chosen in the panel (what OK on its entry does), far from the first.
        const int target = start + 1000;
        const int framesBefore = frames;
        started = false;
        QElapsedTimer sw;
        sw.start();
        vm->choose(target);
        if (!waitFor([&] { return frames > framesBefore || errors > 0; }) || errors) {
            std::fprintf(stderr, "live page: switch did not reach a first frame\n");
            return false;
        }
        switchOurs.push_back(sw.nsecsElapsed() / 1e6);
        switchFloor.push_back(cli.load(
            StreamAddresses::live(account, QString::number(target + 1), QString(), StreamAddresses::buildTimeNow())));

        // The panel opens on the playing channel, far down the list, and slides in.
        meter.start();
        vm->toggleList();
        waitFor([] { return false; }, 700);
        panelStall.push_back(meter.longest());
        meter.stop();
        QQuickItem *entry = findItem(QStringLiteral("channel") + QString::number(target));
        if (!entry || !entry->hasActiveFocus()) {
            std::fprintf(stderr, "live page: the panel did not open on the playing channel\n");
            return false;
        }
        vm->closeList();
        window->setProperty("shown", false);
        waitFor([] { return false; }, 300);
    }
    if (std::any_of(openFloor.begin(), openFloor.end(), [](double v) { return v < 0; })
        || std::any_of(coldFloor.begin(), coldFloor.end(), [](double v) { return v < 0; })
        || std::any_of(switchFloor.begin(), switchFloor.end(), [](double v) { return v < 0; })) {
        std::fprintf(stderr, "the mpv command-line player failed to play\n");
        return false;
    }
    std::printf("\n\"full-live\" page on %d channels, %d rounds, medians\n", kChannels, kPageRounds);
    const double os = median(openStall);
    const double of = median(openFirst);
    const double ofl = median(openFloor);
    const double so = median(switchOurs);
    const double sfl = median(switchFloor);
    const double ps = median(panelStall);
    line("longest UI stall, asking for the page to first frame", os, "ms", "< 50 ms", os < 50);
    const double cfl = median(coldFloor);
    line("floor: first load of a new mpv command line, to restart", cfl, "ms", "(reference)", true);
    line(video ? "page opened: first frame drawn" : "page opened: playback restart", of, "ms",
         qPrintable(QStringLiteral("< %1 ms (1.3 x floor)").arg(1.3 * cfl, 0, 'f', 1)), of < 1.3 * cfl);
    line("  ratio to floor", of / cfl, "x", "< 1.3", of / cfl < 1.3);
    line("  (an mpv command line already running, load to restart)", ofl, "ms", "", true);
    line("  of which the page made (at once, on the UI thread)", median(madeMs), "ms", "", true);
    line("  account read and playlist handed to the player", median(openedMs), "ms", "", true);
    line("  the player starts loading the channel", median(startedMs), "ms", "", true);
    line("floor: mpv command line, load the chosen channel", sfl, "ms", "(reference)", true);
    line(video ? "channel chosen in the panel: first frame drawn" : "channel chosen in the panel: restart", so, "ms",
         qPrintable(QStringLiteral("< %1 ms (1.3 x floor)").arg(1.3 * sfl, 0, 'f', 1)), so < 1.3 * sfl);
    line("  ratio to floor", so / sfl, "x", "< 1.3", so / sfl < 1.3);
    line("longest UI stall, panel opened on the playing channel", ps, "ms", "< 50 ms", ps < 50);
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    const bool video = qEnvironmentVariableIsSet("DISPLAY");
    if (!video)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    TestProvider provider;
    if (!provider.start())
        return 1;
    ProviderStreams streams(provider);
    QString error;
    if (!streams.prepare(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const StreamAccount account = streams.account();
    QStringList ids;
    ids.reserve(kChannels);
    for (int i = 1; i <= kChannels; ++i)
        ids << QString::number(i);
    const QString format = qEnvironmentVariable("BENCH_STREAM_FORMAT"); // "" (HLS) by default

    CliPlayer cli;
    if (!cli.start(video)) {
        std::fprintf(stderr, "the mpv command-line player did not start\n");
        return 1;
    }

    QQuickWindow window;
    window.resize(640, 360);
    PlayerController player;
    player.setHardwareDecoding(false);
    player.setAudioOutput(QStringLiteral("null"));
    VideoItem item(window.contentItem());
    item.setSize(QSizeF(640, 360));
    if (video) {
        item.setController(&player);
        window.show();
    } else {
        player.setNullOutputs(true);
    }
    // Frames and restarts count only once the item asked for has started, so a
    // late report of the previous item cannot pass for the new one.
    int frames = 0;
    int restarts = 0;
    bool started = false;
    QObject::connect(&player, &PlayerController::fileStarted, [&] { started = true; });
    QObject::connect(&item, &VideoItem::firstFrameRendered, [&] {
        if (started)
            ++frames;
    });
    QObject::connect(&player, &PlayerController::playbackRestarted, [&] {
        if (started)
            ++restarts;
    });
    int errors = 0;
    QObject::connect(&player, &PlayerController::errorOccurred, [&](const QString &e) {
        ++errors;
        std::fprintf(stderr, "player error: %s\n", qPrintable(e));
    });
    started = true;
    // Warm up both players (first-use costs: libraries, GL, the provider's files).
    player.openAddress(StreamAddresses::live(account, "1", format, StreamAddresses::buildTimeNow()));
    waitFor([&] { return video ? frames > 0 : restarts > 0; });
    cli.load(StreamAddresses::live(account, "1", format, StreamAddresses::buildTimeNow()));

    std::vector<double> busy, blocked, openCall, ours, oursRestart, floor, jumpOurs, jumpFloor;
    StallMeter meter;
    for (int round = 0; round < kRounds; ++round) {
        // Open: build the playlist (one build time) and open it at the chosen entry.
        const int framesBefore = frames;
        const int restartsBefore = restarts;
        started = false;
        meter.start();
        const double cpuBefore = threadCpuMs();
        QElapsedTimer t;
        t.start();
        const QStringList playlist = StreamAddresses::livePlaylist(account, ids, format);
        player.open(playlist, kStart);
        const double callMs = t.nsecsElapsed() / 1e6;
        meter.addBlocked(callMs);
        meter.resync();
        double restartMs = -1;
        const bool ok = waitFor([&] {
            if (restartMs < 0 && restarts > restartsBefore)
                restartMs = t.nsecsElapsed() / 1e6;
            return video ? frames > framesBefore : restarts > restartsBefore;
        });
        const double firstMs = t.nsecsElapsed() / 1e6;
        blocked.push_back(meter.stop());
        busy.push_back(threadCpuMs() - cpuBefore);
        if (!ok || errors) {
            std::fprintf(stderr, "open did not reach a first frame\n");
            return 1;
        }
        openCall.push_back(callMs);
        ours.push_back(firstMs);
        oursRestart.push_back(restartMs < 0 ? firstMs : restartMs);
        floor.push_back(cli.load(playlist.at(kStart)));

        // Jump to another entry of the same playlist.
        const int target = kStart + 1 + round;
        const int framesBeforeJump = frames;
        const int restartsBeforeJump = restarts;
        started = false;
        QElapsedTimer j;
        j.start();
        player.jump(target);
        if (!waitFor([&] { return video ? frames > framesBeforeJump : restarts > restartsBeforeJump; })) {
            std::fprintf(stderr, "jump did not reach a first frame\n");
            return 1;
        }
        jumpOurs.push_back(j.nsecsElapsed() / 1e6);
        jumpFloor.push_back(cli.load(playlist.at(target)));
    }
    if (std::any_of(floor.begin(), floor.end(), [](double v) { return v < 0; })
        || std::any_of(jumpFloor.begin(), jumpFloor.end(), [](double v) { return v < 0; })) {
        std::fprintf(stderr, "the mpv command-line player failed to play\n");
        return 1;
    }

    std::printf("%d channels, start at %d, %d rounds, medians; video output: %s, stream format \"%s\"\n", kChannels,
                kStart, kRounds, video ? "OpenGL item (ours) / gpu (mpv)" : "null / null", qPrintable(format));
    const double b = median(blocked);
    const double fl = median(floor);
    const double o = median(ours);
    const double jf = median(jumpFloor);
    const double jo = median(jumpOurs);
    line("UI thread busy (its CPU time), open to first frame", median(busy), "ms", "< 50 ms", median(busy) < 50);
    line("UI event loop stalled > 2 ms (wall, incl. scene sync)", b, "ms", "< 50 ms", b < 50);
    line("  of which the open call (30,000 addresses built)", median(openCall), "ms", "(part of the above)", true);
    line("floor: mpv command line, load to playback-restart", fl, "ms", "(reference)", true);
    line(video ? "open at entry 12,345: first frame drawn" : "open at entry 12,345: playback restart", o, "ms",
         qPrintable(QStringLiteral("< %1 ms (1.3 x floor)").arg(1.3 * fl, 0, 'f', 1)), o < 1.3 * fl);
    line("  ratio to floor", o / fl, "x", "< 1.3", o / fl < 1.3);
    line("  (our playback restart, for comparison)", median(oursRestart), "ms", "", true);
    line("floor: mpv command line, switch to the next address", jf, "ms", "(reference)", true);
    line(video ? "jump to another entry: first frame drawn" : "jump to another entry: playback restart", jo, "ms",
         qPrintable(QStringLiteral("< %1 ms (1.3 x floor)").arg(1.3 * jf, 0, 'f', 1)), jo < 1.3 * jf);
    line("  ratio to floor", jo / jf, "x", "< 1.3", jo / jf < 1.3);
    player.dispose();

    return benchLivePage(cli, video) ? 0 : 1;
}
