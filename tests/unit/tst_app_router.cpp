#include "helpers/app_router.h"

#include <QSignalSpy>
#include <QTest>

// The route table and the screen stack, driven without a window.
class TstAppRouter : public QObject {
    Q_OBJECT

    static QString lastComponent(const QSignalSpy &spy)
    {
        return spy.constLast().at(0).toUrl().fileName();
    }
    static QVariantMap lastProperties(const QSignalSpy &spy)
    {
        return spy.constLast().at(1).toMap();
    }

private Q_SLOTS:
    void table()
    {
        const auto &routes = AppRouter::appRouter();
        QCOMPARE(routes.size(), 23);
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
        QCOMPARE(paths.size(), 23);
        QCOMPARE(names.size(), 22);
        QCOMPARE(AppRouter::find(QStringLiteral("full-live"))->screen, QStringLiteral("FullVideoLivePage"));
        QCOMPARE(AppRouter::find(QStringLiteral("/series-episode"))->screen, QStringLiteral("SerieSeasons"));
        QVERIFY(!AppRouter::find(QStringLiteral("nowhere")));
        QVERIFY(!AppRouter::find(QString()));
    }

    void startsAtSplash()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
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

        QVERIFY(router.replace(QStringLiteral("welcome")) > 0);
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/welcome")});
        QCOMPARE(lastComponent(replaced), QStringLiteral("WelcomeScreen.qml"));

        router.push(QStringLiteral("settings"));
        router.push(QStringLiteral("/download")); // a path works as well as a name
        QCOMPARE(router.stackPaths(),
                 (QStringList{QStringLiteral("/welcome"), QStringLiteral("/settings"), QStringLiteral("/download")}));
        QCOMPARE(router.currentName(), QStringLiteral("download"));
        QCOMPARE(pushed.size(), 2);
        QCOMPARE(lastProperties(pushed), QVariantMap()); // screens without an argument get none

        router.go(QStringLiteral("/welcome"));
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/welcome")});
        QCOMPARE(stackReplaced.size(), 2);
        QCOMPARE(popped.size(), 0);
    }

    void resultGoesToTheOpener()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        router.start();
        QSignalSpy results(&router, &AppRouter::resultReady);
        QVariant fromCallback;
        int calls = 0;
        const int id = router.push(QStringLiteral("full-live"), QVariantMap{{QStringLiteral("position"), 3}},
                                   [&](const QVariant &result) {
                                       fromCallback = result;
                                       ++calls;
                                   });
        QVERIFY(id > 0);
        const int inner = router.push(QStringLiteral("settings"));
        QVERIFY(inner != id);

        QVERIFY(router.pop(QStringLiteral("inner done")));
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.at(0).at(0).toInt(), inner);
        QCOMPARE(calls, 0); // the first opener is still waiting

        const QVariantMap channel{{QStringLiteral("stream_id"), 42}};
        QVERIFY(router.pop(channel));
        QCOMPARE(calls, 1);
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
        QVariant got = QStringLiteral("untouched");
        router.push(QStringLiteral("register-tv"), QVariant(), [&](const QVariant &result) {
            got = result;
            ++calls;
        });
        router.replace(QStringLiteral("welcome"));
        QCOMPARE(calls, 1);
        QVERIFY(!got.isValid());
        QCOMPARE(router.stackPaths(), (QStringList{QStringLiteral("/"), QStringLiteral("/welcome")}));
    }

    void arguments_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QVariant>("expected");
        const QVariantMap movie{{QStringLiteral("stream_id"), 7}, {QStringLiteral("name"), QStringLiteral("Film")}};
        QTest::newRow("movie map") << "movies-details" << QVariant(movie) << QVariant(movie);
        QTest::newRow("movie text → empty record") << "movies-details" << QVariant("7") << QVariant(QVariantMap());
        QTest::newRow("movie nothing → empty record") << "full-movie" << QVariant() << QVariant(QVariantMap());
        QTest::newRow("serie map") << "series-episode" << QVariant(movie) << QVariant(movie);
        QTest::newRow("serie nothing → empty record") << "series-details" << QVariant() << QVariant(QVariantMap());
        QTest::newRow("live record") << "full-live" << QVariant(movie) << QVariant(movie);
    }
    void arguments()
    {
        QFETCH(QString, route);
        QFETCH(QVariant, argument);
        QFETCH(QVariant, expected);
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        router.start();
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        QVERIFY(router.push(route, argument) > 0);
        QCOMPARE(lastProperties(pushed).value(QStringLiteral("argument")), expected);
    }

    void liveWithoutRecordDoesNotOpen()
    {
        AppRouter router(nullptr);
        router.start();
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: route full-live")));
        QCOMPARE(router.push(QStringLiteral("full-live"), QStringLiteral("channel 3")), -1);
        QCOMPARE(pushed.size(), 0);
        QCOMPARE(router.depth(), 1);
    }

    void fullSerieWithoutRecordGoesBack()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        router.start();
        router.push(QStringLiteral("series-episode"), QVariantMap{{QStringLiteral("series_id"), 1}});
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        QSignalSpy popped(&router, &AppRouter::popRequested);
        QVERIFY(router.push(QStringLiteral("full-serie")) > 0);
        QCOMPARE(lastComponent(pushed), QStringLiteral("BlankPage.qml"));
        QCOMPARE(router.currentPath(), QStringLiteral("/full-serie"));
        // Closed as soon as the event loop runs again, back on the episodes screen.
        QTRY_COMPARE(popped.size(), 1);
        QCOMPARE(router.currentPath(), QStringLiteral("/series-episode"));

        // With a record the player opens and stays.
        router.push(QStringLiteral("full-serie"), QVariantMap{{QStringLiteral("index"), 2}});
        QCOMPARE(lastComponent(pushed), QStringLiteral("FullVideoSeriePage.qml"));
        QTest::qWait(20);
        QCOMPARE(router.currentPath(), QStringLiteral("/full-serie"));
    }

    void typedConverterHook()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &) { return true; });
        router.setArgumentConverter(QStringLiteral("/full-movie"), [](const QVariant &extra) -> std::optional<QVariant> {
            return QVariant(QStringLiteral("record of ") + extra.toMap().value(QStringLiteral("name")).toString());
        });
        router.start();
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        router.push(QStringLiteral("full-movie"), QVariantMap{{QStringLiteral("name"), QStringLiteral("Film")}});
        QCOMPARE(lastProperties(pushed).value(QStringLiteral("argument")).toString(), QStringLiteral("record of Film"));
    }

    void unbuiltScreenShowsPlaceholder()
    {
        AppRouter router(nullptr);
        router.setScreenLookup([](const QString &screen) { return screen == QLatin1String("SplashScreen"); });
        router.start();
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        router.push(QStringLiteral("movies-details"), QVariantMap{{QStringLiteral("name"), QStringLiteral("Film")}});
        QCOMPARE(lastComponent(pushed), QStringLiteral("PlaceholderPage.qml"));
        QCOMPARE(lastProperties(pushed).value(QStringLiteral("routeName")).toString(), QStringLiteral("movies-details"));
        QCOMPARE(router.currentPath(), QStringLiteral("/movies-details"));
    }

    void unknownLocationShowsNotFound()
    {
        AppRouter router(nullptr);
        router.start();
        QSignalSpy pushed(&router, &AppRouter::pushRequested);
        QVERIFY(router.push(QStringLiteral("/no-such-page")) > 0);
        QCOMPARE(lastComponent(pushed), QStringLiteral("NotFoundPage.qml"));
        QCOMPARE(lastProperties(pushed).value(QStringLiteral("location")).toString(), QStringLiteral("/no-such-page"));
        QCOMPARE(router.currentPath(), QStringLiteral("/no-such-page"));
        QVERIFY(router.currentName().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstAppRouter)
#include "tst_app_router.moc"
