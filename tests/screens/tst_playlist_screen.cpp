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
};

QTEST_MAIN(TstPlaylistScreen)
#include "tst_playlist_screen.moc"
