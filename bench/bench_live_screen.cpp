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
//    categories, from the key to the frame after it, target < 50 ms.
// Medians of several rounds where a figure is repeated. Needs a display: run
// under xvfb-run -a.
#include "app/my_app.h"
#include "bench_support.h"
#include "catalogue_fixture.h"
#include "live_player_fixture.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "player/player_controller.h"
#include "player/video_item.h"
#include "presentation/screens/live/lives_view_model.h"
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

CategoryModel category(int n)
{
    CategoryModel c;
    c.categoryId = QString::number(n);
    c.categoryName = QStringLiteral("Category %1 %2").arg(n).arg(n % 7 == 0 ? QStringLiteral("news") : QStringLiteral("sport"));
    c.parentId = QStringLiteral("0");
    c.parentalControl = QStringLiteral("0");
    c.isHide = n % 50 == 0 ? QStringLiteral("1") : QStringLiteral("0");
    return c;
}

/// Holds a key down: repeated presses at 30 a second for `ms`, then the release.
void holdKey(QQuickWindow *window, Qt::Key key, int ms)
{
    QElapsedTimer held;
    held.start();
    QTimer repeat;
    repeat.setTimerType(Qt::PreciseTimer);
    repeat.setInterval(33);
    bool first = true;
    QObject::connect(&repeat, &QTimer::timeout, window, [&] {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), !first);
        first = false;
        QCoreApplication::sendEvent(window, &press);
    });
    repeat.start();
    waitFor([&] { return held.elapsed() >= ms; }, ms + 5000);
    repeat.stop();
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        std::fprintf(stderr, "the live screen draws its preview through OpenGL: run under xvfb-run -a\n");
        return 1;
    }
    qputenv("QT_LOGGING_RULES", "tavolin.*.debug=false");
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
        if (rows != kChannels) {
            std::fprintf(stderr, "the store gave %lld channels\n", qint64(rows));
            return 1;
        }
    }
    const double query = median(queries);

    QmlScreen screen(kHost,
                     {{"catyHolder", QVariant::fromValue(&caty)},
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
    double downStall = 0, pageStall = 0;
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
        holdKey(window, key, 10000);
        (key == Qt::Key_Down ? downStall : pageStall) = meter.longest();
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
    line(qPrintable(QStringLiteral("longest UI stall, filter keystroke, 3,000 categories (%1 left)").arg(filtered)),
         fs, "ms", "< 50 ms", fs < 50);
    return 0;
}
