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
// Medians of several rounds. Run under X (xvfb-run -a) to draw for real;
// without a display both sides use null video outputs.
#include "player/player_controller.h"
#include "provider_streams.h"
#include "player/stream_addresses.h"
#include "player/video_item.h"
#include "bench_support.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <ctime>

Q_IMPORT_QML_PLUGIN(TavolinPlugin)

using namespace bench;

namespace {
constexpr int kChannels = 30000;
constexpr int kStart = 12345;
constexpr int kRounds = 9;




/// Sums the event loop's stalls: gaps between 1 ms heartbeats longer than 2 ms.
class StallMeter : public QObject {
public:
    void start()
    {
        m_blocked = 0;
        m_clock.start();
        m_last = 0;
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        if (!m_connected) {
            m_connected = true;
            connect(&m_timer, &QTimer::timeout, this, [this] {
                const qint64 now = m_clock.nsecsElapsed();
                const double gapMs = (now - m_last) / 1e6;
                if (gapMs > 2.0)
                    m_blocked += gapMs - 1.0;
                m_last = now;
            });
        }
        m_timer.start();
    }
    /// Counts a stretch the caller knows it blocked (a synchronous call).
    void addBlocked(double ms) { m_blocked += ms; }
    void resync() { m_last = m_clock.nsecsElapsed(); }
    double stop()
    {
        m_timer.stop();
        return m_blocked;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    double m_blocked = 0;
    bool m_connected = false;
};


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
    return 0;
}
