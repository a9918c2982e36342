#include "helpers/app_router.h"
#include "presentation/models/record_list_model.h"
#include "repository/models/record_fields.h"

#include <QJSEngine>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
// Only the name and stream id are set; the other fields keep their defaults. The fields are
// optional, so a missing name differs from an empty one.
ChannelMovie film(const QString &name, const QString &streamId)
{
    ChannelMovie m;
    m.name = name;
    m.streamId = streamId;
    return m;
}

// The index points to the middle and the ids count up from 1000: playlist(3) gives index 1 and ids
// 1000 to 1002, playlist(30000) gives index 15000.
VideoLiveModel playlist(int channels)
{
    VideoLiveModel model;
    model.index = channels / 2;
    for (int i = 0; i < channels; ++i) {
        ChannelLive channel;
        channel.name = QStringLiteral("Channel %1").arg(i);
        channel.streamId = QString::number(1000 + i);
        model.channels.append(channel);
    }
    return model;
}

// Carries a season and an index but adds no episodes: enough to be a record of the right type,
// which is what the route looks at in these tests.
VideoSerieModel episodes(const QString &season)
{
    VideoSerieModel model;
    model.season = season;
    model.episodeIndex = 2;
    return model;
}
} // namespace

// The route table and the screen stack, driven without a window.
class TstAppRouter : public QObject {
    Q_OBJECT

    static QString lastComponent(const QSignalSpy &spy) { return spy.constLast().at(0).toUrl().fileName(); }
    // Both helpers read the latest emission: argument 0 is the component's URL, argument 1 its
    // initial properties. The spy must have caught at least one signal, because constLast() on an
    // empty list is not allowed.
    static QVariantMap lastProperties(const QSignalSpy &spy) { return spy.constLast().at(1).toMap(); }

private Q_SLOTS:
    void table()
    {
        const auto &routes = AppRouter::appRouter();
        QCOMPARE(routes.size(), 26);
        QCOMPARE(routes.constFirst().path, QStringLiteral("/"));
        QVERIFY(routes.constFirst().name.isEmpty());
        QSet<QString> paths, names;
        for (const RouteDefinition &route : routes) {
            paths.insert(route.path);
            if (route.path != QLatin1String("/")) {
                // Every other route is named after its path.
                QCOMPARE(QStringLiteral("/") + route.name, route.path);
                names.insert(route.name);
            }
        }
        QCOMPARE(paths.size(), 26);
        QCOMPARE(names.size(), 25);
        QCOMPARE(AppRouter::find(QStringLiteral("full-live"))->screen, QStringLiteral("FullVideoLivePage"));
        QCOMPARE(AppRouter::find(QStringLiteral("/series-episode"))->screen, QStringLiteral("SerieSeasons"));
        QVERIFY(!AppRouter::find(QStringLiteral("nowhere")));
        QVERIFY(!AppRouter::find(QString()));
    }

    void startsAtSplash()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        // The spy has to exist before start(), which emits its request during the call.
        QSignalSpy replaced(&router, &AppRouter::stackReplaceRequested);
        router.start();
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/")});
        QCOMPARE(lastComponent(replaced), QStringLiteral("SplashScreen.qml"));
        QVERIFY(!router.canPop());
        QVERIFY(!router.back()); // the only screen stays
        QCOMPARE(router.depth(), 1);
    }

    void pushReplaceGo()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        QSignalSpy replaced(&router, &AppRouter::replaceRequested);
        QSignalSpy stackReplaced(&router, &AppRouter::stackReplaceRequested);
        QSignalSpy popped(&router, &AppRouter::popRequested);
        router.start();

        // Home starts a new history, whichever way it is opened.
        QVERIFY(router.replace(QStringLiteral("welcome")) > 0);
        // This replace is sent to the host as a new stack, not as a swap of the top screen, which
        // is why the replaced spy stays empty.
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/welcome")});
        QCOMPARE(replaced.size(), 0);
        QCOMPARE(lastComponent(stackReplaced), QStringLiteral("WelcomeScreen.qml"));
        router.push(QStringLiteral("users"));
        // An ordinary replace swaps only the top: users gives way to favourite and welcome stays
        // below it. The pop that follows then leaves welcome alone.
        QVERIFY(router.replace(QStringLiteral("favourite")) > 0);
        QCOMPARE(lastComponent(replaced), QStringLiteral("FavouriteScreen.qml"));
        QCOMPARE(router.stackPaths(), (QStringList{QStringLiteral("/welcome"), QStringLiteral("/favourite")}));
        router.pop();

        router.push(QStringLiteral("settings"));
        router.push(QStringLiteral("/download")); // a path works as well as a name
        QCOMPARE(router.stackPaths(),
                 (QStringList{QStringLiteral("/welcome"), QStringLiteral("/settings"), QStringLiteral("/download")}));
        QCOMPARE(router.currentName(), QStringLiteral("download"));
        // The pushes are users, settings and download; neither replace adds to this count.
        QCOMPARE(pushed.size(), 3);
        QCOMPARE(lastProperties(pushed), QVariantMap()); // screens without an argument get none

        router.go(QStringLiteral("/welcome"));
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/welcome")});
        // The three new stacks come from start(), the replace with welcome, and go(). go() drops
        // settings and download without a pop request, so the single pop is the explicit one
        // above.
        QCOMPARE(stackReplaced.size(), 3);
        QCOMPARE(popped.size(), 1);
    }

    // Two screens are opened one above the other and closed in reverse order. Each result must go
    // to the opener of the screen that closes, both through resultReady with that screen's id and
    // through the callback given to push().
    void resultGoesToTheOpener()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        router.start();
        QSignalSpy results(&router, &AppRouter::resultReady);
        QVariant fromCallback;
        int calls = 0;
        // push() returns a positive id for the opened screen, or -1 when nothing opens.
        // resultReady carries the same id, which is how a listener tells one closing from another.
        const int id
            = router.push(QStringLiteral("full-live"), QVariant::fromValue(playlist(3)), [&](const QVariant &result) {
                  fromCallback = result;
                  ++calls;
              });
        QVERIFY(id > 0);
        const int inner = router.push(QStringLiteral("settings"));
        QVERIFY(inner != id);

        QVERIFY(router.pop(QStringLiteral("inner done")));
        QCOMPARE(results.size(), 1);
        // The inner screen closes first, so its id is reported while the callback of full-live
        // stays unused.
        QCOMPARE(results.at(0).at(0).toInt(), inner);
        QCOMPARE(calls, 0); // the first opener is still waiting

        const QVariantMap channel{{QStringLiteral("stream_id"), 42}};
        QVERIFY(router.pop(channel));
        QCOMPARE(calls, 1);
        // The map reaches the callback as it was given to pop(), with no conversion on the way.
        QCOMPARE(fromCallback.toMap(), channel);
        QCOMPARE(results.constLast().at(0).toInt(), id);
        QCOMPARE(router.currentPath(), QStringLiteral("/"));
    }

    void replacedScreenEndsWithoutResult()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        router.start();
        int calls = 0;
        // The marker tells two outcomes apart: a callback that never ran leaves the text, one that
        // ran without a result leaves an invalid value.
        QVariant got = QStringLiteral("untouched");
        router.push(QStringLiteral("register-tv"), QVariant(), [&](const QVariant &result) {
            got = result;
            ++calls;
        });
        router.replace(QStringLiteral("users"));
        // Replacing a screen also ends the wait of whoever opened it. The callback runs exactly
        // once, so an opener can clean up there without waiting for a pop.
        QCOMPARE(calls, 1);
        QVERIFY(!got.isValid());
        QCOMPARE(router.stackPaths(), (QStringList{QStringLiteral("/"), QStringLiteral("/users")}));
    }

    // Signed in, the home screen is the root: the sign-in screens, the introduction and the
    // users page are out of the history whichever way the home screen was opened. A new start
    // ("/", after signing out or switching account) drops the session before it.
    void homeAndStartBeginTheHistory_data()
    {
        QTest::addColumn<QStringList>("steps"); // "push:route", "replace:route"
        QTest::addColumn<QStringList>("stack");
        // Each row begins with the stack at "/", because start() runs before the steps. Here
        // intro-tv takes the place of "/", register-tv goes on top of it, and replacing with
        // welcome clears both.
        QTest::newRow("television sign-in after the introduction")
            << QStringList{"replace:intro-tv", "push:register-tv", "replace:welcome"} << QStringList{"/welcome"};
        // Here welcome is pushed, not replaced, and still removes register below it.
        QTest::newRow("phone sign-in opens home on top")
            << QStringList{"replace:platform-pick", "replace:register", "push:welcome"} << QStringList{"/welcome"};
        QTest::newRow("sign-in from the users page of the sign-in screen")
            << QStringList{"replace:register-tv", "push:users", "push:register-tv", "replace:welcome"}
            << QStringList{"/welcome"};
        // Two resets in one row: pushing "/" drops welcome, settings and users, then welcome takes
        // the place of "/".
        QTest::newRow("account switch from the settings' users page")
            << QStringList{"replace:welcome", "push:settings", "push:users", "push:/", "replace:welcome"}
            << QStringList{"/welcome"};
        QTest::newRow("signing out leaves no way back to the old home")
            << QStringList{"replace:welcome", "push:settings", "push:/", "replace:register-tv"}
            << QStringList{"/register-tv"};
        // The counterpart to the rows above: routes other than home and start pile up as usual.
        QTest::newRow("screens above home stay until closed")
            << QStringList{"replace:welcome", "push:settings", "push:users"}
            << QStringList{"/welcome", "/settings", "/users"};
    }
    void homeAndStartBeginTheHistory()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, stack);
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        router.start();
        for (const QString &step : std::as_const(steps)) {
            // Takes what follows the first colon: "push:/" gives "/", "replace:welcome" gives
            // "welcome".
            const QString route = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("push:")))
                QVERIFY(router.push(route) > 0);
            else
                QVERIFY(router.replace(route) > 0);
        }
        QCOMPARE(router.stackPaths(), stack);
        // Back from the root stays there.
        while (router.back()) { }
        // back() returns false once a single screen is left, which ends the loop; whatever the
        // row, only the bottom screen remains.
        QCOMPARE(router.stackPaths(), QStringList{stack.constFirst()});
    }

    void arguments_data()
    {
        // kind: the record type the page receives; opened false: the route refuses the value.
        QTest::addColumn<QString>("route");
        // A QVariant column lets rows pass typed records, maps, lists, text or nothing through the
        // same test.
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QMetaType>("kind");
        QTest::addColumn<QString>("name"); // the record's name ("" when empty)
        QTest::addColumn<QString>("streamId"); // its stream id, series id or the playlist's channel count
        QTest::addColumn<bool>("shared"); // the page holds the caller's very data, nothing was converted
        const QMetaType movieType = QMetaType::fromType<ChannelMovie>();
        const QMetaType serieType = QMetaType::fromType<ChannelSerie>();
        const QMetaType liveType = QMetaType::fromType<VideoLiveModel>();
        const QVariantMap movieMap{{QStringLiteral("stream_id"), 7}, {QStringLiteral("name"), QStringLiteral("Film")}};
        const QVariantMap serieMap{{QStringLiteral("series_id"), 12}, {QStringLiteral("name"), QStringLiteral("Show")}};
        ChannelSerie show;
        show.name = QStringLiteral("Show");
        show.seriesId = QStringLiteral("12");

        QTest::newRow("movie typed") << "movies-details" << QVariant::fromValue(film("Heat", "77")) << true << movieType
                                     << "Heat"
                                     << "77" << true;
        QTest::newRow("movie map") << "movies-details" << QVariant(movieMap) << true << movieType << "Film"
                                   << "7" << false;
        // Movie and series routes do not refuse a value they cannot read. The page opens with an
        // empty record, so it has to cope with absent fields. The same goes for no argument at all
        // and for a record of the other kind.
        QTest::newRow("movie text") << "movies-details" << QVariant("7") << true << movieType << ""
                                    << "" << false;
        QTest::newRow("movie nothing") << "full-movie" << QVariant() << true << movieType << ""
                                       << "" << false;
        QTest::newRow("movie player typed")
            << "full-movie" << QVariant::fromValue(film("Heat", "77")) << true << movieType << "Heat"
            << "77" << true;
        QTest::newRow("movie given a series") << "full-movie" << QVariant::fromValue(show) << true << movieType << ""
                                              << "" << false;
        QTest::newRow("serie typed") << "series-details" << QVariant::fromValue(show) << true << serieType << "Show"
                                     << "12" << true;
        QTest::newRow("serie map") << "series-episode" << QVariant(serieMap) << true << serieType << "Show"
                                   << "12" << false;
        QTest::newRow("serie nothing") << "series-details" << QVariant() << true << serieType << ""
                                       << "" << false;
        // The list holds a usable series map, but lists are not unpacked: the page gets an empty
        // record.
        QTest::newRow("serie list") << "series-episode" << QVariant(QVariantList{serieMap}) << true << serieType << ""
                                    << "" << false;
        // Long enough that copying the channels would matter; shared is true, so the list has to
        // arrive without a copy. The streamId column holds the channel count here.
        QTest::newRow("live 30000 channels")
            << "full-live" << QVariant::fromValue(playlist(30000)) << true << liveType << ""
            << "30000" << true;
        // The live route is strict where the movie and series routes are lenient: without a
        // playlist record it does not open. No page receives a value, so the kind is an invalid
        // QMetaType and the other columns are unused.
        QTest::newRow("live map") << "full-live" << QVariant(QVariantMap{{QStringLiteral("index"), 0}}) << false
                                  << QMetaType() << ""
                                  << "" << false;
        QTest::newRow("live movie") << "full-live" << QVariant::fromValue(film("Heat", "77")) << false << QMetaType()
                                    << ""
                                    << "" << false;
    }
    void arguments()
    {
        QFETCH(QString, route);
        QFETCH(QVariant, argument);
        QFETCH(bool, opened);
        QFETCH(QMetaType, kind);
        QFETCH(QString, name);
        QFETCH(QString, streamId);
        QFETCH(bool, shared);
        // Each row runs twice, with its screen present and with it missing. A refused argument
        // gives the same outcome both times.
        for (const bool built : {true, false}) {
            // The argument reaches the screen; a screen missing from the build opens nothing.
            AppRouter router(nullptr);
            // The splash screen counts as present in both passes, so start() has a root to open
            // and only the route under test can be missing.
            router.setScreenLookup(
                [built](const QString &screen) { return built || screen == QLatin1String("SplashScreen"); });
            router.start();
            QSignalSpy pushed(&router, &AppRouter::pushRequested);
            if (opened && !built) {
                // Must be set before push(), which logs during the call. Qt Test also fails the
                // test if the expected message never comes, so this checks the log too.
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error: the screen of route ")));
                QCOMPARE(router.push(route, argument), -1);
                QCOMPARE(pushed.size(), 0);
                QCOMPARE(router.currentPath(), QStringLiteral("/"));
                continue;
            }
            // Also reached when the screen is missing, and the message expected is still the one
            // about the route, not the one about its screen: the argument is checked before the
            // screen is looked up. A refusal is logged at debug level, a missing screen as a
            // warning.
            if (!opened) {
                QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: route ")));
                QCOMPARE(router.push(route, argument), -1);
                QCOMPARE(pushed.size(), 0);
                continue;
            }
            QVERIFY(router.push(route, argument) > 0);
            QCOMPARE(lastComponent(pushed), AppRouter::find(route)->screen + ".qml");
            const QVariant got = lastProperties(pushed).value(QStringLiteral("argument"));
            // The type must be the same in the properties sent to the page and in the router's own
            // copy, since QML can read either.
            QCOMPARE(got.metaType(), kind);
            QCOMPARE(router.currentArgument().metaType(), kind);
            if (kind == QMetaType::fromType<VideoLiveModel>()) {
                const auto page = routeArgument<VideoLiveModel>(got);
                const auto sent = argument.value<VideoLiveModel>();
                QCOMPARE(QString::number(page.channels.size()), streamId);
                QCOMPARE(page.index, sent.index);
                // Qt lists share their data until one of them is changed, so equal addresses prove
                // that the channels were not copied.
                QCOMPARE(page.channels.constData() == sent.channels.constData(), shared);
                continue;
            }
            QCOMPARE(router.argumentValue(got, QStringLiteral("name")).toString(), name);
            // Movies and series keep their id under different keys. A number in the map is read
            // back as text: stream_id 7 becomes "7".
            const QString idKey = kind == QMetaType::fromType<ChannelMovie>() ? "stream_id" : "series_id";
            QCOMPARE(router.argumentValue(got, idKey).toString(), streamId);
            if (kind == QMetaType::fromType<ChannelMovie>()) {
                const auto page = routeArgument<ChannelMovie>(got);
                QCOMPARE(page.name.value_or(QString()), name);
                // The same address of the characters means the typed record passed through
                // untouched. Equal text alone would not show that, as a copy through a map
                // compares equal too.
                if (shared)
                    QVERIFY(page.name->constData() == argument.value<ChannelMovie>().name->constData());
                else if (name.isEmpty())
                    QVERIFY(!page.name && !page.streamId && !page.id); // every field absent
            } else {
                const auto page = routeArgument<ChannelSerie>(got);
                QCOMPARE(page.name.value_or(QString()), name);
                if (shared)
                    QVERIFY(page.name->constData() == argument.value<ChannelSerie>().name->constData());
            }
        }
    }

    // A host that animates its screens: while one comes in, further opens are ignored
    // (an OK pressed twice, a double click); Go, which starts over, always goes through.
    void opensWaitForTheScreenComingIn()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        router.start();
        // Switched on only after start(), and the first push below goes through without a
        // screenShown() for the splash screen.
        router.setHostReportsShown(true);
        QVERIFY(router.push(QStringLiteral("settings")) > 0);
        QVERIFY(router.opening());
        // A second open of the route that is still coming in is refused with -1 and leaves the
        // stack alone. Using replace, or the path in place of the name, does not get round it.
        QCOMPARE(router.push(QStringLiteral("settings")), -1);
        QCOMPARE(router.replace(QStringLiteral("/settings")), -1);
        QCOMPARE(router.stackPaths(), (QStringList{QStringLiteral("/"), QStringLiteral("/settings")}));
        // The host's report ends the wait. The same route may then be opened again on top of
        // itself, so it is the timing that was refused, not the duplicate.
        router.screenShown();
        QVERIFY(router.push(QStringLiteral("settings")) > 0);
        // Closed before it was in place, it opens again at once.
        QVERIFY(router.pop());
        // pop() ends the wait as well; otherwise a quickly closed screen would block the next open
        // until the time limit.
        QVERIFY(!router.opening());
        // Settings is now coming in again. Unlike the repeat refused earlier, the push that
        // follows names another route and is let through.
        QVERIFY(router.push(QStringLiteral("settings")) > 0);
        // A screen that opens another one at once is not held back.
        QVERIFY(router.push(QStringLiteral("download")) > 0);
        // A host that never reports holds nothing back for long.
        QTRY_VERIFY_WITH_TIMEOUT(!router.opening(), AppRouter::kOpeningLimitMs + 1000);
        // Opened after the time limit has passed and not yet reported as shown, so the go() that
        // follows runs while a screen is still coming in.
        QVERIFY(router.push(QStringLiteral("users")) > 0);
        router.go(QStringLiteral("welcome"));
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/welcome")});
        // Without such a host nothing is held back.
        router.setHostReportsShown(false);
        // The screen opened by go() was never reported as shown, yet this push passes, because the
        // router no longer waits for reports.
        QVERIFY(router.push(QStringLiteral("settings")) > 0);
        QVERIFY(router.push(QStringLiteral("download")) > 0);
    }

    void recordsFromQml()
    {
        // A delegate hands its row's record to a route; a page reads its fields. Through the
        // script engine the record stays the typed value, not a script object or a map.
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        router.start();
        RecordList<ChannelMovie> list;
        list.setRecords({film("Heat", "77"), film("Ronin", "78")});
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("router"), engine.newQObject(&router));
        engine.globalObject().setProperty(QStringLiteral("movies"), engine.newQObject(&list));
        // newQObject() leaves a wrapped object to the engine, which may then delete it. The router
        // and the list live on this function's stack, so ownership has to go back to C++ or they
        // could be destroyed twice.
        QJSEngine::setObjectOwnership(&router, QJSEngine::CppOwnership);
        QJSEngine::setObjectOwnership(&list, QJSEngine::CppOwnership);
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        const QJSValue id = engine.evaluate(QStringLiteral("router.push('movies-details', movies.record(1))"));
        // A script error does not throw in C++; it comes back as the value, so it has to be
        // checked before the id is read.
        QVERIFY2(!id.isError(), qPrintable(id.toString()));
        QVERIFY(id.toInt() > 0);
        const QVariant got = lastProperties(pushed).value(QStringLiteral("argument"));
        QCOMPARE(got.metaType(), QMetaType::fromType<ChannelMovie>());
        // Row 1 is Ronin, and its name still points at the characters held by the list: the trip
        // through the script engine did not rebuild the record.
        QVERIFY(got.value<ChannelMovie>().name->constData() == list.at(1).name->constData());
        const QJSValue name = engine.evaluate(QStringLiteral("router.argumentValue(router.currentArgument, 'name')"));
        QCOMPARE(name.toString(), QStringLiteral("Ronin"));

        // A script object of a movie's keys is read into the record.
        engine.evaluate(QStringLiteral("router.push('full-movie', {name: 'Alien', stream_id: 9})"));
        const auto page = routeArgument<ChannelMovie>(router.currentArgument());
        QCOMPARE(page.name, std::optional<QString>("Alien"));
        // The script passes the number 9, while the record's field is text, so it arrives as "9".
        QCOMPARE(page.streamId, std::optional<QString>("9"));
    }

    void liveWithoutRecordDoesNotOpen()
    {
        AppRouter router(nullptr);
        router.start();
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: route full-live")));
        // A text is no playlist, so the route refuses it: no request goes to the host and the
        // splash screen stays alone on the stack.
        QCOMPARE(router.push(QStringLiteral("full-live"), QStringLiteral("channel 3")), -1);
        QCOMPARE(pushed.size(), 0);
        QCOMPARE(router.depth(), 1);
    }

    void fullSerieWithoutRecordGoesBack()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        router.start();
        // Gives the player a screen to fall back to. The spies are created after it, so they count
        // only what full-serie does.
        router.push(QStringLiteral("series-episode"), QVariantMap{{QStringLiteral("series_id"), 1}});
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        QSignalSpy popped(&router, &AppRouter::popRequested);
        // Unlike full-live, this route does open without a record: push() returns a valid id and a
        // blank page stands on the stack until it closes itself.
        QVERIFY(router.push(QStringLiteral("full-serie")) > 0);
        QCOMPARE(lastComponent(pushed), QStringLiteral("BlankPage.qml"));
        // The close does not happen inside push(), so the blank page is still current here. A
        // caller may therefore see /full-serie for a moment before the router returns.
        QCOMPARE(router.currentPath(), QStringLiteral("/full-serie"));
        // Closed as soon as the event loop runs again, back on the episodes screen.
        QTRY_COMPARE(popped.size(), 1);
        QCOMPARE(router.currentPath(), QStringLiteral("/series-episode"));

        // A map is no episode playlist: the same empty page that closes itself.
        router.push(QStringLiteral("full-serie"), QVariantMap{{QStringLiteral("season"), 2}});
        QCOMPARE(lastComponent(pushed), QStringLiteral("BlankPage.qml"));
        // The count goes on from the first part: the second blank page makes it two.
        QTRY_COMPARE(popped.size(), 2);
        QCOMPARE(router.currentPath(), QStringLiteral("/series-episode"));

        // With a record the player opens and stays.
        router.push(QStringLiteral("full-serie"), QVariant::fromValue(episodes(QStringLiteral("S02"))));
        QCOMPARE(lastComponent(pushed), QStringLiteral("FullVideoSeriePage.qml"));
        QCOMPARE(routeArgument<VideoSerieModel>(router.currentArgument()).season, QStringLiteral("S02"));
        // Lets the event loop run for a while. The blank page closes itself only from there, so
        // without this wait the check below would pass even if the player were about to be closed.
        QTest::qWait(20);
        QCOMPARE(router.currentPath(), QStringLiteral("/full-serie"));
    }

    void typedConverterHook()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        // The converter is tied to the route's path and takes the place of the usual conversion:
        // the page gets the text made here, not a movie record. Returning an optional leaves room
        // for a converter that yields no value.
        router.setArgumentConverter(
            QStringLiteral("/full-movie"), [](const QVariant &extra) -> std::optional<QVariant> {
                return QVariant(QStringLiteral("record of ") + extra.toMap().value(QStringLiteral("name")).toString());
            });
        router.start();
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        router.push(QStringLiteral("full-movie"), QVariantMap{{QStringLiteral("name"), QStringLiteral("Film")}});
        QCOMPARE(lastProperties(pushed).value(QStringLiteral("argument")).toString(), QStringLiteral("record of Film"));
    }

    // Every route opens a screen of the program's own: none is missing from the build.
    void everyRouteHasItsScreen()
    {
        // Looks in the resources compiled into the test program, so a screen named in the table
        // but not built in fails here, with the route's path as the message.
        for (const RouteDefinition &route : AppRouter::appRouter())
            QVERIFY2(QFile::exists(QStringLiteral(":/Tavolin/%1.qml").arg(route.screen)), qPrintable(route.path));
    }

    // A screen missing from the build: the viewer stays where they are.
    void missingScreenOpensNothing()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &screen) { return screen == QLatin1String("SplashScreen"); });
        router.start();
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        QTest::ignoreMessage(QtWarningMsg, "Error: the screen of route movies-details is missing, nothing opened");
        QCOMPARE(router.push(QStringLiteral("movies-details"),
                             QVariantMap{{QStringLiteral("name"), QStringLiteral("Film")}}),
                 -1);
        QCOMPARE(pushed.size(), 0);
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/")});
    }

    void unknownLocationShowsNotFound()
    {
        AppRouter router(nullptr);
        router.start();
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        // An unknown location is not a failure for push(): it opens a page with a positive id,
        // although find() knows no such route.
        QVERIFY(router.push(QStringLiteral("/no-such-page")) > 0);
        QCOMPARE(lastComponent(pushed), QStringLiteral("NotFoundPage.qml"));
        // The page receives the location under its own key rather than under "argument", so it can
        // show what was asked for.
        QCOMPARE(lastProperties(pushed).value(QStringLiteral("location")).toString(), QStringLiteral("/no-such-page"));
        // The stack keeps the path that was asked for, while the name is empty because no route in
        // the table stands behind it.
        QCOMPARE(router.currentPath(), QStringLiteral("/no-such-page"));
        QVERIFY(router.currentName().isEmpty());
    }
};

// Creates a core application without a GUI: enough for the event loop that the delayed closes and
// the time limit need, and no display is required.
QTEST_GUILESS_MAIN(TstAppRouter)
#include "tst_app_router.moc"
