// The programme guide grid on a large account: 30,000 live channels in 600 categories,
// every one with a day of programmes in the stored guide (about 1.6 million), the screen
// driven by keys in its own window.
//
// Figures, each with its target:
//  - the first frame of the grid with the programmes of the rows in view, from the
//    moment the screen is asked for (as OK on its entry asks the router), target
//    < 100 ms, and the longest UI-thread stall on the way, target < 17 ms;
//  - the longest stall while Down, PageDown, Right and the day switch (media Next,
//    then Previous) are each held for 10 seconds (key repeat at 30 a second), target
//    < 17 ms (one frame at 60 Hz);
//  - a category chosen in the list beside the grid: the longest stall from OK to the
//    grid of its channels, target < 17 ms.
// Then, for each held key, where the UI thread's time went: its own CPU time within its
// longest stall and the most it spent in one turn (a stall with little of it was the
// system running other work), and the scene graph's own timings.
// Medians of several rounds where a figure is repeated. Needs a display: run under
// xvfb-run -a.
//   ./bench/bench_guide_grid
#include "app/my_app.h"
#include "bench_frames.h"
#include "bench_keys.h"
#include "bench_support.h"
#include "catalogue_fixture.h"
#include "live_player_fixture.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "presentation/screens/live/guide_grid_view_model.h"
#include "qml_screen.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/guide_locale.h"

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
constexpr int kRounds = 5;
constexpr qint64 kDay = 86400;

const QByteArray kHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1280; height: 720
    property CatyBloc catyHolder
    property LiveLocale liveStore
    property GuideLocale guideStore
    property AuthLocale accountStore
    property SettingsCubit settingsHolder
    property FavoritesCubit favouritesHolder
    property alias shown: loader.active
    KeyDispatcher { window: win }
    Loader {
        id: loader
        anchors.fill: parent
        active: false
        focus: true
        sourceComponent: GuideScreen {
            objectName: "screen"
            focus: true
            hardwareDecoding: false
            caty: win.catyHolder
            liveLocale: win.liveStore
            guideLocale: win.guideStore
            accounts: win.accountStore
            settings: win.settingsHolder
            favorites: win.favouritesHolder
        }
    }
}
)";

CategoryModel category(int n)
{
    CategoryModel c;
    c.categoryId = QString::number(n);
    c.categoryName = QStringLiteral("Category %1").arg(n);
    c.parentId = QStringLiteral("0");
    c.parentalControl = QStringLiteral("0");
    c.isHide = QStringLiteral("0");
    return c;
}

// A day of programmes (an hour or two each) for every channel, from the
// start of yesterday to the end of tomorrow, so the day switch finds programmes too.
bool storeGuide(SqlDb &db, const QString &account, qint64 dayStart)
{
    return awaitFuture(db.run([account, dayStart](SqlConnection &c) {
        return c.transaction([&] {
            SqlStatement insert
                = c.prepare("INSERT INTO epg_programmes (account_name, channel_key, start, stop, title, "
                            "description) VALUES (?,?,?,?,?,?)");
            for (int ch = 1; ch <= kChannels; ++ch) {
                const QString key = QStringLiteral("guide%1.tv").arg(ch);
                int n = 0;
                for (qint64 at = dayStart - kDay; at < dayStart + 2 * kDay; ++n) {
                    const qint64 stop = at + ((ch + n) % 3 == 0 ? 7200 : 3600);
                    insert.bindText16(1, account);
                    insert.bindText16(2, key);
                    insert.bindInt(3, at);
                    insert.bindInt(4, stop);
                    insert.bindText16(5, QStringLiteral("Programme %1 of channel %2").arg(n).arg(ch));
                    insert.bindText16(6, QStringLiteral("What happens in it."));
                    insert.exec();
                    at = stop;
                }
            }
            c.execute("INSERT OR REPLACE INTO epg_updates (account_name, updated_at, programmes) "
                      "VALUES (?, ?, 0)",
                      {account, dayStart});
            return true;
        });
    }),
                       600000);
}
} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        std::fprintf(stderr, "the guide screen needs a window: run under xvfb-run -a\n");
        return 1;
    }
    qputenv("QT_LOGGING_RULES", "tavolin.*.debug=false");
    listenToFrameTimes();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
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
    GuideLocale guide(fx.db.get());
    const qint64 dayStart = GuideLocale::localDayStart(QDateTime::currentSecsSinceEpoch());
    {
        QList<ChannelLive> lives;
        lives.reserve(kChannels);
        for (int i = 1; i <= kChannels; ++i) {
            ChannelLive c;
            c.streamId = QString::number(i);
            c.name = QStringLiteral("Channel %1").arg(i);
            c.streamType = QStringLiteral("live");
            c.categoryId = QString::number(1 + i % kCategories);
            c.epgChannelId = QStringLiteral("guide%1.tv").arg(i);
            const bool archived = i % 30 == 0;
            c.tvArchive = archived ? QStringLiteral("1") : QStringLiteral("0");
            c.tvArchiveDuration = archived ? QStringLiteral("1") : QStringLiteral("0");
            lives.append(c);
        }
        QList<CategoryModel> list;
        for (int n = 1; n <= kCategories; ++n)
            list.append(category(n));
        const auto account = awaitFuture(fx.lives->activeAccountName());
        if (!account || !awaitFuture(fx.lives->saveLiveByCaty(lives), 600000)
            || !awaitFuture(categories.saveChannels(list, QStringLiteral("lives")), 600000)
            || !storeGuide(*fx.db, *account, dayStart)) {
            std::fprintf(stderr, "could not store the catalogue and its guide\n");
            return 1;
        }
        awaitFuture(caty.add(InitialCatyEvent{}), 600000);
    }
    const int stored = awaitFuture(
        fx.db->run([](SqlConnection &c) { return store::count(c, "SELECT COUNT(*) FROM epg_programmes", {}); }));
    std::printf("%d live channels in %d categories, %d programmes over three days\n", kChannels, kCategories, stored);

    // The store query the screen starts with, in this run.
    std::vector<double> queries;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer t;
        t.start();
        awaitFuture(fx.lives->getAllLives(), 600000);
        queries.push_back(t.nsecsElapsed() / 1e6);
    }

    QmlScreen screen(kHost, {{"catyHolder", QVariant::fromValue(&caty)},
                             {"liveStore", QVariant::fromValue(fx.lives.get())},
                             {"guideStore", QVariant::fromValue(&guide)},
                             {"accountStore", QVariant::fromValue(fx.accounts.get())},
                             {"settingsHolder", QVariant::fromValue(fx.settings.get())},
                             {"favouritesHolder", QVariant::fromValue(fx.favorites.get())}});
    if (!screen.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(screen.errors()));
        return 1;
    }
    QQuickWindow *window = screen.window();

    // Opening: the screen made, "all" read, the rows in view read from the stored guide
    // and drawn. The figure ends at the first frame swapped with the cursor's programme
    // on screen.
    std::vector<double> firstFrame, openStall, madeMs, shownMs, wholeMs;
    StallMeter meter;
    GuideGridViewModel *vm = nullptr;
    for (int round = 0; round < kRounds; ++round) {
        meter.start();
        QElapsedTimer t;
        t.start();
        screen.root()->setProperty("shown", true);
        madeMs.push_back(t.nsecsElapsed() / 1e6);
        meter.addBlocked(madeMs.back());
        meter.resync();
        QQuickItem *made = screen.item(QStringLiteral("screen"));
        vm = made ? made->property("viewModel").value<GuideGridViewModel *>() : nullptr;
        if (!vm) {
            std::fprintf(stderr, "the screen was not made\n");
            return 1;
        }
        double drawnAt = -1, shownAt = -1;
        QObject::connect(vm, &LiveBrowseViewModel::channelsShown, vm, [&] { shownAt = t.nsecsElapsed() / 1e6; });
        QMetaObject::Connection drawn = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (drawnAt < 0 && vm->cursorIndex() >= 0
                && screen.item(QStringLiteral("programme_0_%1").arg(vm->cursorIndex())))
                drawnAt = t.nsecsElapsed() / 1e6;
        });
        if (!waitFor([&] { return drawnAt >= 0; })) {
            std::fprintf(stderr, "the grid showed no programme\n");
            return 1;
        }
        QObject::disconnect(drawn);
        firstFrame.push_back(drawnAt);
        shownMs.push_back(shownAt);
        // The stalls until every channel is in the list, and a moment after.
        waitFor([&] { return vm->channels()->rowCount() >= kChannels; });
        wholeMs.push_back(t.nsecsElapsed() / 1e6);
        waitFor([&] { return false; }, 200);
        openStall.push_back(meter.longest());
        meter.stop();
        if (round + 1 < kRounds) {
            screen.root()->setProperty("shown", false);
            waitFor([&] { return false; }, 300);
        }
    }
    if (vm->channels()->rowCount() < kChannels) {
        std::fprintf(stderr, "the grid shows %d channels\n", vm->channels()->rowCount());
        return 1;
    }

    // Held keys over the 30,000 rows.
    struct Held {
        const char *what;
        Qt::Key key;
        double stall = 0;
        QString reached;
        FrameTimes frames;
        double stallCpu = 0, mostCpu = 0;
    };
    Held held[] = {{"  Down", Qt::Key_Down},
                   {"  PageDown", Qt::Key_PageDown},
                   {"  Right (along the time line, into the next days)", Qt::Key_Right},
                   {"  media Previous (a day back each press)", Qt::Key_MediaPrevious},
                   {"  media Next (a day ahead each press)", Qt::Key_MediaNext}};
    for (Held &h : held) {
        waitFor([&] { return false; }, 300);
        meter.start();
        resetFrames();
        holdKey(window, h.key, 10000);
        waitFor([&] { return false; }, 200); // what the last press asked for comes in
        h.stall = meter.longest();
        h.frames = framesSoFar();
        h.stallCpu = meter.longestCpu();
        h.mostCpu = meter.mostCpu();
        meter.stop();
        h.reached = QStringLiteral("row %1, day %2").arg(vm->cursorRow()).arg(vm->day());
    }

    // A category chosen in the list beside the grid.
    std::vector<double> categoryStall;
    FrameTimes categoryFrames;
    resetFrames();
    for (int round = 0; round < kRounds; ++round) {
        meter.start();
        vm->openCategory(1 + round);
        if (!waitFor([&] { return vm->channels()->rowCount() == kChannels / kCategories; })) {
            std::fprintf(stderr, "the category's channels did not show (%d rows)\n", vm->channels()->rowCount());
            return 1;
        }
        waitFor([&] { return false; }, 200);
        categoryStall.push_back(meter.longest());
        meter.stop();
        if (round == 0)
            categoryFrames = framesSoFar();
        vm->showAll();
        waitFor([&] { return vm->channels()->rowCount() == kChannels; }, 30000);
    }

    std::printf("\n");
    line("first frame of the grid with its programmes, median", median(firstFrame), "ms", "< 100 ms",
         median(firstFrame) < 100);
    std::printf("%-58s %9.1f ms\n", "  of it the screen made (one turn of the UI thread)", median(madeMs));
    std::printf("%-58s %9.1f ms\n", "  the first channels of \"all\" in the grid's list", median(shownMs));
    std::printf("%-58s %9.1f ms\n", "  every channel of \"all\" in the list (after the first frame)", median(wholeMs));
    std::printf("%-58s %9.1f ms\n", "  (the store's query for \"all\" alone, on its thread)", median(queries));
    line("longest UI-thread stall while it opens (to the whole list), median", median(openStall), "ms", "< 17 ms",
         median(openStall) < 17);
    std::printf("longest UI-thread stall while a key is held for 10 s:\n");
    for (const Held &h : held) {
        line(h.what, h.stall, "ms", "< 17 ms", h.stall < 17);
        std::printf("%-58s (%s)\n", "", qPrintable(h.reached));
    }
    line("longest stall from a category chosen to its grid, median", median(categoryStall), "ms", "< 17 ms",
         median(categoryStall) < 17);
    std::printf("\nwhere the UI thread's time goes (its own CPU time, and the scene graph's own timings)\n");
    for (const Held &h : held) {
        const QString phase
            = QStringLiteral("held %1").arg(QString::fromLatin1(h.what).section(QLatin1Char('('), 0, 0).trimmed());
        line(qPrintable(QStringLiteral("  %1: UI thread's CPU in its longest stall").arg(phase)), h.stallCpu, "ms",
             "(reference)", true);
        line(qPrintable(QStringLiteral("  %1: most UI CPU in one turn").arg(phase)), h.mostCpu, "ms", "(reference)",
             true);
        frameLines(qPrintable(phase), h.frames);
    }
    frameLines("category chosen (first round)", categoryFrames);
    return 0;
}
