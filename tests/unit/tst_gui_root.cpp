#include "app/my_app.h"
#include "helpers/window_helper.h"

#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The root window on a real X display.
class TstGuiRoot : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Tavolin"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavolin"));
        qputenv("TAVOLIN_CONFIG_FILE", m_home.filePath(QStringLiteral("config/preferences.ini")).toUtf8());
        qputenv("TAVOLIN_DATA_DIR", m_home.filePath(QStringLiteral("data")).toUtf8());
    }

    void windowIsCentredAndKeepsItsMinimumSize()
    {
        MyApp app;
        QVERIFY(app.start(QLocale(QLocale::English)));
        QQuickWindow *window = app.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(1000, 600));
        const QRect area = window->screen()->availableGeometry();
        QVERIFY(qAbs(window->geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(window->geometry().center().y() - area.center().y()) <= 1);

        // The window manager is what stops the viewer from dragging the window smaller:
        // check what the window tells it (there is no window manager under Xvfb).
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("WM_NORMAL_HINTS")});
        QVERIFY(xprop.waitForFinished(5000));
        const QString hints = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        QVERIFY2(hints.contains(QStringLiteral("minimum size: 1000 by 600")), qPrintable(hints));
        window->resize(1200, 700);
        QTRY_COMPARE(window->size(), QSize(1200, 700));
        // The screen queries follow the window, in layout units: the automatic interface
        // size draws a window taller than 600 with 600 units of height.
        QTRY_COMPARE(app.query().width(), 1029);
        QTRY_COMPARE(app.query().height(), 600);
    }

    // The layout is drawn larger in a larger window (automatic size) or by the chosen
    // percentage; the default at the first size is exactly the layout's own size.
    void interfaceSizeScalesTheLayout_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("layout");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("auto at the first size") << "" << QSize(1000, 600) << QSize(1000, 600) << 1.0;
        QTest::newRow("auto, full HD") << "auto" << QSize(1920, 1080) << QSize(1067, 600) << 1.8;
        QTest::newRow("auto, wider only") << "auto" << QSize(1600, 600) << QSize(1600, 600) << 1.0;
        QTest::newRow("100 %, full HD") << "100" << QSize(1920, 1080) << QSize(1920, 1080) << 1.0;
        QTest::newRow("150 %, full HD") << "150" << QSize(1920, 1080) << QSize(1280, 720) << 1.5;
        // Layout breaks stay in layout units: 200 % of the first size is a phone-sized layout.
        QTest::newRow("200 %, first size") << "200" << QSize(1000, 600) << QSize(500, 300) << 2.0;
    }
    void interfaceSizeScalesTheLayout()
    {
        QFETCH(QString, size);
        QFETCH(QSize, window);
        QFETCH(QSize, layout);
        QFETCH(qreal, scale);
        // The preference file speaks when the command line says nothing.
        {
            QSettings prefs(m_home.filePath(QStringLiteral("config/preferences.ini")), QSettings::IniFormat);
            prefs.setValue(QStringLiteral("interface_size"), size);
        }
        MyApp app;
        QVERIFY(app.start(QLocale(QLocale::English)));
        QQuickWindow *shown = app.window();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        shown->setMinimumSize(QSize(100, 100));
        shown->resize(window);
        QTRY_COMPARE(shown->size(), window);
        QTRY_COMPARE(QSize(app.query().width(), app.query().height()), layout);
        QVERIFY(qFuzzyCompare(app.query().scale(), scale));
        auto *shell = shown->findChild<QQuickItem *>(QStringLiteral("shell"));
        QVERIFY(shell);
        QTRY_COMPARE(qRound(shell->width()), layout.width());
        QCOMPARE(qRound(shell->height()), layout.height());
        QVERIFY(qFuzzyCompare(shell->scale(), scale));
        // Drawn over the whole window, not more, not less.
        const QRectF drawn = shell->mapRectToScene(QRectF(0, 0, shell->width(), shell->height()));
        QVERIFY2(qAbs(drawn.width() - window.width()) <= 1 && qAbs(drawn.height() - window.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height())));
    }

    // The command line's size is for this run only: it wins over the preference and leaves it as it was.
    void commandLineSizeWinsForThisRun()
    {
        {
            QSettings prefs(m_home.filePath(QStringLiteral("config/preferences.ini")), QSettings::IniFormat);
            prefs.setValue(QStringLiteral("interface_size"), QStringLiteral("200"));
        }
        MyApp app;
        app.setInterfaceSizeForThisRun(QStringLiteral("125"));
        QVERIFY(app.start(QLocale(QLocale::English)));
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        QTRY_VERIFY(qFuzzyCompare(app.query().scale(), 1.25));
        QCOMPARE(QSize(app.query().width(), app.query().height()), QSize(800, 480));
        QCOMPARE(app.prefs().interfaceSize(), QStringLiteral("200"));
    }

    void fullScreenOnAndOff()
    {
        MyApp app;
        QVERIFY(app.start(QLocale(QLocale::English)));
        QQuickWindow *window = app.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::ignoreMessage(QtDebugMsg, "OPEN FULL SCREEN true");
        goFullScreen(window, true);
        QTRY_VERIFY(window->windowStates() & Qt::WindowFullScreen);
        QVERIFY(window->flags() & Qt::FramelessWindowHint);
        QTest::ignoreMessage(QtDebugMsg, "OPEN FULL SCREEN false");
        goFullScreen(window, false);
        QTRY_VERIFY(!(window->windowStates() & Qt::WindowFullScreen));
        QVERIFY(!(window->flags() & Qt::FramelessWindowHint));
    }
};

QTEST_MAIN(TstGuiRoot)
#include "tst_gui_root.moc"
