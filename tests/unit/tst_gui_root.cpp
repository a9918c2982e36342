#include "app/my_app.h"
#include "helpers/window_helper.h"

#include <QProcess>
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
        QTRY_COMPARE(app.query().width(), 1200);
        QTRY_COMPARE(app.query().height(), 700);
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
