/*
 * Plays one movie from a local test provider through a PlayerController into a VideoItem, and
 * judges the outcome from grabbed window pixels and from the state of player, view and wake lock.
 * The provider and its streams are prepared once and shared; every test builds its own window from
 * inline QML on a common engine. A test waits until the window is exposed, attaches its spies and
 * then opens the movie, so that no early signal is missed. Playback, rendering and release run
 * asynchronously, so most results are awaited with a long timeout.
 */
#include "player/player_controller.h"
#include "demo/provider_streams.h"
#include "player/screen_wake_lock.h"
#include "player/video_item.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <clocale>

// Links the statically built QML plugin into the executable; without it "import Tavolin" in the
// test scene could not be resolved.
Q_IMPORT_QML_PLUGIN(TavolinPlugin)

namespace {
constexpr int kWait = 20000;

// Every channel must be below 24, which tolerates small deviations from black. A pure blue pixel
// still counts as lit.
bool isDark(QRgb p) { return qRed(p) < 24 && qGreen(p) < 24 && qBlue(p) < 24; }

/// Share of pixels in the rectangle that are not (nearly) black.
double litShare(const QImage &image, const QRect &area)
{
    int lit = 0;
    int all = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence "<=". Stepping by
    // two samples a quarter of the pixels: 480 x 270 gives 240 x 135 = 32400 samples.
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            ++all;
            if (!isDark(image.pixel(x, y)))
                ++lit;
        }
    }
    // An empty area counts as black instead of dividing by zero. One lit sample is enough to make
    // the result differ from 0.0.
    return all ? double(lit) / all : 0;
}

// Average grey value from 0 to 255 over every pixel of the area, or 0 for an empty one. The area
// must lie inside the image.
double meanLuma(const QImage &image, const QRect &area)
{
    double sum = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += qGray(image.pixel(x, y));
            ++all;
        }
    }
    return all ? sum / all : 0;
}

/// Pure white pixels (subtitle text) in the lower part of the image.
int whitePixels(const QImage &image)
{
    int n = 0;
    // Starts at 60 % of the height: in a 270-pixel image rows 162 to 269 are searched. Multiplying
    // before dividing keeps the integer arithmetic from rounding 6/10 down to zero.
    for (int y = image.height() * 6 / 10; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235)
                ++n;
        }
    }
    return n;
}
} // namespace

class TstGuiVideoItem : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    // Declared after the provider it is built on, so it is destroyed first.
    std::unique_ptr<ProviderStreams> m_streams;
    // Shared by all scenes. They are local to the tests, so their windows are gone before the
    // engine is.
    QQmlEngine m_engine;

    /// A window with a player and its video view, made from QML as the pages will.
    struct Scene {
        // Owns the whole scene. The two raw pointers below refer to objects that belong to this
        // window and dangle once it is reset.
        std::unique_ptr<QQuickWindow> window;
        PlayerController *player = nullptr;
        VideoItem *video = nullptr;
    };
    // Builds the scene and hands the window to the caller. If the QML fails to load, the errors
    // are logged and all three members stay null, so a test can check them before use.
    Scene makeScene(double ratio)
    {
        QQmlComponent component(&m_engine);
        component.setData(QByteArrayLiteral("import QtQuick\nimport Tavolin\n"
                                            "Window {\n width: 480; height: 270; visible: true; color: \"black\"\n"
                                            " property alias player: player\n property alias video: video\n"
                                            " PlayerController { id: player; hardwareDecoding: false }\n"
                                            " VideoItem { id: video; anchors.fill: parent; controller: player }\n}\n"),
                          QUrl(QStringLiteral("qrc:/test/Scene.qml")));
        Scene s;
        QObject *root = component.create();
        if (!root) {
            qWarning() << component.errors();
            return s;
        }
        s.window.reset(qobject_cast<QQuickWindow *>(root));
        s.player = root->property("player").value<PlayerController *>();
        s.video = root->property("video").value<VideoItem *>();
        s.video->setAspectRatio(ratio);
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_provider.start());
        m_streams = std::make_unique<ProviderStreams>(m_provider);
        QString error;
        QVERIFY2(m_streams->prepare(&error), qPrintable(error));
    }

    void drawsThePictureFittedOnBlack_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("barWidth"); // black columns each side in a 480 x 270 window
        QTest::newRow("16:9 fills") << 16.0 / 9.0 << 0;
        // At 4:3 a height of 270 gives a picture 360 wide, leaving (480 - 360) / 2 = 60 columns on
        // each side. At 16:9 it is 480 wide and leaves none.
        QTest::newRow("4:3 between bars") << 4.0 / 3.0 << 60;
    }
    void drawsThePictureFittedOnBlack()
    {
        QFETCH(double, ratio);
        QFETCH(int, barWidth);
        Scene s = makeScene(ratio);
        QVERIFY(s.window && s.player && s.video);
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QSignalSpy firstFrame(s.video, &VideoItem::firstFrameRendered);
        s.player->setNullOutputs(false);
        s.player->openAddress(StreamAddresses::movie(m_streams->account(), "52", "mkv"));
        QVERIFY(firstFrame.wait(kWait));
        // Lets playback move on past the first frame, so that the grab shows a running picture.
        QTRY_VERIFY_WITH_TIMEOUT(s.player->position() > 500000, kWait);
        const QImage shot = s.window->grabWindow();
        QVERIFY(!shot.isNull());
        if (qEnvironmentVariableIsSet("TAVOLIN_SHOT_DIR")) // to look at by eye
            shot.save(qEnvironmentVariable("TAVOLIN_SHOT_DIR") + "/video_" + QTest::currentDataTag() + ".png");
        // The grab is in device pixels while barWidth is in window units: at a ratio of 2, a bar
        // of 60 becomes 120 pixels.
        const qreal dpr = shot.devicePixelRatio();
        const int w = shot.width();
        const int h = shot.height();
        const int bar = int(barWidth * dpr);
        // Stays 4 pixels clear of the bars and the window edge, where scaling may blend colours.
        // With 60-pixel bars in a 480-wide grab it covers columns 64 to 415.
        const QRect picture(bar + 4, 4, w - 2 * bar - 8, h - 8);
        QVERIFY2(litShare(shot, picture) > 0.5, "the picture is black");
        // Without bars the strips would have a negative width and the checks would look at no
        // pixel. With bars of 60 they cover columns 0 to 55 and 424 to 479, again 4 pixels short
        // of the picture.
        if (bar > 0) {
            QCOMPARE(litShare(shot, QRect(0, 0, bar - 4, h)), 0.0);
            QCOMPARE(litShare(shot, QRect(w - bar + 4, 0, bar - 4, h)), 0.0);
        }
        // Not upside down: the test picture has its dark time-code box in the top left corner.
        const QRect corner(picture.left(), 0, int(100 * dpr), int(40 * dpr));
        // Compares the top left corner with an equally large one at the bottom left. In a flipped
        // picture the dark box would lower the bottom average instead.
        QVERIFY2(meanLuma(shot, corner) < meanLuma(shot, corner.translated(0, h - corner.height())),
                 "the picture is upside down");
    }

    void drawsSubtitlesInTheChosenLook()
    {
        Scene s = makeScene(16.0 / 9.0);
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        s.video->setSubtitleColor(Qt::white);
        s.video->setSubtitleSize(20);
        s.player->openAddress(StreamAddresses::movie(m_streams->account(), "52", "mkv"));
        // The track list fills only after the movie has been opened, and index 0 can't be selected
        // before that.
        QTRY_COMPARE_WITH_TIMEOUT(s.player->subtitleTracks().size(), 1, kWait);
        QVERIFY(s.player->selectSubtitleTrack(0));
        QTRY_VERIFY_WITH_TIMEOUT(s.player->subtitleTracks().at(0).selected && s.player->position() > 800000, kWait);
        // Keeps the event loop running for 400 ms so that a changed look reaches the screen, then
        // grabs the window.
        const auto settle = [&] {
            QTest::qWait(400);
            return s.window->grabWindow();
        };
        const int small = whitePixels(settle());
        s.video->setSubtitleSize(60);
        const int large = whitePixels(settle());
        QVERIFY2(small > 50, qPrintable(QString::number(small)));
        // Tripling the size from 20 to 60 enlarges the text in both directions, so more than twice
        // the white pixels leaves ample room for differences in rendering.
        QVERIFY2(large > 2 * small, qPrintable(QStringLiteral("%1 vs %2").arg(large).arg(small)));
        // The preview look: its own fixed size on a dark box, whatever the settings say.
        s.video->setPreview(true);
        const QImage preview = settle();
        const int previewWhite = whitePixels(preview);
        // Size 60 is still set here. A count strictly between the two shows that the preview
        // follows neither that size nor the earlier 20.
        QVERIFY(previewWhite > small && previewWhite < large);
        if (qEnvironmentVariableIsSet("TAVOLIN_SHOT_DIR"))
            preview.save(qEnvironmentVariable("TAVOLIN_SHOT_DIR") + "/subtitles_preview.png");
        // An empty track switches subtitles off. Each retry grabs a fresh image, until no white
        // text is left.
        s.player->setSubtitleTrack(MediaTrack{});
        QTRY_VERIFY_WITH_TIMEOUT(whitePixels(s.window->grabWindow()) == 0, kWait);
    }

    void screenStaysAwakeWhileShownAndPlaying()
    {
        Scene s = makeScene(16.0 / 9.0);
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // The lock is shared by the whole process, so this also fails if a scene of an earlier
        // test kept its claim.
        QCOMPARE(ScreenWakeLock::instance().claims(), 0);
        s.player->openAddress(StreamAddresses::movie(m_streams->account(), "52", "mkv"));
        QTRY_VERIFY_WITH_TIMEOUT(s.player->playing(), kWait);
        QTRY_VERIFY(s.video->keepingScreenAwake());
        QCOMPARE(ScreenWakeLock::instance().claims(), 1);
        // A second shown player shares the one desktop inhibition.
        Scene second = makeScene(16.0 / 9.0);
        second.player->openAddress(StreamAddresses::movie(m_streams->account(), "52", "mkv"));
        QTRY_COMPARE_WITH_TIMEOUT(ScreenWakeLock::instance().claims(), 2, kWait);
        // Destroying the window takes its view along, and the claim must be gone at once. The
        // other pointers in this scene are invalid from here on.
        second.window.reset();
        QCOMPARE(ScreenWakeLock::instance().claims(), 1);
        s.player->pause();
        QTRY_VERIFY_WITH_TIMEOUT(!s.video->keepingScreenAwake(), kWait);
        QCOMPARE(ScreenWakeLock::instance().claims(), 0);
        s.player->play();
        QTRY_VERIFY_WITH_TIMEOUT(s.video->keepingScreenAwake(), kWait);
        // The player is still playing; hiding the view alone has to give up the claim, without
        // waiting.
        s.video->setVisible(false);
        QVERIFY(!s.video->keepingScreenAwake());
        QCOMPARE(ScreenWakeLock::instance().claims(), 0);
    }

    void hiddenWindowPausesAndStaysPaused()
    {
        Scene s = makeScene(16.0 / 9.0);
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        s.player->openAddress(StreamAddresses::movie(m_streams->account(), "52", "mkv"));
        QTRY_VERIFY_WITH_TIMEOUT(s.player->playing(), kWait);
        s.window->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!s.player->playing(), kWait);
        s.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // Leaves time for an unwanted resume to show up; checking straight after the window is
        // exposed could miss it.
        QTest::qWait(300);
        QVERIFY(!s.player->playing());
    }

    void teardownInEitherOrder()
    {
        // The view goes first: its render context is freed on the render thread
        // while the player still plays.
        {
            Scene s = makeScene(16.0 / 9.0);
            QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
            QSignalSpy firstFrame(s.video, &VideoItem::firstFrameRendered);
            s.player->openAddress(StreamAddresses::movie(m_streams->account(), "52", "mkv"));
            QVERIFY(firstFrame.wait(kWait));
            // Deleting a child also detaches it from its window, so the window does not delete it
            // a second time. The pointer must not be used afterwards.
            delete s.video;
            QTest::qWait(100);
            QVERIFY(s.player->playing());
            s.player->dispose();
        }
        // The player is let go while its view stays: the view lets go of the
        // player's render context (on the render thread) and draws black.
        {
            Scene s = makeScene(16.0 / 9.0);
            QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
            QSignalSpy firstFrame(s.video, &VideoItem::firstFrameRendered);
            s.player->openAddress(StreamAddresses::movie(m_streams->account(), "52", "mkv"));
            QVERIFY(firstFrame.wait(kWait));
            // A weak pointer does not keep the handle alive. It expires when the last shared owner
            // lets go, which shows that nothing still holds the player's handle after dispose().
            const std::weak_ptr<mpv_handle> handle = s.player->handle();
            s.player->dispose();
            QTRY_VERIFY_WITH_TIMEOUT(handle.expired(), kWait);
            QTRY_COMPARE_WITH_TIMEOUT(litShare(s.window->grabWindow(), QRect(0, 0, 480, 270)), 0.0, kWait);
        }
        // The player goes first: the view falls back to black and lets go of it.
        {
            Scene s = makeScene(16.0 / 9.0);
            QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
            QSignalSpy firstFrame(s.video, &VideoItem::firstFrameRendered);
            s.player->openAddress(StreamAddresses::movie(m_streams->account(), "52", "mkv"));
            QVERIFY(firstFrame.wait(kWait));
            delete s.player;
            // The view must notice that its controller is gone and reset the pointer, since
            // s.player itself now dangles.
            QTRY_COMPARE(s.video->controller(), nullptr);
            // Asks for a repaint, as no player is left to deliver new frames.
            s.video->update();
            QTRY_COMPARE_WITH_TIMEOUT(litShare(s.window->grabWindow(), QRect(0, 0, 480, 270)), 0.0, kWait);
        }
    }
};

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    // Has to come after QGuiApplication, which sets the locale from the environment on Unix;
    // libmpv requires the "C" number format.
    std::setlocale(LC_NUMERIC, "C");
    // Created after the application object and so destroyed before it, which lets the QML engine
    // go while the application still exists.
    TstGuiVideoItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gui_video_item.moc"
