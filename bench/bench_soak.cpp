// An evening of viewing in a few minutes: the real program (its root, its window,
// its screens) against the demo's test provider, driven by keys like a remote.
//
//  1. 1,000 channel changes on the live TV screen (Down or Up, then OK);
//  2. 200 openings and closings of the full-screen live player (OK on the
//     previewed channel, then Back once it plays);
//  3. 100 of the movie player (opened as the movie page opens it, Back once it plays);
//  4. 5 catalogue refreshes (live channels, movies and series).
//
// Every 50 steps it records the resident memory, the open file descriptors and the
// threads of the process. Each stage prints its growth, and the whole run prints
// "RSS growth: N %" (from the end of its first tenth to its end), "descriptors
// growth: N" and "threads growth: N", with their targets (under 5 %, 0, 0).
//
// Every page closed is checked to be destroyed with its player and video view; a
// page that survives its close fails the run.
//
//   cd build && xvfb-run -a -s "-screen 0 1280x800x24" ./bench/bench_soak
//   ./bench/bench_soak --smoke    a handful of steps of each kind (the ctest smoke)
//   ./bench/bench_soak --changes 100 --live 20 --movies 10 --refreshes 1    other counts
#include "app/my_app.h"
#include "bench_support.h"
#include "demo/demo_mode.h"
#include "helpers/app_router.h"
#include "logic/cubits/download/download_cubit.h"
#include "player/player_controller.h"
#include "player/video_item.h"
#include "qml_screen.h"
#include "repository/locale/movies_locale.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <clocale>
#include <cstdio>
#include <cstring>

Q_IMPORT_QML_PLUGIN(TavolinPlugin)

namespace {
using bench::waitFor;

constexpr int kSampleEvery = 50;
constexpr int kPlayMs = 15000;

struct Sample {
    double rssMb = 0;
    int descriptors = 0;
    int threads = 0;
};

Sample sampleNow()
{
    Sample s;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                s.rssMb = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
            else if (line.startsWith("Threads:"))
                s.threads = line.mid(8).trimmed().toInt();
        }
    }
    s.descriptors
        = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
    return s;
}

/// The figures of a run of samples: from the end of its first tenth to its end.
struct Growth {
    double rssPercent = 0;
    double rssFromMb = 0, rssToMb = 0;
    int descriptors = 0;
    int threads = 0;
};

Growth growthOf(const std::vector<Sample> &samples)
{
    Growth g;
    if (samples.size() < 2)
        return g;
    const size_t from = std::min(samples.size() - 2, samples.size() / 10);
    const Sample &a = samples[from];
    const Sample &b = samples.back();
    g.rssFromMb = a.rssMb;
    g.rssToMb = b.rssMb;
    g.rssPercent = a.rssMb > 0 ? (b.rssMb - a.rssMb) * 100.0 / a.rssMb : 0;
    g.descriptors = b.descriptors - a.descriptors;
    g.threads = b.threads - a.threads;
    return g;
}

QString focusedName(QQuickWindow *window)
{
    QQuickItem *item = window->activeFocusItem();
    while (item && item->objectName().isEmpty())
        item = item->parentItem();
    return item ? item->objectName() : QString();
}

class Soak {
public:
    struct Counts {
        int changes = 1000, liveOpens = 200, movieOpens = 100, refreshes = 5;
    };
    Soak(MyApp &app, bool smoke, const Counts &counts)
        : m_app(app)
        , m_smoke(smoke)
        , m_changes(counts.changes)
        , m_liveOpens(counts.liveOpens)
        , m_movieOpens(counts.movieOpens)
        , m_refreshes(counts.refreshes)
    {
    }

    bool run()
    {
        m_window = m_app.window();
        if (!m_window || !QTest::qWaitForWindowExposed(m_window))
            return fail("the window did not show");
        m_window->requestActivate();
        // The splash screen moves on to the home screen, which downloads the catalogue.
        auto *download = m_app.holder<DownloadCubit>();
        if (!waitFor([&] { return m_app.router().currentName() == QLatin1String("welcome"); }, 30000))
            return fail("the home screen did not open");
        if (!waitFor([&] { return download->allDone() && !download->busy() && download->liveCount() > 0; }, 120000))
            return fail("the first download did not finish");
        sample("start");

        if (!liveScreen())
            return false;
        if (!moviePlayer())
            return false;
        if (!refreshes())
            return false;
        if (!m_smoke) {
            // A closed player is terminated on a pool thread, which lingers for the pool's
            // idle time (30 s): the last sample is taken once those have gone.
            waitFor([] { return false; }, 35000);
            m_all.push_back(sampleNow());
        }
        return report();
    }

private:
    bool fail(const QString &why)
    {
        std::fprintf(stderr, "soak: %s (at step %d, focus on \"%s\")\n", qPrintable(why), m_step,
                     m_window ? qPrintable(focusedName(m_window)) : "");
        return false;
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(m_window, key);
        QCoreApplication::processEvents();
    }

    /// Counts the step; every 50th records a sample (and at least every tenth of a
    /// shorter stage, so each stage has its first tenth to compare with).
    void step(std::vector<Sample> &stage, int stageSteps)
    {
        ++m_step;
        const int every = std::clamp(stageSteps / 10, 1, kSampleEvery);
        if (int(stage.size() + 1) * every <= m_stageStep++ + 1) {
            const Sample s = sampleNow();
            stage.push_back(s);
            m_all.push_back(s);
        }
    }
    void sample(const char *) { m_all.push_back(sampleNow()); }

    /// Waits until the page, its player and its video views are all destroyed.
    bool destroyed(QPointer<QQuickItem> page, QList<QPointer<QObject>> parts)
    {
        const bool gone = waitFor(
            [&] {
                return page.isNull() && std::all_of(parts.cbegin(), parts.cend(), [](const QPointer<QObject> &p) {
                           return p.isNull();
                       });
            },
            5000);
        if (!gone)
            ++m_survivors;
        return gone;
    }

    bool liveScreen()
    {
        m_app.router().push(QStringLiteral("live"));
        QQuickItem *screen = nullptr;
        if (!waitFor(
                [&] { return (screen = QmlScreen::shownItem(m_window, QStringLiteral("livesScreen"))) != nullptr; }))
            return fail("the live TV screen did not open");
        auto *player = screen->property("player").value<PlayerController *>();
        player->setAudioOutput(QStringLiteral("null"));
        int restarts = 0;
        QObject::connect(player, &PlayerController::playbackRestarted, screen, [&restarts] { ++restarts; });
        // It starts on "all" with the first channel previewed; Right goes to the channels.
        if (!waitFor([&] { return restarts > 0 && focusedName(m_window) == QLatin1String("fixed_all"); }, kPlayMs))
            return fail("the preview did not start");
        press(Qt::Key_Right);
        if (!waitFor([&] { return focusedName(m_window).startsWith(QLatin1String("channel_")); }, 2000))
            return fail("Right did not reach the channels");
        const int rows = screen->property("channelList").value<QObject *>()->property("count").toInt();
        if (rows < 2)
            return fail("the live TV screen has fewer than two channels");

        // 1. Channel changes: down the list and back up, OK on each.
        std::vector<Sample> changes;
        const int last = std::min(rows, 40) - 1;
        int direction = 1;
        for (int i = 0; i < m_changes; ++i) {
            const int row = focusedName(m_window).mid(8).toInt();
            if ((direction > 0 && row >= last) || (direction < 0 && row <= 0))
                direction = -direction;
            // The row the arrow goes to may still be coming in (the list makes its rows as
            // they scroll into view): a viewer would press once more.
            QString name;
            const auto moved = [&] {
                name = focusedName(m_window);
                return name.startsWith(QLatin1String("channel_")) && name.mid(8).toInt() != row;
            };
            for (int attempt = 0; attempt < 3 && !moved(); ++attempt) {
                press(direction > 0 ? Qt::Key_Down : Qt::Key_Up);
                waitFor(moved, 1000);
            }
            if (!moved())
                return fail(QStringLiteral("the focus did not move from channel %1").arg(row));
            const int target = name.mid(8).toInt();
            const int before = restarts;
            press(Qt::Key_Return);
            if (!waitFor([&] { return restarts > before && player->playlistIndex() == target; }, kPlayMs))
                return fail(QStringLiteral("channel %1 did not play").arg(target));
            step(changes, m_changes);
        }
        m_stages.push_back({"channel changes on the live TV screen", changes});
        m_stageStep = 0;

        // 2. The full-screen live player, opened and closed.
        std::vector<Sample> opens;
        for (int i = 0; i < m_liveOpens; ++i) {
            press(Qt::Key_Return);
            QQuickItem *page = nullptr;
            if (!waitFor(
                    [&] { return (page = QmlScreen::shownItem(m_window, QStringLiteral("fullLivePage"))) != nullptr; }))
                return fail("the full-screen live player did not open");
            if (!closeOncePlaying(page, QStringLiteral("live")))
                return false;
            // The preview resumes on the channel handed back.
            if (!waitFor([&] { return player->playing(); }, kPlayMs))
                return fail("the preview did not resume");
            step(opens, m_liveOpens);
        }
        m_stages.push_back({"openings of the full-screen live player", opens});
        m_stageStep = 0;

        // Back to the home screen: the live TV screen goes too.
        QPointer<QQuickItem> live(screen);
        QList<QPointer<QObject>> parts{player};
        press(Qt::Key_Escape);
        if (!waitFor([&] { return m_app.router().currentName() == QLatin1String("welcome"); }))
            return fail("Back did not close the live TV screen");
        if (!destroyed(live, parts))
            return fail("the live TV screen outlived its close");
        return true;
    }

    /// Waits until the page plays, presses Back, and waits until it is gone and the
    /// opener's route ("live", "welcome") is on top again.
    bool closeOncePlaying(QQuickItem *page, const QString &opener)
    {
        auto *player = page->property("player").value<PlayerController *>();
        if (!player)
            return fail("the page has no player");
        player->setAudioOutput(QStringLiteral("null"));
        QList<QPointer<QObject>> parts{player};
        for (VideoItem *video : page->findChildren<VideoItem *>())
            parts.append(video);
        if (!waitFor(
                [&] {
                    return player->playing() && player->positionSeconds() >= 0 && player->duration() >= 0
                           && !m_app.router().opening();
                },
                kPlayMs))
            return fail("the page did not play");
        QPointer<QQuickItem> watched(page);
        press(Qt::Key_Escape);
        const QString name = page->objectName();
        if (!waitFor([&] {
                return m_app.router().currentName() == opener && !m_app.router().opening()
                       && !QmlScreen::shownItem(m_window, name);
            }))
            return fail("Back did not close the page");
        if (!destroyed(watched, parts))
            return fail("a closed page outlived its close");
        return true;
    }

    bool moviePlayer()
    {
        auto *movies = m_app.store<MoviesLocale>();
        QList<ChannelMovie> list;
        bool read = false;
        movies->getAllMovies().then(&m_app, [&](const QList<ChannelMovie> &l) {
            list = l;
            read = true;
        });
        if (!waitFor([&] { return read; }) || list.isEmpty())
            return fail("no movie to play");
        std::vector<Sample> opens;
        for (int i = 0; i < m_movieOpens; ++i) {
            // As the movie page's Watch opens it.
            m_app.router().push(QStringLiteral("full-movie"), QVariant::fromValue(list.at(i % list.size())));
            QQuickItem *page = nullptr;
            if (!waitFor([&] {
                    return (page = QmlScreen::shownItem(m_window, QStringLiteral("fullVideoMoviePage"))) != nullptr;
                }))
                return fail("the movie player did not open");
            if (!closeOncePlaying(page, QStringLiteral("welcome")))
                return false;
            step(opens, m_movieOpens);
        }
        m_stages.push_back({"openings of the movie player", opens});
        return true;
    }

    bool refreshes()
    {
        auto *download = m_app.holder<DownloadCubit>();
        std::vector<Sample> runs;
        for (int i = 0; i < m_refreshes; ++i) {
            for (auto section :
                 {&DownloadCubit::downloadLives, &DownloadCubit::downloadMovies, &DownloadCubit::downloadSeries}) {
                QFuture<bool> done = (download->*section)();
                if (!waitFor([&] { return done.isFinished(); }, 120000) || !done.result())
                    return fail("a refresh failed");
            }
            ++m_step;
            // Few steps: every refresh is a sample.
            const Sample s = sampleNow();
            runs.push_back(s);
            m_all.push_back(s);
        }
        m_stages.push_back({"catalogue refreshes", runs});
        return true;
    }

    bool report()
    {
        std::printf("\nsoak: %d channel changes, %d full-screen live openings, %d movie openings, %d refreshes\n",
                    m_changes, m_liveOpens, m_movieOpens, m_refreshes);
        std::printf("%-44s %10s %10s %8s %8s %8s\n", "stage", "RSS from", "RSS to", "growth", "fds", "threads");
        for (const auto &[name, samples] : m_stages) {
            const Growth g = growthOf(samples);
            std::printf("%-44s %7.1f MB %7.1f MB %6.1f %% %+8d %+8d\n", name, g.rssFromMb, g.rssToMb, g.rssPercent,
                        g.descriptors, g.threads);
        }
        std::printf("pages that outlived their close: %d\n", m_survivors);
        const Growth all = growthOf(m_all);
        std::printf("samples (RSS MB):");
        for (const Sample &s : m_all)
            std::printf(" %.0f", s.rssMb);
        std::printf("\n\n");
        const auto verdict = [](bool ok) { return ok ? "PASS" : "MISS"; };
        std::printf("RSS growth: %.1f %% (%.1f MB to %.1f MB), target under 5 %%   %s\n", all.rssPercent, all.rssFromMb,
                    all.rssToMb, verdict(all.rssPercent < 5.0));
        std::printf("descriptors growth: %d, target 0   %s\n", all.descriptors, verdict(all.descriptors <= 0));
        std::printf("threads growth: %d, target 0   %s\n", all.threads, verdict(all.threads <= 0));
        return m_survivors == 0;
    }

    MyApp &m_app;
    bool m_smoke = false;
    QQuickWindow *m_window = nullptr;
    int m_changes = 0, m_liveOpens = 0, m_movieOpens = 0, m_refreshes = 0;
    int m_step = 0;
    int m_stageStep = 0;
    int m_survivors = 0;
    std::vector<Sample> m_all;
    std::vector<std::pair<const char *, std::vector<Sample>>> m_stages;
};
} // namespace

int main(int argc, char *argv[])
{
    bool smoke = false;
    Soak::Counts counts;
    for (int i = 1; i < argc; ++i) {
        const auto number = [&](int &to) {
            if (i + 1 < argc)
                to = std::max(0, std::atoi(argv[++i]));
        };
        if (!std::strcmp(argv[i], "--smoke")) {
            smoke = true;
            counts = {12, 4, 3, 1};
        } else if (!std::strcmp(argv[i], "--changes")) {
            number(counts.changes);
        } else if (!std::strcmp(argv[i], "--live")) {
            number(counts.liveOpens);
        } else if (!std::strcmp(argv[i], "--movies")) {
            number(counts.movieOpens);
        } else if (!std::strcmp(argv[i], "--refreshes")) {
            number(counts.refreshes);
        } else {
            std::fprintf(stderr, "usage: bench_soak [--smoke] [--changes N] [--live N] [--movies N] [--refreshes N]\n");
            return 2;
        }
    }
    // A throw-away home: the data, the preferences, the picture cache and the demo's media.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const auto &[name, sub] : {std::pair{"XDG_DATA_HOME", "share"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                    std::pair{"XDG_CACHE_HOME", "cache"}})
        qputenv(name, home.filePath(QString::fromLatin1(sub)).toUtf8());
    qputenv("TAVOLIN_DATA_DIR", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("TAVOLIN_CONFIG_FILE", home.filePath(QStringLiteral("config/preferences.ini")).toUtf8());
    // The media are made once per machine and kept, as the demo keeps them.
    const QString media = QDir::tempPath() + QStringLiteral("/tavolin-soak-media-1");

    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavolin"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavolin"));
    std::setlocale(LC_NUMERIC, "C");
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "soak: needs a display (run under xvfb-run -a)\n");
        return 1;
    }

    int rc = 1;
    {
        MyApp root;
        DemoMode demo;
        if (!demo.start(0)) {
            std::fprintf(stderr, "soak: the test provider cannot listen\n");
            return 1;
        }
        bool signedIn = false, answered = false;
        demo.signIn(&root.authLocale(), &root.authApi()).then(&root, [&](bool ok) {
            signedIn = ok;
            answered = true;
        });
        if (!waitFor([&] { return answered; }) || !signedIn) {
            std::fprintf(stderr, "soak: the test account could not sign in\n");
            return 1;
        }
        bool prepared = false;
        QObject::connect(&demo, &DemoMode::mediaPrepared, &root, [&] { prepared = true; });
        demo.prepareMedia(media);
        if (!waitFor([&] { return prepared; }, 300000)) {
            std::fprintf(stderr, "soak: the media could not be made (ffmpeg?)\n");
            return 1;
        }
        if (!root.start(QLocale(QLocale::English)))
            return 1;
        Soak soak(root, smoke, counts);
        rc = soak.run() ? 0 : 1;
    }
    return rc;
}
