// On a television every text field can be filled by arrows and OK alone: OK on a field
// opens the text entry panel with the keyboard that suits it (masked for passwords), and
// what is typed there lands in the field and its screen. A physical keyboard keeps typing
// into the field, and its Enter keeps moving on.
#include "account_fixture.h"
#include "app/my_app.h"
#include "test_helpers.h"
#include "helpers/app_router.h"
#include "helpers/query_app.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "qml_screen.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The key of the open panel that shows this character (after Shift when it is upper case).
QQuickItem *keyFor(const QmlScreen &screen, const QString &label)
{
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 13; ++c) {
            QQuickItem *key = screen.item(QStringLiteral("key_%1_%2").arg(r).arg(c));
            auto *text = key ? key->findChild<QQuickItem *>("label") : nullptr;
            if (text && text->isVisible() && text->property("text").toString() == label)
                return key;
        }
    }
    return nullptr;
}

// The open panel's key with that action icon (Return, Shift...).
QQuickItem *actionKey(const QmlScreen &screen, const char *icon)
{
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 13; ++c) {
            QQuickItem *key = screen.item(QStringLiteral("key_%1_%2").arg(r).arg(c));
            auto *image = key ? key->findChild<QQuickItem *>("icon") : nullptr;
            if (image && image->isVisible() && image->property("source").toString().contains(QLatin1String(icon)))
                return key;
        }
    }
    return nullptr;
}

// Types any character of the keyboard as a viewer would: on the key that shows it, after
// Shift for a letter of the other case, after the layer switch for a sign of the other layer.
bool typeAny(QmlScreen &screen, const QString &text)
{
    for (const QChar c : text) {
        bool typed = false;
        if (c == QLatin1Char(' ')) {
            if (!screen.choose(actionKey(screen, "ic_space")))
                return false;
            continue;
        }
        for (int tries = 0; tries < 3 && !typed; ++tries) {
            if (QQuickItem *key = keyFor(screen, QString(c))) {
                typed = screen.choose(key);
                break;
            }
            QQuickItem *toSigns = keyFor(screen, "#+=");
            QQuickItem *next = c.isLetter() && toSigns ? actionKey(screen, "ic_shift")
                               : toSigns               ? toSigns
                                                       : keyFor(screen, "abc");
            if (!next || !screen.choose(next))
                return false;
            // A new layer's keys replace the old ones; the focus comes back to the switch.
            if (!QTest::qWaitFor([&] { return screen.focused().startsWith(QLatin1String("key_")); }))
                return false;
        }
        if (!typed)
            return false;
    }
    return true;
}

// Types lower-case letters, digits and signs on the open panel by arrows and OK, then Return.
bool typeOnPanel(QmlScreen &screen, const QString &text)
{
    for (const QChar c : text) {
        if (!screen.choose(keyFor(screen, QString(c))))
            return false;
    }
    return screen.choose(screen.item("key_2_12")); // Return closes the panel
}
} // namespace

class TstFieldKeyboard : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
    }
    // Chosen in the settings, as a viewer would: the layout follows the settings' state,
    // which a screen may load again at any time.
    void init() { m_app->holder<SettingsCubit>()->updateDevice(true); }
    void cleanupTestCase() { m_app.reset(); }

    // The television sign-in form filled with a remote only.
    void signInFormByRemote()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    KeyDispatcher { window: win }
    RegisterUserTv { objectName: "signIn"; anchors.fill: parent; focus: true }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("accountNameField"));
        const QList<QPair<QString, QString>> fields{{"accountNameField", "home"},
                                                    {"usernameField", "ann"},
                                                    {"passwordField", "pw1"},
                                                    {"serverField", "http://tv.example:8080"}};
        QObject *vm = screen.item("signIn")->property("viewModel").value<QObject *>();
        for (const auto &[name, value] : fields) {
            QVERIFY2(screen.walkTo(screen.item(name)), qPrintable(name));
            screen.press(Qt::Key_Return);
            QTRY_COMPARE(screen.focused(), QStringLiteral("key_0_0"));
            // The panel says which field it types into.
            QCOMPARE(screen.item("entryTitle")->property("text").toString(),
                     screen.item(name)->property("placeholderText").toString());
            if (name == "passwordField") {
                QVERIFY(screen.choose(keyFor(screen, "p")));
                QCOMPARE(screen.item("entryText")->property("text").toString(), QString(1, QChar(0x2022)));
                QVERIFY(screen.choose(screen.item("key_1_10"))); // Backspace
            }
            QVERIFY2(typeOnPanel(screen, value), qPrintable(value));
            // The panel's Return moves on, as Enter does in the form.
            QTRY_VERIFY(screen.focused() != name && !screen.focused().startsWith(QLatin1String("key_")));
            QCOMPARE(screen.item(name)->property("text").toString(), value);
        }
        QCOMPARE(vm->property("accountName").toString(), QStringLiteral("home"));
        QCOMPARE(vm->property("username").toString(), QStringLiteral("ann"));
        QCOMPARE(vm->property("password").toString(), QStringLiteral("pw1"));
        QCOMPARE(vm->property("serverAddress").toString(), QStringLiteral("http://tv.example:8080"));
        // The password stays masked in the field too.
        QCOMPARE(screen.item("passwordField")->property("displayText").toString(), QString(3, QChar(0x2022)));
    }

    // A password of capitals, digits and signs, typed by the remote alone: each field's
    // keyboard Return moves on to the next field as Enter does, and the account signs in.
    void signsTypedByRemoteSignIn()
    {
        AccountFixture f;
        f.table->add({.username = QStringLiteral("carol"), .password = QStringLiteral("S3cr3t-pw!")});
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property AuthBloc authHolder
    property SettingsCubit settingsHolder
    KeyDispatcher { window: win }
    RegisterUserTv { objectName: "signIn"; anchors.fill: parent; focus: true; auth: win.authHolder; settings: win.settingsHolder }
}
)",
                         {{"authHolder", QVariant::fromValue<QObject *>(f.auth.get())},
                          {"settingsHolder", QVariant::fromValue<QObject *>(f.settings.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QSignalSpy home(&m_app->router(), &AppRouter::stackReplaceRequested);
        QTRY_COMPARE(screen.focused(), QStringLiteral("accountNameField"));
        const QList<QPair<QString, QString>> fields{{"accountNameField", "Home 2"},
                                                    {"usernameField", "carol"},
                                                    {"passwordField", "S3cr3t-pw!"},
                                                    {"serverField", f.provider.baseUrl()}};
        const QStringList next{"usernameField", "passwordField", "serverField", "loginButton"};
        for (int i = 0; i < fields.size(); ++i) {
            const auto &[name, value] = fields.at(i);
            QCOMPARE(screen.focused(), name);
            screen.press(Qt::Key_Return);
            QTRY_COMPARE(screen.focused(), QStringLiteral("key_0_0"));
            QVERIFY2(typeAny(screen, value), qPrintable(name));
            QVERIFY(screen.choose(actionKey(screen, "ic_return")));
            QTRY_COMPARE(screen.focused(), next.at(i));
            QCOMPARE(screen.item(name)->property("text").toString(), value);
        }
        QCOMPARE(screen.item("passwordField")->property("displayText").toString(), QString(10, QChar(0x2022)));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(home.count(), 1, 10000);
        QCOMPARE(f.auth->status(), AuthBloc::Status::Success);
        QCOMPARE(await(f.locale->getUser())->accountName, QStringLiteral("Home 2"));
    }

    // A physical keyboard types into the field as before, and Enter then moves on.
    void physicalKeyboardKeepsWorking()
    {
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    KeyDispatcher { window: win }
    RegisterUserTv { objectName: "signIn"; anchors.fill: parent; focus: true }
}
)");
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("accountNameField"));
        screen.type("Home");
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.focused(), QStringLiteral("usernameField"));
        QCOMPARE(screen.item("accountNameField")->property("text").toString(), QStringLiteral("Home"));
        QVERIFY(!screen.item("key_0_0"));
    }

    // The bars' searches and the category filters: what the panel types is searched for.
    void searchFieldsByRemote_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("opener"); // pressed first to show the field ("" when shown)
        QTest::addColumn<QString>("field");
        QTest::newRow("section bar")
            << R"(AppBarMovie { width: win.width; showSearch: true; focus: true; onSearch: text => win.searched = text })"
            << "searchButton"
            << "searchField";
        QTest::newRow("hide page bar")
            << R"(AppBarParental { width: win.width; focus: true; onSearch: text => win.searched = text })"
            << "searchButton"
            << "searchField";
        QTest::newRow("category filter") << R"(CardSearchCaty { width: 300; focus: true; controller: TextHolder {}
            onChanged: text => win.searched = text })"
                                         << ""
                                         << "categorySearch";
    }
    void searchFieldsByRemote()
    {
        QFETCH(QString, body);
        QFETCH(QString, opener);
        QFETCH(QString, field);
        QmlScreen screen(QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property string searched: ""
    KeyDispatcher { window: win }
    %1
}
)")
                             .arg(body)
                             .toUtf8());
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        if (!opener.isEmpty())
            QVERIFY(screen.choose(screen.item(opener)));
        QVERIFY(screen.walkTo(screen.item(field)));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(screen.focused(), QStringLiteral("key_0_0"));
        QVERIFY(typeOnPanel(screen, "news"));
        QCOMPARE(screen.root()->property("searched").toString(), QStringLiteral("news"));
        QCOMPARE(screen.item(field)->property("text").toString(), QStringLiteral("news"));
    }
};

QTEST_MAIN(TstFieldKeyboard)
#include "tst_field_keyboard.moc"
