// The movies screen and the seasons page driven for real over a large catalogue.
//
// 150,000 movies and 30,000 series in 600 categories (the test provider's
// generator) are saved into a real store in a temporary folder, their pictures
// served by the test provider on 127.0.0.1. The movies screen is then opened on
// "all" in a real window (three times: the median counts), held Down and PageDown
// are sent to its grid for 10 seconds each, each order of the grid is chosen in turn,
// a five-letter title search is typed at 100 ms a key, then an accent-free one
// ("espana" for "España") key by key; 30,000 channels join the store and the search
// across sections is typed key by key in its screen; and a
// season of 500 episodes is shown on the seasons page. Last, the home screen opens
// with a "Continue watching" row of 50 titles. A timer on the UI thread
// notes every stall; the engine's network manager counts the picture requests
// in flight and the ones cancelled. Each figure is printed with its target.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_vod_screens [movies]
#include "app/my_app.h"
#include "bench_keys.h"
#include "bench_support.h"
#include "catalogue_fixture.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "presentation/screens/browse/vod_browse_view_model.h"
#include "presentation/screens/details/serie_seasons_view_model.h"
#include "presentation/screens/search/global_search_view_model.h"
#include "repository/locale/catalogue_search.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/sort_order.h"
#include "demo/provider_catalogue.h"
#include "helpers/search_fold.h"
#include "repository/api/iptv_api.h"
#include "repository/db/sql_db.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/watching_locale.h"
#include "repository/models/user_model.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/db/shared_prefer_service.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <ctime>
#include <malloc.h>
#include <sqlite3.h>

namespace {

// Picture requests as the QML images make them: started, in flight (and the most at
// once), cancelled before their answer came.
struct PictureCount {
    int started = 0;
    int inFlight = 0;
    int maxInFlight = 0;
    int cancelled = 0;
    void reset()
    {
        started = 0;
        maxInFlight = inFlight;
        cancelled = 0;
    }
};

class CountingManager : public QNetworkAccessManager {
public:
    CountingManager(PictureCount &count, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_count(count)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, data);
        ++m_count.started;
        m_count.maxInFlight = std::max(m_count.maxInFlight, ++m_count.inFlight);
        PictureCount *count = &m_count;
        connect(reply, &QNetworkReply::finished, reply, [count, reply] {
            --count->inFlight;
            if (reply->error() == QNetworkReply::OperationCanceledError)
                ++count->cancelled;
        });
        return reply;
    }

private:
    PictureCount &m_count;
};

class CountingFactory : public QQmlNetworkAccessManagerFactory {
public:
    PictureCount count;
    QNetworkAccessManager *create(QObject *parent) override { return new CountingManager(count, parent); }
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The longest time the UI thread did not get round to a 5 ms timer, and how often that
// exceeded 50 ms. For the longest, also the CPU time the UI thread itself used in it: on
// a busy machine a gap can be mostly waiting for a core rather than work of the screen.
class StallWatch : public QObject {
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double gap = m_last.nsecsElapsed() / 1e6 - 5;
            const double cpu = threadCpuMs();
            m_last.restart();
            if (gap > m_worst) {
                m_worst = gap;
                m_worstCpu = cpu - m_lastCpu;
                m_worstEnd = m_since.nsecsElapsed() / 1e6;
            }
            m_lastCpu = cpu;
            if (gap > 50)
                ++m_over;
        });
    }
    void start()
    {
        m_worst = 0;
        m_worstCpu = 0;
        m_over = 0;
        m_last.start();
        m_since.start();
        m_lastCpu = threadCpuMs();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    double worst() const { return m_worst; }
    double worstCpu() const { return m_worstCpu; }
    /// When the longest stall ended, in ms after start().
    double worstEnd() const { return m_worstEnd; }
    int over() const { return m_over; }

private:
    QTimer m_timer;
    QElapsedTimer m_last;
    QElapsedTimer m_since;
    double m_lastCpu = 0;
    double m_worstEnd = 0;
    double m_worst = 0;
    double m_worstCpu = 0;
    int m_over = 0;
};

double rssMb()
{
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : status.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// One prepared query of the columns a tile shows, on its own connection: the floor.
double floorOnce(const QString &file, const char *where, const QByteArray &argument, int *rows)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    QElapsedTimer t;
    t.start();
    const QByteArray sql = "SELECT name, stream_icon, stream_id FROM channels WHERE account_name = 'bench' AND "
                           "stream_type IN ('movie', 'movies')"
                           + QByteArray(where) + " ORDER BY id";
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (!argument.isEmpty())
        sqlite3_bind_text(st, 1, argument.constData(), int(argument.size()), SQLITE_TRANSIENT);
    QList<std::array<QString, 3>> out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::array<QString, 3> row;
        for (int c = 0; c < 3; ++c)
            row[c] = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                       sqlite3_column_bytes(st, c));
        out << row;
    }
    sqlite3_finalize(st);
    const double ms = t.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    *rows = int(out.size());
    return ms;
}

// Delegates of views are items without an object parent: walk the item tree.
// The floor is the best of three reads (the file is warm after the first).
double floorMs(const QString &file, const char *where, const QByteArray &argument, int *rows)
{
    std::vector<double> times;
    for (int i = 0; i < 3; ++i)
        times.push_back(floorOnce(file, where, argument, rows));
    return *std::min_element(times.begin(), times.end());
}

// The same plain query in another order, up to its first row: a sorted list can show
// nothing before the sort has seen every row, so this is what any order costs.
double sortedFloorMs(const QString &file, const QString &orderClause)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    const QByteArray sql = "SELECT name, stream_icon, stream_id FROM channels WHERE account_name = 'bench' AND "
                           "stream_type IN ('movie', 'movies')"
                           + orderClause.toUtf8();
    double best = -1;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        for (int row = 0; row < 200 && sqlite3_step(st) == SQLITE_ROW; ++row)
            (void)QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        const double ms = t.nsecsElapsed() / 1e6;
        best = best < 0 ? ms : std::min(best, ms);
    }
    sqlite3_close(db);
    return best;
}

QQuickItem *findItem(QQuickWindow *window, const QString &name)
{
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

const char *kHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1280; height: 800
    property CatyBloc catyHolder
    property MoviesLocale moviesStore
    property FavoriteLocale favouriteStore
    property RecentLocale recentStore
    KeyDispatcher { window: win }
    MoviesScreen {
        objectName: "screen"
        anchors.fill: parent
        focus: true
        caty: win.catyHolder; moviesLocale: win.moviesStore
        favoriteLocale: win.favouriteStore; recentLocale: win.recentStore
    }
}
)";

const char *kHomeHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1280; height: 800
    KeyDispatcher { window: win }
    WelcomeScreen { objectName: "screen"; anchors.fill: parent; focus: true }
}
)";

const char *kSeasonsHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1280; height: 800
    property var record
    property IpTvApi api
    KeyDispatcher { window: win }
    SerieSeasons { objectName: "screen"; anchors.fill: parent; focus: true; argument: win.record; iptv: win.api }
}
)";

// "12.0 8.5 ...": one figure per key.
QString listed(const std::vector<double> &times)
{
    QString out;
    for (const double t : times)
        out += QLatin1Char(' ') + QString::number(t, 'f', 1);
    return out;
}

const char *kSearchHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1280; height: 800
    property CatalogueSearch searchStore
    property LiveLocale liveStore
    KeyDispatcher { window: win }
    GlobalSearchScreen {
        objectName: "screen"
        anchors.fill: parent
        focus: true
        catalogueSearch: win.searchStore; liveLocale: win.liveStore
    }
}
)";

std::unique_ptr<QQuickWindow> create(QQmlEngine &engine, const char *qml, const QVariantMap &properties)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/Tavolin/BenchScreen.qml")));
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow *>(component.createWithInitialProperties(properties)));
    if (window)
        window->show();
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "tavolin.*.debug=false");
    QTemporaryDir data;
    qputenv("TAVOLIN_DATA_DIR", data.path().toUtf8());
    QGuiApplication app(argc, argv);
    const int movieCount = argc > 1 ? QByteArray(argv[1]).toInt() : 150000;
    const int seriesCount = movieCount / 5;

    MyApp root;
    root.query().setIsTV(true);
    root.query().setSize(1280, 800);
    TestProvider provider;
    provider.start();
    ProviderCatalogue::installPictures(provider);

    QTemporaryDir dir;
    SqlDb db(dir.path());
    awaitFuture(db.insertMapData("users", {{"account_name", "bench"}, {"active", 1}}));
    MoviesLocale movies(&db);
    SerieLocale series(&db);
    FavoriteLocale favourites(&db);
    RecentLocale recent(&db);
    ChannelsLocale categories(&db);
    IpTvApi api(fixedAccount(providerAccount(provider.baseUrl(), "bench", "viewer", "s3cret pass")));
    CatyBloc caty(&api, &categories);
    {
        ProviderCatalogue catalogue(CatalogueSize{0, movieCount, seriesCount, 600});
        const auto m
            = awaitFuture(movies.saveMoviesFromJson(catalogue.body(QStringLiteral("get_vod_streams"))), 600000);
        const auto s = awaitFuture(series.saveSeriesFromJson(catalogue.body(QStringLiteral("get_series"))), 600000);
        if (!m.saved || !s.saved) {
            std::fprintf(stderr, "could not store the catalogue\n");
            return 1;
        }
        QList<CategoryModel> cats;
        for (int i = 0; i < catalogue.movieCategoryCount(); ++i) {
            CategoryModel c;
            c.categoryId = QString::number(1001 + i);
            c.categoryName = QStringLiteral("Movies %1").arg(i + 1);
            c.parentId = QStringLiteral("0");
            cats << c;
        }
        awaitFuture(categories.saveChannels(cats, QStringLiteral("movies")));
        awaitFuture(caty.add(InitialCatyEvent{}));
    }
    // Every poster on the test provider, each its own address (nothing comes from a cache).
    awaitFuture(
        db.updateData(QStringLiteral("UPDATE channels SET stream_icon = ? || '/pictures/p' || stream_id || '.png'"),
                      {provider.baseUrl()}));
    const QString file = dir.filePath(QLatin1String(SqlDb::kFileName));
    std::printf("%d movies and %d series in 600 categories, pictures from the test provider\n", movieCount,
                seriesCount);

    CountingFactory *factory = new CountingFactory;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setNetworkAccessManagerFactory(factory);
    StallWatch stalls;

    // Idle: the program and its engine, no screen.
    const double idleMb = rssMb();

    // Opening "movies" on "all", three times: the first open also loads the screen's QML
    // types, as the program does once; the figures are the median of the three.
    constexpr int kOpenRounds = 3;
    std::unique_ptr<QQuickWindow> window;
    std::vector<double> openMs, openStalls, openStallCpu, madeMs;
    int openOver = 0;
    for (int round = 0; round < kOpenRounds; ++round) {
        window.reset();
        bench::waitFor([] { return false; }, 300);
        stalls.start();
        QElapsedTimer open;
        open.start();
        window = create(engine, kHost,
                        {{"catyHolder", QVariant::fromValue<QObject *>(&caty)},
                         {"moviesStore", QVariant::fromValue<QObject *>(&movies)},
                         {"favouriteStore", QVariant::fromValue<QObject *>(&favourites)},
                         {"recentStore", QVariant::fromValue<QObject *>(&recent)}});
        if (!window)
            return 1;
        madeMs.push_back(open.nsecsElapsed() / 1e6);
        bool drawn = false;
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(),
                         [&] { drawn = drawn || findItem(window.get(), QStringLiteral("tile_0")); });
        if (!bench::waitFor([&] { return drawn; }, 120000)) {
            std::fprintf(stderr, "the grid never showed\n");
            return 1;
        }
        openMs.push_back(open.nsecsElapsed() / 1e6);
        stalls.stop();
        openStalls.push_back(stalls.worst());
        openStallCpu.push_back(stalls.worstCpu());
        openOver += stalls.over();
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("opening, first / second / third: first tiles %.1f / %.1f / %.1f ms, longest stall %.1f / %.1f / "
                "%.1f ms (making the screen %.1f / %.1f / %.1f ms)\n",
                openMs[0], openMs[1], openMs[2], openStalls[0], openStalls[1], openStalls[2], madeMs[0], madeMs[1],
                madeMs[2]);
    const double firstTiles = median(openMs);
    int floorRows = 0;
    const double floor = floorMs(file, "", QByteArray(), &floorRows);
    QQuickItem *grid = findItem(window.get(), QStringLiteral("posterGrid"));
    std::printf("grid of %d tiles; one-query floor %.1f ms for %d rows\n", grid->property("count").toInt(), floor,
                floorRows);
    bench::line("opening \"movies\" on \"all\": first tiles drawn (median)", firstTiles, "ms", "<= 1.5 x floor",
                firstTiles <= 1.5 * floor);
    bench::line("opening: longest UI-thread stall (median)", median(openStalls), "ms", "<= 50 ms",
                median(openStalls) <= 50);
    std::printf("opening: %d stalls over 50 ms in the three opens; the UI thread's own CPU in the longest: %.1f / "
                "%.1f / %.1f ms\n",
                openOver, openStallCpu[0], openStallCpu[1], openStallCpu[2]);
    bench::waitFor([&] { return factory->count.inFlight == 0; }, 10000);
    const double openMb = rssMb() - idleMb;
    bench::line("memory above idle with the grid open", openMb, "MB", "<= 100 MB", openMb <= 100);

    // Held Down, then held PageDown, for 10 seconds each.
    const int columns = 5;
    const int rows = int(std::ceil(grid->height() / grid->property("cellHeight").toReal())) + 1;
    const int visibleTiles = columns * rows;
    for (const auto &[key, name] : {std::pair{Qt::Key_Down, "Down"}, std::pair{Qt::Key_PageDown, "PageDown"}}) {
        if (QQuickItem *tile = findItem(window.get(), QStringLiteral("tile_0")))
            tile->forceActiveFocus();
        QMetaObject::invokeMethod(grid, "positionViewAtBeginning");
        bench::waitFor([&] { return factory->count.inFlight == 0; }, 10000);
        factory->count.reset();
        stalls.start();
        bench::holdKey(window.get(), key, 10000);
        stalls.stop();
        const int reached = grid->property("currentIndex").toInt();
        std::printf("held %s 10 s: focus moved to tile %d; %d picture requests, %d cancelled; %d stalls over 50 ms; "
                    "the UI thread's own CPU in the longest: %.1f ms\n",
                    name, reached, factory->count.started, factory->count.cancelled, stalls.over(), stalls.worstCpu());
        bench::line((QByteArray("held ") + name + ": longest UI-thread stall").constData(), stalls.worst(), "ms",
                    "<= 50 ms", stalls.worst() <= 50);
        bench::line((QByteArray("held ") + name + ": picture requests in flight at most").constData(),
                    factory->count.maxInFlight, "",
                    qPrintable(QStringLiteral("<= %1 (2 x visible)").arg(2 * visibleTiles)),
                    factory->count.maxInFlight <= 2 * visibleTiles);
    }

    auto *vm = window->findChild<VodBrowseViewModel *>();
    // Each order of "all" chosen in turn, then the provider's again: the time to the first
    // tiles of the new order, next to the plain query's first row in that order.
    {
        int sortShown = 0;
        const auto shownConnection = QObject::connect(vm, &VodBrowseViewModel::gridShown, vm, [&] { ++sortShown; });
        const std::pair<store::SortOrder, const char *> orders[] = {{store::SortOrder::NameAscending, "A-Z"},
                                                                    {store::SortOrder::NameDescending, "Z-A"},
                                                                    {store::SortOrder::NewestAdded, "newest added"},
                                                                    {store::SortOrder::Rating, "rating"},
                                                                    {store::SortOrder::Provider, "provider's order"}};
        for (const auto &[order, name] : orders) {
            bench::waitFor([&] { return factory->count.inFlight == 0; }, 10000);
            const double sortFloor = sortedFloorMs(
                file, order == store::SortOrder::Provider ? QStringLiteral(" ORDER BY id") : store::orderClause(order));
            sortShown = 0;
            stalls.start();
            QElapsedTimer t;
            t.start();
            vm->chooseSort(int(order));
            bench::waitFor([&] { return sortShown > 0; }, 60000);
            const double firstMs = t.nsecsElapsed() / 1e6;
            bench::waitFor([&] { return grid->property("count").toInt() == movieCount; }, 60000);
            const double wholeMs = t.nsecsElapsed() / 1e6;
            bench::waitFor([&] { return t.elapsed() > wholeMs + 300; }, 2000);
            stalls.stop();
            std::printf("sort %s: first tiles %.1f ms, the whole grid %.1f ms, floor (first row of the sorted "
                        "query) %.1f ms\n",
                        name, firstMs, wholeMs, sortFloor);
            bench::line((QByteArray("sort ") + name + ": first tiles").constData(), firstMs, "ms",
                        qPrintable(QStringLiteral("<= 1.5 x %1").arg(sortFloor, 0, 'f', 1)),
                        firstMs <= 1.5 * sortFloor);
            bench::line((QByteArray("sort ") + name + ": longest UI-thread stall").constData(), stalls.worst(), "ms",
                        "<= 17 ms", stalls.worst() <= 17);
        }
        QObject::disconnect(shownConnection);
    }

    // A five-letter title search typed at 100 ms a key.
    // Five letters from the middle of a generated name, so the search finds something.
    const QString word
        = ProviderCatalogue(CatalogueSize{0, movieCount, seriesCount, 600}).movieName(movieCount / 2).left(5).toLower();
    int shown = 0;
    QElapsedTimer sinceLast;
    double lastShown = -1;
    double firstShown = -1; // the first tiles of the last key's answer
    QObject::connect(vm, &VodBrowseViewModel::gridShown, vm, [&] {
        ++shown;
        if (sinceLast.isValid()) {
            lastShown = sinceLast.nsecsElapsed() / 1e6;
            if (firstShown < 0)
                firstShown = lastShown;
        }
    });
    stalls.start();
    for (int i = 1; i <= word.size(); ++i) {
        QElapsedTimer key;
        key.start();
        vm->search(word.left(i));
        if (i == word.size())
            sinceLast.start();
        else
            bench::waitFor([&] { return key.elapsed() >= 100; });
    }
    bench::waitFor([&] { return lastShown >= 0; }, 60000);
    bench::waitFor([&] { return grid->property("count").toInt() > 200 || sinceLast.elapsed() > 5000; }, 10000);
    stalls.stop();
    int searchRows = 0;
    // The floor looks for the word in the same folded names the store searches.
    const double searchFloor
        = floorMs(file, " AND instr(name_key, ?) > 0", search::foldKey(word).toUtf8(), &searchRows);
    std::printf("search \"%s\": %d grids shown while typing, the last with %d tiles (floor %d rows, %.1f ms)\n",
                qPrintable(word), shown, grid->property("count").toInt(), searchRows, searchFloor);
    {
        // Where the time after the last key goes: the store's own search, alone.
        QElapsedTimer alone;
        alone.start();
        const RowTable found = awaitFuture(movies.getMovieRowsByName(word, {}), 60000);
        std::printf("search: the store alone %.1f ms for %lld rows\n", alone.nsecsElapsed() / 1e6,
                    static_cast<long long>(found.rowCount()));
    }
    bench::line("search: first tiles of the last key's answer", firstShown, "ms", "<= 50 ms", firstShown <= 50);
    bench::line("search: last result shown after the last key", lastShown, "ms", "<= 1.5 x its floor",
                lastShown <= 1.5 * searchFloor);
    bench::line("search: the grid is the last key's result", grid->property("count").toInt() == searchRows ? 1 : 0, "",
                "1 (yes)", grid->property("count").toInt() == searchRows);
    std::printf("search: the UI thread's own CPU in the longest stall: %.1f ms\n", stalls.worstCpu());
    bench::line("search: longest UI-thread stall", stalls.worst(), "ms", "<= 50 ms", stalls.worst() <= 50);

    // An accent-free title search ("espana" finds "España"), each key answered before the
    // next: the time from the key to the first tiles of its answer.
    {
        vm->search(QString());
        bench::waitFor([&] { return grid->property("count").toInt() == movieCount; }, 60000);
        const QString typed = QStringLiteral("espana");
        double worstKey = 0;
        std::vector<double> keyTimes;
        stalls.start();
        for (int i = 1; i <= typed.size(); ++i) {
            int keyShown = 0;
            const auto c = QObject::connect(vm, &VodBrowseViewModel::gridShown, vm, [&] { ++keyShown; });
            QElapsedTimer key;
            key.start();
            vm->search(typed.left(i));
            bench::waitFor([&] { return keyShown > 0; }, 60000);
            const double ms = key.nsecsElapsed() / 1e6;
            QObject::disconnect(c);
            worstKey = std::max(worstKey, ms);
            keyTimes.push_back(ms);
            bench::waitFor([&] { return key.elapsed() >= 100; });
        }
        bench::waitFor([&] { return factory->count.inFlight == 0; }, 10000);
        stalls.stop();
        const RowTable found = awaitFuture(movies.getMovieRowsByName(typed, {}), 60000);
        std::printf("accent-free search \"%s\": first tiles per key (ms):%s; %lld movies found\n", qPrintable(typed),
                    qPrintable(listed(keyTimes)), static_cast<long long>(found.rowCount()));
        bench::line("accent-free search: first tiles, slowest key", worstKey, "ms", "<= 50 ms", worstKey <= 50);
        bench::line("accent-free search: longest UI-thread stall", stalls.worst(), "ms", "<= 17 ms",
                    stalls.worst() <= 17);
    }
    window.reset();

    // The search across sections over 30,000 channels, the movies and the series, typed
    // key by key in its screen: the time from each key to its results on screen.
    {
        LiveLocale lives(&db);
        ProviderCatalogue channels(CatalogueSize{30000, 0, 0, 200});
        if (!awaitFuture(lives.saveLivesFromJson(channels.body(QStringLiteral("get_live_streams"))), 600000).saved) {
            std::fprintf(stderr, "could not store the channels\n");
            return 1;
        }
        CatalogueSearch everywhere(&db);
        window = create(engine, kSearchHost,
                        {{"searchStore", QVariant::fromValue<QObject *>(&everywhere)},
                         {"liveStore", QVariant::fromValue<QObject *>(&lives)}});
        auto *search = window ? window->findChild<GlobalSearchViewModel *>() : nullptr;
        if (!search)
            return 1;
        bench::waitFor([] { return false; }, 300);
        const QString typed = QStringLiteral("tele");
        double worstKey = 0;
        std::vector<double> keyTimes;
        int lastCount = 0;
        stalls.start();
        for (int i = 1; i <= typed.size(); ++i) {
            int keyShown = 0;
            const auto c = QObject::connect(search, &GlobalSearchViewModel::resultsShown, search, [&] { ++keyShown; });
            QElapsedTimer key;
            key.start();
            search->search(typed.left(i));
            bench::waitFor([&] { return keyShown > 0; }, 60000);
            const double ms = key.nsecsElapsed() / 1e6;
            QObject::disconnect(c);
            lastCount = search->results()->rowCount();
            worstKey = std::max(worstKey, ms);
            keyTimes.push_back(ms);
            bench::waitFor([&] { return key.elapsed() >= 100; });
        }
        bench::waitFor([&] { return factory->count.inFlight == 0; }, 10000);
        stalls.stop();
        std::printf("search across sections \"%s\" over 30000 channels, %d movies and %d series: results per key "
                    "(ms):%s; %d results shown\n",
                    qPrintable(typed), movieCount, seriesCount, qPrintable(listed(keyTimes)), lastCount);
        bench::line("search across sections: results, slowest key", worstKey, "ms", "<= 50 ms", worstKey <= 50);
        bench::line("search across sections: longest UI-thread stall", stalls.worst(), "ms", "<= 17 ms",
                    stalls.worst() <= 17);
        window.reset();
    }

    // A season of 500 episodes, chosen after a short first season.
    QByteArray season = R"({"seasons":[],"info":{"name":"Long"},"episodes":{"1":[{"id":"59999","info":[]}],"2":[)";
    for (int e = 0; e < 500; ++e) {
        if (e)
            season += ',';
        season += R"({"id":")" + QByteArray::number(60000 + e) + R"(","episode_num":)" + QByteArray::number(e + 1)
                  + R"(,"container_extension":"mp4","info":{"name":"Part )" + QByteArray::number(e + 1)
                  + R"(","plot":"A part","duration_secs":1500,"movie_image":")" + provider.baseUrl().toUtf8()
                  + "/pictures/e" + QByteArray::number(e) + R"(.png"}})";
    }
    season += "]}}";
    provider.route(QStringLiteral("/player_api.php"),
                   [season](const ProviderRequest &) { return ProviderResponse::json(season); });
    const ChannelSerie serie = awaitFuture(series.getAllSeries(), 600000).value(0);
    window = create(engine, kSeasonsHost,
                    {{"record", QVariant::fromValue(serie)}, {"api", QVariant::fromValue<QObject *>(&api)}});
    auto *seasons = window ? window->findChild<SerieSeasonsViewModel *>() : nullptr;
    if (!seasons || !bench::waitFor([&] { return seasons->selectedSeason() == QLatin1String("1"); }, 30000)) {
        std::fprintf(stderr, "the seasons never came\n");
        return 1;
    }
    QQuickItem *list = findItem(window.get(), QStringLiteral("episodeList"));
    bench::waitFor([&] { return factory->count.inFlight == 0; }, 10000);
    factory->count.reset();
    bool listed = false;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        listed
            = listed || (list->property("count").toInt() == 500 && findItem(window.get(), QStringLiteral("episode_0")));
    });
    QElapsedTimer t;
    t.start();
    seasons->chooseSeason(QStringLiteral("2"));
    bench::waitFor([&] { return listed; }, 10000);
    const double seasonMs = t.nsecsElapsed() / 1e6;
    // The pictures are asked for once the rows are drawn: give them time to go out.
    QElapsedTimer settle;
    settle.start();
    bench::waitFor([&] { return settle.elapsed() > 1000 && factory->count.inFlight == 0; }, 10000);
    QQuickItem *first = findItem(window.get(), QStringLiteral("episode_0"));
    const int rowsShown = first ? int(std::ceil(list->height() / (first->height() + 10))) : 0;
    std::printf("season of 500 episodes: %d rows on screen, %d pictures requested\n", rowsShown,
                factory->count.started);
    bench::line("a season of 500 episodes shown", seasonMs, "ms", "<= 100 ms", seasonMs <= 100);
    // The list keeps one screen of rows ready beyond what is seen.
    bench::line("season: pictures requested", factory->count.started, "",
                qPrintable(QStringLiteral("<= %1 (rows on screen + 1)").arg(rowsShown + 1)),
                factory->count.started <= rowsShown + 1);
    window.reset();

    // The home screen with 50 titles begun (movies and episodes, each its own picture),
    // in the program's own stores, as the program opens it after a start.
    {
        UserModel user;
        user.accountName = QStringLiteral("bench");
        user.domain = provider.baseUrl();
        awaitFuture(root.authLocale().saveActiveUser(user));
        root.prefs().setFirstTimeDownload(true); // no download: the counts are read
        WatchingLocale *watchingStore = root.store<WatchingLocale>();
        for (int i = 0; i < WatchingCubit::kContinueLimit; ++i) {
            WatchingModel m;
            m.id = QString::number(800000 + i);
            m.title = QStringLiteral("Title %1").arg(i);
            m.image = provider.baseUrl() + QStringLiteral("/pictures/w%1.png").arg(i);
            m.typeVod = i % 3 ? TypeVOD::movie : TypeVOD::serie;
            if (m.typeVod == TypeVOD::serie) {
                m.seriesId = QString::number(900000 + i);
                m.seriesName = QStringLiteral("Series %1").arg(i);
                m.season = QStringLiteral("1");
                m.episodeIndex = i % 10;
            }
            m.duration = 3600;
            m.slideValue = 60 + i * 30;
            awaitFuture(watchingStore->saveWatching(m));
        }
        // Three opens, as for the movies screen: the first also loads the screen's QML
        // types (once per run of the program); the figure is the median.
        std::vector<double> rowMs, worst, worstCpu, worstEnd, createMs;
        int over = 0;
        int rowCount = -1;
        for (int round = 0; round < 3; ++round) {
            window.reset();
            bench::waitFor([] { return false; }, 300);
            bool rowShown = false;
            stalls.start();
            QElapsedTimer open;
            open.start();
            window = create(engine, kHomeHost, {});
            if (!window)
                return 1;
            createMs.push_back(open.nsecsElapsed() / 1e6);
            QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(),
                             [&] { rowShown = rowShown || findItem(window.get(), QStringLiteral("continue_0")); });
            if (!bench::waitFor([&] { return rowShown; }, 30000)) {
                std::fprintf(stderr, "the row never showed\n");
                return 1;
            }
            rowMs.push_back(open.nsecsElapsed() / 1e6);
            // Its pictures come, and the first-time check runs one second after the first frame.
            QElapsedTimer settle;
            settle.start();
            bench::waitFor([&] { return settle.elapsed() > 1500 && factory->count.inFlight == 0; }, 10000);
            stalls.stop();
            worst.push_back(stalls.worst());
            worstCpu.push_back(stalls.worstCpu());
            worstEnd.push_back(stalls.worstEnd());
            over += stalls.over();
            auto *list = findItem(window.get(), QStringLiteral("continueList"));
            rowCount = list ? list->property("count").toInt() : -1;
        }
        std::printf("home screen, first / second / third: row of %d titles shown after %.1f / %.1f / %.1f ms, "
                    "longest stall %.1f / %.1f / %.1f ms (the UI thread's own CPU in it %.1f / %.1f / %.1f ms); "
                    "%d stalls over 50 ms\n",
                    rowCount, rowMs[0], rowMs[1], rowMs[2], worst[0], worst[1], worst[2], worstCpu[0], worstCpu[1],
                    worstCpu[2], over);
        // Where the longest stall lies: within the screen's making (its end before the
        // window was made) or after it, while the row and its pictures come.
        std::printf("home screen: window made in %.1f / %.1f / %.1f ms; longest stall ended %.1f / %.1f / %.1f ms "
                    "after the open began\n",
                    createMs[0], createMs[1], createMs[2], worstEnd[0], worstEnd[1], worstEnd[2]);
        bench::line("home with 50 begun titles: longest UI-thread stall (median)", median(worst), "ms", "<= 17 ms",
                    median(worst) <= 17);
    }
    return 0;
}
