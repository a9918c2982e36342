// The first screens driven like a remote would: arrow keys and OK through the real QML,
// over the real state holders, stores and test provider.
#include "account_fixture.h"
#include "helpers/app_router.h"
#include "app/my_app.h"
#include "qml_screen.h"
#include "helpers/toasts.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Hosts one screen in a window with remote navigation, fed with the fixture's holders.
QByteArray host(const QByteArray &screen, const QByteArray &extra = QByteArray())
{
    // The Window fragment is spliced from three parts: the fixed head, the screen's type name, and
    // its body, to which extra adds property bindings. The screen gets the objectName "screen", by
    // which tests reach its view model, and focus: true, so that it can take the first keys.
    // KeyDispatcher turns a Back key into AppRouter.back().
    return R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property AuthBloc authHolder
    property SettingsCubit settingsHolder
    property AuthLocale accountsStore
    LayoutMirroring.enabled: QueryApp.isArabic
    LayoutMirroring.childrenInherit: true
    KeyDispatcher { window: win; onBackRequested: AppRouter.back() }
    )" + screen
           + R"( {
        objectName: "screen"
        anchors.fill: parent
        focus: true
        )" + extra
           + R"(
    }
}
)";
}

// The keys must be spelled like the properties that host() declares on its Window. The variants
// carry raw pointers out of the fixture's smart pointers, so the fixture has to outlive the
// screen; tests declare AccountFixture before QmlScreen, and C++ destroys locals in reverse order.
QVariantMap deps(AccountFixture &f)
{
    // The cast to QObject * makes the variants hold the base pointer type, which a QML object
    // property can take whatever concrete class stands behind it.
    return {{"authHolder", QVariant::fromValue<QObject *>(f.auth.get())},
            {"settingsHolder", QVariant::fromValue<QObject *>(f.settings.get())},
            {"accountsStore", QVariant::fromValue<QObject *>(f.locale.get())}};
}

// QML bindings that host() pastes into the screen's body. They go through the id win, because a
// bare name such as settings would resolve to the screen's own property first. The semicolons let
// several bindings share one line.
const QByteArray kInject = "auth: win.authHolder; settings: win.settingsHolder";
// For the screens that read the stored accounts as well: the phone form and the users page.
const QByteArray kInjectAll = "auth: win.authHolder; settings: win.settingsHolder; accounts: win.accountsStore";

} // namespace

class TstScreensKeys : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    // Declared after m_data, so even without cleanupTestCase() the app would be destroyed before
    // the temporary directory is removed.
    std::unique_ptr<MyApp> m_app;

private Q_SLOTS:
    void initTestCase()
    {
        // Set before MyApp is constructed, so that a data path read during construction already
        // points into the temporary directory and not at the user's own data.
        qputenv("TAVOLIN_DATA_DIR", m_data.path().toUtf8());
        // The root provides the router, the messages, the screen queries and the formatting helpers.
        m_app = std::make_unique<MyApp>();
    }
    // A test that stops half-way leaves the next one in English all the same.
    void cleanup() { m_app->localisation().setLanguage(QStringLiteral("en")); }
    // Ends the app while the temporary directory still exists; the directory goes later, with the
    // test object.
    void cleanupTestCase() { m_app.reset(); }

    // The whole television sign-in by keys alone: fields, a wrong password, the right one.
    void televisionSignInByKeysAlone()
    {
        // Must come before the screen, which holds pointers into it.
        AccountFixture f;
        QmlScreen screen(host("RegisterUserTv", kInject), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        // A spy records from its creation onwards, so the three are set up before the first key.
        // Their counts belong to this test alone, although router and toasts are shared.
        QSignalSpy home(&m_app->router(), &AppRouter::stackReplaceRequested);
        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
        QSignalSpy banners(&m_app->toasts(), &Toasts::bannerRequested);

        // The first focus arrives once the window is up, hence the waiting macro. After a key
        // press a plain QCOMPARE is enough: the move is expected to be done when press() returns.
        QTRY_COMPARE(screen.focused(), QStringLiteral("accountNameField"));
        screen.type("den");
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("usernameField"));
        screen.type("ann");
        screen.press(Qt::Key_Return); // the keyboard's action key moves on as well
        QCOMPARE(screen.focused(), QStringLiteral("passwordField"));
        screen.type("wrong");
        // "wrong" has five letters, so the field must show five bullets (U+2022). displayText is
        // what is drawn; text would give back the letters themselves.
        QCOMPARE(screen.item("passwordField")->property("displayText").toString(), QString(5, QChar(0x2022)));
        screen.press(Qt::Key_Down);
        // One step below the password is the server field, which takes the address of the
        // fixture's own provider.
        screen.type(f.provider.baseUrl());
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        screen.press(Qt::Key_Return);

        // The refusal comes back over the network, so the banner is waited for. Its first argument
        // is the title, the second the message: the general sentence, a line break, then the
        // reason.
        QTRY_COMPARE(banners.count(), 1);
        QCOMPARE(banners.at(0).at(0).toString(), qtTrId("login_2"));
        QCOMPARE(banners.at(0).at(1).toString(), qtTrId("login_3") + "\n" + qtTrId("signin_why_refused"));
        // A refused sign-in must leave the user on the form: no change of stack, the typed text
        // kept, and the focus back on the button once the form is shown again.
        QCOMPARE(home.count(), 0);
        QCOMPARE(screen.item("accountNameField")->property("text").toString(), QStringLiteral("den"));
        QTRY_COMPARE(screen.focused(), QStringLiteral("loginButton"));

        // Back up to the password, fix it, and go again.
        screen.press({Qt::Key_Up, Qt::Key_Up});
        // Two steps up from the button: past serverField to passwordField.
        QCOMPARE(screen.focused(), QStringLiteral("passwordField"));
        // Five presses for the five letters of "wrong"; if that word changes, this count has to
        // follow, or leftovers would be glued to the new password.
        for (int i = 0; i < 5; ++i)
            screen.press(Qt::Key_Backspace);
        screen.type("s3cret");
        screen.press({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        // The first attempt used Key_Return; this one uses Key_Select, so both keys are shown to
        // trigger the button.
        screen.press(Qt::Key_Select);
        // Loading lasts just until the answer is in, so it is polled for straight after the key.
        // During that time the progress item takes the form's place.
        QTRY_VERIFY(f.auth->loading());
        QVERIFY(screen.item("progress")->isVisible());
        QVERIFY(!screen.item("form")->isVisible());
        QTRY_COMPARE(home.count(), 1);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/welcome"));
        // Read back from the store and not from the screen, which proves that the account was
        // saved under the typed name.
        QCOMPARE(await(f.locale->getUser())->accountName, QStringLiteral("den"));
        // The one banner is still that of the refused attempt: success adds none, and reaching the
        // welcome page is a replacement, not a push.
        QCOMPARE(banners.count(), 1);
        QCOMPARE(pushed.count(), 0);
    }

    // An empty field keeps LOG IN from sending anything, and says which one is missing in the
    // field itself; the remote lands on the first of them, and typing clears the mark.
    void televisionSignInSaysWhatIsMissing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Arabic") << "ar";
    }
    void televisionSignInSaysWhatIsMissing()
    {
        QFETCH(QString, language);
        m_app->localisation().setLanguage(language);
        AccountFixture f;
        QmlScreen screen(host("RegisterUserTv", kInject), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        const auto placeholder
            = [&screen](const char *field) { return screen.item(field)->property("placeholderText").toString(); };
        QTRY_COMPARE(screen.focused(), QStringLiteral("accountNameField"));
        screen.type("den");
        screen.press({Qt::Key_Down, Qt::Key_Down});
        screen.type("s3cret");
        screen.press({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        screen.press(Qt::Key_Return);
        spin(50);
        QCOMPARE(f.provider.requestCount(ProviderAccounts::kLoginPath), 0);
        QCOMPARE(placeholder("usernameField"), qtTrId("signin_required").arg(qtTrId("login_9")));
        QCOMPARE(placeholder("serverField"), qtTrId("signin_required").arg(qtTrId("login_13")));
        QCOMPARE(placeholder("accountNameField"), qtTrId("login_7")); // filled: no mark
        QCOMPARE(placeholder("passwordField"), qtTrId("login_11"));
        QVERIFY(qtTrId("signin_required") != QLatin1String("signin_required")); // translated
        QCOMPARE(screen.focused(), QStringLiteral("usernameField"));
        screen.type("ann");
        QCOMPARE(placeholder("usernameField"), qtTrId("login_9"));
        QCOMPARE(placeholder("serverField"), qtTrId("signin_required").arg(qtTrId("login_13")));
        m_app->localisation().setLanguage("en");
    }

    // The failure banner keeps its words and says why on a second line; while the sign-in runs
    // the screen says so beside the spinner.
    void signInFailureSaysWhy_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("server"); // "<provider>" stands for the test provider's address
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        for (const char *language : {"en", "ar"}) {
            QTest::addRow("no scheme, %s", language) << language << "tv.example.com:8080"
                                                     << "s3cret"
                                                     << "signin_why_address";
            QTest::addRow("nothing listens, %s", language) << language << "http://127.0.0.1:1"
                                                           << "s3cret"
                                                           << "signin_why_no_answer";
            QTest::addRow("wrong password, %s", language) << language << "<provider>"
                                                          << "wrong"
                                                          << "signin_why_refused";
            QTest::addRow("not a provider, %s", language) << language << "<provider>/web"
                                                          << "s3cret"
                                                          << "signin_why_not_provider";
        }
    }
    void signInFailureSaysWhy()
    {
        QFETCH(QString, language);
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        m_app->localisation().setLanguage(language);
        AccountFixture f;
        // A slow answer, so that the waiting screen can be seen.
        const auto table = f.table;
        const quint16 port = f.provider.port();
        f.provider.setOverride([table, port](const ProviderRequest &request) {
            ProviderResponse response = request.path == QLatin1String(ProviderAccounts::kLoginPath)
                                            ? table->handleLogin(request, port)
                                            : ProviderResponse::notFound();
            response.delayMs = 300;
            return response;
        });
        QmlScreen screen(host("RegisterUserTv", kInject), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy banners(&m_app->toasts(), &Toasts::bannerRequested);
        QTRY_COMPARE(screen.focused(), QStringLiteral("accountNameField"));
        screen.type("den");
        screen.press(Qt::Key_Return);
        screen.type("ann");
        screen.press(Qt::Key_Return);
        screen.type(password);
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.focused(), QStringLiteral("serverField"));
        screen.type(QString(server).replace(QLatin1String("<provider>"), f.provider.baseUrl()));
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        screen.press(Qt::Key_Return);
        // Answers from the provider come slowly: the wait is seen, and said.
        if (server.startsWith(QLatin1String("<provider>"))) {
            QTRY_VERIFY(f.auth->loading());
            QQuickItem *words = screen.item("progressText");
            QVERIFY(words->isVisible());
            QCOMPARE(words->property("text").toString(), qtTrId("signin_running"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(banners.count(), 1, 10000);
        QCOMPARE(banners.at(0).at(0).toString(), qtTrId("login_2"));
        QCOMPARE(banners.at(0).at(1).toString(), qtTrId("login_3") + "\n" + qtTrId(qPrintable(reason)));
        QVERIFY(qtTrId(qPrintable(reason)) != reason);
        QVERIFY(!screen.item("progressText")->isVisible());
        m_app->localisation().setLanguage("en");
    }

    // The phone form by keys: OK moves from field to field (the large address box too, which
    // takes no line break), LOG IN marks what is missing, an unreadable link says so on screen;
    // in Arabic the labels and an empty field's caret sit on the right, like the hints.
    void phoneSignInByKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Arabic") << "ar";
    }
    void phoneSignInByKeys()
    {
        QFETCH(QString, language);
        const bool arabic = language == QLatin1String("ar");
        m_app->localisation().setLanguage(language);
        AccountFixture f;
        QmlScreen screen(host("RegisterScreen", kInjectAll), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QObject *vm = screen.item("screen")->property("viewModel").value<QObject *>();
        m_app->router().go("/register");
        const auto editor
            = [&screen](const char *input) { return screen.item(input)->property("editor").value<QQuickItem *>(); };
        const auto placeholder
            = [&](const char *input) { return editor(input)->property("placeholderText").toString(); };
        QTRY_COMPARE(screen.focused(), QStringLiteral("xtreamChoice"));

        // Labels and empty boxes start at the reading side.
        for (const char *input : {"accountNameInput", "usernameInput", "serverInput"}) {
            QQuickItem *label = screen.item(input)->findChild<QQuickItem *>("label");
            const int align = label->property("effectiveHorizontalAlignment").toInt();
            QCOMPARE(align, int(arabic ? Qt::AlignRight : Qt::AlignLeft));
            QQuickItem *box = editor(input);
            const QRectF caret = box->property("cursorRectangle").toRectF();
            QVERIFY2(arabic ? caret.x() > box->width() / 2 : caret.x() < box->width() / 2,
                     qPrintable(QStringLiteral("%1: caret at %2 of %3").arg(input).arg(caret.x()).arg(box->width())));
        }

        // LOG IN with nothing typed: the three fields a login needs are marked, and the focus
        // goes to the first of them.
        screen.item("loginButton")->forceActiveFocus();
        screen.press(Qt::Key_Return);
        QCOMPARE(vm->property("missing").toStringList(), (QStringList{"username", "password", "serverAddress"}));
        QCOMPARE(placeholder("usernameInput"), qtTrId("signin_required").arg(qtTrId("login_9")));
        QCOMPARE(placeholder("serverInput"), qtTrId("signin_required").arg(qtTrId("login_13")));
        QCOMPARE(placeholder("accountNameInput"), qtTrId("login_8")); // the account name may stay empty
        QTRY_COMPARE(screen.focused(), QStringLiteral("usernameInput"));
        QCOMPARE(f.provider.requestCount(ProviderAccounts::kLoginPath), 0);

        // OK moves on from field to field, through the large box, to the button.
        editor("accountNameInput")->forceActiveFocus();
        screen.type("phone");
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.focused(), QStringLiteral("usernameInput"));
        screen.type("ann");
        screen.press(Qt::Key_Enter);
        QCOMPARE(screen.focused(), QStringLiteral("passwordInput"));
        screen.type("s3cret");
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.focused(), QStringLiteral("serverInput"));
        screen.type(f.provider.baseUrl());
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        QCOMPARE(vm->property("serverAddress").toString(), f.provider.baseUrl()); // no line break
        QCOMPARE(vm->property("missing").toStringList(), QStringList());
        screen.press(Qt::Key_Return);
        QTRY_VERIFY(f.auth->loading());
        QQuickItem *words = screen.item("loginButton")->findChild<QQuickItem *>("loadingText");
        QVERIFY(words->isVisible());
        QCOMPARE(words->property("text").toString(), qtTrId("signin_running"));
        QTRY_COMPARE(m_app->router().currentPath(), QStringLiteral("/welcome"));
        QCOMPARE(m_app->router().stackPaths(), QStringList{"/welcome"});

        // The link form: empty, then unreadable, says so on screen.
        vm->setProperty("form", 0);
        screen.item("loginButton")->forceActiveFocus();
        screen.press(Qt::Key_Return);
        QCOMPARE(placeholder("linkInput"), qtTrId("signin_required").arg(qtTrId("login_6")));
        QTRY_COMPARE(screen.focused(), QStringLiteral("linkInput"));
        screen.type("not a link");
        QQuickItem *note = screen.item("linkInput")->findChild<QQuickItem *>("problemNote");
        QVERIFY(!note->isVisible());
        screen.item("loginButton")->forceActiveFocus();
        screen.press(Qt::Key_Return);
        QVERIFY(note->isVisible());
        QCOMPARE(note->property("text").toString(), qtTrId("signin_link_unreadable"));
        editor("linkInput")->forceActiveFocus();
        screen.type("x");
        QVERIFY(!note->isVisible()); // the link changed: the note goes
        m_app->localisation().setLanguage("en");
    }

    // Back closes the account dialog only, never the page beneath it; with no dialog open it
    // leaves the page. In Arabic the dialog is mirrored like the page.
    void backOnTheAccountDialogClosesTheDialogOnly_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("key");
        QTest::newRow("English, escape") << "en" << int(Qt::Key_Escape);
        QTest::newRow("English, remote back") << "en" << int(Qt::Key_Back);
        QTest::newRow("Arabic, escape") << "ar" << int(Qt::Key_Escape);
        QTest::newRow("Arabic, backspace") << "ar" << int(Qt::Key_Backspace);
    }
    void backOnTheAccountDialogClosesTheDialogOnly()
    {
        QFETCH(QString, language);
        QFETCH(int, key);
        m_app->localisation().setLanguage(language);
        AccountFixture f;
        f.signIn("ann", "s3cret", "first");
        m_app->router().go("/welcome");
        m_app->router().push("users");
        QmlScreen screen(host("UsersPage", kInjectAll), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("account0"));
        QObject *dialog = screen.object("accountDialog");
        screen.press(Qt::Key_Return);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_COMPARE(screen.focused(), QStringLiteral("dialogLogin"));
        // Mirrored with the page: "Login" stands at the start of the reading line.
        const qreal login = screen.item("dialogLogin")->mapToScene({0, 0}).x();
        const qreal remove = screen.item("dialogDelete")->mapToScene({0, 0}).x();
        QVERIFY2(language == QLatin1String("ar") ? login < remove : login > remove,
                 qPrintable(QStringLiteral("login at %1, delete at %2").arg(login).arg(remove)));
        QQuickItem *title = dialog->property("header").value<QQuickItem *>();
        QCOMPARE(title->property("effectiveHorizontalAlignment").toInt(),
                 int(language == QLatin1String("ar") ? Qt::AlignRight : Qt::AlignLeft));

        // The card's lines read from the reading side: the label first, then the value.
        QQuickItem *nameLine = nullptr;
        QList<QQuickItem *> pending{screen.item("account0")};
        while (!pending.isEmpty() && !nameLine) {
            QQuickItem *item = pending.takeFirst();
            if (item->inherits("QQuickText") && item->property("text").toString().contains(QLatin1String("first")))
                nameLine = item;
            pending += item->childItems();
        }
        QVERIFY(nameLine);
        const qreal label = QmlScreen::drawnAt(nameLine, qtTrId("account_name_label"));
        const qreal value = QmlScreen::drawnAt(nameLine, QStringLiteral("first"));
        QVERIFY2(language == QLatin1String("ar") ? label > value : label < value,
                 qPrintable(QStringLiteral("label at %1, value at %2").arg(label).arg(value)));

        screen.press(Qt::Key(key));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        spin(50);
        QCOMPARE(m_app->router().stackPaths(), (QStringList{"/welcome", "/users"}));
        QTRY_COMPARE(screen.focused(), QStringLiteral("account0"));
        screen.press(Qt::Key(key));
        QCOMPARE(m_app->router().stackPaths(), QStringList{"/welcome"});
        m_app->localisation().setLanguage("en");
    }

    void televisionSignInOpensTheUsersPage()
    {
        AccountFixture f;
        QmlScreen screen(host("RegisterUserTv", kInject), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
        // An empty form sends nothing on OK; the focus goes to the first empty field.
        screen.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        // Four steps down from the account name: username, password, server, button.
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        screen.press(Qt::Key_Return);
        QVERIFY(!f.auth->loading());
        QCOMPARE(screen.focused(), QStringLiteral("accountNameField"));
        // LOG IN sent the focus back to the top, so the way down starts over; the fifth step goes
        // one past loginButton.
        screen.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("usersButton"));
        screen.press(Qt::Key_Return);
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/users"));
    }

    void televisionLayoutBreaksAt800()
    {
        AccountFixture f;
        QmlScreen screen(host("RegisterUserTv", kInject), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QQuickItem *picture = screen.item("splashPicture");
        QQuickItem *form = screen.item("form");
        QCOMPARE(form->width(), 400.0); // 40 % of 1000
        QCOMPARE(picture->width(), 300.0); // half of 600
        QVERIFY(form->mapToScene({0, 0}).x() > picture->mapToScene({0, 0}).x() + 200); // side by side
        // Just below the break, so the narrow layout must take over: 90 % of 799 gives a form
        // 719.1 wide, where 40 % would give 319.6.
        screen.window()->resize(799, 600);
        // The resize reaches the QML bindings through the event loop, hence the wait. QCOMPARE
        // compares doubles with a tolerance, so the product need not match to the last bit.
        QTRY_COMPARE(form->width(), 799 * 0.9);
        QCOMPARE(picture->width(), 150.0); // a quarter of 600
        QVERIFY(form->mapToScene({0, 0}).y() > picture->mapToScene({0, 0}).y() + 100); // below it
    }

    void splashOpensOneScreen()
    {
        AccountFixture f;
        QmlScreen screen(host("SplashScreen", kInject), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy replaced(&m_app->router(), &AppRouter::replaceRequested);
        QCOMPARE(screen.item("splashPicture")->width(), 300.0);
        // The splash moves on by itself, without a key. No account was signed in, so it leads to
        // the sign-in form.
        QTRY_COMPARE_WITH_TIMEOUT(replaced.count(), 1, 5000);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/register-tv"));
        // Waits on after the first replacement, so that a second one would be counted.
        spin(300);
        QCOMPARE(replaced.count(), 1);
    }

    void deviceChoiceByKeys_data()
    {
        QTest::addColumn<bool>("goLeft");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isTV");
        QTest::newRow("OK at once: big screen") << false << "/register-tv" << true;
        QTest::newRow("left, then OK: mobile") << true << "/register" << false;
    }
    void deviceChoiceByKeys()
    {
        QFETCH(bool, goLeft);
        QFETCH(QString, path);
        QFETCH(bool, isTV);
        AccountFixture f;
        QmlScreen screen(host("PickPlatformScreen", "settings: win.settingsHolder"), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy replaced(&m_app->router(), &AppRouter::replaceRequested);
        QTRY_COMPARE(screen.focused(), QStringLiteral("tile"));
        // The focused item is called "tile", which does not tell the cards apart; the card's own
        // name sits two parents up. A change in that nesting breaks this line.
        QCOMPARE(screen.focusedItem()->parentItem()->parentItem()->objectName(), QStringLiteral("bigScreenCard"));
        if (goLeft)
            screen.press(Qt::Key_Left);
        screen.press(Qt::Key_Return);
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(m_app->router().currentPath(), path);
        QCOMPARE(f.settings->isTV(), isTV);
        // The choice must be in the settings holder and in the stored preferences. An empty
        // optional would mean nothing was stored, which differs from a stored false.
        QCOMPARE(await(f.prefs->getDevice()), std::optional<bool>(isTV));
    }

    void usersPageByKeys()
    {
        AccountFixture f;
        f.signIn("ann", "s3cret", "first");
        f.signIn("bob", "hunter22", "second");
        QmlScreen screen(host("UsersPage", kInjectAll), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy restarted(&m_app->router(), &AppRouter::stackReplaceRequested);
        QTRY_COMPARE(screen.focused(), QStringLiteral("account0"));
        // Only the active account is framed in red.
        const auto frameWidth = [&screen](const char *card) {
            QObject *border
                = screen.item(card)->findChild<QQuickItem *>("frame")->property("border").value<QObject *>();
            return border->property("width").toInt();
        };
        QCOMPARE(frameWidth("account0"), 0);
        QCOMPARE(frameWidth("account1"), 2);
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.focused(), QStringLiteral("account1"));
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.focused(), QStringLiteral("addCard"));
        screen.press(Qt::Key_Up);
        QCOMPARE(screen.focused(), QStringLiteral("backButton"));

        // Dismissing the dialog changes nothing.
        screen.press({Qt::Key_Down, Qt::Key_Left, Qt::Key_Left});
        QCOMPARE(screen.focused(), QStringLiteral("account0"));
        screen.press(Qt::Key_Return);
        QObject *dialog = screen.object("accountDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_COMPARE(screen.focused(), QStringLiteral("dialogLogin"));
        screen.press(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(await(f.locale->getAllPlaylists()).size(), 2);

        // Delete the first account by keys: OK, left to "Delete", OK; the dialog names the
        // account, and Delete asks once more, on "cancel" first: cancelling keeps it.
        QTRY_COMPARE(screen.focused(), QStringLiteral("account0"));
        QObject *confirm = screen.object("confirmDelete");
        QVERIFY(confirm);
        const QString name = screen.item("account0")->property("accountName").toString();
        QVERIFY(!name.isEmpty());
        for (const bool really : {false, true}) {
            screen.press(Qt::Key_Return);
            QTRY_COMPARE(screen.focused(), QStringLiteral("dialogLogin"));
            QVERIFY(dialog->property("header").value<QQuickItem *>()->property("text").toString().contains(name));
            screen.press(Qt::Key_Left);
            QCOMPARE(screen.focused(), QStringLiteral("dialogDelete"));
            screen.press(Qt::Key_Return);
            QTRY_VERIFY(confirm->property("opened").toBool());
            QTRY_COMPARE(screen.focused(), QStringLiteral("cancelButton"));
            QVERIFY(confirm->property("title").toString().contains(name));
            QCOMPARE(await(f.locale->getAllPlaylists()).size(), 2);
            if (really)
                QVERIFY(screen.walkTo(screen.item("deleteButton")));
            screen.press(Qt::Key_Return);
            QTRY_VERIFY(!confirm->property("visible").toBool());
            if (!really) {
                QTRY_COMPARE(screen.focused(), QStringLiteral("account0"));
                QCOMPARE(await(f.locale->getAllPlaylists()).size(), 2);
            }
        }
        QTRY_COMPARE(await(f.locale->getAllPlaylists()).size(), 1);
        QTRY_VERIFY(screen.item("account0") && !screen.item("account1"));

        // Switch to the remaining account: the splash screen opens on top.
        QTRY_VERIFY(screen.focusedItem() != nullptr);
        screen.item("account0")->forceActiveFocus();
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(screen.focused(), QStringLiteral("dialogLogin"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(restarted.count(), 1);
        // A new start: the users page and the screens under it are out of the history.
        QCOMPARE(m_app->router().stackPaths(), QStringList{QStringLiteral("/")});
    }

    void usersPageWithoutAccountsShowsOnlyTheAddCard()
    {
        AccountFixture f;
        f.settings->updateDevice(false);
        QmlScreen screen(host("UsersPage", kInjectAll), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
        QTRY_COMPARE(screen.focused(), QStringLiteral("addCard"));
        // OK once the card is on screen (before that the key only shows where the focus is).
        QTRY_VERIFY(screen.item("addCard")->isVisible());
        QVERIFY(!screen.item("account0"));
        screen.press(Qt::Key_Return);
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/register"));
    }

    void introOffersByKeys()
    {
        // No holders are passed and no bindings added, so the three properties on the host window
        // stay null.
        QmlScreen screen(host("IntroScreenTv"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
        QObject *vm = screen.item("screen")->property("viewModel").value<QObject *>();
        QTRY_COMPARE(screen.focused(), QStringLiteral("offer0"));
        // -1 means that no offer is chosen. Focus on an offer does not choose it; OK does, as the
        // steps below show with 2 and then 1.
        QCOMPARE(vm->property("chosen").toInt(), -1);
        screen.press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
        QCOMPARE(vm->property("chosen").toInt(), 2);
        screen.press({Qt::Key_Left, Qt::Key_Return});
        QCOMPARE(vm->property("chosen").toInt(), 1);
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("continueButton"));
        screen.press(Qt::Key_Return);
        QCOMPARE(vm->property("chosen").toInt(), 1);
        // OK on the continue button neither alters the choice nor opens a page; leaving goes
        // through the close button.
        QCOMPARE(pushed.count(), 0);
        screen.press({Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(screen.focused(), QStringLiteral("closeButton"));
        screen.press(Qt::Key_Return);
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/register-tv"));
    }

    // The introduction's feature lines break between words in a narrow column instead of
    // running under the offers: nothing is cut at the window's size nor at 600 wide.
    void introLinesKeepWholeWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        for (const char *language : {"en", "fr", "ar"}) {
            QTest::addRow("%s, 1000 wide", language) << language << 1000;
            QTest::addRow("%s, 600 wide", language) << language << 600;
        }
    }
    void introLinesKeepWholeWords()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        m_app->localisation().setLanguage(language);
        QmlScreen screen(host("IntroScreenTv"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        screen.window()->resize(width, 600);
        // Wait for the new size first, or the rectangles below could still be those of the 1000
        // wide layout.
        QTRY_COMPARE(screen.window()->width(), width);
        QTRY_COMPARE(screen.focused(), QStringLiteral("offer0"));
        QQuickItem *offerList = screen.item("offers");
        // Offers and text lines have different parents, so both are brought into scene coordinates
        // before they are compared.
        const QRectF offers = offerList->mapRectToScene(QRectF(0, 0, offerList->width(), offerList->height()));
        int lines = 0;
        for (QQuickItem *text : screen.item("screen")->findChildren<QQuickItem *>("text")) {
            // The objectName "text" may belong to other kinds of item as well, and an empty Text
            // has nothing that could be cut.
            if (!text->inherits("QQuickText") || text->property("text").toString().isEmpty())
                continue;
            ++lines;
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
            const QRectF drawn = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            // On the side of the offers' column it never reaches into it.
            QVERIFY2(language == QLatin1String("ar") ? drawn.left() >= offers.right() - 0.5
                                                     : drawn.right() <= offers.left() + 0.5,
                     qPrintable(QStringLiteral("%1 drawn from %2 to %3, the offers from %4 to %5")
                                    .arg(text->property("text").toString())
                                    .arg(drawn.left())
                                    .arg(drawn.right())
                                    .arg(offers.left())
                                    .arg(offers.right())));
            // A Text can paint beyond its own item. The rectangle above covers the item, so the
            // painted width is checked separately, with half a pixel for rounding.
            QVERIFY(text->property("contentWidth").toReal() <= text->width() + 0.5);
        }
        // Guards the loop: had the search matched nothing, the checks inside it would have passed
        // without running.
        QCOMPARE(lines, 2);
        m_app->localisation().setLanguage("en");
    }

    void phoneSignInForms()
    {
        AccountFixture f;
        // The choice for saved accounts needs at least one stored account to lead to.
        f.signIn("ann", "s3cret", "first");
        QmlScreen screen(host("RegisterScreen", kInjectAll), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy home(&m_app->router(), &AppRouter::stackReplaceRequested);
        QObject *vm = screen.item("screen")->property("viewModel").value<QObject *>();
        // Waited for, as the stored accounts are loaded asynchronously.
        QTRY_VERIFY(screen.item("savedChoice")->isVisible());
        QCOMPARE(screen.focused(), QStringLiteral("xtreamChoice"));
        QVERIFY(screen.item("usernameInput")->isVisible());
        QVERIFY(!screen.item("linkInput")->isVisible());

        // Up to "URL", OK: the link form.
        screen.press({Qt::Key_Up, Qt::Key_Return});
        QVERIFY(screen.item("linkInput")->isVisible());
        QVERIFY(!screen.item("usernameInput")->isVisible());
        // Down to the saved accounts, OK, down to the account, OK: switched.
        screen.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
        // Two steps down from "URL" pass xtreamChoice and reach the saved accounts, which are form
        // 2.
        QCOMPARE(vm->property("form").toInt(), 2);
        QTRY_VERIFY(screen.item("savedAccount0"));
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("savedAccount0"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(home.count(), 1);
        // Switching here goes straight to "/welcome", while the users page restarts at "/"; in
        // both cases the stack holds that one path.
        QCOMPARE(m_app->router().stackPaths(), QStringList{QStringLiteral("/welcome")});
    }
};

// Supplies main(), which creates the application object before the test object. As the Q_OBJECT
// class is defined in a .cpp file, its generated .moc has to be included after it.
QTEST_MAIN(TstScreensKeys)
#include "tst_screens_keys.moc"
