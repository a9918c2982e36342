// The search across sections in the whole program's window, by keys alone from the home
// screen's first focus: the search button, the field typed on the on-screen keyboard, the
// results grouped by section, OK opening each where it lives and Back returning to the
// result. In English and in Arabic (mirrored).
#include "app/my_app.h"
#include "demo/demo_provider.h"
#include "demo/provider_catalogue.h"
#include "demo/test_provider.h"
#include "helpers/app_router.h"
#include "logic/blocs/auth/auth_bloc.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/download/download_cubit.h"
#include "qml_screen.h"
#include "test_helpers.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

void press(QQuickWindow *window, Qt::Key key)
{
    QTest::keyClick(window, key);
    QTest::qWait(30);
}

bool holdsFocus(QQuickWindow *window, QQuickItem *target)
{
    for (QQuickItem *i = window->activeFocusItem(); i; i = i->parentItem()) {
        if (i == target)
            return true;
    }
    return false;
}

// Arrows towards the target as a viewer would press them, one at a time, looking again
// after each: vertical first while the rows differ, then along the row.
bool walkTo(QQuickWindow *window, QQuickItem *target)
{
    for (int step = 0; step < 60 && !holdsFocus(window, target); ++step) {
        QQuickItem *from = window->activeFocusItem();
        if (!from)
            return false;
        const QPointF a = from->mapToScene(QPointF(from->width() / 2, from->height() / 2));
        const QPointF b = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        const qreal rowTolerance = std::max(target->height(), from->height()) / 2;
        if (std::abs(b.y() - a.y()) > rowTolerance)
            press(window, b.y() > a.y() ? Qt::Key_Down : Qt::Key_Up);
        else
            press(window, b.x() > a.x() ? Qt::Key_Right : Qt::Key_Left);
    }
    return holdsFocus(window, target);
}

// The open keyboard's key that shows this character.
QQuickItem *keyFor(QQuickWindow *window, const QString &label)
{
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 13; ++c) {
            QQuickItem *key = QmlScreen::shownItem(window, QStringLiteral("key_%1_%2").arg(r).arg(c));
            auto *text = key ? key->findChild<QQuickItem *>("label") : nullptr;
            if (text && text->isVisible() && text->property("text").toString() == label)
                return key;
        }
    }
    return nullptr;
}

constexpr CatalogueSize kSize{40, 60, 20, 9, 5};

} // namespace

class TstGuiGlobalSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchFromHomeByKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Arabic") << "ar";
    }
    void searchFromHomeByKeys()
    {
        QFETCH(QString, language);
        QTemporaryDir home;
        qputenv("TAVOLIN_CONFIG_FILE", home.filePath(QStringLiteral("preferences.ini")).toUtf8());
        qputenv("TAVOLIN_DATA_DIR", home.filePath(QStringLiteral("data")).toUtf8());
        TestProvider provider;
        const DemoProvider demo = setupDemoProvider(provider, kSize);
        QVERIFY(provider.start());

        MyApp app;
        QVERIFY(app.start(QLocale(QLocale::English)));
        app.localisation().setLanguage(language);
        QQuickWindow *window = app.window();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        AppRouter &router = app.router();
        AuthBloc *auth = app.holder<AuthBloc>();
        QTRY_VERIFY_WITH_TIMEOUT(router.currentPath() == QLatin1String("/register-tv"), 5000);
        // Signed in (the sign-in screen's own keys are tested elsewhere), the home screen as after it.
        auth->registerUser(QStringLiteral("demo"), QStringLiteral("demo"), provider.baseUrl(), QStringLiteral("home"));
        QTRY_VERIFY_WITH_TIMEOUT(auth->status() == AuthBloc::Status::Success, 10000);
        router.go(QStringLiteral("/welcome"));
        QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QStringLiteral("/welcome"), 10000);
        // The first visit downloads the catalogue.
        QTRY_COMPARE_WITH_TIMEOUT(app.holder<DownloadCubit>()->stateName(), QStringLiteral("DownloadAllDone"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!app.holder<CatyBloc>()->state().lives.isEmpty(), 10000);

        // From the first focus (the Live TV tile) up to the bar and along it to the search.
        QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("tile"));
        press(window, Qt::Key_Up);
        QQuickItem *searchButton = QmlScreen::shownItem(window, QStringLiteral("searchButton"));
        QVERIFY(searchButton);
        QVERIFY2(walkTo(window, searchButton), qPrintable(QmlScreen::focusedName(window)));
        press(window, Qt::Key_Return);
        QTRY_COMPARE(router.currentPath(), QStringLiteral("/search"));
        QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("globalSearchField"));

        // OK opens the on-screen keyboard; "tele" typed on it finds "Télé" in every section.
        QVERIFY(app.query().isTV());
        // OK again only once the screen is in place (an OK while it comes in is swallowed).
        QTRY_VERIFY(!router.opening());
        press(window, Qt::Key_Return);
        QTRY_VERIFY2(QmlScreen::focusedName(window).startsWith(QLatin1String("key_")),
                     qPrintable(QmlScreen::focusedName(window)));
        for (const QChar c : QStringLiteral("tele")) {
            QQuickItem *key = keyFor(window, QString(c));
            QVERIFY2(key, qPrintable(QString(c)));
            QVERIFY2(walkTo(window, key), qPrintable(QString(c) + " from " + QmlScreen::focusedName(window)));
            press(window, Qt::Key_Return);
        }
        QQuickItem *field = QmlScreen::shownItem(window, QStringLiteral("globalSearchField"));
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("tele"));
        QQuickItem *list = QmlScreen::shownItem(window, QStringLiteral("searchResults"));
        QVERIFY(list);
        QTRY_VERIFY(list->property("count").toInt() > 0);
        // Grouped: every section's heading, in order, each over results of its own.
        QStringList sections;
        const auto *model = qvariant_cast<QAbstractItemModel *>(list->property("model"));
        QVERIFY(model);
        const int sectionRole = model->roleNames().key("section");
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString section = model->index(row, 0).data(sectionRole).toString();
            if (sections.isEmpty() || sections.last() != section)
                sections << section;
        }
        QCOMPARE(sections, QStringList({"live", "movies", "series"}));

        // Back closes the keyboard; the first heading names the channels; Down reaches the
        // first result, a channel: OK plays it.
        press(window, Qt::Key_Escape);
        QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("globalSearchField"));
        QTRY_VERIFY(QmlScreen::shownItem(window, QStringLiteral("heading_live")));
        QCOMPARE(QmlScreen::shownItem(window, QStringLiteral("heading_live"))->property("text").toString(),
                 qtTrId("Live TV"));
        press(window, Qt::Key_Down);
        QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("result_0"));
        press(window, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QStringLiteral("/full-live"), 5000);
        press(window, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QStringLiteral("/search"), 5000);
        QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("result_0"));

        // Down to the first movie: its detail page; then the first series: its own.
        int firstMovie = -1, firstSeries = -1;
        for (int row = model->rowCount() - 1; row >= 0; --row) {
            const QString section = model->index(row, 0).data(sectionRole).toString();
            if (section == QLatin1String("movies"))
                firstMovie = row;
            if (section == QLatin1String("series"))
                firstSeries = row;
        }
        for (const auto &[row, path] :
             {std::pair{firstMovie, "/movies-details"}, std::pair{firstSeries, "/series-details"}}) {
            for (int i = 0; i < 200 && QmlScreen::focusedName(window) != QStringLiteral("result_%1").arg(row); ++i)
                press(window, Qt::Key_Down);
            QCOMPARE(QmlScreen::focusedName(window), QStringLiteral("result_%1").arg(row));
            press(window, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QLatin1String(path), 5000);
            press(window, Qt::Key_Escape);
            QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QStringLiteral("/search"), 5000);
            QTRY_COMPARE(QmlScreen::focusedName(window), QStringLiteral("result_%1").arg(row));
        }
    }
};

QTEST_MAIN(TstGuiGlobalSearch)
#include "tst_gui_global_search.moc"
