// Opening the live player from a card in the program's own window: an OK pressed
// twice, or a double click, opens one page with one player; presses while the
// page comes in are ignored.
#include "app/my_app.h"
#include "player/player_controller.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Walks the visual tree breadth first through childItems(). A search by QObject parent could miss
// pages, since an item's visual parent need not be its owner. `root` must not be null.
QList<QQuickItem *> pagesIn(QQuickItem *root)
{
    QList<QQuickItem *> found;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == QLatin1String("fullLivePage"))
            found.append(item);
        pending.append(item->childItems());
    }
    return found;
}

// Counts the players owned, at whatever depth, by the given pages. A player held elsewhere is not
// counted.
int playersIn(const QList<QQuickItem *> &pages)
{
    int players = 0;
    for (QQuickItem *page : pages)
        players += int(page->findChildren<PlayerController *>().size());
    return players;
}
} // namespace

class TstGuiLiveOpen : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // Settings and data go to a temporary directory. The names and variables are set here,
        // before the test builds its MyApp, so that the program starts from an empty home.
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Tavolin"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavolin"));
        qputenv("TAVOLIN_CONFIG_FILE", m_home.filePath(QStringLiteral("config/preferences.ini")).toUtf8());
        qputenv("TAVOLIN_DATA_DIR", m_home.filePath(QStringLiteral("data")).toUtf8());
    }

    void secondPressOpensNothing()
    {
        MyApp app;
        QVERIFY(app.start(QLocale(QLocale::English)));
        QQuickWindow *window = app.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The splash screen moves on by itself first.
        QTRY_VERIFY_WITH_TIMEOUT(app.router().currentPath() != QLatin1String("/") && !app.router().opening(), 10000);
        // Taken only after the start-up navigation has settled; the later checks are relative to
        // this depth.
        const int depth = app.router().depth();

        // A channel entry that opens the player, as the live TV screen's do.
        QQmlComponent component(&app.engine());
        component.setData(R"(
            import QtQuick
            import Tavolin
            CardLiveItem {
                property var arg
                width: 300; height: 60; z: 100
                title: "Open"
                onTap: AppRouter.push("full-live", arg)
            })",
                          QUrl(QStringLiteral("qrc:/Tavolin/Opener.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Declared after `app`, so the card is destroyed before the engine that made it.
        // setParentItem() below sets only the visual parent and does not take ownership.
        std::unique_ptr<QObject> created(component.create());
        auto *card = qobject_cast<QQuickItem *>(created.get());
        QVERIFY(card);
        // The card's z of 100 keeps it above its siblings in the content item, so that the mouse
        // can reach it.
        card->setParentItem(window->contentItem());
        QList<ChannelLive> channels;
        for (int i = 1; i <= 3; ++i) {
            ChannelLive c;
            c.streamId = QString::number(i);
            c.name = QStringLiteral("Channel %1").arg(i);
            channels.append(c);
        }
        card->setProperty("arg", QVariant::fromValue(VideoLiveModel{1, channels, false}));

        // OK twice.
        card->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_Return);
        // Checked before any waiting: the first press has pushed its page already, and the second
        // must have been turned away.
        QCOMPARE(app.router().depth(), depth + 1);
        QTRY_VERIFY(!app.router().opening());
        // Leaves time for a second page to turn up late; without the pause the counts could pass
        // too early.
        QTest::qWait(300);
        QCOMPARE(pagesIn(window->contentItem()).size(), 1);
        QCOMPARE(playersIn(pagesIn(window->contentItem())), 1);
        QCOMPARE(app.router().depth(), depth + 1);

        // Back to the opener, then a double click.
        QVERIFY(app.router().pop());
        // Both conditions matter: a press during the transition is ignored, and a page not yet
        // removed would be counted with the new one.
        QTRY_VERIFY(!app.router().opening() && pagesIn(window->contentItem()).isEmpty());
        // (150, 30) is the middle of the 300 × 60 card, mapped to the window because the mouse
        // events are sent there.
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, card->mapToScene(QPointF(150, 30)).toPoint());
        QCOMPARE(app.router().depth(), depth + 1);
        QTRY_VERIFY(!app.router().opening());
        QTest::qWait(300);
        QCOMPARE(pagesIn(window->contentItem()).size(), 1);
        QCOMPARE(playersIn(pagesIn(window->contentItem())), 1);
    }
};

QTEST_MAIN(TstGuiLiveOpen)
#include "tst_gui_live_open.moc"
