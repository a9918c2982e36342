/*
 * Loads a small QML window holding the prompt and a key dispatcher, sends it real key events and
 * watches the prompt's answered signal and its visibility. Every test builds its own engine and
 * hands it to open(), which returns the prompt once it is fully open, or null on failure. The
 * tests then wait for the first button to have focus before pressing a key, because a key sent
 * earlier could reach nothing.
 */
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// The resume prompt driven by keys in a window that decides them like the program's own:
// RESUME has the first focus, Left reaches NO.
class TstDialogWatching : public QObject {
    Q_OBJECT
    QObject *open(QQmlApplicationEngine &engine)
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The alias makes the prompt a property of the root window, since C++ cannot look up a QML
        // id.
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Window
            import Tavolin
            Window {
                id: win
                width: 400; height: 300; visible: true
                property alias dialog: prompt
                KeyDispatcher { window: win }
                DialogWatching { id: prompt }
            })");
        // loadData returns nothing, so a QML error is noticed only by the lack of a root object.
        if (engine.rootObjects().isEmpty())
            return nullptr;
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        // An item gets active focus only in an active window, and the tests depend on
        // activeFocusItem.
        window->requestActivate();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        QObject *dialog = window->property("dialog").value<QObject *>();
        QMetaObject::invokeMethod(dialog, "open");
        // The opened property turns true only after any opening transition has ended, hence the
        // wait of up to five seconds.
        if (!QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 5000))
            return nullptr;
        return dialog->property("opened").toBool() ? dialog : nullptr;
    }

private Q_SLOTS:
    void okOnResumeAnswersTrue()
    {
        QQmlApplicationEngine engine;
        QObject *dialog = open(engine);
        QVERIFY(dialog);
        // The signal is named by text because the prompt is held as a plain QObject. The spy must
        // exist before the key press to catch the answer.
        QSignalSpy answered(dialog, SIGNAL(answered(bool)));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QTRY_COMPARE(window->activeFocusItem()->objectName(), QString("resumeButton"));
        QTest::keyClick(window, Qt::Key_Return);
        // Checked without waiting: the answer has to be given while the key is handled. Only the
        // closing, which may take a transition, is waited for.
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).toBool(), true);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void leftThenOkAnswersFalse()
    {
        QQmlApplicationEngine engine;
        QObject *dialog = open(engine);
        QVERIFY(dialog);
        QSignalSpy answered(dialog, SIGNAL(answered(bool)));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QTRY_COMPARE(window->activeFocusItem()->objectName(), QString("resumeButton"));
        QTest::keyClick(window, Qt::Key_Left);
        // Focus must already have moved when keyClick returns; otherwise the next key would still
        // answer for RESUME.
        QCOMPARE(window->activeFocusItem()->objectName(), QString("noButton"));
        // Key_Enter is the keypad's key, so together with Key_Return in the test above both
        // confirming keys are covered.
        QTest::keyClick(window, Qt::Key_Enter);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).toBool(), false);
    }

    void escapeGivesNoAnswer()
    {
        QQmlApplicationEngine engine;
        QObject *dialog = open(engine);
        QVERIFY(dialog);
        QSignalSpy answered(dialog, SIGNAL(answered(bool)));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QTRY_COMPARE(window->activeFocusItem()->objectName(), QString("resumeButton"));
        QTest::keyClick(window, Qt::Key_Escape);
        // Waiting for the closing comes first: a count of zero proves something only once the key
        // has taken effect.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(answered.count(), 0);
    }
};

QTEST_MAIN(TstDialogWatching)
#include "tst_dialog_watching.moc"
