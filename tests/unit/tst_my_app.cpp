/*
 * Starts the complete application root and compares what its window shows with what the C++ side
 * reports. Each test builds its own MyApp, starts it in English, and acts through the router,
 * through keys sent to the window, or through small QML documents compiled in the application's
 * own engine. Results are read back from properties of items found by object name. The tests share
 * one temporary home: initTestCase points the environment at it before a MyApp exists, and init
 * deletes the preferences file, so a language saved by one test cannot decide how the next one
 * starts.
 */
#include "app/my_app.h"
#include "helpers/app_router.h"

#include "logic/blocs/auth/auth_bloc.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/cubits/download/download_cubit.h"
#include "logic/cubits/favorites/favorites_cubit.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/locale/auth_locale.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
/// One state holder of the root, reached by its type from C++ and by its name from QML.
struct HolderProbe {
    // Used twice: as the property name after "App." in the generated QML, and as the message when
    // a check on this holder fails.
    QByteArray name;
    QObject *(*get)(MyApp &);
    // Asks whether the holder exists without fetching it. The check must not go through get,
    // because the lookup is what the test expects to create the holder.
    bool (*made)(MyApp &);
    bool firstScreenUsesIt; // the splash screen asks for the settings and the account
};
// The lambdas capture nothing, which lets them convert to the plain function pointers of
// HolderProbe. T is fixed inside each instantiation, so probes for different holder types fit in
// one array.
template <class T> HolderProbe probe(const char *name, bool firstScreenUsesIt)
{
    return {name, [](MyApp &app) -> QObject * { return app.holder<T>(); },
            [](MyApp &app) { return app.holders().isCreated<T>(); }, firstScreenUsesIt};
}
} // namespace

// The whole root as the program starts it: real QML, real window (offscreen), keys through QTest.
class TstMyApp : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Set once in initTestCase. The application gets the same path through the environment, so
    // test and application work on one file.
    QString m_prefsFile;

    // Opens a new QSettings for each call instead of keeping one, so a check sees what the
    // application has stored by then. QSettings cannot be copied; returning it works because the
    // object is built directly in the caller.
    QSettings prefs() const { return QSettings(m_prefsFile, QSettings::IniFormat); }

    // Null when the window has no item of that name. The helpers below dereference the result
    // directly, so they need a started application.
    static QQuickItem *stackView(MyApp &app)
    {
        return app.window()->findChild<QQuickItem *>(QStringLiteral("routerStack"));
    }
    static QQuickItem *currentScreen(MyApp &app)
    {
        return qvariant_cast<QQuickItem *>(stackView(app)->property("currentItem"));
    }
    // Depth of the visual stack, which is separate from the depth the router keeps. Tests compare
    // both to see that they stay in step.
    static int stackDepth(MyApp &app) { return stackView(app)->property("depth").toInt(); }
    // LayoutMirroring is an attached property, so a plain property() call would not find it; its
    // name has to be resolved in the item's QML context. The value read is the effective one, so
    // an item that inherits mirroring from an ancestor counts as mirrored.
    static bool mirrored(QQuickItem *item)
    {
        return QQmlProperty(item, QStringLiteral("LayoutMirroring.enabled"), qmlContext(item)).read().toBool();
    }
    // Compiles the text in the application's engine, so names such as App and AppRouter reach the
    // objects of this MyApp. The caller owns the returned object and must destroy it before the
    // application. Source that does not compile gives null, with the errors printed as a warning.
    static QObject *evaluate(MyApp &app, const QByteArray &qml)
    {
        QQmlComponent component(&app.engine());
        // The made-up file name stands for the source in error messages and is the base for
        // relative references in the text.
        component.setData(qml, QUrl(QStringLiteral("inline.qml")));
        QObject *object = component.create();
        if (!object)
            qWarning() << component.errors();
        return object;
    }
    // QVERIFY returns from the function it stands in, here this helper. A failure marks the test
    // as failed, but the calling test still continues with its next line.
    static void startEnglish(MyApp &app)
    {
        QVERIFY(app.start(QLocale(QLocale::English)));
        // Keys and focus checks need a window that is really shown, so the tests continue only
        // after it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
    }

private Q_SLOTS:
    // Runs once, before the first test. The names and environment variables have to be in place
    // before a MyApp is made, since it is expected to take its file locations from them.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Tavolin"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavolin"));
        m_prefsFile = m_home.filePath(QStringLiteral("config/preferences.ini"));
        qputenv("TAVOLIN_CONFIG_FILE", m_prefsFile.toUtf8());
        qputenv("TAVOLIN_DATA_DIR", m_home.filePath(QStringLiteral("data")).toUtf8());
    }
    // Runs before every test. Removing a file that does not exist simply returns false, so the
    // first run needs no special case.
    void init() { QFile::remove(m_prefsFile); }

    void startsOnSplashInItsWindow()
    {
        MyApp app;
        // Must be announced before the start that prints it. QTest also fails the test if the
        // announced message does not arrive.
        QTest::ignoreMessage(QtDebugMsg, "=====================> VERSION 1.0.0 <=====================");
        startEnglish(app);
        QQuickWindow *window = app.window();
        QCOMPARE(window->title(), QStringLiteral("TAVOLIN"));
        QCOMPARE(window->color(), QColor(QStringLiteral("#0B0A0F")));
        QCOMPARE(window->size(), QSize(1000, 600));
        // The minimum equals the starting size, so the window can grow but not shrink below 1000
        // by 600.
        QCOMPARE(window->minimumSize(), QSize(1000, 600));
        QVERIFY(window->isVisible());
        // The router's path and the visual stack are checked separately, because one could be
        // right while the other is not.
        QCOMPARE(app.router().currentPath(), QStringLiteral("/"));
        QCOMPARE(stackDepth(app), 1);
        QVERIFY(currentScreen(app));
        // The layout query has to report the size of the window, not that of the screen.
        QCOMPARE(app.query().width(), 1000);
        QCOMPARE(app.query().height(), 600);
        QVERIFY(!app.query().isWebMobile());
        QVERIFY(!app.query().isArabic());
        QVERIFY(!mirrored(window->findChild<QQuickItem *>(QStringLiteral("shell"))));
        // The program's own font is loaded and is the default of its texts.
        QVERIFY(!app.fontFamily().isEmpty());
        QCOMPARE(QGuiApplication::font().family(), app.fontFamily());
    }

    void savedArabicIsShownMirroredAtStart()
    {
        // Written before the application is made, so the choice is already in the file when it
        // starts.
        prefs().setValue(QStringLiteral("locale"), QStringLiteral("ar"));
        MyApp app;
        startEnglish(app); // the system says English; the saved choice wins
        QCOMPARE(app.localisation().language(), QStringLiteral("ar"));
        QVERIFY(app.query().isArabic());
        QVERIFY(mirrored(app.window()->findChild<QQuickItem *>(QStringLiteral("shell"))));
        // An unknown path shows the not-found screen, whose button has a translated text to
        // compare.
        app.router().push(QStringLiteral("/missing"));
        QQuickItem *home = currentScreen(app)->findChild<QQuickItem *>(QStringLiteral("homeButton"));
        QVERIFY(home);
        QCOMPARE(home->property("text").toString(), QStringLiteral("العودة إلى الرئيسية"));
        QVERIFY(mirrored(home));
    }

    void languageChangesAtRunTime()
    {
        MyApp app;
        startEnglish(app);
        // The button found here is kept through all language changes below. Its text and direction
        // must therefore change on the living item, without the screen being built again.
        app.router().push(QStringLiteral("/missing"));
        QQuickItem *home = currentScreen(app)->findChild<QQuickItem *>(QStringLiteral("homeButton"));
        QCOMPARE(home->property("text").toString(), QStringLiteral("Go home"));
        // Changes the language from QML, as a settings page would; the later switch to Arabic goes
        // through C++.
        QScopedPointer<QObject> chooser(evaluate(
            app,
            "import QtQml\nimport Tavolin\nQtObject { function choose() { App.localisation.setLanguage(\"es\") } }"));
        QVERIFY(chooser);
        QMetaObject::invokeMethod(chooser.get(), "choose");
        QCOMPARE(home->property("text").toString(), QStringLiteral("Volver al inicio"));
        // One change has to reach three places: the text on screen, the stored preference and the
        // formatter.
        QCOMPARE(prefs().value(QStringLiteral("locale")).toString(), QStringLiteral("es"));
        QCOMPARE(app.format().language(), QStringLiteral("es"));
        app.localisation().setLanguage(QStringLiteral("ar"));
        QVERIFY(mirrored(home));
    }

    // Follows the depth through each kind of navigation: push makes it 2, replace keeps it at 2,
    // another push makes it 3, and go drops it to 1.
    void routesDriveTheStack()
    {
        MyApp app;
        startEnglish(app);
        app.router().push(QStringLiteral("settings"));
        QCOMPARE(stackDepth(app), 2);
        QQuickItem *screen = currentScreen(app);
        QCOMPARE(screen->objectName(), QStringLiteral("settingsScreen"));
        // Focus may arrive after the push has returned, so it is polled instead of compared once.
        QTRY_VERIFY(screen->hasActiveFocus());

        app.router().replace(QStringLiteral("live"));
        QCOMPARE(stackDepth(app), 2);
        // The live TV screen itself, no longer a stand-in.
        QCOMPARE(currentScreen(app)->objectName(), QStringLiteral("livesScreen"));

        app.router().push(QStringLiteral("movies-details"),
                          QVariantMap{{QStringLiteral("name"), QStringLiteral("Film")}});
        QCOMPARE(stackDepth(app), 3);
        // The map was read into the movie record the page receives.
        QCOMPARE(routeArgument<ChannelMovie>(currentScreen(app)->property("argument")).name,
                 std::optional<QString>(QStringLiteral("Film")));

        // Unlike push, go discards the screens below: three entries become one.
        app.router().go(QStringLiteral("/favourite"));
        QCOMPARE(stackDepth(app), 1);
        QCOMPARE(currentScreen(app)->objectName(), QStringLiteral("favouriteScreen"));
    }

    void escapeClosesTheTopScreen()
    {
        MyApp app;
        startEnglish(app);
        QQuickItem *splash = currentScreen(app);
        app.router().push(QStringLiteral("live"));
        // The key goes to whatever item has the focus, so the live screen must have it before
        // Escape is sent.
        QTRY_VERIFY(currentScreen(app)->hasActiveFocus());
        QTest::keyClick(app.window(), Qt::Key_Escape);
        QCOMPARE(app.router().currentPath(), QStringLiteral("/"));
        QCOMPARE(stackDepth(app), 1);
        // The screen underneath is the same one, still in its state, and has the focus back.
        QCOMPARE(currentScreen(app), splash);
        QTRY_VERIFY(splash->hasActiveFocus());
        // On the only screen the key changes nothing.
        QTest::keyClick(app.window(), Qt::Key_Escape);
        QCOMPARE(stackDepth(app), 1);
        QCOMPARE(app.router().depth(), 1);
    }

    void screenThatUsesBackKeepsIt()
    {
        MyApp app;
        startEnglish(app);
        app.router().push(QStringLiteral("live"));
        // Declared after the application, so it is destroyed before the engine that created it.
        QScopedPointer<QObject> keeper(
            evaluate(app, "import QtQuick\nimport Tavolin\nItem { focus: true; property int backs: 0\n"
                          "Nav.onBack: backs++ }"));
        QVERIFY(keeper);
        auto *item = qobject_cast<QQuickItem *>(keeper.get());
        // Puts the item into the window's item tree, without which it could not take the focus. A
        // visual parent does not own the item; the scoped pointer still does.
        item->setParentItem(currentScreen(app));
        item->forceActiveFocus();
        QTest::keyClick(app.window(), Qt::Key_Escape);
        // One key press must be counted once by the item, and the path below must still be /live:
        // a screen that handles Back stops the router from popping.
        QCOMPARE(item->property("backs").toInt(), 1);
        QCOMPARE(app.router().currentPath(), QStringLiteral("/live"));
    }

    void unknownLocationLeadsHomeWithSelectKey()
    {
        MyApp app;
        startEnglish(app);
        app.router().push(QStringLiteral("welcome"));
        app.router().push(QStringLiteral("/nowhere"));
        QQuickItem *screen = currentScreen(app);
        QCOMPARE(screen->objectName(), QStringLiteral("notFound"));
        QQuickItem *home = screen->findChild<QQuickItem *>(QStringLiteral("homeButton"));
        QTRY_VERIFY(home->hasActiveFocus());
        // OK on the remote presses the focused button.
        QTest::keyClick(app.window(), Qt::Key_Select);
        // Before the key the stack held three entries: /, /welcome and /nowhere. The button leads
        // to a stack with just the root, not back to /welcome.
        QCOMPARE(app.router().stackPaths(), QStringList{QStringLiteral("/")});
        QCOMPARE(stackDepth(app), 1);
    }

    void resultReachesQmlOpener()
    {
        MyApp app;
        startEnglish(app);
        // The property starts with a text, so a callback that arrives too early or with an empty
        // result can be told apart from no callback.
        QScopedPointer<QObject> opener(
            evaluate(app, "import QtQml\nimport Tavolin\nQtObject {\n"
                          "  property var got: \"nothing yet\"\n"
                          "  function open() { return AppRouter.push(\"movies-details\", { stream_id: 9 },"
                          " function(result) { got = result }) }\n}"));
        QVERIFY(opener);
        QVariant id;
        // Functions written in QML take and return QVariant through the meta-object system, so the
        // return argument must be a QVariant even for a number.
        QMetaObject::invokeMethod(opener.get(), "open", Q_RETURN_ARG(QVariant, id));
        QVERIFY(id.toInt() > 0);
        QCOMPARE(app.router().currentPath(), QStringLiteral("/movies-details"));
        QCOMPARE(opener->property("got").toString(), QStringLiteral("nothing yet"));
        // The script object reached the screen read into its movie record.
        QCOMPARE(routeArgument<ChannelMovie>(currentScreen(app)->property("argument")).streamId,
                 std::optional<QString>(QStringLiteral("9")));
        // A different object closes the screen. The result must still go to the callback given at
        // the push, not to whoever called pop.
        QScopedPointer<QObject> closer(evaluate(app, "import QtQml\nimport Tavolin\nQtObject {\n"
                                                     "  function close() { AppRouter.pop({ channel: 4 }) }\n}"));
        QMetaObject::invokeMethod(closer.get(), "close");
        // By the time pop returns, the opener's callback has run with the map, and channel 4 can
        // be read from it.
        QCOMPARE(opener->property("got").toMap().value(QStringLiteral("channel")).toInt(), 4);
        QCOMPARE(stackDepth(app), 1);
    }

    void fullSerieWithoutRecordReturns()
    {
        MyApp app;
        startEnglish(app);
        app.router().push(QStringLiteral("series-episode"), QVariantMap{{QStringLiteral("series_id"), 3}});
        QQuickItem *episodes = currentScreen(app);
        app.router().push(QStringLiteral("full-serie"));
        // The page closes itself, possibly after push has returned, hence the polling. Depth 2 is
        // the splash screen plus the episodes.
        QTRY_COMPARE(stackDepth(app), 2);
        // Comparing pointers shows that the earlier screen was uncovered again, not rebuilt.
        QCOMPARE(currentScreen(app), episodes);
        QCOMPARE(app.router().currentPath(), QStringLiteral("/series-episode"));
    }

    void holdersAreMadeOnceOnFirstLookup()
    {
        const HolderProbe holders[] = {
            probe<AuthBloc>("auth", true),
            probe<DownloadCubit>("download", false),
            probe<SettingsCubit>("settings", true),
            probe<WatchingCubit>("watching", false),
            probe<FavoritesCubit>("favorites", false),
            probe<CatyBloc>("caty", false),
            probe<CatchupCubit>("catchup", false),
        };
        MyApp app;
        for (const HolderProbe &h : holders)
            QVERIFY2(!h.made(app), h.name.constData()); // making the root makes no holder
        startEnglish(app);
        for (const HolderProbe &h : holders) {
            if (!h.firstScreenUsesIt)
                QVERIFY2(!h.made(app), h.name.constData()); // nor does starting it
        }

        // Each holder under its own type: a binding of another type would not take it.
        QByteArray qml = "import QtQml\nimport Tavolin\nQtObject {\n";
        // Must keep the order of the probes above, because the loop pairs the two arrays by index.
        const QByteArray types[] = {"AuthBloc",       "DownloadCubit", "SettingsCubit", "WatchingCubit",
                                    "FavoritesCubit", "CatyBloc",      "CatchupCubit"};
        for (int i = 0; i < int(std::size(holders)); ++i) {
            // For index 0 this gives "property AuthBloc authA: App.auth". The second line repeats
            // it with B, so every holder is looked up twice from QML.
            qml += "  property " + types[i] + " " + holders[i].name + "A: App." + holders[i].name + "\n";
            qml += "  property " + types[i] + " " + holders[i].name + "B: App." + holders[i].name + "\n";
        }
        qml += "}";
        // Creating the object evaluates its bindings, which is the first lookup for the holders
        // that starting did not make.
        QScopedPointer<QObject> reader(evaluate(app, qml));
        QVERIFY(reader);
        // A QPointer turns null when its object is destroyed, so the pointers can be tested after
        // the collection without touching freed memory.
        QList<QPointer<QObject>> guards;
        for (const HolderProbe &h : holders) {
            QVERIFY2(h.made(app), h.name.constData());
            QObject *first = h.get(app);
            QVERIFY(first);
            QCOMPARE(h.get(app), first);
            QCOMPARE(reader->property(h.name + "A").value<QObject *>(), first);
            QCOMPARE(reader->property(h.name + "B").value<QObject *>(), first);
            guards.append(first);
        }
        // Handed to QML, still owned by the root: a garbage collection leaves them alive.
        reader.reset();
        app.engine().collectGarbage();
        // The QML engine discards objects through deferred deletion. Without an event loop running
        // here those events have to be delivered by hand, or a wrongly collected holder would
        // still look alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QObject> &guard : guards)
            QVERIFY(guard);
    }

    void storesFromQml()
    {
        MyApp app;
        startEnglish(app);
        QScopedPointer<QObject> reader(evaluate(app, "import QtQml\nimport Tavolin\nQtObject {\n"
                                                     "  property AuthLocale accounts: App.accounts\n"
                                                     "  property SharedPreferService prefs: App.prefs\n}"));
        QVERIFY(reader);
        // The addresses must match: QML gets the root's own store, not a second one.
        QCOMPARE(reader->property("accounts").value<QObject *>(), &app.authLocale());
        QCOMPARE(reader->property("prefs").value<QObject *>(), &app.prefs());
        QPointer<QObject> accounts(&app.authLocale());
        reader.reset();
        app.engine().collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(accounts);
    }

    void settingsAndAuthHoldersFromQml()
    {
        MyApp app;
        startEnglish(app);
        QScopedPointer<QObject> reader(
            evaluate(app, "import QtQml\nimport Tavolin\nQtObject {\n"
                          "  property SettingsCubit settings: App.settings\n"
                          "  property bool same: App.settings === App.settings && App.auth === App.auth\n"
                          "  property bool tv: QueryApp.isTV\n"
                          "  function phone(on) { App.settings.updateDevice(!on) }\n}"));
        QVERIFY(reader);
        QCOMPARE(reader->property("settings").value<QObject *>(), app.holder<SettingsCubit>());
        QVERIFY(reader->property("same").toBool());
        QVERIFY(app.holder<AuthBloc>());
        // The layout query follows the settings state, and the choice is kept in the preferences.
        QMetaObject::invokeMethod(reader.get(), "phone", Q_ARG(QVariant, false));
        // The QML function passes the opposite of its argument: phone(false) calls
        // updateDevice(true), which selects the television layout.
        QVERIFY(app.query().isTV());
        QVERIFY(reader->property("tv").toBool());
        QMetaObject::invokeMethod(reader.get(), "phone", Q_ARG(QVariant, true));
        QVERIFY(!app.query().isTV());
        QVERIFY(!reader->property("tv").toBool());
    }

    void preferenceMessagesAreShown()
    {
        MyApp app;
        startEnglish(app);
        auto *shortMessage = app.window()->findChild<QQuickItem *>(QStringLiteral("shortMessage"));
        // Emits the signal directly, so the test covers the connection from the preferences to the
        // message item without needing a wrong code.
        Q_EMIT app.prefs().shortMessage(QStringLiteral("Wrong Code!!"));
        QVERIFY(shortMessage->isVisible());
        QCOMPARE(shortMessage->property("text").toString(), QStringLiteral("Wrong Code!!"));
    }

    void toastsAreDrawnByTheRoot()
    {
        MyApp app;
        startEnglish(app);
        // Banner and short message are two separate items, so showing one does not replace the
        // other.
        auto *banner = app.window()->findChild<QQuickItem *>(QStringLiteral("toastBanner"));
        auto *shortMessage = app.window()->findChild<QQuickItem *>(QStringLiteral("shortMessage"));
        QVERIFY(banner && shortMessage);
        QVERIFY(!banner->isVisible());

        app.toasts().showWarningToast(QStringLiteral("Error"), QStringLiteral("Could not save"));
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->property("title").toString(), QStringLiteral("Error"));
        QCOMPARE(banner->property("message").toString(), QStringLiteral("Could not save"));
        QCOMPARE(banner->property("color").value<QColor>(), QColor(QStringLiteral("#C72C41")));

        // A new banner replaces the one shown.
        app.toasts().showSoftToast();
        QCOMPARE(banner->property("title").toString(), QStringLiteral("Cache Clear Successful"));
        QCOMPARE(banner->property("message").toString(), QStringLiteral("The cache has been successfully cleared."));
        QCOMPARE(banner->property("color").value<QColor>(), QColor(QStringLiteral("#2D6A4F")));

        app.toasts().showShortMessage(QStringLiteral("Wrong Code!!"));
        QVERIFY(shortMessage->isVisible());
        QCOMPARE(shortMessage->property("text").toString(), QStringLiteral("Wrong Code!!"));
        QCOMPARE(shortMessage->property("color").value<QColor>(), QColor(QStringLiteral("#E20606")));
        // Both go away by themselves.
        QTRY_VERIFY_WITH_TIMEOUT(!shortMessage->isVisible(), 5000);
        // The limit is counted anew for this line, after the wait for the short message has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!banner->isVisible(), 5000);
    }
};

// Supplies the GUI application object that windows, fonts and key events need, then runs the
// private slots as tests.
QTEST_MAIN(TstMyApp)
#include "tst_my_app.moc"
