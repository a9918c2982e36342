// The parental page, the hidden-category page and the code dialog through real QML,
// over a real database and the test provider's categories, driven by keys.
#include "app/my_app.h"
#include "catalogue_fixture.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "demo/provider_catalogue.h"
#include "qml_screen.h"
#include "repository/api/iptv_api.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/channels_locale.h"
#include "test_helpers.h"

#include <QSignalSpy>
#include <QTest>

namespace {
QByteArray categories(const QStringList &names, int firstId)
{
    QByteArray out = "[";
    for (int i = 0; i < names.size(); ++i) {
        if (i)
            out += ',';
        out += R"({"category_id":")" + QByteArray::number(firstId + i) + R"(","category_name":")" + names.at(i).toUtf8()
               + R"(","parent_id":0})";
    }
    return out + "]";
}

const QStringList kLives{"World News", "Sports", "NEWS 24", "Kids"};
const QStringList kMovies{"news reel", "Drama", "Comedy"};
const QStringList kSeries{"Breaking News", "Newsroom", "Crime"};

// Saves what the window shows when TAVOLIN_SHOT_DIR is set, to look at by eye.
void shoot(const QmlScreen &screen, const QString &name)
{
    if (qEnvironmentVariableIsSet("TAVOLIN_SHOT_DIR"))
        screen.window()->grabWindow().save(qEnvironmentVariable("TAVOLIN_SHOT_DIR") + "/" + name + ".png");
}

QByteArray pageWindow(const char *page, bool tv)
{
    return QByteArray(R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    required property CatyBloc catyBloc
    KeyDispatcher { window: win }
    )") + page
           + R"( { objectName: "page"; anchors.fill: parent; caty: win.catyBloc; focus: true; )"
           + (tv ? "keyboardSearch: true" : "") + R"( }
}
)";
}
} // namespace

class TstParentalPages : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;
    TestProvider m_provider;
    ProviderCatalogue m_catalogue;
    QTemporaryDir m_dir;
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<IpTvApi> m_api;
    std::unique_ptr<ChannelsLocale> m_store;
    std::unique_ptr<CatyBloc> m_caty;

    QStringList shownNames(const QmlScreen &screen) const
    {
        QStringList names;
        QQuickItem *list = screen.item("categoryList");
        const int count = list->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            if (QQuickItem *row = screen.item(QStringLiteral("category_%1").arg(i)))
                names << row->property("title").toString();
        }
        return names;
    }
    bool flagShown(const QmlScreen &screen, int row) const
    {
        QQuickItem *item = screen.item(QStringLiteral("category_%1").arg(row));
        return item && item->findChild<QQuickItem *>("logo")->isVisible();
    }
    QQuickItem *searchField(const QmlScreen &screen) const
    {
        return screen.item("appBar")->findChild<QQuickItem *>("searchField");
    }

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        QVERIFY(m_provider.start());
        m_catalogue.install(m_provider);
        m_catalogue.setActionResponse("get_live_categories", ProviderResponse::json(categories(kLives, 100)));
        m_catalogue.setActionResponse("get_vod_categories", ProviderResponse::json(categories(kMovies, 200)));
        m_catalogue.setActionResponse("get_series_categories", ProviderResponse::json(categories(kSeries, 300)));
    }
    void cleanupTestCase() { m_app.reset(); }

    void init()
    {
        static int n = 0;
        m_db = std::make_unique<SqlDb>(m_dir.filePath(QString::number(++n)));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        m_api = std::make_unique<IpTvApi>(fixedAccount(
            providerAccount(m_provider.baseUrl(), "alpha", m_catalogue.username(), m_catalogue.password())));
        m_store = std::make_unique<ChannelsLocale>(m_db.get());
        m_caty = std::make_unique<CatyBloc>(m_api.get(), m_store.get());
        QVERIFY(awaitFuture(m_caty->add(DownloadLiveEvent{})));
        QVERIFY(awaitFuture(m_caty->add(DownloadMovieEvent{})));
        QVERIFY(awaitFuture(m_caty->add(DownloadSerieEvent{})));
    }
    void cleanup()
    {
        m_caty.reset();
        m_store.reset();
        m_api.reset();
        m_db.reset();
    }

    void lockAndUnlockByKeys()
    {
        QmlScreen screen(pageWindow("ParentalControlPage", false), {{"catyBloc", QVariant::fromValue(m_caty.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(shownNames(screen), (QStringList{"1 World News", "2 Sports", "3 NEWS 24", "4 Kids"}));
        QCOMPARE(screen.item("appBar")->findChild<QQuickItem *>("barTitle")->property("text").toString(),
                 qtTrId("parental"));
        QVERIFY(!flagShown(screen, 2));
        QVERIFY(screen.choose(screen.item("category_2")));
        QTRY_VERIFY(flagShown(screen, 2));
        QVERIFY(m_caty->state().lives.at(2).locked());
        QVERIFY(!flagShown(screen, 0));
        // The focus stays on the row just flipped: the next Down goes to the next row.
        QTRY_COMPARE(screen.focused(), QStringLiteral("category_2"));
        screen.press(Qt::Key_Down);
        QTRY_COMPARE(screen.focused(), QStringLiteral("category_3"));
        screen.press(Qt::Key_Return);
        QTRY_VERIFY(flagShown(screen, 3));
        QTRY_COMPARE(screen.focused(), QStringLiteral("category_3"));
        screen.press(Qt::Key_Return);
        QTRY_VERIFY(!flagShown(screen, 3));
        QTRY_COMPARE(screen.focused(), QStringLiteral("category_3"));
        // Choosing it again unlocks it; the pointer works as well as OK.
        screen.click(screen.item("category_2"));
        QTRY_VERIFY(!flagShown(screen, 2));
        QVERIFY(!m_caty->state().lives.at(2).locked());
    }

    // A search for news lists News, NEWS and news in each tab; the clear button shows all again.
    void searchNewsInEachTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<int>("all");
        QTest::newRow("live") << 0 << QStringList{"1 World News", "2 NEWS 24"} << kLives.size();
        QTest::newRow("movies") << 1 << QStringList{"1 news reel"} << kMovies.size();
        QTest::newRow("series") << 2 << QStringList{"1 Breaking News", "2 Newsroom"} << kSeries.size();
    }
    void searchNewsInEachTab()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, found);
        QFETCH(int, all);
        QmlScreen screen(pageWindow("ParentalControlPage", false), {{"catyBloc", QVariant::fromValue(m_caty.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QVERIFY(screen.choose(screen.item(QStringLiteral("tab_%1").arg(tab))));
        QTRY_COMPARE(shownNames(screen).size(), all);
        QVERIFY(screen.choose(screen.item("searchButton")));
        QTRY_COMPARE(screen.focused(), QStringLiteral("searchField"));
        screen.type("nEwS");
        QTRY_COMPARE(shownNames(screen), found);
        QCOMPARE(screen.item("page")->property("viewModel").value<QObject *>()->property("searchText").toString(),
                 QStringLiteral("news"));
        screen.click(screen.item("searchButton"));
        QTRY_COMPARE(shownNames(screen).size(), all);
        QCOMPARE(searchField(screen)->property("text").toString(), QString());
        QVERIFY(!searchField(screen)->isVisible());
    }

    // On a television the search is typed on the on-screen keyboard: NEWS with Shift finds
    // what news finds, and the field shows it as typed.
    void keyboardSearchWithShift()
    {
        QmlScreen screen(pageWindow("ParentalControlPage", true), {{"catyBloc", QVariant::fromValue(m_caty.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(shownNames(screen).size(), kLives.size());
        QVERIFY(screen.choose(screen.item("searchButton")));
        QTRY_COMPARE(screen.focused(), QStringLiteral("searchField"));
        // The field is not typed into: OK opens the keyboard.
        screen.type("x");
        QCOMPARE(searchField(screen)->property("text").toString(), QString());
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(screen.focused(), QStringLiteral("key_0_0"));
        QVERIFY(screen.choose(screen.item("key_3_0"))); // Shift
        for (const char *label : {"N", "E", "W", "S"}) {
            QQuickItem *target = nullptr;
            for (int r = 0; r < 5 && !target; ++r) {
                for (int c = 0; c < 13 && !target; ++c) {
                    QQuickItem *key = screen.item(QStringLiteral("key_%1_%2").arg(r).arg(c));
                    auto *text = key ? key->findChild<QQuickItem *>("label") : nullptr;
                    if (text && text->isVisible() && text->property("text").toString() == QLatin1String(label))
                        target = key;
                }
            }
            QVERIFY2(screen.choose(target), label);
        }
        QTRY_COMPARE(shownNames(screen), (QStringList{"1 World News", "2 NEWS 24"}));
        QCOMPARE(searchField(screen)->property("text").toString(), QStringLiteral("NEWS"));
        shoot(screen, "parental_keyboard");
        screen.press(Qt::Key_Escape); // closes the keyboard, back on the field
        QTRY_COMPARE(screen.focused(), QStringLiteral("searchField"));
        QCOMPARE(shownNames(screen).size(), 2);
        QVERIFY(screen.choose(screen.item("category_1")));
        QTRY_VERIFY(flagShown(screen, 1));
        shoot(screen, "parental_page");
    }

    // A hidden category stays listed on the hide page, with the eye of its kind in front.
    void hiddenCategoryStaysListed_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("icon");
        QTest::newRow("live: eye") << 0 << "ic_eye.svg";
        QTest::newRow("movies: crossed-out eye") << 1 << "ic_eye_off.svg";
    }
    void hiddenCategoryStaysListed()
    {
        QFETCH(int, tab);
        QFETCH(QString, icon);
        QmlScreen screen(pageWindow("HideCategoryPage", false), {{"catyBloc", QVariant::fromValue(m_caty.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QCOMPARE(screen.item("appBar")->findChild<QQuickItem *>("barTitle")->property("text").toString(),
                 qtTrId("hide_caty"));
        QVERIFY(screen.choose(screen.item(QStringLiteral("tab_%1").arg(tab))));
        const int count = tab == 0 ? kLives.size() : kMovies.size();
        QTRY_COMPARE(shownNames(screen).size(), count);
        QVERIFY(screen.choose(screen.item("category_1")));
        QTRY_VERIFY(flagShown(screen, 1));
        QCOMPARE(shownNames(screen).size(), count);
        QCOMPARE(screen.item("category_1")->property("icon").toUrl().fileName(), icon);
        const auto &list = tab == 0 ? m_caty->state().lives : m_caty->state().movies;
        QVERIFY(list.at(1).hidden());
        shoot(screen, QStringLiteral("hide_page_%1").arg(tab));
        QVERIFY(!list.at(1).locked());
    }

    // The code dialog: four masked digits, the first code becomes the account's, a wrong one
    // keeps the dialog open, cancel answers false, an empty code is never checked.
    void codeDialog_data()
    {
        QTest::addColumn<QString>("stored"); // the account's code before, or empty
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field"); // what the field holds after typing
        QTest::addColumn<QString>("answer"); // "true", "false" or "" (none, still open)
        QTest::newRow("first code becomes the code") << ""
                                                     << "1234"
                                                     << "submitButton"
                                                     << "1234"
                                                     << "true";
        QTest::newRow("right code") << "4321"
                                    << "4321"
                                    << "submitButton"
                                    << "4321"
                                    << "true";
        QTest::newRow("wrong code stays open") << "4321"
                                               << "1111"
                                               << "submitButton"
                                               << "1111"
                                               << "";
        QTest::newRow("cancel") << "4321"
                                << "4321"
                                << "cancelButton"
                                << "4321"
                                << "false";
        QTest::newRow("no letters, no fifth digit") << ""
                                                    << "1a2b34567"
                                                    << "submitButton"
                                                    << "1234"
                                                    << "true";
        QTest::newRow("empty submit does nothing") << ""
                                                   << ""
                                                   << "submitButton"
                                                   << ""
                                                   << "";
    }
    void codeDialog()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, answer);
        QTemporaryDir dir;
        SqlDb db(dir.path());
        awaitFuture(db.insertMapData("users", {{"account_name", "alpha"}, {"domain", "http://h"}, {"active", 1}}));
        SharedPreferService prefs(dir.filePath("prefs.ini"), SharedPreferService::HashCost::Minimum);
        AuthLocale accounts(&db, nullptr, &prefs);
        prefs.setAuthLocale(&accounts);
        if (!stored.isEmpty())
            QVERIFY(awaitFuture(prefs.saveParentalControl(stored)));
        QSignalSpy wrong(&prefs, &SharedPreferService::shortMessage);
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    required property SharedPreferService store
    property string answer: ""
    KeyDispatcher { window: win }
    DialogParental { id: dialog; objectName: "dialog"; prefs: win.store; keyboardEntry: false; onAnswered: ok => win.answer = ok ? "true" : "false" }
    Component.onCompleted: dialog.open()
}
)",
                         {{"store", QVariant::fromValue(&prefs)}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("codeField"));
        screen.type(typed);
        QQuickItem *codeField = screen.item("codeField");
        QCOMPARE(codeField->property("text").toString(), field);
        QCOMPARE(codeField->property("displayText").toString(), QString(field.size(), QChar(0x2022)));
        shoot(screen, "code_dialog");
        QVERIFY(screen.choose(screen.item(button)));
        QObject *dialog = screen.object("dialog");
        if (answer.isEmpty()) {
            QTest::qWait(300);
            QCOMPARE(screen.root()->property("answer").toString(), QString());
            QVERIFY(dialog->property("visible").toBool());
        } else {
            QTRY_COMPARE(screen.root()->property("answer").toString(), answer);
            QTRY_VERIFY(!dialog->property("visible").toBool());
        }
        if (field.isEmpty()) // never checked, so never stored
            QVERIFY(!awaitFuture(prefs.getParentalControl()).has_value());
        QCOMPARE(wrong.size(), answer.isEmpty() && !field.isEmpty() ? 1 : 0);
        if (stored.isEmpty() && answer == "true") // the first code is the code from now on
            QCOMPARE(*awaitFuture(prefs.checkParentalCode(field)), true);
    }

    // On a television the code is typed on the numeric keyboard and stays masked there.
    void codeOnTheNumericKeyboard()
    {
        QTemporaryDir dir;
        SqlDb db(dir.path());
        awaitFuture(db.insertMapData("users", {{"account_name", "alpha"}, {"domain", "http://h"}, {"active", 1}}));
        SharedPreferService prefs(dir.filePath("prefs.ini"), SharedPreferService::HashCost::Minimum);
        AuthLocale accounts(&db, nullptr, &prefs);
        prefs.setAuthLocale(&accounts);
        QmlScreen screen(R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    required property SharedPreferService store
    property string answer: ""
    KeyDispatcher { window: win }
    DialogParental { id: dialog; objectName: "dialog"; prefs: win.store; keyboardEntry: true; onAnswered: ok => win.answer = ok ? "true" : "false" }
    Component.onCompleted: dialog.open()
}
)",
                         {{"store", QVariant::fromValue(&prefs)}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.focused(), QStringLiteral("codeField"));
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(screen.focused(), QStringLiteral("key_0_0"));
        // 1, 5, 9, 0 and one digit too many.
        for (const char *key : {"key_0_0", "key_1_1", "key_2_2", "key_3_0", "key_0_1"})
            QVERIFY2(screen.choose(screen.item(key)), key);
        QCOMPARE(screen.item("entryText")->property("text").toString(), QString(4, QChar(0x2022)));
        shoot(screen, "code_keyboard");
        screen.press(Qt::Key_Escape);
        QTRY_COMPARE(screen.focused(), QStringLiteral("codeField"));
        QCOMPARE(screen.item("codeField")->property("text").toString(), QStringLiteral("1590"));
        // The keyboard's own digits are taken too, and nothing else.
        for (int i = 0; i < 4; ++i)
            screen.press(Qt::Key_Backspace);
        screen.type(QStringLiteral("7x531"));
        QCOMPARE(screen.item("codeField")->property("text").toString(), QStringLiteral("7531"));
        QVERIFY(screen.choose(screen.item("submitButton")));
        QTRY_COMPARE(screen.root()->property("answer").toString(), QStringLiteral("true"));
        QCOMPARE(*awaitFuture(prefs.checkParentalCode(QStringLiteral("7531"))), true);
    }
};

QTEST_MAIN(TstParentalPages)
#include "tst_parental_pages.moc"
