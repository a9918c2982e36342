// Adding a playlist account by keys alone: the form, what it refuses, and the account it saves.
#include "account_fixture.h"
#include "app/my_app.h"
#include "helpers/app_router.h"
#include "qml_screen.h"
#include "repository/models/playlist_account.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QByteArray kHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property AuthBloc authHolder
    LayoutMirroring.enabled: QueryApp.isArabic
    LayoutMirroring.childrenInherit: true
    KeyDispatcher { window: win; onBackRequested: AppRouter.back() }
    AddPlaylistScreen { objectName: "screen"; anchors.fill: parent; focus: true; auth: win.authHolder }
}
)";
// The phone layout's sign-in, whose choices include the playlist form.
const QByteArray kPhoneHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 420; height: 800
    property AuthBloc authHolder
    property SettingsCubit settingsHolder
    property AuthLocale accountsStore
    LayoutMirroring.enabled: QueryApp.isArabic
    LayoutMirroring.childrenInherit: true
    KeyDispatcher { window: win; onBackRequested: AppRouter.back() }
    RegisterScreen {
        objectName: "screen"; anchors.fill: parent; focus: true
        auth: win.authHolder; settings: win.settingsHolder; accounts: win.accountsStore
    }
}
)";
} // namespace

class TstPlaylistScreen : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TAVOLIN_DATA_DIR", m_data.path().toUtf8());
        m_app = std::make_unique<MyApp>();
        m_app->localisation().setLanguage(QStringLiteral("en"));
    }
    void cleanupTestCase() { m_app.reset(); }

    void addsAPlaylistByKeysAlone()
    {
        AccountFixture f;
        QmlScreen screen(kHost, {{"authHolder", QVariant::fromValue<QObject *>(f.auth.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy home(&m_app->router(), &AppRouter::stackReplaceRequested);

        QTRY_COMPARE(screen.focused(), QStringLiteral("playlistNameField"));
        // OK with nothing typed marks both required fields and keeps the screen.
        screen.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("playlistAddButton"));
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.item("playlistNameField")->property("placeholderText").toString(),
                 qtTrId("signin_required").arg(qtTrId("login_7")));
        QCOMPARE(screen.focused(), QStringLiteral("playlistNameField"));

        screen.type("My list");
        screen.press(Qt::Key_Down);
        QCOMPARE(screen.focused(), QStringLiteral("playlistAddressField"));
        screen.type("ftp://lists.example/tv.m3u");
        // The address is typed masked: it may carry the provider's password.
        QCOMPARE(screen.item("playlistAddressField")->property("displayText").toString(), QString(26, QChar(0x2022)));
        screen.press({Qt::Key_Down, Qt::Key_Down});
        screen.press(Qt::Key_Return);
        QVERIFY(screen.item("playlistProblem")->isVisible());
        QCOMPARE(screen.item("playlistProblem")->property("text").toString(), qtTrId("playlist_bad_address"));
        QCOMPARE(home.count(), 0);
        QCOMPARE(screen.focused(), QStringLiteral("playlistAddressField"));

        for (int i = 0; i < 26; ++i)
            screen.press(Qt::Key_Backspace);
        const QString address = f.provider.baseUrl() + "/get.php?username=ann&password=t0k3n&type=m3u_plus";
        screen.type(address);
        QVERIFY(!screen.item("playlistProblem")->isVisible());
        screen.press({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("playlistAddButton"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(home.count(), 1);
        QVERIFY(home.at(0).at(0).toString().endsWith("WelcomeScreen.qml"));

        const std::optional<UserModel> user = await(f.locale->getUser());
        QVERIFY(user);
        QCOMPARE(user->accountName, QStringLiteral("My list"));
        QVERIFY(PlaylistAccount::isPlaylist(*user));
        QCOMPARE(PlaylistAccount::sources(*user)->playlist, address);
        QVERIFY(PlaylistAccount::sources(*user)->guide.isEmpty());
        // What the accounts show never holds the address's secret.
        QVERIFY(!user->domain->contains("t0k3n"));
    }

    void addsAPlaylistOnThePhoneLayoutByKeys()
    {
        AccountFixture f;
        QmlScreen screen(kPhoneHost, {{"authHolder", QVariant::fromValue<QObject *>(f.auth.get())},
                                      {"settingsHolder", QVariant::fromValue<QObject *>(f.settings.get())},
                                      {"accountsStore", QVariant::fromValue<QObject *>(f.locale.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy home(&m_app->router(), &AppRouter::stackReplaceRequested);
        const auto displayed = [&screen](const char *input) {
            return screen.item(input)->property("editor").value<QQuickItem *>()->property("displayText").toString();
        };

        QTRY_COMPARE(screen.focused(), QStringLiteral("xtreamChoice"));
        QVERIFY(!screen.item("playlistAddressInput")->isVisible());
        // Up past "URL" to the playlist, OK: its three fields instead of the provider's.
        screen.press({Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(screen.focused(), QStringLiteral("playlistChoice"));
        screen.press(Qt::Key_Return);
        for (const char *input : {"playlistNameInput", "playlistAddressInput", "playlistGuideInput"})
            QVERIFY2(screen.item(input)->isVisible(), input);
        for (const char *input : {"accountNameInput", "usernameInput", "passwordInput", "serverInput", "linkInput"})
            QVERIFY2(!screen.item(input)->isVisible(), input);
        QCOMPARE(screen.item("loginButton")->property("title").toString(), qtTrId("playlist_add"));

        // Down past the other choices to the name; OK moves on from field to field.
        screen.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(screen.focused(), QStringLiteral("playlistNameInput"));
        screen.type("Phone list");
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.focused(), QStringLiteral("playlistAddressInput"));
        screen.type("javascript:alert(1)");
        QCOMPARE(displayed("playlistAddressInput"), QString(19, QChar(0x2022))); // typed masked
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.focused(), QStringLiteral("playlistGuideInput"));
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        screen.press(Qt::Key_Return);
        // Refused on the form, the focus back on the address; nothing saved.
        QVERIFY(screen.item("playlistProblem")->isVisible());
        QCOMPARE(screen.item("playlistProblem")->property("text").toString(), qtTrId("playlist_bad_address"));
        QTRY_COMPARE(screen.focused(), QStringLiteral("playlistAddressInput"));
        QCOMPARE(home.count(), 0);
        QVERIFY(!await(f.locale->getUser()));

        for (int i = 0; i < 19; ++i)
            screen.press(Qt::Key_Backspace);
        const QString address = f.provider.baseUrl() + "/lists/user/t0k3n/tv.m3u";
        screen.type(address);
        QVERIFY(!screen.item("playlistProblem")->isVisible());
        screen.press({Qt::Key_Return, Qt::Key_Return});
        QCOMPARE(screen.focused(), QStringLiteral("loginButton"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(home.count(), 1);
        QVERIFY(home.at(0).at(0).toString().endsWith("WelcomeScreen.qml"));
        const std::optional<UserModel> user = await(f.locale->getUser());
        QVERIFY(user);
        QCOMPARE(user->accountName, QStringLiteral("Phone list"));
        QVERIFY(PlaylistAccount::isPlaylist(*user));
        QCOMPARE(PlaylistAccount::sources(*user)->playlist, address);
        QVERIFY(!user->domain->contains("t0k3n"));
    }
};

QTEST_MAIN(TstPlaylistScreen)
#include "tst_playlist_screen.moc"
