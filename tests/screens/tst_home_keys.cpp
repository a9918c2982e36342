// The home screen and the update page driven like a remote would: arrow keys and OK
// through the real QML, over the real state holders, the database in a temporary
// folder and the demo provider's catalogue on 127.0.0.1.
#include "helpers/app_router.h"
#include "repository/api/auth_api.h"
#include "logic/blocs/auth/auth_bloc.h"
#include "repository/locale/auth_locale.h"
#include "repository/models/catalogue_account.h"
#include "catalogue_fixture.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "repository/locale/channels_locale.h"
#include "demo/demo_provider.h"
#include "logic/cubits/download/download_cubit.h"
#include "repository/locale/favorite_locale.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "helpers/format_helper.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "app/my_app.h"
#include "qml_screen.h"
#include "repository/locale/serie_locale.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "test_helpers.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/locale/watching_locale.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

namespace {

// A small catalogue keeps every download well under a second.
constexpr CatalogueSize kSize{12, 15, 6, 6, 3};

// The parts behind the home screen, all real: provider, database, preferences,
// the signed-in account and the catalogue state holders.
struct HomeFixture {
    QTemporaryDir dir;
    TestProvider provider;
    DemoProvider demo;
    SqlDb db{dir.path()};
    SharedPreferService prefs{dir.filePath("prefs.ini"), SharedPreferService::HashCost::Minimum};
    AuthLocale accounts{&db, nullptr, &prefs};
    AuthApi authApi{&accounts};
    AuthBloc auth{&authApi, &accounts};
    IpTvApi api{activeAccountOf(&accounts)};
    LiveLocale lives{&db};
    MoviesLocale movies{&db};
    SerieLocale series{&db};
    ChannelsLocale categories{&db};
    FavoriteLocale favouriteStore{&db};
    WatchingLocale watchingStore{&db};
    CatyBloc caty{&api, &categories};
    DownloadCubit download{&api, &lives, &movies, &series};
    FavoritesCubit favourites{&favouriteStore};
    WatchingCubit watching{&watchingStore};
    CatchupCubit catchup{&lives, &categories};

    HomeFixture()
        : demo(startProvider(provider))
    {
        prefs.setAuthLocale(&accounts);
        auth.registerUser("demo", "demo", provider.baseUrl(), "home");
        QTRY_VERIFY_WITH_TIMEOUT(auth.status() == AuthBloc::Status::Success, 10000);
    }
    static DemoProvider startProvider(TestProvider &provider)
    {
        DemoProvider demo = setupDemoProvider(provider, kSize);
        provider.start();
        return demo;
    }
    /// Requests for the big lists (live channels, movies, series) so far.
    int listRequests() const
    {
        int n = 0;
        for (const ProviderRequest &r : provider.requests()) {
            const QString action = r.arg("action");
            n += action == "get_live_streams" || action == "get_vod_streams" || action == "get_series";
        }
        return n;
    }
    QVariantMap holders()
    {
        const auto object = [](QObject *o) { return QVariant::fromValue(o); };
        return {{"authHolder", object(&auth)},         {"catyHolder", object(&caty)},
                {"downloadHolder", object(&download)}, {"favouritesHolder", object(&favourites)},
                {"watchingHolder", object(&watching)}, {"catchupHolder", object(&catchup)},
                {"prefsStore", object(&prefs)}};
    }
};

QByteArray host(const QByteArray &screen, const QByteArray &inject, int width = 1000, int height = 600)
{
    return R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: )"
           + QByteArray::number(width) + "; height: " + QByteArray::number(height) + R"(
    property AuthBloc authHolder
    property CatyBloc catyHolder
    property DownloadCubit downloadHolder
    property FavoritesCubit favouritesHolder
    property WatchingCubit watchingHolder
    property CatchupCubit catchupHolder
    property SharedPreferService prefsStore
    LayoutMirroring.enabled: QueryApp.isArabic
    LayoutMirroring.childrenInherit: true
    KeyDispatcher { window: win }
    )" + screen
           + R"( {
        objectName: "screen"
        anchors.fill: parent
        focus: true
        )" + inject
           + R"(
    }
}
)";
}

const QByteArray kHome = "auth: win.authHolder; caty: win.catyHolder; download: win.downloadHolder; "
                         "favorites: win.favouritesHolder; watching: win.watchingHolder; "
                         "catchup: win.catchupHolder; prefs: win.prefsStore";
const QByteArray kUpdate = "download: win.downloadHolder; caty: win.catyHolder; leaveDelay: 300";

// The parts of one section on screen.
QQuickItem *part(QmlScreen &screen, const char *section, const char *name)
{
    QQuickItem *holder = screen.item(QString::fromLatin1(section));
    return holder ? holder->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
}
QString label(QmlScreen &screen, const char *section)
{
    QQuickItem *button = part(screen, section, "refreshButton");
    return button ? button->property("label").toString() : QString();
}
// The section that holds the focused item ("" when none does).
QString focusedSection(QmlScreen &screen)
{
    for (QQuickItem *i = screen.focusedItem(); i; i = i->parentItem()) {
        if (i->objectName().endsWith("Section"))
            return i->objectName();
    }
    return QString();
}
// "liveSection/tile", "moviesSection/refreshButton", "catchupButton", "settingsButton", ...
QString where(QmlScreen &screen)
{
    const QString section = focusedSection(screen);
    const QString name = screen.focused();
    if (section.isEmpty() || name == "catchupButton")
        return name;
    return section + "/" + name;
}

// The digits of a text that are not the plain 0-9.
QString otherDigits(const QString &text)
{
    QString found;
    for (const QChar c : text) {
        if (c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            found += c;
    }
    return found;
}

} // namespace

class TstHomeKeys : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;

    AppRouter &router() { return m_app->router(); }

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        // The root provides the router, the screen queries and the formatting helpers.
        m_app = std::make_unique<MyApp>();
        m_app->query().setIsTV(true);
        m_app->query().setSize(1000, 600);
    }
    // A test that stops half-way leaves the next one in English all the same.
    void cleanup() { m_app->localisation().setLanguage(QStringLiteral("en")); }
    void cleanupTestCase() { m_app.reset(); }

    // A slow provider: the loading tile shows the megabytes received while its list
    // arrives, growing, then the entries saved, then its count.
    void slowListShowsHowFarItHasComeOnItsTile()
    {
        m_app->localisation().setLanguage(QStringLiteral("en"));
        HomeFixture f;
        ProviderCatalogue big(CatalogueSize{1, 2000, 1, 3, 5});
        ProviderResponse slow = ProviderResponse::json(big.body("get_vod_streams"));
        slow.chunkBytes = 48 * 1024;
        slow.chunkDelayMs = 50;
        f.demo.catalogue->setActionResponse("get_vod_streams", slow);
        QmlScreen screen(host("WelcomeScreen", kHome), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        // Every text the movies tile's label takes, in order.
        QObject *text = part(screen, "moviesSection", "refreshButton")->findChild<QObject *>("label");
        QVERIFY(text);
        QSignalSpy labels(text, SIGNAL(textChanged(QString)));
        QTRY_VERIFY_WITH_TIMEOUT(f.prefs.firstTimeDownload(), 30000);
        QStringList seen;
        for (const QList<QVariant> &args : std::as_const(labels))
            seen << args.at(0).toString();
        const QString updating = QRegularExpression::escape(qtTrId("Updating") + " · ");
        const auto pattern = [&](const char *id, const char *number) {
            return QRegularExpression(
                "^" + updating + QRegularExpression::escape(qtTrId(id)).replace("\\%1", QLatin1String(number)) + " $");
        };
        const QRegularExpression megabytes = pattern("download_received", "(\\d+\\.\\d)");
        const QRegularExpression saved = pattern("download_saved", "(\\d+)");
        QList<double> received;
        QList<int> entries;
        for (const QString &text : std::as_const(seen)) {
            if (const auto m = megabytes.match(text); m.hasMatch()) {
                QVERIFY2(entries.isEmpty(), qPrintable(seen.join(" | "))); // bytes come before entries
                received << m.captured(1).toDouble();
            } else if (const auto m = saved.match(text); m.hasMatch()) {
                entries << m.captured(1).toInt();
            }
        }
        QVERIFY2(received.size() >= 2, qPrintable(seen.join(" | ")));
        QVERIFY(std::is_sorted(received.cbegin(), received.cend()));
        QVERIFY2(!entries.isEmpty() && std::is_sorted(entries.cbegin(), entries.cend()), qPrintable(seen.join(" | ")));
        QTRY_COMPARE(label(screen, "moviesSection"), "2000 " + qtTrId("movies") + " ");
    }

    // First visit: the full download runs about a second after the screen shows, the
    // tiles tell which section loads, then show their counts. A later visit only reads.
    void firstVisitDownloadsLaterVisitDoesNot()
    {
        HomeFixture f;
        // Live channels come slowly, so the keys below land while that section loads.
        ProviderResponse slow = ProviderResponse::json(f.demo.catalogue->body("get_live_streams"));
        slow.delayMs = 500;
        f.demo.catalogue->setActionResponse("get_live_streams", slow);
        LogCapture log;
        {
            QmlScreen screen(host("WelcomeScreen", kHome), f.holders());
            QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
            QTRY_COMPARE(where(screen), QStringLiteral("liveSection/tile"));
            QCOMPARE(f.listRequests(), 0);

            QTRY_VERIFY_WITH_TIMEOUT(f.download.stateName() == "DoLivesLoading", 5000);
            QCOMPARE(label(screen, "liveSection"), qtTrId("Updating") + " ");
            QCOMPARE(label(screen, "moviesSection"), qtTrId("Download") + " ");
            QCOMPARE(label(screen, "seriesSection"), qtTrId("Download") + " ");
            QVERIFY(part(screen, "liveSection", "refreshButton")->property("isLoading").toBool());
            QVERIFY(!part(screen, "moviesSection", "refreshButton")->property("isLoading").toBool());
            // No refresh button reacts while a section loads, by key or by mouse
            // (a reaction would ask for a list a second time).
            screen.press(Qt::Key_Right);
            QCOMPARE(where(screen), QStringLiteral("moviesSection/tile"));
            screen.press(Qt::Key_Down);
            QCOMPARE(where(screen), QStringLiteral("moviesSection/refreshButton"));
            screen.press(Qt::Key_Return);
            screen.click(part(screen, "seriesSection", "refreshButton"));
            QCOMPARE(f.download.stateName(), QStringLiteral("DoLivesLoading"));

            QTRY_VERIFY_WITH_TIMEOUT(f.prefs.firstTimeDownload(), 10000);
            QTRY_COMPARE(label(screen, "liveSection"), "12 " + qtTrId("Channels") + " ");
            QCOMPARE(label(screen, "moviesSection"), "15 " + qtTrId("movies") + " ");
            QCOMPARE(label(screen, "seriesSection"), "6 " + qtTrId("series") + " ");
            QCOMPARE(f.listRequests(), 3);
            QVERIFY(log.contains("Starting download for first time login..."));
            QTRY_COMPARE(f.caty.state().series.size(), qsizetype(f.demo.catalogue->seriesCategoryCount()));
            QVERIFY(log.contains("HEIGHT: 600"));
        }
        log.clear();
        {
            QmlScreen screen(host("WelcomeScreen", kHome), f.holders());
            QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
            // The stored counts right away, from the first loads of the holders.
            QTRY_COMPARE(label(screen, "moviesSection"), "15 " + qtTrId("movies") + " ");
            QTRY_VERIFY_WITH_TIMEOUT(log.contains("Channels already loaded, skipping download."), 5000);
            spin(200);
            QCOMPARE(f.listRequests(), 3);
            QCOMPARE(label(screen, "liveSection"), "12 " + qtTrId("Channels") + " ");
        }
    }

    // Arrow keys and OK reach and press every control of the screen.
    void keysReachAndPressEveryControl()
    {
        HomeFixture f;
        f.prefs.setFirstTimeDownload(true); // nothing downloads by itself here
        QmlScreen screen(host("WelcomeScreen", kHome), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy pushed(&router(), &AppRouter::pushRequested);
        const auto okOpens = [&](const QString &path) {
            const int before = pushed.count();
            screen.press(Qt::Key_Return);
            return pushed.count() == before + 1 && router().currentPath() == path;
        };
        QTRY_COMPARE(where(screen), QStringLiteral("liveSection/tile"));
        QTRY_COMPARE(label(screen, "liveSection"), "0 " + qtTrId("Channels") + " ");

        QVERIFY(okOpens("/live"));
        screen.press(Qt::Key_Right);
        QCOMPARE(where(screen), QStringLiteral("moviesSection/tile"));
        QVERIFY(okOpens("/movies"));
        screen.press(Qt::Key_Right);
        QCOMPARE(where(screen), QStringLiteral("seriesSection/tile"));
        QVERIFY(okOpens("/series"));

        // The series refresh button: categories and items of that section only.
        screen.press(Qt::Key_Down);
        QCOMPARE(where(screen), QStringLiteral("seriesSection/refreshButton"));
        screen.press(Qt::Key_Return);
        QCOMPARE(f.download.stateName(), QStringLiteral("DoSeriesLoading"));
        QTRY_COMPARE(label(screen, "seriesSection"), "6 " + qtTrId("series") + " ");
        QCOMPARE(label(screen, "liveSection"), "0 " + qtTrId("Channels") + " ");
        QTRY_COMPARE(f.caty.state().series.size(), qsizetype(f.demo.catalogue->seriesCategoryCount()));
        QVERIFY(f.caty.state().lives.isEmpty());

        screen.press(Qt::Key_Left);
        QCOMPARE(where(screen), QStringLiteral("moviesSection/refreshButton"));
        screen.press(Qt::Key_Return);
        QCOMPARE(f.download.stateName(), QStringLiteral("DoMoviesLoading"));
        QTRY_COMPARE(label(screen, "moviesSection"), "15 " + qtTrId("movies") + " ");
        QCOMPARE(label(screen, "seriesSection"), "6 " + qtTrId("series") + " ");

        screen.press(Qt::Key_Left);
        QCOMPARE(where(screen), QStringLiteral("liveSection/refreshButton"));
        screen.press(Qt::Key_Return);
        QCOMPARE(f.download.stateName(), QStringLiteral("DoLivesLoading"));
        QTRY_COMPARE(label(screen, "liveSection"), "12 " + qtTrId("Channels") + " ");
        QCOMPARE(f.listRequests(), 3);

        // The catch-up entry under the live tile; the account lines beside it take no focus.
        screen.press(Qt::Key_Down);
        QCOMPARE(where(screen), QStringLiteral("catchupButton"));
        QVERIFY(okOpens("/catchup"));
        screen.press(Qt::Key_Right); // over the expiry line, which takes no focus
        QCOMPARE(where(screen), QStringLiteral("moviesSection/refreshButton"));
        screen.press(Qt::Key_Left);
        QCOMPARE(where(screen), QStringLiteral("liveSection/refreshButton"));

        // Up the live column to the top bar, then along it.
        screen.press({Qt::Key_Up, Qt::Key_Up});
        QVERIFY2(screen.focused().endsWith("Button") && focusedSection(screen).isEmpty(), qPrintable(where(screen)));
        for (int i = 0; i < 3; ++i)
            screen.press(Qt::Key_Right);
        QCOMPARE(screen.focused(), QStringLiteral("settingsButton"));
        QVERIFY(okOpens("/settings"));
        screen.press(Qt::Key_Left);
        QCOMPARE(screen.focused(), QStringLiteral("favouritesButton"));
        QVERIFY(okOpens("/favourite"));
        screen.press(Qt::Key_Left);
        QCOMPARE(screen.focused(), QStringLiteral("guideButton"));
        QVERIFY(okOpens("/guide"));
        screen.press(Qt::Key_Left);
        QCOMPARE(screen.focused(), QStringLiteral("searchButton"));
        QVERIFY(okOpens("/search"));
        // The bell does nothing yet: the remote passes it by.
        screen.press(Qt::Key_Left);
        QVERIFY2(screen.focused() != QStringLiteral("notificationsButton"), qPrintable(where(screen)));
        QVERIFY(!screen.controls().contains(screen.item("notificationsButton")));
        QCOMPARE(f.download.stateName(), QStringLiteral("DownloadAllDone"));
        QVERIFY(screen.walkTo(screen.item("favouritesButton")));
        // And back down into the sections.
        screen.press(Qt::Key_Down);
        QVERIFY2(!focusedSection(screen).isEmpty(), qPrintable(where(screen)));
    }

    // The programme guide downloads in the background: the bar says how far it has come,
    // megabytes then programmes saved, and nothing once it is stored.
    void theGuideSaysHowFarItHasCome()
    {
        HomeFixture f;
        f.prefs.setFirstTimeDownload(true);
        GuideLocale guide(&f.db);
        f.download.setGuide(&guide);
        QVERIFY(awaitFuture(f.download.downloadLives()));
        // A guide saved just now: the home screen, once made, does not start one of its own
        // (its lines could then come and go before they are watched here).
        QVERIFY(awaitFuture(f.download.downloadGuide()));
        QmlScreen screen(host("WelcomeScreen", kHome), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *line = screen.item("guideProgress");
        QVERIFY(line);
        QTRY_VERIFY(!line->isVisible());
        QSignalSpy texts(line, SIGNAL(textChanged(QString)));
        QVERIFY(texts.isValid());
        QVERIFY(awaitFuture(f.download.downloadGuide()));
        QTRY_VERIFY(!line->isVisible());
        QStringList seen;
        for (const QList<QVariant> &args : std::as_const(texts))
            seen << args.value(0).toString();
        const QString label = qtTrId("tv_guide");
        QVERIFY2(std::any_of(seen.begin(), seen.end(),
                             [&](const QString &t) { return t.startsWith(label) && t.endsWith(" MB"); }),
                 qPrintable(seen.join(" | ")));
        QVERIFY2(std::any_of(seen.begin(), seen.end(),
                             [&](const QString &t) { return t.startsWith(label) && t.endsWith(" saved"); }),
                 qPrintable(seen.join(" | ")));
        QCOMPARE(line->property("text").toString(), QString());
    }

    // The lines under the movies and series tiles follow the signed-in account.
    void accountLines()
    {
        HomeFixture f;
        f.prefs.setFirstTimeDownload(true);
        QmlScreen screen(host("WelcomeScreen", kHome), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *expiry = screen.item("expiryLine");
        QQuickItem *creation = screen.item("creationLine");
        QVERIFY(expiry && creation);
        QVERIFY(expiry->isVisible() && creation->isVisible());
        const QString expires = m_app->format().expirationDate(QStringLiteral("1893456000"));
        QCOMPARE(expiry->property("text").toString(), qtTrId("exper") + ": " + expires);
        QVERIFY(creation->property("text").toString().startsWith(qtTrId("logged_in") + QStringLiteral(": ")));
        QVERIFY(!creation->property("text").toString().endsWith("NULL"));

        // Signed out: the lines give way to empty space of the same height.
        const qreal tileHeight = part(screen, "moviesSection", "tile")->height();
        f.auth.logOut();
        QTRY_VERIFY(!expiry->isVisible());
        QVERIFY(!creation->isVisible());
        QCOMPARE(part(screen, "moviesSection", "tile")->height(), tileHeight);
    }

    void layoutBreaksAt600_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("599 wide: stacked") << 599 << true;
        QTest::newRow("600 wide: side by side") << 600 << false;
    }
    void layoutBreaksAt600()
    {
        QFETCH(int, width);
        QFETCH(bool, stacked);
        HomeFixture f;
        f.prefs.setFirstTimeDownload(true);
        QmlScreen screen(host("WelcomeScreen", kHome, width, 600), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *live = screen.item("liveSection");
        QQuickItem *movies = screen.item("moviesSection");
        QQuickItem *series = screen.item("seriesSection");
        QTRY_COMPARE(where(screen), QStringLiteral("liveSection/tile"));
        if (!stacked) {
            QCOMPARE(live->y(), movies->y());
            QVERIFY(movies->x() >= live->x() + live->width() + 20 - 0.5);
            QCOMPARE(live->width(), movies->width());
            return;
        }
        QCOMPARE(live->x(), movies->x());
        QCOMPARE(live->height(), 350.0);
        QCOMPARE(movies->y(), live->y() + 350 + 20);
        QCOMPARE(live->width(), width - 40.0);
        // The focus walks down the column and the column scrolls with it.
        QQuickItem *body = screen.item("body");
        QCOMPARE(body->property("contentY").toReal(), 0.0);
        screen.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(where(screen), QStringLiteral("seriesSection/tile"));
        const QPointF top = series->mapToItem(body, QPointF(0, 0));
        QVERIFY2(top.y() >= -1 && top.y() < body->height(), qPrintable(QString::number(top.y())));
        QVERIFY(body->property("contentY").toReal() > 0);
    }

    // Counts and titles in another language come from the translation files.
    void frenchTiles()
    {
        HomeFixture f;
        f.prefs.setFirstTimeDownload(true);
        awaitFuture(f.download.downloadMovies());
        m_app->localisation().setLanguage("fr");
        QmlScreen screen(host("WelcomeScreen", kHome), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(label(screen, "moviesSection"), QStringLiteral("15 films "));
        QCOMPARE(label(screen, "liveSection"), QStringLiteral("0 chaînes "));
        QCOMPARE(screen.item("catchupButton")->findChild<QQuickItem *>("title")->property("text").toString(),
                 QStringLiteral("Replay"));
        m_app->localisation().setLanguage("en");
    }

    // Every control of the home screen shows where the focus is, in both reading directions.
    void focusShowsOnEveryControl_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Arabic") << "ar";
    }
    void focusShowsOnEveryControl()
    {
        QFETCH(QString, language);
        HomeFixture f;
        f.prefs.setFirstTimeDownload(true);
        m_app->localisation().setLanguage(language);
        QmlScreen screen(host("WelcomeScreen", kHome), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(where(screen), QStringLiteral("liveSection/tile"));
        QTRY_COMPARE(label(screen, "liveSection"), "0 " + qtTrId("Channels") + " ");
        // Three tiles, their three refresh buttons, the catch-up entry and the four bar buttons
        // that do something (search, guide, favourites, settings; the bell is passed by).
        QCOMPARE(screen.controls().size(), 11);
        const QStringList unmarked = screen.controlsWithoutFocusMark();
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral(", "))));
        m_app->localisation().setLanguage("en");
    }

    // In Arabic the account lines read from the right: the creation label first, then the date;
    // the dates and the counts are written with the same digits.
    void accountLinesFollowTheReadingDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("French") << "fr";
        QTest::newRow("Arabic") << "ar";
    }
    void accountLinesFollowTheReadingDirection()
    {
        QFETCH(QString, language);
        const bool rightToLeft = language == QLatin1String("ar");
        HomeFixture f;
        f.prefs.setFirstTimeDownload(true);
        awaitFuture(f.download.downloadMovies());
        m_app->localisation().setLanguage(language);
        QmlScreen screen(host("WelcomeScreen", kHome), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(label(screen, "moviesSection"), "15 " + qtTrId("movies") + " ");
        QQuickItem *creation = screen.item("creationLine")->findChild<QQuickItem *>("text");
        QQuickItem *expiry = screen.item("expiryLine")->findChild<QQuickItem *>("text");
        const QString expires = m_app->format().expirationDate(QStringLiteral("1893456000"));
        const QString year = QStringLiteral("2030");
        QVERIFY2(expires.contains(year), qPrintable(expires)); // 0-9 in every language
        const QString loggedInLabel = qtTrId("logged_in");
        QVERIFY(creation->property("text").toString().contains(loggedInLabel));
        QVERIFY(expiry->property("text").toString().contains(expires));
        const qreal loggedIn = QmlScreen::drawnAt(creation, loggedInLabel);
        const qreal date
            = QmlScreen::drawnAt(creation, QStringLiteral("2023")); // the provider's account dates from 2023
        QVERIFY(loggedIn >= 0 && date >= 0);
        // The colon stays with its label, in either direction.
        QVERIFY(QmlScreen::drawnAt(creation, loggedInLabel + QLatin1Char(':')) >= 0);
        QVERIFY2(rightToLeft ? loggedIn > date : loggedIn < date,
                 qPrintable(QStringLiteral("label at %1, date at %2").arg(loggedIn).arg(date)));
        const qreal word = QmlScreen::drawnAt(expiry, qtTrId("exper"));
        const qreal when = QmlScreen::drawnAt(expiry, year);
        QVERIFY2(rightToLeft ? word > when : word < when,
                 qPrintable(QStringLiteral("label at %1, date at %2").arg(word).arg(when)));
        // One digit style on the screen: the counts, the dates.
        const QString shown = label(screen, "liveSection") + label(screen, "moviesSection")
                              + label(screen, "seriesSection") + creation->property("text").toString()
                              + expiry->property("text").toString();
        QCOMPARE(otherDigits(shown), QString());
        m_app->localisation().setLanguage("en");
    }

    // At the layout's smallest wide size the catch-up entry and the account lines fit: smaller
    // letters or a second line, nothing cut.
    void narrowSectionsKeepTheirTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("French") << "fr";
        QTest::newRow("Arabic") << "ar";
    }
    void narrowSectionsKeepTheirTexts()
    {
        QFETCH(QString, language);
        HomeFixture f;
        f.prefs.setFirstTimeDownload(true);
        m_app->localisation().setLanguage(language);
        QmlScreen screen(host("WelcomeScreen", kHome, 600, 600), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(where(screen), QStringLiteral("liveSection/tile"));
        const QList<QQuickItem *> texts = {screen.item("catchupButton")->findChild<QQuickItem *>("title"),
                                           screen.item("expiryLine")->findChild<QQuickItem *>("text"),
                                           screen.item("creationLine")->findChild<QQuickItem *>("text")};
        for (QQuickItem *text : texts) {
            QVERIFY(text->isVisible());
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
            // Drawn inside its box.
            QQuickItem *box = text->parentItem()->parentItem();
            const QRectF drawn = text->mapRectToItem(box, QRectF(0, 0, text->width(), text->height()));
            QVERIFY2(drawn.left() >= -0.5 && drawn.right() <= box->width() + 0.5,
                     qPrintable(QStringLiteral("%1 from %2 to %3 in %4")
                                    .arg(text->property("text").toString())
                                    .arg(drawn.left())
                                    .arg(drawn.right())
                                    .arg(box->width())));
            QVERIFY(text->property("contentWidth").toReal() <= text->width() + 0.5);
        }
        m_app->localisation().setLanguage("en");
    }

    // The update page starts a download when none runs and goes home when it is done.
    void updatePageDownloadsAndGoesHome()
    {
        HomeFixture f;
        awaitFuture(f.download.initialSizeData()); // the state current at opening does not count
        QSignalSpy home(&router(), &AppRouter::stackReplaceRequested);
        QmlScreen screen(host("DownloadPage", kUpdate), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QCOMPARE(screen.item("title")->property("text").toString(), qtTrId("down_1"));
        QVERIFY(screen.item("dots")->isVisible());
        QVERIFY(f.download.catalogueRunning() || f.listRequests() > 0);
        // The focus is on a control in sight while the update runs.
        QTRY_COMPARE(screen.focused(), QStringLiteral("backgroundButton"));
        QVERIFY(screen.item("backgroundButton")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(home.count() == 1, 10000);
        QCOMPARE(router().currentPath(), QStringLiteral("/welcome"));
        QVERIFY(f.download.movieCount() == 15 || f.download.isLoading());
        QTRY_VERIFY(!f.download.catalogueRunning());
        QCOMPARE(f.download.serieCount(), 6);
        QCOMPARE(home.count(), 1);
    }

    // OK on the page's one button goes home at once; the download finishes there.
    void updatePageGoesHomeOnOk()
    {
        HomeFixture f;
        ProviderResponse slow = ProviderResponse::json(f.demo.catalogue->body("get_vod_streams"));
        slow.delayMs = 500;
        f.demo.catalogue->setActionResponse("get_vod_streams", slow);
        QSignalSpy home(&router(), &AppRouter::stackReplaceRequested);
        QmlScreen screen(host("DownloadPage", kUpdate), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("backgroundButton"));
        QTRY_VERIFY(f.download.catalogueRunning());
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(home.count(), 1);
        QCOMPARE(router().currentPath(), QStringLiteral("/welcome"));
        QVERIFY(f.download.catalogueRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!f.download.catalogueRunning(), 10000);
        QCOMPARE(f.download.movieCount(), 15);
    }

    // A section download already running is waited for; no second download starts.
    void updatePageWaitsForARunningDownload()
    {
        HomeFixture f;
        ProviderResponse slow = ProviderResponse::json(f.demo.catalogue->body("get_vod_streams"));
        slow.delayMs = 300;
        f.demo.catalogue->setActionResponse("get_vod_streams", slow);
        f.download.downloadMovies();
        QSignalSpy home(&router(), &AppRouter::stackReplaceRequested);
        QmlScreen screen(host("DownloadPage", kUpdate), f.holders());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY_WITH_TIMEOUT(home.count() == 1, 10000);
        QCOMPARE(f.listRequests(), 1);
        QCOMPARE(f.download.movieCount(), 15);
        QCOMPARE(f.download.liveCount(), 0);
    }
};

QTEST_MAIN(TstHomeKeys)
#include "tst_home_keys.moc"
