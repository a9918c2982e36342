#include "my_app.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The whole root as the program starts it: real QML, real window (offscreen), keys through QTest.
class TstMyApp : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

    static QQuickItem *stackView(MyApp &app)
    {
        return app.window()->findChild<QQuickItem *>(QStringLiteral("routerStack"));
    }
    static QQuickItem *currentScreen(MyApp &app)
    {
        return qvariant_cast<QQuickItem *>(stackView(app)->property("currentItem"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Tavolin"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavolin"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.filePath(QStringLiteral("config")));
        qputenv("TAVOLIN_DATA_DIR", m_home.filePath(QStringLiteral("data")).toUtf8());
    }
    void init()
    {
        QSettings().clear();
    }

    void startsOnSplashInItsWindow()
    {
        MyApp app;
        QVERIFY(app.start(QLocale(QLocale::English)));
        QQuickWindow *window = app.window();
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("TAVOLIN"));
        QCOMPARE(window->color(), QColor(QStringLiteral("#0B0A0F")));
        QCOMPARE(window->size(), QSize(1000, 600));
        QCOMPARE(window->minimumSize(), QSize(1000, 600));
        QVERIFY(window->isVisible());
        QCOMPARE(app.router().currentPath(), QStringLiteral("/"));
        QQuickItem *screen = currentScreen(app);
        QVERIFY(screen);
        QCOMPARE(app.query().width(), 1000);
        QCOMPARE(app.query().height(), 600);
        QVERIFY(!app.query().isWebMobile());
    }
};

QTEST_MAIN(TstMyApp)
#include "tst_my_app.moc"
