// The live overlays driven like a remote and a mouse, over a real player playing
// the test provider's live channels: hiding and showing (full screen after 5
// seconds unless paused; the preview at its 10-second check), keys reaching the
// key listener, volume by the speaker buttons, the slider and the wheel, a new
// channel, and the favourite.
#include "app/my_app.h"
#include "live_player_fixture.h"
#include "player/player_controller.h"
#include "presentation/screens/player/controllers/live_controls_model.h"
#include "qml_screen.h"
#include "test_helpers.h"

#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kWait = 15000;

QByteArray screenWith(const QByteArray &overlay)
{
    return R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property var channel
    property FavoritesCubit favorites
    property int fullScreens: 0
    KeyDispatcher { window: win }
    PlayerController { id: player; objectName: "player"; nullOutputs: true; hardwareDecoding: false }
)" + overlay
           + "\n}\n";
}

const QByteArray kFull = screenWith(R"(
    VlcPlayerLiveControls {
        objectName: "controls"; anchors.fill: parent; focus: true
        player: player; favorites: win.favorites; channel: win.channel; prefs: null
        channelName: "News"; aspectLabel: "16:9"; isFullScreen: false
    })");

const QByteArray kPreview = screenWith(R"(
    MainLiveControls {
        objectName: "controls"; anchors.fill: parent; focus: true
        player: player; channel: win.channel; prefs: null
        onFullScreen: win.fullScreens++
    })");

ChannelLive channel(const QString &id)
{
    ChannelLive c;
    c.streamId = id;
    c.name = "Channel " + id;
    return c;
}
} // namespace

class TstLiveControls : public QObject {
    Q_OBJECT
    LivePlayerFixture m_fx;
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app; // the look of the widgets comes from the root

    struct Overlay {
        std::unique_ptr<QmlScreen> screen;
        PlayerController *player = nullptr;
        LiveControlsModel *model = nullptr;
        QQuickItem *layer = nullptr;
    };

    /// The overlay over a playing channel, after its first frame.
    Overlay open(const QByteArray &qml, const QString &streamId = "1")
    {
        Overlay o;
        o.screen = std::make_unique<QmlScreen>(qml);
        if (!o.screen->isReady())
            return o;
        o.screen->root()->setProperty("channel", QVariant::fromValue(channel(streamId)));
        o.screen->root()->setProperty("favorites", QVariant::fromValue(m_fx.favorites.get()));
        o.player = qobject_cast<PlayerController *>(o.screen->object("player"));
        o.model = o.screen->object("controls")->property("model").value<LiveControlsModel *>();
        o.layer = o.screen->item("overlay");
        QSignalSpy restarted(o.player, &PlayerController::playbackRestarted);
        o.player->open(StreamAddresses::livePlaylist(m_fx.streams->account(), {streamId}, ".ts"), 0);
        QMetaObject::invokeMethod(o.screen->object("controls"), "first");
        if (!restarted.wait(kWait))
            o.player = nullptr;
        return o;
    }

    static void moveMouse(QmlScreen &screen, QPoint at) { QTest::mouseMove(screen.window(), at); }

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        QVERIFY2(m_fx.setUp(), qPrintable(m_fx.error));
    }
    void cleanupTestCase() { m_app.reset(); }

    // Playing: hidden 5 seconds after it was shown; then a key shows it with play/pause focused.
    void fullScreenHidesAfterFiveSecondsWhilePlaying()
    {
        LogCapture log;
        Overlay o = open(kFull);
        QVERIFY2(o.player, "no picture");
        QCOMPARE(o.screen->focused(), QString("playButton"));
        QVERIFY(o.layer->isVisible());
        QVERIFY(log.contains("INITIAL PLAYER VOLUME: 100"));
        QTest::qWait(LiveControlsModel::kHideDelayMs - 1200);
        QVERIFY(o.layer->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!o.layer->isVisible(), 3000);
        // Its buttons left the screen: the key listener holds the keys.
        QCOMPARE(o.screen->focused(), QString("keyFocus"));

        // Any key shows it again and focuses play/pause.
        o.screen->press(Qt::Key_Left);
        QVERIFY(o.layer->isVisible());
        QCOMPARE(o.screen->focused(), QString("playButton"));
        QVERIFY(log.contains("Show Controllers"));
        QTRY_VERIFY_WITH_TIMEOUT(!o.layer->isVisible(), LiveControlsModel::kHideDelayMs + 2000);

        // Shown by the pointer while the listener keeps the focus: only OK shows it again.
        moveMouse(*o.screen, QPoint(500, 300));
        QVERIFY(o.layer->isVisible());
        QCOMPARE(o.screen->focused(), QString("keyFocus"));
        log.clear();
        o.screen->press(Qt::Key_A);
        QCOMPARE(o.screen->focused(), QString("keyFocus"));
        QVERIFY(!log.contains("Show Controllers"));
        o.screen->press(Qt::Key_Return);
        QVERIFY(log.contains("OK key pressed!"));
        QVERIFY(log.contains("Show Controllers"));
        QCOMPARE(o.screen->focused(), QString("playButton"));
    }

    // Paused: the overlay stays; after play it stays until something shows it again.
    void pausedPictureKeepsItsControls()
    {
        Overlay o = open(kFull, "2");
        QVERIFY2(o.player, "no picture");
        o.screen->press(Qt::Key_Return); // play/pause has the focus
        QTRY_VERIFY_WITH_TIMEOUT(!o.player->playing(), kWait);
        QTest::qWait(LiveControlsModel::kHideDelayMs + 500);
        QVERIFY(o.layer->isVisible());
        QVERIFY(!o.model->timerRunning());
        o.screen->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(o.player->playing(), kWait);
        QTest::qWait(1500);
        QVERIFY(o.layer->isVisible());
        // The pointer moving starts a new 5-second timer.
        moveMouse(*o.screen, QPoint(300, 200));
        QVERIFY(o.model->timerRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!o.layer->isVisible(), LiveControlsModel::kHideDelayMs + 2000);
        // Hidden, a tap on the picture shows it; shown, a tap that misses the controls does nothing.
        o.screen->click(o.screen->item("pointerLayer"));
        QVERIFY(o.layer->isVisible());
        QTest::mouseClick(o.screen->window(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 200));
        QVERIFY(o.layer->isVisible());
    }

    void previewHidesAtItsTenSecondCheck()
    {
        LogCapture log;
        Overlay o = open(kPreview, "3");
        QVERIFY2(o.player, "no picture");
        QCOMPARE(o.screen->focused(), QString("playButton"));
        QVERIFY(log.contains("MAIN LIVE INITIAL PLAYER VOLUME: 100"));
        QTest::qWait(LiveControlsModel::kHideDelayMs + 500); // no 5-second hide here
        QVERIFY(o.layer->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!o.layer->isVisible(), LiveControlsModel::kCheckIntervalMs);
        QCOMPARE(log.count("Hide controllers"), 1);
        // A tap on the picture brings it back, a second tap hides it.
        QTest::mouseClick(o.screen->window(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 200));
        QVERIFY(o.layer->isVisible());
        QTest::mouseClick(o.screen->window(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 200));
        QVERIFY(!o.layer->isVisible());
        QCOMPARE(log.count("MAIN LIVE BACKGROUND TAP - TOGGLE CONTROLLERS"), 2);
        // A key shows it without a timer of its own.
        o.screen->press(Qt::Key_Down);
        QVERIFY(o.layer->isVisible());
        QCOMPARE(o.screen->focused(), QString("playButton"));
        o.screen->click(o.screen->item("fullScreenButton"));
        QCOMPARE(o.screen->root()->property("fullScreens").toInt(), 1);
    }

    void volumeBySpeakersAndSlider_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("full screen") << kFull;
        QTest::newRow("preview") << kPreview;
    }
    void volumeBySpeakersAndSlider()
    {
        QFETCH(QByteArray, qml);
        Overlay o = open(qml, "4");
        QVERIFY2(o.player, "no picture");
        QCOMPARE(o.model->volume(), 100.0);
        // OK on the speaker: a step down, on the player too.
        o.screen->item("volumeDown")->forceActiveFocus();
        o.screen->press(Qt::Key_Return);
        QCOMPARE(o.model->volume(), 90.0);
        QTRY_COMPARE_WITH_TIMEOUT(o.player->volume(), 90, kWait);
        // On the slider, Up and Down move the volume (Left and Right go on to the next control).
        o.screen->item("volumeSlider")->forceActiveFocus();
        o.screen->press(Qt::Key_Down);
        QCOMPARE(o.model->volume(), 85.0);
        QTRY_COMPARE_WITH_TIMEOUT(o.player->volume(), 85, kWait);
        o.screen->press({Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(o.model->volume(), 95.0);
        // At 95 the loud speaker sets 100; a second press changes nothing and sets nothing.
        o.screen->item("volumeUp")->forceActiveFocus();
        LogCapture log;
        o.screen->press(Qt::Key_Return);
        QCOMPARE(o.model->volume(), 100.0);
        QTRY_COMPARE_WITH_TIMEOUT(o.player->volume(), 100, kWait);
        QSignalSpy volumes(o.player, &PlayerController::volumeChanged);
        o.screen->press(Qt::Key_Return);
        QTest::qWait(300);
        QCOMPARE(o.model->volume(), 100.0);
        QCOMPARE(volumes.count(), 0);
        QCOMPARE(log.countStartingWith(o.model->kind() == LiveControlsModel::FullScreen
                                           ? "LIVE TAP VOLUME CHANGE: "
                                           : "MAIN LIVE TAP VOLUME CHANGE: "),
                 1);
        // Down to nothing: the speaker shows muted.
        o.screen->item("volumeSlider")->forceActiveFocus();
        for (int i = 0; i < 25; ++i)
            QTest::keyClick(o.screen->window(), Qt::Key_Down);
        QTRY_COMPARE(o.model->volume(), 0.0);
        QVERIFY(o.screen->item("volumeDown")
                    ->findChild<QQuickItem *>("icon")
                    ->property("source")
                    .toString()
                    .contains("ic_volume_mute"));
    }

    // The wheel over the preview: 40 units down lower the volume by 20; up never passes 100.
    void previewWheel()
    {
        Overlay o = open(kPreview, "5");
        QVERIFY2(o.player, "no picture");
        const auto wheel = [&](int angleY) {
            const QPointF at(500, 200);
            QWheelEvent event(at, o.screen->window()->mapToGlobal(at), QPoint(), QPoint(0, angleY), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(o.screen->window(), &event);
        };
        wheel(-120); // one notch towards the viewer: 40 units down
        QCOMPARE(o.model->volume(), 80.0);
        QTRY_COMPARE_WITH_TIMEOUT(o.player->volume(), 80, kWait);
        wheel(120);
        QCOMPARE(o.model->volume(), 100.0);
        wheel(120);
        QCOMPARE(o.model->volume(), 100.0);
    }

    // Another channel: a hidden overlay comes back (without a timer) with play/pause focused.
    void newChannelShowsTheOverlay()
    {
        Overlay o = open(kFull, "6");
        QVERIFY2(o.player, "no picture");
        QTRY_VERIFY_WITH_TIMEOUT(!o.layer->isVisible(), LiveControlsModel::kHideDelayMs + 2000);
        o.screen->root()->setProperty("channel", QVariant::fromValue(channel("6")));
        QVERIFY(!o.layer->isVisible()); // the same channel again
        o.screen->root()->setProperty("channel", QVariant::fromValue(channel("7")));
        QVERIFY(o.layer->isVisible());
        QVERIFY(!o.model->timerRunning());
        QCOMPARE(o.screen->focused(), QString("playButton"));
    }

    void favouriteToggles()
    {
        const QList<ChannelLive> saved = m_fx.channels(8);
        Overlay o = open(kFull, "8");
        QVERIFY2(o.player, "no picture");
        o.screen->root()->setProperty("channel", QVariant::fromValue(saved.at(7)));
        QVERIFY(!o.model->isFavourite());
        o.screen->item("favouriteButton")->forceActiveFocus();
        o.screen->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(o.model->isFavourite(), kWait);
        QCOMPARE(m_fx.favorites->state().favLives.size(), 1);
        QVERIFY(o.screen->item("favouriteButton")
                    ->findChild<QQuickItem *>("icon")
                    ->property("source")
                    .toString()
                    .contains("heart_filled"));
        o.screen->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!o.model->isFavourite(), kWait);
        QVERIFY(m_fx.favorites->state().favLives.isEmpty());
    }
};

QTEST_MAIN(TstLiveControls)
#include "tst_live_controls.moc"
