// The users page inside the running program: the root's own stack, Back key and
// accounts store, so the page is covered and uncovered the way the viewer does it.
#include "app/my_app.h"
#include "helpers/app_router.h"
#include "repository/locale/auth_locale.h"
#include "test_helpers.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

UserModel savedAccount(const QString &name, const QString &username)
{
    UserModel user;
    user.accountName = name;
    user.domain = QStringLiteral("http://127.0.0.1");
    UserInfo info;
    info.username = username;
    info.password = QStringLiteral("pw");
    user.userInfo = info;
    return user;
}

} // namespace

class TstUsersPage : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    static QQuickItem *currentScreen(MyApp &app)
    {
        auto *stack = app.window()->findChild<QQuickItem *>(QStringLiteral("routerStack"));
        return stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
    }
    static QQuickItem *find(QQuickItem *root, const QString &name)
    {
        QList<QQuickItem *> pending{root};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->objectName() == name)
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    static QString focused(MyApp &app)
    {
        for (QQuickItem *i = app.window()->activeFocusItem(); i; i = i->parentItem()) {
            if (!i->objectName().isEmpty())
                return i->objectName();
        }
        return QString();
    }
    static void press(MyApp &app, Qt::Key key)
    {
        QTest::keyClick(app.window(), key);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("TAVOLIN_CONFIG_FILE", m_home.filePath(QStringLiteral("config/preferences.ini")).toUtf8());
        qputenv("TAVOLIN_DATA_DIR", m_home.filePath(QStringLiteral("data")).toUtf8());
    }

    // An account saved while the sign-in screen covers the page is listed on the way back.
    void accountAddedAboveIsListedOnTheWayBack()
    {
        MyApp app;
        QVERIFY(app.start(QLocale(QLocale::English)));
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        app.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(app.window()));
        QVERIFY(await(app.authLocale().saveUser(savedAccount(QStringLiteral("first"), QStringLiteral("ann")))));

        app.router().go(QStringLiteral("/users"));
        QTRY_COMPARE(app.router().currentPath(), QStringLiteral("/users"));
        QQuickItem *page = currentScreen(app);
        QVERIFY(page);
        QTRY_COMPARE(focused(app), QStringLiteral("account0"));
        QVERIFY(!find(page, QStringLiteral("account1")));

        // OK on the add card opens the sign-in screen of the layout on top of the page.
        // The add card follows the accounts in the flow: wait until it has its place.
        QTRY_VERIFY(find(page, QStringLiteral("addCard")) && find(page, QStringLiteral("addCard"))->width() > 0
                    && find(page, QStringLiteral("addCard"))->isVisible());
        QTest::qWait(50); // let the flow settle its positions before the arrow is measured
        press(app, Qt::Key_Right);
        QCOMPARE(focused(app), QStringLiteral("addCard"));
        QString addRoute;
        QMetaObject::invokeMethod(page->property("viewModel").value<QObject *>(), "addRoute",
                                  Q_RETURN_ARG(QString, addRoute));
        press(app, Qt::Key_Return);
        QTRY_COMPARE(app.router().currentPath(), QLatin1Char('/') + addRoute);
        QTRY_VERIFY(currentScreen(app) != page);

        QVERIFY(await(app.authLocale().saveUser(savedAccount(QStringLiteral("second"), QStringLiteral("bob")))));

        // Back: the page shows both accounts, the focus on the add card the viewer left.
        press(app, Qt::Key_Escape);
        QTRY_COMPARE(app.router().currentPath(), QStringLiteral("/users"));
        QTRY_COMPARE(currentScreen(app), page);
        QTRY_VERIFY(find(page, QStringLiteral("account1")));
        QCOMPARE(find(page, QStringLiteral("account1"))->property("accountName").toString(), QStringLiteral("second"));
        QTRY_COMPARE(focused(app), QStringLiteral("addCard"));
        // The new card is reached by keys like the others.
        press(app, Qt::Key_Left);
        QCOMPARE(focused(app), QStringLiteral("account1"));
    }
};

QTEST_MAIN(TstUsersPage)
#include "tst_users_page.moc"
