// The back arrows of the bars point to where the reading line starts: to the left in
// English, to the right in Arabic (the page mirrored). Read from the drawn picture: an
// arrow's head holds more of its light than its tail.
#include "account_fixture.h"
#include "app/my_app.h"
#include "test_helpers.h"
#include "qml_screen.h"

#include <QTest>

namespace {

QByteArray host(const QByteArray &screen, const QByteArray &extra)
{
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
        auth: win.authHolder; settings: win.settingsHolder
        )" + extra
           + R"(
    }
}
)";
}

// Which way the arrow drawn in the item points: -1 left, 1 right, 0 when it cannot be told.
int pointing(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // The arrow is what stands out from the colour the button's corner shows.
    const QRgb ground = image.pixel(0, 0);
    qint64 left = 0;
    qint64 right = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::max(
                    {qAbs(qRed(p) - qRed(ground)), qAbs(qGreen(p) - qGreen(ground)), qAbs(qBlue(p) - qBlue(ground))})
                < 60)
                continue;
            (x < image.width() / 2 ? left : right) += 1;
        }
    }
    if (left + right < 10 || qAbs(left - right) * 10 < left + right)
        return 0;
    return left > right ? -1 : 1;
}

} // namespace

class TstBackArrows : public QObject {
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
    void cleanup() { m_app->localisation().setLanguage(QStringLiteral("en")); }
    void cleanupTestCase() { m_app.reset(); }

    void backPointsToTheStartOfTheLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<int>("expected");
        for (const char *screen : {"UsersPage", "SettingsScreen"}) {
            QTest::addRow("%s, English", screen) << "en" << QByteArray(screen) << -1;
            QTest::addRow("%s, Arabic", screen) << "ar" << QByteArray(screen) << 1;
        }
    }
    void backPointsToTheStartOfTheLine()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, screen);
        QFETCH(int, expected);
        AccountFixture f;
        f.signIn("ann", "s3cret", "first");
        m_app->localisation().setLanguage(language);
        const QByteArray extra = screen == "UsersPage" ? "accounts: win.accountsStore" : "";
        QmlScreen window(host(screen, extra), {{"authHolder", QVariant::fromValue<QObject *>(f.auth.get())},
                                               {"settingsHolder", QVariant::fromValue<QObject *>(f.settings.get())},
                                               {"accountsStore", QVariant::fromValue<QObject *>(f.locale.get())}});
        QVERIFY2(window.isReady(), qPrintable(window.errors()));
        QQuickItem *back = window.item(QStringLiteral("backButton"));
        QVERIFY(back);
        QVERIFY(!back->hasActiveFocus()); // drawn without its focus fill
        QTRY_COMPARE(pointing(window.grab(back)), expected);
    }
};

QTEST_MAIN(TstBackArrows)
#include "tst_back_arrows.moc"
