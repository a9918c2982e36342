// On a television every text field can be filled by arrows and OK alone: OK on a field
// opens the text entry panel with the keyboard that suits it (masked for passwords), and
// what is typed there lands in the field and its screen. A physical keyboard keeps typing
// into the field, and its Enter keeps moving on.
#include "app/my_app.h"
#include "helpers/query_app.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "qml_screen.h"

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
        qputenv("TAVOLIN_DATA_DIR", m_data.path().toUtf8());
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
            QTRY_COMPARE(screen.focused(), name);
            QCOMPARE(screen.item(name)->property("text").toString(), value);
        }
        QCOMPARE(vm->property("accountName").toString(), QStringLiteral("home"));
        QCOMPARE(vm->property("username").toString(), QStringLiteral("ann"));
        QCOMPARE(vm->property("password").toString(), QStringLiteral("pw1"));
        QCOMPARE(vm->property("serverAddress").toString(), QStringLiteral("http://tv.example:8080"));
        // The password stays masked in the field too.
        QCOMPARE(screen.item("passwordField")->property("displayText").toString(), QString(3, QChar(0x2022)));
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
        QTest::newRow("section bar") << R"(AppBarMovie { width: win.width; showSearch: true; focus: true; onSearch: text => win.searched = text })"
                                     << "searchButton" << "searchField";
        QTest::newRow("hide page bar") << R"(AppBarParental { width: win.width; focus: true; onSearch: text => win.searched = text })"
                                       << "searchButton" << "searchField";
        QTest::newRow("category filter") << R"(CardSearchCaty { width: 300; focus: true; controller: TextHolder {}
            onChanged: text => win.searched = text })"
                                         << "" << "categorySearch";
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
