// The whole program's window from its first screen, by keys alone: signing in, adding a
// second account and switching to the first. Once signed in, Back on the home screen never
// leads into the sign-in screens, the introduction or the users page; on the users page it
// closes the account dialog and nothing else. In English and in Arabic.
#include "app/my_app.h"
#include "logic/blocs/auth/auth_bloc.h"
#include "helpers/app_router.h"
#include "demo/provider_accounts.h"
#include "qml_screen.h"
#include "test_helpers.h"
#include "demo/test_provider.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

void press(QQuickWindow *window, Qt::Key key)
{
    QTest::keyClick(window, key);
    QTest::qWait(20);
}

void type(QQuickWindow *window, const QString &text)
{
    for (const QChar ch : text)
        QTest::keyClick(window, ch.toLatin1());
    QTest::qWait(20);
}

QObject *stackView(QQuickWindow *window) { return window->findChild<QObject *>(QStringLiteral("routerStack")); }

} // namespace

class TstBackFromHome : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void homeIsTheRootOnceSignedIn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Arabic") << "ar";
    }
    void homeIsTheRootOnceSignedIn()
    {
        QFETCH(QString, language);
        QTemporaryDir home;
        TestProvider provider;
        const auto accounts = installProviderAccounts(provider);
        accounts->add({.username = QStringLiteral("ann"), .password = QStringLiteral("s3cret")});
        accounts->add({.username = QStringLiteral("bob"), .password = QStringLiteral("hunter22")});
        QVERIFY(provider.start());
        qputenv("TAVOLIN_CONFIG_FILE", home.filePath(QStringLiteral("preferences.ini")).toUtf8());
        qputenv("TAVOLIN_DATA_DIR", home.filePath(QStringLiteral("data")).toUtf8());

        MyApp app;
        QVERIFY(app.start(QLocale(QLocale::English)));
        app.localisation().setLanguage(language);
        QQuickWindow *window = app.window();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        AppRouter &router = app.router();
        const auto stackDepth = [window] { return stackView(window)->property("depth").toInt(); };
        const auto backKeys = [window] {
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Back, Qt::Key_Backspace})
                press(window, key);
        };
        const auto signIn = [&](const QString &name, const QString &user, const QString &password) {
            QTRY_COMPARE_WITH_TIMEOUT(QmlScreen::focusedName(window), QStringLiteral("accountNameField"), 5000);
            type(window, name);
            press(window, Qt::Key_Return);
            type(window, user);
            press(window, Qt::Key_Return);
            type(window, password);
            press(window, Qt::Key_Return);
            type(window, provider.baseUrl());
            press(window, Qt::Key_Return);
            QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("loginButton"));
            press(window, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QStringLiteral("/welcome"), 10000);
        };

        // First start: the splash screen opens the television sign-in.
        QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QStringLiteral("/register-tv"), 5000);
        signIn(QStringLiteral("first"), QStringLiteral("ann"), QStringLiteral("s3cret"));
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/welcome")});
        QTRY_COMPARE(stackDepth(), 1);
        backKeys();
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/welcome")});
        QCOMPARE(stackDepth(), 1);

        // A second account through the users page (as the settings screen opens it) and its
        // add card: home again, with nothing under it.
        router.push(QStringLiteral("users"));
        QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("account0"));
        // The add card follows the accounts in the reading direction.
        // (The grid places the add card once the accounts are read: until then nothing lies that way.)
        for (int i = 0; i < 100 && QmlScreen::focusedName(window) == QLatin1String("account0"); ++i) {
            press(window, language == QLatin1String("ar") ? Qt::Key_Left : Qt::Key_Right);
            QTest::qWait(30);
        }
        QCOMPARE(QmlScreen::focusedName(window), QStringLiteral("addCard"));
        press(window, Qt::Key_Return);
        QTRY_COMPARE(router.currentPath(), QStringLiteral("/register-tv"));
        signIn(QStringLiteral("second"), QStringLiteral("bob"), QStringLiteral("hunter22"));
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/welcome")});
        QTRY_COMPARE(stackDepth(), 1);
        backKeys();
        QCOMPARE(router.currentPath(), QStringLiteral("/welcome"));

        // Switch back to the first account: Back on its dialog closes the dialog only.
        router.push(QStringLiteral("users"));
        QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("account0"));
        QObject *dialog = window->findChild<QObject *>(QStringLiteral("accountDialog"));
        QVERIFY(dialog);
        press(window, Qt::Key_Return);
        QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("dialogLogin"));
        press(window, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(router.stackPaths(), (QStringList{QStringLiteral("/welcome"), QStringLiteral("/users")}));
        QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("account0"));
        press(window, Qt::Key_Return);
        QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("dialogLogin"));
        press(window, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QStringLiteral("/welcome"), 10000);
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/welcome")});
        QTRY_COMPARE(app.holder<AuthBloc>()->accountName(), QStringLiteral("first"));
        QTRY_COMPARE(stackDepth(), 1);
        backKeys();
        QCOMPARE(router.stackPaths(), QStringList{QStringLiteral("/welcome")});
        QCOMPARE(stackDepth(), 1);
    }
};

QTEST_MAIN(TstBackFromHome)
#include "tst_back_from_home.moc"
