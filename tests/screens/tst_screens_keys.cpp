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
    KeyDispatcher { window: win }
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

QVariantMap deps(AccountFixture &f)
{
    return {{"authHolder", QVariant::fromValue<QObject *>(f.auth.get())},
            {"settingsHolder", QVariant::fromValue<QObject *>(f.settings.get())},
            {"accountsStore", QVariant::fromValue<QObject *>(f.locale.get())}};
}

const QByteArray kInject = "auth: win.authHolder; settings: win.settingsHolder";
const QByteArray kInjectAll = "auth: win.authHolder; settings: win.settingsHolder; accounts: win.accountsStore";

} // namespace

class TstScreensKeys : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TAVOLIN_DATA_DIR", m_data.path().toUtf8());
        // The root provides the router, the messages, the screen queries and the formatting helpers.
        m_app = std::make_unique<MyApp>();
    }
    void cleanupTestCase() { m_app.reset(); }

    // The whole television sign-in by keys alone: fields, a wrong password, the right one.
    void televisionSignInByKeysAlone()
    {
        AccountFixture f;
        QmlScreen screen(host("RegisterUserTv", kInject), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy replaced(&m_app->router(), &AppRouter::replaceRequested);
        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
        QSignalSpy banners(&m_app->toasts(), &Toasts::bannerRequested);

        QTRY_COMPARE(screen.focused(), QStringLiteral("accountNameField"));
        screen.type("den");
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("usernameField"));
        screen.type("ann");
        screen.press(Qt::Key_Return); // the keyboard's action key moves on as well
        QCOMPARE(screen.focused(), QStringLiteral("passwordField"));
        screen.type("wrong");
        QCOMPARE(screen.item("passwordField")->property("displayText").toString(), QString(5, QChar(0x2022)));
        screen.press(Qt::Key_Down);
        screen.type(f.provider.baseUrl());
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        screen.press(Qt::Key_Return);

        QTRY_COMPARE(banners.count(), 1);
        QCOMPARE(banners.at(0).at(0).toString(), qtTrId("login_2"));
        QCOMPARE(banners.at(0).at(1).toString(), qtTrId("login_3"));
        QCOMPARE(replaced.count(), 0);
        QCOMPARE(screen.item("accountNameField")->property("text").toString(), QStringLiteral("den"));
        QTRY_COMPARE(screen.focused(), QStringLiteral("loginButton"));

        // Back up to the password, fix it, and go again.
        screen.press({Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(screen.focused(), QStringLiteral("passwordField"));
        for (int i = 0; i < 5; ++i)
            screen.press(Qt::Key_Backspace);
        screen.type("s3cret");
        screen.press({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        screen.press(Qt::Key_Select);
        QTRY_VERIFY(f.auth->loading());
        QVERIFY(screen.item("progress")->isVisible());
        QVERIFY(!screen.item("form")->isVisible());
        QTRY_COMPARE(replaced.count(), 1);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/welcome"));
        QCOMPARE(await(f.locale->getUser())->accountName, QStringLiteral("den"));
        QCOMPARE(banners.count(), 1);
        QCOMPARE(pushed.count(), 0);
    }

    void televisionSignInOpensTheUsersPage()
    {
        AccountFixture f;
        QmlScreen screen(host("RegisterUserTv", kInject), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
        // An empty form does nothing on OK.
        screen.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        screen.press(Qt::Key_Return);
        QVERIFY(!f.auth->loading());
        screen.press(Qt::Key_Down);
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
        screen.window()->resize(799, 600);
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
        QTRY_COMPARE_WITH_TIMEOUT(replaced.count(), 1, 5000);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/register-tv"));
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
        QCOMPARE(screen.focusedItem()->parentItem()->parentItem()->objectName(), QStringLiteral("bigScreenCard"));
        if (goLeft)
            screen.press(Qt::Key_Left);
        screen.press(Qt::Key_Return);
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(m_app->router().currentPath(), path);
        QCOMPARE(f.settings->isTV(), isTV);
        QCOMPARE(await(f.prefs->getDevice()), std::optional<bool>(isTV));
    }

    void usersPageByKeys()
    {
        AccountFixture f;
        f.signIn("ann", "s3cret", "first");
        f.signIn("bob", "hunter22", "second");
        QmlScreen screen(host("UsersPage", kInjectAll), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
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

        // Delete the first account by keys: OK, left to "Delete", OK.
        QTRY_COMPARE(screen.focused(), QStringLiteral("account0"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(screen.focused(), QStringLiteral("dialogLogin"));
        screen.press(Qt::Key_Left);
        QCOMPARE(screen.focused(), QStringLiteral("dialogDelete"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(await(f.locale->getAllPlaylists()).size(), 1);
        QTRY_VERIFY(screen.item("account0") && !screen.item("account1"));

        // Switch to the remaining account: the splash screen opens on top.
        QTRY_VERIFY(screen.focusedItem() != nullptr);
        screen.item("account0")->forceActiveFocus();
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(screen.focused(), QStringLiteral("dialogLogin"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(pushed.count(), 1);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/"));
    }

    void usersPageWithoutAccountsShowsOnlyTheAddCard()
    {
        AccountFixture f;
        f.settings->updateDevice(false);
        QmlScreen screen(host("UsersPage", kInjectAll), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
        QTRY_COMPARE(screen.focused(), QStringLiteral("addCard"));
        QVERIFY(!screen.item("account0"));
        screen.press(Qt::Key_Return);
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/register"));
    }

    void introOffersByKeys()
    {
        QmlScreen screen(host("IntroScreenTv"));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
        QObject *vm = screen.item("screen")->property("viewModel").value<QObject *>();
        QTRY_COMPARE(screen.focused(), QStringLiteral("offer0"));
        QCOMPARE(vm->property("chosen").toInt(), -1);
        screen.press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
        QCOMPARE(vm->property("chosen").toInt(), 2);
        screen.press({Qt::Key_Left, Qt::Key_Return});
        QCOMPARE(vm->property("chosen").toInt(), 1);
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("continueButton"));
        screen.press(Qt::Key_Return);
        QCOMPARE(vm->property("chosen").toInt(), 1);
        QCOMPARE(pushed.count(), 0);
        screen.press({Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(screen.focused(), QStringLiteral("closeButton"));
        screen.press(Qt::Key_Return);
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(m_app->router().currentPath(), QStringLiteral("/register-tv"));
    }

    void phoneSignInForms()
    {
        AccountFixture f;
        f.signIn("ann", "s3cret", "first");
        QmlScreen screen(host("RegisterScreen", kInjectAll), deps(f));
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy pushed(&m_app->router(), &AppRouter::pushRequested);
        QObject *vm = screen.item("screen")->property("viewModel").value<QObject *>();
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
        QCOMPARE(vm->property("form").toInt(), 2);
        QTRY_VERIFY(screen.item("savedAccount0"));
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("savedAccount0"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(pushed.count(), 1);
    }
};

QTEST_MAIN(TstScreensKeys)
#include "tst_screens_keys.moc"
