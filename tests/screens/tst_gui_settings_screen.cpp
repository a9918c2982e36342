// The settings screen in the program's own window (its screen stack, its banners), over
// the real state holders, the preferences file and the database in a temporary folder,
// the demo provider's catalogue on 127.0.0.1 and a stand-in for the desktop's address
// opener. Everything is reached by arrow keys and OK, as with a remote.
#include "app/my_app.h"
#include "catalogue_fixture.h"
#include "demo/demo_provider.h"
#include "helpers/app_router.h"
#include "helpers/constants.h"
#include "logic/blocs/auth/auth_bloc.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/cubits/download/download_cubit.h"
#include "logic/cubits/parental/parental_session.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "presentation/screens/settings/settings_view_model.h"
#include "qml_screen.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "stand_in_opener.h"
#include "test_helpers.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr CatalogueSize kSize{12, 15, 6, 6, 3};
constexpr const char *kActive = "first";
constexpr const char *kOther = "second";
// How long a wait after a code was given may take: the code's hash is checked at the
// program's own cost, which a loaded machine stretches well past the usual wait.
constexpr int kCheckMs = 20000;

// Saves what the window shows when TAVOLIN_SHOT_DIR is set, to look at by eye.
void shoot(const QmlScreen &screen, const QString &name)
{
    if (qEnvironmentVariableIsSet("TAVOLIN_SHOT_DIR"))
        screen.window()->grabWindow().save(qEnvironmentVariable("TAVOLIN_SHOT_DIR") + "/" + name + ".png");
}

} // namespace

class TstGuiSettingsScreen : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    TestProvider m_provider;
    DemoProvider m_demo;
    std::unique_ptr<StandInOpener> m_opener;
    std::unique_ptr<MyApp> m_app;
    std::unique_ptr<QmlScreen> m_screen;

    AppRouter &router() { return m_app->router(); }
    QmlScreen &screen() { return *m_screen; }
    SettingsCubit &settings() { return *m_app->holder<SettingsCubit>(); }
    QString preferences() const { return m_home.filePath(QStringLiteral("preferences.ini")); }

    int rows(const char *table, const char *account, const QString &also = QString())
    {
        return awaitFuture(m_app->sqlDb().getCount(
            QString::fromLatin1(table), QStringLiteral("account_name = ?") + also, {QString::fromLatin1(account)}));
    }
    int recent(const char *account)
    {
        return rows("lives", account, QStringLiteral(" AND recent_viewed = '1'"))
               + rows("channels", account, QStringLiteral(" AND recent_viewed = '1'"));
    }
    int catalogueRows(const char *account)
    {
        return rows("lives", account) + rows("channels", account) + rows("categories", account);
    }
    bool dialogOpen(const char *name)
    {
        QObject *dialog = screen().object(QString::fromLatin1(name));
        return dialog && dialog->property("opened").toBool();
    }
    int openDialogs()
    {
        int n = 0;
        for (const char *name :
             {"codeDialog", "recentDialog", "streamDialog", "languageDialog", "subtitleDialog", "clockDialog"})
            n += dialogOpen(name) || screen().object(QString::fromLatin1(name))->property("visible").toBool();
        return n;
    }
    QQuickItem *entry(const QString &key) { return screen().item(QStringLiteral("entry_") + key); }
    // The code dialog is open on its field: the code typed on the keyboard, then "submit".
    void submitCode(const QString &code)
    {
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("codeDialog"), kCheckMs);
        QTRY_COMPARE(screen().focused(), QStringLiteral("codeField"));
        screen().type(code);
        QVERIFY(screen().choose(screen().item("submitButton")));
    }
    // A confirmation is open, its focus on "cancel": Right, then OK on "delete".
    void confirm(const char *dialog)
    {
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen(dialog), kCheckMs);
        QTRY_COMPARE(screen().focused(), QStringLiteral("cancelButton"));
        screen().press(Qt::Key_Right);
        QTRY_COMPARE(screen().focused(), QStringLiteral("deleteButton"));
        screen().press(Qt::Key_Return);
        QTRY_VERIFY(!dialogOpen(dialog));
    }
    bool hasCode() { return awaitFuture(m_app->prefs().hasParentalCode()); }
    bool codeIs(const QString &code) { return awaitFuture(m_app->prefs().verifyParentalCode(code, false)).ok; }
    // The locked categories of a type, by the provider's id.
    QStringList locked(const char *type)
    {
        QStringList ids;
        const auto rows = awaitFuture(m_app->sqlDb().readDataQuery(
            QStringLiteral("categories"), QStringLiteral("account_name = ? AND type = ? AND parental_control = '1'"),
            {QString::fromLatin1(kActive), QString::fromLatin1(type)}));
        for (const auto &row : rows)
            ids << row.value("category_id").toString();
        return ids;
    }
    // From the home screen to the settings by its top bar, like a viewer.
    void openSettings()
    {
        if (router().currentPath() != QLatin1String("/welcome")) {
            router().go(QStringLiteral("/welcome"));
        }
        QTRY_VERIFY(screen().item("settingsButton") && screen().item("settingsButton")->isVisible());
        QTRY_VERIFY(screen().focusedItem() && screen().focused() != QLatin1String("settingsButton"));
        QVERIFY(screen().choose(screen().item("settingsButton")));
        QTRY_COMPARE(router().currentPath(), QStringLiteral("/settings"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("entry_users"));
    }
    void markRecent(const char *account)
    {
        awaitFuture(
            m_app->sqlDb().updateData(QStringLiteral("UPDATE lives SET recent_viewed = '1' WHERE account_name = ?"),
                                      {QString::fromLatin1(account)}));
        awaitFuture(
            m_app->sqlDb().updateData(QStringLiteral("UPDATE channels SET recent_viewed = '1' WHERE account_name = ?"),
                                      {QString::fromLatin1(account)}));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_demo = setupDemoProvider(m_provider, kSize);
        QVERIFY(m_provider.start());
        qputenv("TAVOLIN_CONFIG_FILE", preferences().toUtf8());
        qputenv("TAVOLIN_DATA_DIR", m_home.filePath(QStringLiteral("data")).toUtf8());
        qunsetenv("TAVOLIN_SUPPORT_URL");
        m_opener = std::make_unique<StandInOpener>();
        QVERIFY(m_opener->isValid());
        m_app = std::make_unique<MyApp>();
        m_app->query().setIsTV(true);
        m_app->query().setSize(1000, 600);
        m_app->localisation().setLanguage(QStringLiteral("en"));

        // A second saved account, signed out, with a small catalogue of its own, all of it
        // marked recently viewed: nothing done for the active account may touch it.
        SqlDb &db = m_app->sqlDb();
        awaitFuture(db.insertMapData("users", {{"account_name", kOther}, {"active", 0}}));
        for (int i = 0; i < 3; ++i) {
            awaitFuture(db.insertMapData(
                "lives",
                {{"account_name", kOther}, {"name", "Other live"}, {"stream_id", 900 + i}, {"recent_viewed", "1"}}));
            awaitFuture(db.insertMapData(
                "channels",
                {{"account_name", kOther}, {"name", "Other film"}, {"stream_type", "movie"}, {"recent_viewed", "1"}}));
            awaitFuture(db.insertMapData(
                "categories",
                {{"account_name", kOther}, {"category_name", "Other"}, {"category_id", 90 + i}, {"type", "lives"}}));
        }

        AuthBloc *auth = m_app->holder<AuthBloc>();
        auth->registerUser(QStringLiteral("demo"), QStringLiteral("demo"), m_provider.baseUrl(),
                           QString::fromLatin1(kActive));
        QTRY_COMPARE_WITH_TIMEOUT(auth->status(), AuthBloc::Status::Success, 10000);

        m_screen = std::make_unique<QmlScreen>("import Tavolin\nMain { width: 1000; height: 600 }\n");
        QVERIFY2(m_screen->isReady(), qPrintable(m_screen->errors()));
        m_app->localisation().setEngine(&m_screen->engine());
        // The first visit of the home screen downloads the account's catalogue.
        router().go(QStringLiteral("/welcome"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->prefs().firstTimeDownload(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->holder<DownloadCubit>()->allDone(), 20000);
        QVERIFY(rows("lives", kActive) > 0);
        QVERIFY(rows("categories", kActive) > 0);
    }
    void init()
    {
        m_app->localisation().setLanguage(QStringLiteral("en"));
        openSettings();
    }
    void cleanupTestCase()
    {
        m_screen.reset();
        m_app.reset();
    }

    // The bar: the date and time with the clock setting, the account's expiry, and a
    // clock that changes at the start of every minute.
    void barShowsTheTimeAndTheAccount()
    {
        auto *vm = screen().item("settingsScreen")->property("viewModel").value<SettingsViewModel *>();
        QVERIFY(vm);
        QVERIFY(screen().item("clock")->isVisible());
        QCOMPARE(screen().item("expiry")->property("text").toString().left(qtTrId("exper").size()), qtTrId("exper"));
        QDateTime now(QDate(2026, 3, 4), QTime(21, 15, 59, 700));
        vm->setNowSource([&now] { return now; });
        QCOMPARE(screen().item("clock")->property("text").toString(), QStringLiteral("Mar 04, 2026 - 09:15 PM"));
        QCOMPARE(vm->clockWaitMs(), 300);
        now = QDateTime(QDate(2026, 3, 4), QTime(21, 16, 0, 10));
        QTRY_COMPARE(screen().item("clock")->property("text").toString(), QStringLiteral("Mar 04, 2026 - 09:16 PM"));
        QCOMPARE(vm->clockWaitMs(), 59990);
        settings().updateTimeShifting(false);
        QCOMPARE(screen().item("clock")->property("text").toString(), QStringLiteral("Mar 04, 2026 - 21:16"));
        settings().updateTimeShifting(true);
        vm->setNowSource([] { return QDateTime::currentDateTime(); });
    }

    // The stream format, the clock and the subtitles change the settings at once; the
    // row already ticked stays ticked when it is chosen again.
    void settingsDialogs()
    {
        QCOMPARE(settings().streamFormat(), QString());
        QVERIFY(screen().choose(entry("stream_format")));
        QTRY_VERIFY(dialogOpen("streamDialog"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("format_4")); // "default", the current one
        shoot(screen(), QStringLiteral("settings-stream-format"));
        QCOMPARE(screen().item("format_4")->property("label").toString(), qtTrId("default"));
        screen().click(screen().item("format_1")); // the pointer chooses as OK does
        QCOMPARE(settings().streamFormat(), QStringLiteral(".hls"));
        QVERIFY(screen().choose(screen().item("format_2")));
        QCOMPARE(settings().streamFormat(), QStringLiteral(".m3u8"));
        QVERIFY(!screen().item("format_1")->property("ticked").toBool());
        screen().press(Qt::Key_Return); // the ticked row again
        QCOMPARE(settings().streamFormat(), QStringLiteral(".m3u8"));
        QVERIFY(screen().item("format_2")->property("ticked").toBool());
        QVERIFY(!screen().item("format_4")->property("ticked").toBool());
        QVERIFY(screen().choose(screen().item("closeButton")));
        QTRY_VERIFY(!dialogOpen("streamDialog"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("entry_stream_format"));
        settings().updateStreamFormat(QString());

        screen().click(entry("time_shift"));
        QTRY_VERIFY(dialogOpen("clockDialog"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("clock12"));
        QVERIFY(screen().choose(screen().item("clock24")));
        QCOMPARE(settings().is12H(), false);
        screen().press(Qt::Key_Return);
        QCOMPARE(settings().is12H(), false);
        QVERIFY(screen().choose(screen().item("clock12")));
        QCOMPARE(settings().is12H(), true);
        screen().press(Qt::Key_Escape);
        QTRY_VERIFY(!dialogOpen("clockDialog"));

        QVERIFY(screen().choose(entry("subtitles")));
        QTRY_VERIFY(dialogOpen("subtitleDialog"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("colour_0"));
        shoot(screen(), QStringLiteral("settings-subtitles"));
        QVERIFY(screen().choose(screen().item("colour_2")));
        QCOMPARE(settings().subtitleColor(), QColor(0xFF, 0xEB, 0x3B));
        QVERIFY(screen().item("colour_2")->findChild<QQuickItem *>("checkMark")->isVisible());
        QVERIFY(!screen().item("colour_0")->findChild<QQuickItem *>("checkMark")->isVisible());
        QVERIFY(screen().choose(screen().item("sizePlus")));
        QCOMPARE(settings().subtitleSize(), 36);
        QCOMPARE(screen().item("sizeText")->property("text").toString(), qtTrId("size") + ": 36");
        QVERIFY(screen().choose(screen().item("sizeMinus")));
        screen().press(Qt::Key_Return);
        QCOMPARE(settings().subtitleSize(), 34);
        screen().press(Qt::Key_Escape);
        QTRY_VERIFY(!dialogOpen("subtitleDialog"));
    }

    // The size stops at 1 at the low end and at the upper bound at the other.
    void subtitleSizeBounds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("expected");
        QTest::newRow("down to 1") << 3 << -1 << 5 << 1;
        QTest::newRow("up to the bound") << SettingsViewModel::kMaxSubtitleSize - 2 << 1 << 5
                                         << SettingsViewModel::kMaxSubtitleSize;
    }
    void subtitleSizeBounds()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, presses);
        QFETCH(int, expected);
        settings().updateSubtitleColor(SubSettModel{start, QColor(Qt::white)});
        QVERIFY(screen().choose(entry("subtitles")));
        QTRY_VERIFY(dialogOpen("subtitleDialog"));
        QVERIFY(screen().walkTo(screen().item(delta < 0 ? "sizeMinus" : "sizePlus")));
        for (int i = 0; i < presses; ++i)
            screen().press(Qt::Key_Return);
        QCOMPARE(settings().subtitleSize(), expected);
        // The focus stays on the spent button.
        QCOMPARE(screen().focused(), QString::fromLatin1(delta < 0 ? "sizeMinus" : "sizePlus"));
        screen().press(Qt::Key_Escape);
        QTRY_VERIFY(!dialogOpen("subtitleDialog"));
        settings().updateSubtitleColor(SubSettModel{});
    }

    // "recent_view": cancel and Escape change nothing; delete clears the active account's
    // marks and leaves the other account's in place.
    // How many visible texts of the popup read `text`.
    static int shownTexts(QObject *dialog, const QString &text)
    {
        auto *content = dialog->property("contentItem").value<QQuickItem *>();
        QList<QQuickItem *> pending{content ? content->parentItem() : nullptr};
        int n = 0;
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (!item || !item->isVisible())
                continue;
            n += item->inherits("QQuickText") && item->property("text").toString() == text;
            pending += item->childItems();
        }
        return n;
    }

    void clearRecentlyViewed()
    {
        markRecent(kActive);
        const int marked = recent(kActive);
        QVERIFY(marked > 0);
        const int other = recent(kOther);
        QCOMPARE(other, 6);
        for (const char *way : {"cancel", "escape"}) {
            QVERIFY(screen().choose(entry("recent_view")));
            QTRY_VERIFY(dialogOpen("recentDialog"));
            QTRY_COMPARE(screen().focused(), QStringLiteral("cancelButton"));
            QCOMPARE(screen().object("recentDialog")->property("title").toString(), qtTrId("clear_all_recent"));
            // The question is drawn once, not in a title bar as well.
            QCOMPARE(shownTexts(screen().object("recentDialog"), qtTrId("clear_all_recent")), 1);
            shoot(screen(), QStringLiteral("settings-recent"));
            if (qstrcmp(way, "cancel") == 0)
                screen().press(Qt::Key_Return);
            else
                screen().press(Qt::Key_Escape);
            QTRY_VERIFY(!dialogOpen("recentDialog"));
            QTRY_COMPARE(screen().focused(), QStringLiteral("entry_recent_view"));
            QTest::qWait(50); // a clearing would have been started by now
            QCOMPARE(recent(kActive), marked);
        }
        QVERIFY(screen().choose(entry("recent_view")));
        QTRY_VERIFY(dialogOpen("recentDialog"));
        QVERIFY(screen().choose(screen().item("deleteButton")));
        QTRY_COMPARE(recent(kActive), 0);
        QCOMPARE(recent(kOther), other);
    }

    // The settings dialogs and the clear-recent confirmation are drawn at the interface size,
    // as the code dialog and the screens behind them are: at 150 % each is drawn half as
    // large again as at 100 %, about the window's centre.
    void dialogsFollowTheInterfaceSize()
    {
        const QList<std::pair<QString, QByteArray>> dialogs{
            {"parental", "codeDialog"},     {"recent_view", "recentDialog"}, {"stream_format", "streamDialog"},
            {"language", "languageDialog"}, {"subtitles", "subtitleDialog"}, {"time_shift", "clockDialog"}};
        QHash<QByteArray, qreal> atFull;
        for (const QString size : {"100", "150"}) {
            m_app->query().setInterfaceSize(size);
            const qreal scale = size.toDouble() / 100;
            QTRY_COMPARE(m_app->query().scale(), scale);
            for (const auto &[key, name] : dialogs) {
                QVERIFY2(screen().choose(entry(key)), qPrintable(key));
                QTRY_VERIFY2(dialogOpen(name), name.constData());
                QObject *dialog = screen().object(QString::fromLatin1(name));
                auto *content = dialog->property("contentItem").value<QQuickItem *>();
                QQuickItem *popup = content ? content->parentItem() : nullptr;
                QVERIFY(popup);
                // The opening transition ends at the full size.
                QTRY_VERIFY2(!dialog->property("enter").value<QObject *>()
                                 || !dialog->property("enter").value<QObject *>()->property("running").toBool(),
                             name.constData());
                const auto shown
                    = [popup] { return popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height())); };
                // Placed about the window's centre once its size is settled.
                QTRY_VERIFY2(qAbs(shown().center().x() - screen().window()->width() / 2.0) < 1
                                 && qAbs(shown().center().y() - screen().window()->height() / 2.0) < 1,
                             qPrintable(QStringLiteral("%1 at %2: centre %3,%4")
                                            .arg(QString::fromLatin1(name), size)
                                            .arg(shown().center().x())
                                            .arg(shown().center().y())));
                const QRectF drawn = shown();
                const QString where = QStringLiteral("%1 at %2: %3,%4 %5x%6")
                                          .arg(QString::fromLatin1(name), size)
                                          .arg(drawn.x())
                                          .arg(drawn.y())
                                          .arg(drawn.width())
                                          .arg(drawn.height());
                // Drawn in window pixels at the layout's scale, the layout's size times the scale.
                QVERIFY2(qAbs(drawn.width() - popup->width() * scale) < 1, qPrintable(where));
                QVERIFY2(drawn.left() >= 0 && drawn.right() <= screen().window()->width(), qPrintable(where));
                // Its words too: the first text drawn in it is half as tall again at 150 %
                // (the rows of a tall dialog may be fitted to the window, the words never).
                QList<QQuickItem *> pending{popup};
                QQuickItem *text = nullptr;
                while (!pending.isEmpty() && !text) {
                    QQuickItem *item = pending.takeFirst();
                    if (item->isVisible() && item->inherits("QQuickText")
                        && !item->property("text").toString().isEmpty())
                        text = item;
                    pending += item->childItems();
                }
                QVERIFY2(text, qPrintable(where));
                const qreal textHeight = text->mapRectToScene(QRectF(0, 0, 1, text->height())).height();
                if (scale == 1)
                    atFull.insert(name, textHeight);
                else
                    QVERIFY2(qAbs(textHeight - atFull.value(name) * scale) < 1.5, qPrintable(where));
                screen().press(Qt::Key_Escape);
                QTRY_VERIFY(!dialogOpen(name));
                QTRY_COMPARE(screen().focused(), QStringLiteral("entry_") + key);
            }
        }
        m_app->query().setInterfaceSize(QStringLiteral("auto"));
        QTRY_COMPARE(m_app->query().scale(), 1.0);
    }

    // The parental and hidden-category pages open only once the code dialog says true:
    // cancel and Escape leave the settings, a wrong code keeps the dialog, the right one
    // opens the page.
    void parentalPagesBehindTheCode_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("page");
        QTest::newRow("parental") << "parental"
                                  << "/parental";
        QTest::newRow("hidden categories") << "hide_caty"
                                           << "/hide-caty";
    }
    void parentalPagesBehindTheCode()
    {
        QFETCH(QString, key);
        QFETCH(QString, page);
        // The first code given becomes the account's.
        QVERIFY(awaitFuture(m_app->prefs().checkParentalCode(QStringLiteral("1234"))).value_or(false));
        QVERIFY(screen().choose(entry(key)));
        QTRY_VERIFY(dialogOpen("codeDialog"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("codeField"));
        QVERIFY(screen().choose(screen().item("cancelButton")));
        QTRY_VERIFY(!dialogOpen("codeDialog"));
        QCOMPARE(router().currentPath(), QStringLiteral("/settings"));

        QVERIFY(screen().choose(entry(key)));
        QTRY_VERIFY(dialogOpen("codeDialog"));
        screen().press(Qt::Key_Escape);
        QTRY_VERIFY(!dialogOpen("codeDialog"));
        QCOMPARE(router().currentPath(), QStringLiteral("/settings"));

        QVERIFY(screen().choose(entry(key)));
        QTRY_VERIFY(dialogOpen("codeDialog"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("codeField"));
        screen().type(QStringLiteral("9999"));
        QVERIFY(screen().choose(screen().item("submitButton")));
        QObject *check = screen().object("codeDialog")->property("viewModel").value<QObject *>();
        QTRY_VERIFY(check->property("checking").toBool() == false);
        QVERIFY(dialogOpen("codeDialog"));
        QCOMPARE(router().currentPath(), QStringLiteral("/settings"));

        QVERIFY(screen().walkTo(screen().item("codeField")));
        for (int i = 0; i < 4; ++i)
            screen().press(Qt::Key_Backspace);
        screen().type(QStringLiteral("1234"));
        QVERIFY(screen().choose(screen().item("submitButton")));
        QTRY_COMPARE(router().currentPath(), page);
        QTRY_VERIFY(!dialogOpen("codeDialog"));
        screen().press(Qt::Key_Escape);
        QTRY_COMPARE(router().currentPath(), QStringLiteral("/settings"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("entry_") + key);
    }

    // The right code opens the locked categories for the session: an open padlock shows in
    // the home screen's bar, and OK on it locks them again (the padlock goes, the focus
    // stays in the bar).
    void padlockLocksAgain()
    {
        ParentalSession *session = m_app->holder<ParentalSession>();
        session->lock();
        QVERIFY(awaitFuture(m_app->prefs().removeParentalControl()));
        QVERIFY(awaitFuture(m_app->prefs().saveParentalControl(QStringLiteral("1234"))));
        QVERIFY(screen().choose(entry("parental")));
        submitCode(QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(router().currentPath(), QStringLiteral("/parental"), kCheckMs);
        QVERIFY(session->unlocked());
        QVERIFY(!m_app->sqlDb().parentalLock().hidesLocked(QString::fromLatin1(kActive)));
        screen().press(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router().currentPath(), QStringLiteral("/settings"), kCheckMs);
        screen().press(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router().currentPath(), QStringLiteral("/welcome"), kCheckMs);
        QQuickItem *padlock = screen().item("parentalPadlock");
        QTRY_VERIFY_WITH_TIMEOUT(padlock && padlock->isVisible(), kCheckMs);
        shoot(screen(), QStringLiteral("home-padlock"));
        QVERIFY(screen().choose(padlock));
        QTRY_VERIFY_WITH_TIMEOUT(!session->unlocked(), kCheckMs);
        QVERIFY(m_app->sqlDb().parentalLock().hidesLocked(QString::fromLatin1(kActive)));
        QTRY_VERIFY_WITH_TIMEOUT(!padlock->isVisible(), kCheckMs);
        QVERIFY(screen().focusedItem() && screen().focusedItem()->isVisible());
        QVERIFY(awaitFuture(m_app->prefs().removeParentalControl()));
    }

    // The code's own settings, by keys: changing it asks for the current one first (a
    // wrong one keeps the dialog), then takes the new one; removing it asks for it and
    // to be sure. After five wrong codes the dialog refuses attempts and says how long.
    // A forgotten code is reset with the account's provider password, which also
    // unlocks every category. No code shows in a log line or a file written meanwhile.
    void codeChangedRemovedAndReset()
    {
        LogCapture log;
        QVERIFY(awaitFuture(m_app->prefs().removeParentalControl()));
        QVERIFY(awaitFuture(m_app->prefs().saveParentalControl(QStringLiteral("9371"))));

        // Change: the current code first.
        QVERIFY(screen().choose(entry("parental_code")));
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("parentalCodeDialog"), kCheckMs);
        QTRY_COMPARE_WITH_TIMEOUT(screen().focused(), QStringLiteral("changeCodeRow"), kCheckMs);
        shoot(screen(), QStringLiteral("settings-parental-code"));
        screen().press(Qt::Key_Return);
        submitCode(QStringLiteral("1111"));
        QObject *check = screen().object("codeDialog")->property("viewModel").value<QObject *>();
        // Refused: the field is emptied for the next try and the dialog stays.
        QTRY_VERIFY_WITH_TIMEOUT(!check->property("checking").toBool() && check->property("code").toString().isEmpty(),
                                 kCheckMs);
        QTest::qWait(100);
        QVERIFY(dialogOpen("codeDialog"));
        QCOMPARE(screen().object("codeDialog")->property("title").toString(), qtTrId("parental"));
        QVERIFY(screen().walkTo(screen().item("codeField")));
        submitCode(QStringLiteral("9371"));
        // The same dialog again, now for the new code.
        QTRY_COMPARE_WITH_TIMEOUT(screen().object("codeDialog")->property("title").toString(), qtTrId("new_code"),
                                  kCheckMs);
        submitCode(QStringLiteral("8642"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialogOpen("codeDialog"), kCheckMs);
        QTRY_VERIFY_WITH_TIMEOUT(codeIs(QStringLiteral("8642")), kCheckMs);
        QVERIFY(!codeIs(QStringLiteral("9371")));
        QTRY_COMPARE_WITH_TIMEOUT(screen().focused(), QStringLiteral("entry_parental_code"), kCheckMs);

        // Removal: the code, then "delete".
        QVERIFY(screen().choose(entry("parental_code")));
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("parentalCodeDialog"), kCheckMs);
        QTRY_COMPARE_WITH_TIMEOUT(screen().focused(), QStringLiteral("changeCodeRow"), kCheckMs);
        QTRY_VERIFY_WITH_TIMEOUT(screen().item("removeCodeRow")->isVisible(), kCheckMs);
        screen().press(Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(screen().focused(), QStringLiteral("removeCodeRow"), kCheckMs);
        screen().press(Qt::Key_Return);
        submitCode(QStringLiteral("8642"));
        confirm("removeCodeDialog");
        QTRY_VERIFY_WITH_TIMEOUT(!hasCode(), kCheckMs);
        QTRY_COMPARE_WITH_TIMEOUT(screen().focused(), QStringLiteral("entry_parental_code"), kCheckMs);

        // A new code through the parental page (the first one given becomes the code), and
        // a lock on the first live category.
        QVERIFY(screen().choose(entry("parental")));
        submitCode(QStringLiteral("9371"));
        QTRY_COMPARE_WITH_TIMEOUT(router().currentPath(), QStringLiteral("/parental"), kCheckMs);
        screen().press(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router().currentPath(), QStringLiteral("/settings"), kCheckMs);
        CatyBloc *caty = m_app->holder<CatyBloc>();
        const CategoryModel first = caty->state().lives.first();
        awaitFuture(caty->add(UpdateParentalEvent{QString::number(*first.id), QStringLiteral("lives"), "1"}));
        QCOMPARE(locked("lives"), QStringList{first.categoryId});

        // Five wrong codes: attempts are refused for 30 s, and the dialog says so.
        QVERIFY(screen().choose(entry("parental")));
        for (int i = 0; i < SharedPreferService::kFreeAttempts; ++i) {
            QVERIFY(screen().walkTo(screen().item("codeField")));
            submitCode(QStringLiteral("0000"));
            QTRY_VERIFY_WITH_TIMEOUT(!check->property("checking").toBool(), kCheckMs);
        }
        QQuickItem *wait = screen().item("waitText");
        QTRY_VERIFY_WITH_TIMEOUT(wait->isVisible(), kCheckMs);
        QVERIFY2(wait->property("text").toString().contains(QRegularExpression(QStringLiteral("\\b(30|29) s"))),
                 qPrintable(wait->property("text").toString()));
        QVERIFY(screen().item("submitButton")->property("inert").toBool());
        screen().press(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!dialogOpen("codeDialog"), kCheckMs);
        QCOMPARE(router().currentPath(), QStringLiteral("/settings"));
        // Opened again, it still counts down.
        QVERIFY(screen().choose(entry("hide_caty")));
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("codeDialog"), kCheckMs);
        QTRY_VERIFY_WITH_TIMEOUT(screen().item("waitText")->isVisible(), kCheckMs);
        screen().press(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!dialogOpen("codeDialog"), kCheckMs);

        // Forgotten: a wrong password is refused, the account's own resets the code and
        // unlocks every category after "delete".
        QVERIFY(screen().choose(entry("parental_code")));
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("parentalCodeDialog"), kCheckMs);
        QTRY_COMPARE_WITH_TIMEOUT(screen().focused(), QStringLiteral("changeCodeRow"), kCheckMs);
        QTRY_VERIFY_WITH_TIMEOUT(screen().item("forgotCodeRow")->isVisible(), kCheckMs);
        screen().press(Qt::Key_Down);
        screen().press(Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(screen().focused(), QStringLiteral("forgotCodeRow"), kCheckMs);
        screen().press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("passwordDialog"), kCheckMs);
        QTRY_COMPARE_WITH_TIMEOUT(screen().focused(), QStringLiteral("passwordField"), kCheckMs);
        screen().type(QStringLiteral("not-it"));
        QCOMPARE(screen().item("passwordField")->property("displayText").toString(), QString(6, QChar(0x2022)));
        QVERIFY(screen().choose(screen().item("passwordSubmitButton")));
        QTRY_VERIFY_WITH_TIMEOUT(screen().item("passwordReason")->isVisible(), kCheckMs);
        QCOMPARE(screen().item("passwordReason")->property("text").toString(), qtTrId("wrong_password"));
        QVERIFY(hasCode());
        QVERIFY(screen().walkTo(screen().item("passwordField")));
        screen().type(QStringLiteral("demo"));
        QVERIFY(screen().choose(screen().item("passwordSubmitButton")));
        confirm("resetCodeDialog");
        QTRY_VERIFY_WITH_TIMEOUT(!hasCode(), kCheckMs);
        QTRY_VERIFY_WITH_TIMEOUT(locked("lives").isEmpty(), kCheckMs);
        QTRY_COMPARE_WITH_TIMEOUT(screen().focused(), QStringLiteral("entry_parental_code"), kCheckMs);
        // The lock-out went with the code: a new first code is taken at once.
        QCOMPARE(awaitFuture(m_app->prefs().parentalWaitMs()), 0);

        // Neither code was ever written in the clear.
        const QRegularExpression codes(QStringLiteral("(?<![0-9])(9371|8642)(?![0-9])"));
        for (const QString &line : log.lines())
            QVERIFY2(!codes.match(line).hasMatch(), qPrintable(line));
        QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!codes.match(QString::fromLatin1(file.readAll())).hasMatch(), qPrintable(file.fileName()));
        }
    }

    // A second OK pressed at once opens one page, or one dialog (and chooses nothing new in it).
    void doubleOkOpensOnce()
    {
        QVERIFY(screen().walkTo(entry("users")));
        const int depth = router().depth();
        QTest::keyClick(screen().window(), Qt::Key_Return);
        QTest::keyClick(screen().window(), Qt::Key_Return);
        QTRY_COMPARE(router().currentPath(), QStringLiteral("/users"));
        QCOMPARE(router().depth(), depth + 1);
        screen().press(Qt::Key_Escape);
        QTRY_COMPARE(router().currentPath(), QStringLiteral("/settings"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("entry_users"));

        QVERIFY(screen().walkTo(entry("stream_format")));
        QTest::keyClick(screen().window(), Qt::Key_Return);
        QTest::keyClick(screen().window(), Qt::Key_Return);
        QTRY_VERIFY(dialogOpen("streamDialog"));
        QCOMPARE(openDialogs(), 1);
        QCOMPARE(settings().streamFormat(), QString());
        screen().press(Qt::Key_Escape);
        QTRY_VERIFY(!dialogOpen("streamDialog"));
    }

    // Choosing a language redraws the settings at once in it (mirrored for Arabic) and
    // saves it under "locale"; the home screen beneath follows too.
    void languageRedrawsTheScreen()
    {
        QVERIFY(screen().choose(entry("language")));
        QTRY_VERIFY(dialogOpen("languageDialog"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("language_en"));
        QVERIFY(screen().item("language_en")->findChild<QQuickItem *>("checkMark")->isVisible());
        QVERIFY(screen().choose(screen().item("language_fr")));
        QTRY_VERIFY(!dialogOpen("languageDialog"));
        QCOMPARE(m_app->localisation().language(), QStringLiteral("fr"));
        QCOMPARE(QSettings(preferences(), QSettings::IniFormat).value("locale").toString(), QStringLiteral("fr"));
        QCOMPARE(entry("language")->property("title").toString(), QStringLiteral("Langue"));
        QCOMPARE(screen().item("barTitle")->property("text").toString(), QStringLiteral("Paramètres"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("entry_language"));

        QVERIFY(screen().choose(entry("language")));
        QTRY_VERIFY(dialogOpen("languageDialog"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("language_fr"));
        QVERIFY(screen().choose(screen().item("language_ar")));
        QTRY_VERIFY(!dialogOpen("languageDialog"));
        QCOMPARE(entry("users")->property("title").toString(), qtTrId("users"));
        QCOMPARE(qtTrId("users"), QStringLiteral("المستخدمون"));
        // Mirrored: the first entry sits on the right.
        QVERIFY(entry("users")->mapToScene(QPointF()).x() > entry("parental")->mapToScene(QPointF()).x());
        QCOMPARE(QSettings(preferences(), QSettings::IniFormat).value("locale").toString(), QStringLiteral("ar"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("entry_language"));
        shoot(screen(), QStringLiteral("settings-arabic"));
    }

    // "clear_cache" deletes the active account's catalogue and only then has the holders
    // read again: the home screen shows empty sections and no categories, the banner
    // says it worked, "first_time_download" is left as it was and the other account's
    // rows stay. The home screen's refresh buttons bring the sections back.
    void clearCacheThenRefreshFromHome()
    {
        QSignalSpy banners(&m_app->toasts(), &Toasts::bannerRequested);
        const int other = catalogueRows(kOther);
        QVERIFY(m_app->prefs().firstTimeDownload());
        // A lock and a hidden category, which the clearing must not lose.
        CatyBloc *caty = m_app->holder<CatyBloc>();
        const CategoryModel first = caty->state().lives.first();
        const CategoryModel second = caty->state().lives.at(1);
        awaitFuture(caty->add(UpdateParentalEvent{QString::number(*first.id), QStringLiteral("lives"), "1"}));
        awaitFuture(caty->add(UpdateHideCatyEvent{QString::number(*second.id), QStringLiteral("lives"), "1"}));
        QVERIFY(awaitFuture(m_app->prefs().saveParentalControl(QStringLiteral("1234"))));

        // With a code, clearing asks for it, then to be sure; cancelling keeps everything.
        QVERIFY(screen().choose(entry("clear_cache")));
        submitCode(QStringLiteral("1234"));
        QTRY_VERIFY(dialogOpen("clearCacheDialog"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("cancelButton"));
        screen().press(Qt::Key_Return);
        QTRY_VERIFY(!dialogOpen("clearCacheDialog"));
        QTest::qWait(50);
        QVERIFY(catalogueRows(kActive) > 0);
        QCOMPARE(banners.size(), 0);
        QTRY_COMPARE(screen().focused(), QStringLiteral("entry_clear_cache"));
        QVERIFY(screen().choose(entry("clear_cache")));
        submitCode(QStringLiteral("1234"));
        confirm("clearCacheDialog");
        QTRY_COMPARE(banners.size(), 1);
        QCOMPARE(banners.at(0).at(0).toString(), QStringLiteral("Cache Clear Successful"));
        shoot(screen(), QStringLiteral("settings-cleared"));
        QCOMPARE(catalogueRows(kActive), 0);
        QCOMPARE(catalogueRows(kOther), other);
        QVERIFY(m_app->prefs().firstTimeDownload());
        DownloadCubit *download = m_app->holder<DownloadCubit>();
        QTRY_VERIFY(download->allDone() && download->liveCount() == 0 && download->movieCount() == 0
                    && download->serieCount() == 0);
        QTRY_VERIFY(m_app->holder<CatyBloc>()->state().lives.isEmpty());
        QVERIFY(m_app->holder<CatyBloc>()->state().movies.isEmpty());
        QVERIFY(m_app->holder<CatchupCubit>()->state().categories.isEmpty());

        // Back home: no download starts by itself; each refresh button brings its section back.
        screen().press(Qt::Key_Escape);
        QTRY_COMPARE(router().currentPath(), QStringLiteral("/welcome"));
        QTest::qWait(1500); // past the first-time check
        QCOMPARE(catalogueRows(kActive), 0);
        for (const char *section : {"liveSection", "moviesSection", "seriesSection"}) {
            QQuickItem *button = screen().item(QString::fromLatin1(section))->findChild<QQuickItem *>("refreshButton");
            QVERIFY(screen().choose(button));
            QTRY_VERIFY_WITH_TIMEOUT(!download->isLoading() && download->allDone(), 10000);
        }
        QTRY_VERIFY(download->liveCount() > 0 && download->movieCount() > 0 && download->serieCount() > 0);
        QTRY_VERIFY(!m_app->holder<CatyBloc>()->state().lives.isEmpty());
        QCOMPARE(catalogueRows(kOther), other);
        // The lock and the hidden flag came back with the categories.
        QCOMPARE(locked("lives"), QStringList{first.categoryId});
        const auto hidden = awaitFuture(m_app->sqlDb().readDataQuery(
            QStringLiteral("categories"), QStringLiteral("account_name = ? AND type = 'lives' AND is_hide = '1'"),
            {QString::fromLatin1(kActive)}));
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(hidden.first().value("category_id").toString(), second.categoryId);
        QVERIFY(awaitFuture(m_app->prefs().removeParentalControl()));
    }

    // No browser to open the support page in: a dialog shows its address instead, and
    // closes again with Back.
    void supportAddressWithoutABrowser()
    {
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", empty.path().toUtf8());
        QVERIFY(screen().choose(entry("support")));
        qputenv("PATH", path);
        QTRY_VERIFY(dialogOpen("supportDialog"));
        QVERIFY(m_opener->opened().isEmpty() || !m_opener->opened().contains(constants::kSupportUrl));
        QQuickItem *address = screen().object("supportDialog")->findChild<QQuickItem *>("supportAddress");
        QVERIFY(address && address->isVisible());
        QCOMPARE(address->property("text").toString(), QString(constants::kSupportUrl));
        QTRY_COMPARE(screen().focused(), QStringLiteral("closeButton"));
        screen().press(Qt::Key_Escape);
        QTRY_VERIFY(!dialogOpen("supportDialog"));
        QTRY_COMPARE(screen().focused(), QStringLiteral("entry_support"));
    }

    // Every entry by arrows and OK alone, in the order of the grid: each opens its page or
    // dialog (closed again with Back), or does its action; the support page goes to the
    // desktop's opener, and log-out ends on the sign-in screen.
    void walkEveryEntry()
    {
        const QList<std::pair<QString, QString>> entries = {
            {"users", "/users"},
            {"parental", "codeDialog"},
            {"hide_caty", "codeDialog"},
            {"favourite", "/favourite"},
            {"recent_view", "recentDialog"},
            {"stream_format", "streamDialog"},
            {"language", "languageDialog"},
            {"subtitles", "subtitleDialog"},
            {"time_shift", "clockDialog"},
            {"refresh", "/download"},
            {"clear_cache", "clearCacheDialog"},
            {"support", "opener"},
            {"parental_code", "parentalCodeDialog"},
        };
        for (const auto &[key, outcome] : entries) {
            QVERIFY2(screen().choose(entry(key)), qPrintable(key));
            if (outcome.startsWith(QLatin1Char('/'))) {
                QTRY_COMPARE(router().currentPath(), outcome);
                screen().press(Qt::Key_Escape);
                QTRY_COMPARE(router().currentPath(), QStringLiteral("/settings"));
            } else if (outcome == QLatin1String("opener")) {
                QTRY_COMPARE(m_opener->opened(), QStringList{constants::kSupportUrl});
            } else {
                QTRY_VERIFY2(dialogOpen(outcome.toLatin1()), qPrintable(key));
                screen().press(Qt::Key_Escape);
                QTRY_VERIFY(!dialogOpen(outcome.toLatin1()));
            }
            QTRY_COMPARE(screen().focused(), QStringLiteral("entry_") + key);
        }
        QVERIFY(screen().choose(entry("exit")));
        QTRY_COMPARE_WITH_TIMEOUT(router().currentPath(), QStringLiteral("/register-tv"), 10000);
        QCOMPARE(m_app->holder<AuthBloc>()->status(), AuthBloc::Status::Failed);
        QCOMPARE(QSettings(preferences(), QSettings::IniFormat).value("first_time_download").toBool(), false);
        QVERIFY(QSettings(preferences(), QSettings::IniFormat).contains("first_time_download"));
    }
};

QTEST_MAIN(TstGuiSettingsScreen)
#include "tst_gui_settings_screen.moc"
