// Every control of the first screens shows where the focus is: each is drawn with the
// focus elsewhere and then with the focus on itself, and the two pictures must differ.
// One window per screen, in English and in Arabic (mirrored).
#include "account_fixture.h"
#include "app/my_app.h"
#include "test_helpers.h"
#include "qml_screen.h"

#include <QTest>

namespace {

// Builds a one-screen window from QML text and checks its controls for a visible focus mark, once
// per data row. The row supplies a QML type name and its property bindings, host() wraps them in a
// window, and the test fills that window's holder properties from an AccountFixture. Names of
// unmarked controls gather in one list across a screen's forms and dialogs, and the row fails at
// the end if the list is not empty. The rows share one MyApp, so its layout and language are set
// before a window is built and put back after the row.
QByteArray host(const QByteArray &screen, const QByteArray &extra)
{
    // The screen argument lands just before the opening brace, so it must be a bare type name;
    // extra becomes lines inside the braces and may be empty.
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

// These bindings refer to win and its properties by name, so they must match the properties
// declared in host().
const QByteArray kInject = "auth: win.authHolder; settings: win.settingsHolder";
const QByteArray kInjectAll = "auth: win.authHolder; settings: win.settingsHolder; accounts: win.accountsStore";

} // namespace

class TstFocusVisible : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        m_app->query().setIsTV(true);
        m_app->query().setSize(1000, 600);
    }
    void cleanup()
    {
        m_app->localisation().setLanguage(QStringLiteral("en"));
        m_app->query().setIsTV(true);
    }
    void cleanupTestCase() { m_app.reset(); }

    void everyControlShowsTheFocus_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("phone"); // the phone layout: buttons keep their face while unfocused
        const QList<std::tuple<const char *, QByteArray, QByteArray, bool>> screens = {
            {"device choice", "PickPlatformScreen", "settings: win.settingsHolder", false},
            {"introduction", "IntroScreenTv", "", false},
            {"phone introduction", "IntroScreen", "", true},
            {"television sign-in", "RegisterUserTv", kInject, false},
            {"phone sign-in", "RegisterScreen", kInjectAll, true},
            {"users page", "UsersPage", kInjectAll, false},
            {"favourites", "FavouriteScreen", "", false},
            {"movies", "MoviesScreen", "", false},
            {"series", "SeriesScreen", "", false},
            {"settings", "SettingsScreen", "auth: win.authHolder; settings: win.settingsHolder", false},
            {"unknown page", "NotFoundPage", "location: \"/nowhere\"", false},
        };
        for (const char *language : {"en", "ar"}) {
            for (const auto &[name, screen, extra, phone] : screens)
                QTest::addRow("%s, %s", name, language) << QString::fromLatin1(language) << screen << extra << phone;
        }
    }
    void everyControlShowsTheFocus()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, screen);
        QFETCH(QByteArray, extra);
        QFETCH(bool, phone);
        AccountFixture f;
        f.signIn("ann", "s3cret", "first");
        f.signIn("bob", "hunter22", "second");
        m_app->query().setIsTV(!phone);
        m_app->localisation().setLanguage(language);
        QmlScreen window(host(screen, extra),
                         {{"authHolder", QVariant::fromValue<QObject *>(f.auth.get())},
                          {"settingsHolder", QVariant::fromValue<QObject *>(f.settings.get())},
                          {"accountsStore", QVariant::fromValue<QObject *>(f.locale.get())}});
        QVERIFY2(window.isReady(), qPrintable(window.errors()));
        // Screens that read their content first show it before they are looked at.
        if (screen == "UsersPage")
            QTRY_VERIFY(window.item("account1"));
        if (screen == "RegisterScreen")
            QTRY_VERIFY(window.item("savedChoice")->isVisible());
        QVERIFY(!window.controls().isEmpty());

        QStringList unmarked = window.controlsWithoutFocusMark();
        if (screen == "RegisterScreen") {
            // The other two forms hold other controls: the link box, the saved accounts.
            QObject *vm = window.item("screen")->property("viewModel").value<QObject *>();
            for (int form : {0, 2}) {
                vm->setProperty("form", form);
                QTRY_VERIFY(form != 2 || window.item("savedAccount1"));
                unmarked += window.controlsWithoutFocusMark();
            }
        }
        if (screen == "UsersPage") {
            QObject *dialog = window.object("accountDialog");
            QMetaObject::invokeMethod(dialog, "open");
            QTRY_VERIFY(dialog->property("opened").toBool());
            QQuickItem *content = dialog->property("contentItem").value<QQuickItem *>();
            QCOMPARE(window.controls(content).size(), 2);
            unmarked += window.controlsWithoutFocusMark(content);
        }
        if (screen == "SettingsScreen") {
            // Each dialog's rows, swatches and buttons.
            for (const char *name : {"recentDialog", "streamDialog", "languageDialog", "subtitleDialog", "clockDialog"}) {
                QObject *dialog = window.object(QString::fromLatin1(name));
                QMetaObject::invokeMethod(dialog, "open");
                QTRY_VERIFY(dialog->property("opened").toBool());
                QQuickItem *popup = dialog->property("contentItem").value<QQuickItem *>()->parentItem();
                QVERIFY(window.controls(popup).size() >= 2);
                unmarked += window.controlsWithoutFocusMark(popup);
                QMetaObject::invokeMethod(dialog, "close");
                QTRY_VERIFY(!dialog->property("visible").toBool());
            }
        }
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TstFocusVisible)
#include "tst_focus_visible.moc"
