// The full-screen live page in a real window (the video drawn through OpenGL),
// driven by keys and the mouse, over the test provider's live and time-shift
// streams: where it opens, the channel panel, the frame ratios, full screen and
// back, catch-up addresses, unnamed channels, and following the player when it
// moves on by itself. What the page hands back goes through the router.
#include "app/my_app.h"
#include "helpers/app_router.h"
#include "live_player_fixture.h"
#include "player/player_controller.h"
#include "player/video_item.h"
#include "presentation/screens/player/controllers/live_controls_model.h"
#include "presentation/screens/player/full_video_live_view_model.h"
#include "qml_screen.h"
#include "short_player_limits.h"
#include "test_helpers.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// Milliseconds allowed for steps that wait for decoding or for the provider. The waits end as soon
// as their condition holds, so the full time is spent only on a failure.
constexpr int kWait = 15000;

const QByteArray kHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property var arg
    property bool arabic: false
    property AuthLocale accounts
    property SettingsCubit settings
    property FavoritesCubit favorites
    property alias shown: loader.active
    KeyDispatcher { window: win }
    Loader {
        id: loader
        objectName: "loader"
        anchors.fill: parent
        active: false
        focus: true
        LayoutMirroring.enabled: win.arabic
        LayoutMirroring.childrenInherit: true
        sourceComponent: FullVideoLivePage {
            argument: win.arg
            accounts: win.accounts
            settings: win.settings
            favorites: win.favorites
            hardwareDecoding: false
        }
    }
}
)";

QString text(QQuickItem *item) { return item ? item->property("text").toString() : QStringLiteral("<none>"); }
} // namespace

Q_DECLARE_METATYPE(ProviderStreams::Fault)

class TstGuiFullLive : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    // The look of the widgets comes from the root; its router is the one the page closes through.
    std::unique_ptr<MyApp> m_app;
    // Declared after m_app, so on its own it would be destroyed before it; cleanupTestCase() drops
    // the app earlier, while these stores are still alive.
    LivePlayerFixture m_fx;

    // `vm` and `player` are borrowed from the page item and are valid only while that item exists.
    // A null `player` is how open() reports a failure.
    struct Page {
        std::unique_ptr<QmlScreen> screen;
        FullVideoLiveViewModel *vm = nullptr;
        PlayerController *player = nullptr;
        QList<QVariant> results; // what the router handed back, one per close
    };

    /// Opens the page like the live screen does: through the router, with the record.
    std::unique_ptr<Page> open(const VideoLiveModel &argument, bool waitForPicture = true, bool arabic = false)
    {
        auto page = std::make_unique<Page>();
        page->screen = std::make_unique<QmlScreen>(kHost);
        if (!page->screen->isReady())
            return page;
        QObject *root = page->screen->root();
        router().start();
        const QVariant arg = QVariant::fromValue(argument);
        Page *raw = page.get();
        router().push(QStringLiteral("full-live"), arg, [raw](const QVariant &r) { raw->results.append(r); });
        root->setProperty("arg", router().currentArgument());
        root->setProperty("arabic", arabic);
        root->setProperty("accounts", QVariant::fromValue(m_fx.accounts.get()));
        root->setProperty("settings", QVariant::fromValue(m_fx.settings.get()));
        root->setProperty("favorites", QVariant::fromValue(m_fx.favorites.get()));
        root->setProperty("shown", true);
        QObject *item = page->screen->object("fullLivePage");
        if (!item)
            return page;
        page->vm = item->property("viewModel").value<FullVideoLiveViewModel *>();
        page->player = item->property("player").value<PlayerController *>();
        page->player->setAudioOutput(QStringLiteral("null"));
        if (waitForPicture) {
            QSignalSpy frames(page->screen->object("video"), SIGNAL(firstFrameRendered()));
            if (!frames.wait(kWait))
                page->player = nullptr;
        }
        return page;
    }

    AppRouter &router() { return m_app->router(); }

    // The answer is a list with the place first and the channel second. A missing place reads as
    // 0, which is why the tests close on places other than 0.
    static int positionOf(const QVariant &result) { return result.toList().value(0).toInt(); }
    static QString streamOf(const QVariant &result)
    {
        return result.toList().value(1).value<ChannelLive>().streamId.value_or(QString());
    }

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        // The provider keeps its own clock, half an hour off the hour from most others.
        QVERIFY2(m_fx.setUp(QStringLiteral("Asia/Kolkata")), qPrintable(m_fx.error));
    }
    void init()
    {
        m_fx.provider.clearRequests();
        m_fx.streams->clearFaults();
    }
    void cleanupTestCase() { m_app.reset(); }

    void opensAtItsPositionAndBackHandsItBack()
    {
        const auto page = open(LivePlayerFixture::argument(m_fx.channels(10), 3));
        QVERIFY2(page->player, "no picture");
        // The player is given the whole list, not just the chosen channel; place 3 of it is stream
        // "4".
        QCOMPARE(page->player->playlistCount(), 10);
        QCOMPARE(page->player->playlistIndex(), 3);
        QVERIFY(m_fx.liveRequests("4") >= 1);
        // Streams 3 and 5 are the neighbours of the one playing: having them in the playlist must
        // not make the player fetch them ahead.
        for (const char *other : {"1", "2", "3", "5", "10"})
            QCOMPARE(m_fx.liveRequests(other), 0);
        QCOMPARE(text(page->screen->item("channelName")), QString("Channel 4"));
        QCOMPARE(page->screen->focused(), QString("playButton"));
        page->screen->press(Qt::Key_Escape);
        QCOMPARE(page->results.size(), 1);
        QCOMPARE(positionOf(page->results.first()), 3);
        QCOMPARE(streamOf(page->results.first()), QString("4"));
        QCOMPARE(router().depth(), 1);
    }

    // The seven is a place: four steps down from channel3 lead to channel7, which is "Channel 8"
    // with stream "8".
    void pickSevenInThePanel()
    {
        const auto page = open(LivePlayerFixture::argument(m_fx.channels(10), 3));
        QVERIFY2(page->player, "no picture");
        page->screen->item("listButton")->forceActiveFocus();
        page->screen->press(Qt::Key_Return);
        QVERIFY(page->vm->isListShown());
        QQuickItem *panel = page->screen->item("channelPanel");
        // Slides in over 400 ms to 35 % of the window.
        QTest::qWait(150);
        // 35 % of the 1000 wide window is 350. A width strictly between the two ends shows that
        // the panel slides and does not jump.
        QVERIFY(panel->width() > 0 && panel->width() < 350);
        QTRY_COMPARE(panel->width(), 350.0);
        QCOMPARE(page->screen->focused(), QString("channel3"));
        page->screen->press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(page->screen->focused(), QString("channel7"));
        page->screen->press(Qt::Key_Return);
        // The page's own state changes with the key press and is compared directly. The player,
        // the provider and the closing panel follow later, so those checks poll.
        QVERIFY(!page->vm->isListShown());
        QCOMPARE(text(page->screen->item("channelName")), QString("Channel 8"));
        QTRY_COMPARE_WITH_TIMEOUT(page->player->playlistIndex(), 7, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.liveRequests("8") >= 1, kWait);
        QTRY_COMPARE(panel->width(), 0.0);
        QTRY_COMPARE(page->screen->focused(), QString("playButton"));
        // The overlay's back button closes the page with what plays now.
        page->screen->click(page->screen->item("backButton"));
        QCOMPARE(page->results.size(), 1);
        QCOMPARE(positionOf(page->results.first()), 7);
        QCOMPARE(streamOf(page->results.first()), QString("8"));
    }

    void ratioCycleAndFitAfterAResize()
    {
        const auto page = open(LivePlayerFixture::argument(m_fx.channels(2), 0));
        QVERIFY2(page->player, "no picture");
        auto *video = qobject_cast<VideoItem *>(page->screen->item("video"));
        // The page starts on 16:9, so four presses go once round the cycle and end where they
        // began.
        QCOMPARE(video->aspectRatio(), 16.0 / 9.0);
        page->screen->item("ratioButton")->forceActiveFocus();
        QStringList labels;
        // Capturing starts before the first press, because the log line checked below is written
        // during the cycle.
        LogCapture log;
        for (int i = 0; i < 4; ++i) {
            page->screen->press(Qt::Key_Return);
            labels << text(page->screen->item("ratioLabel"));
            // Checked inside the loop, since the next press already replaces the fitted ratio.
            if (labels.last() == "Fit")
                QCOMPARE(video->aspectRatio(), double(video->width()) / video->height());
        }
        QCOMPARE(labels, (QStringList{"4:3", "2.35:1", "Fit", "16:9"}));
        QVERIFY(log.contains("ASPECT RATIO: 2.35"));
        QCOMPARE(video->aspectRatio(), 16.0 / 9.0);
        // Three presses from 16:9 pass 4:3 and 2.35:1 and stop on "Fit".
        page->screen->press({Qt::Key_Return, Qt::Key_Return, Qt::Key_Return});
        QCOMPARE(text(page->screen->item("ratioLabel")), QString("Fit"));
        page->screen->window()->resize(1200, 500);
        // 1200 / 500 is 2.4, which is neither the old 1000 / 600 nor one of the fixed ratios, so
        // the value can only come from fitting again after the resize.
        QTRY_COMPARE(video->aspectRatio(), 1200.0 / 500.0);
    }

    void backInFullScreenTwice()
    {
        const auto page = open(LivePlayerFixture::argument(m_fx.channels(2), 1));
        QVERIFY2(page->player, "no picture");
        QWindow *window = page->screen->window();
        page->screen->item("fullScreenButton")->forceActiveFocus();
        page->screen->press(Qt::Key_Return);
        QVERIFY(page->vm->isFullScreen());
        // The view model's flag changes at once, but the window system applies the new state in
        // its own time, so the window is polled.
        QTRY_VERIFY(window->windowStates() & Qt::WindowFullScreen);
        QVERIFY(page->screen->item("fullScreenButton")
                    ->findChild<QQuickItem *>("icon")
                    ->property("source")
                    .toString()
                    .contains("fullscreen_exit"));
        page->screen->press(Qt::Key_Escape);
        QVERIFY(!page->vm->isFullScreen());
        QTRY_VERIFY(!(window->windowStates() & Qt::WindowFullScreen));
        // The first Escape only leaves full screen. The page must still be open here, and the
        // second Escape closes it with its place.
        QVERIFY(page->results.isEmpty());
        page->screen->press(Qt::Key_Escape);
        QCOMPARE(page->results.size(), 1);
        QCOMPARE(positionOf(page->results.first()), 1);
    }

    // Opened for catch-up: every entry is a time-shift address starting when the page
    // opened, on the provider's clock, for the channel's archive in minutes.
    void catchUpPlaysTimeShiftedEntries()
    {
        // Taken in UTC before the page opens. The provider's clock is 5 h 30 min ahead, or 19800
        // s, so a mixed-up time zone lands far outside the 120 s allowed below.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const auto page = open(LivePlayerFixture::argument(m_fx.channels(6), 2, true));
        QVERIFY2(page->player, "no picture");
        // The player may ask for a stream more than once (probing, ranges): look at the streams asked for.
        const auto streamsAsked = [this] {
            // Each stream is listed once, in the order it was first asked for, so repeated
            // requests do not disturb the comparison.
            QStringList ids;
            for (const ProviderStreams::TimeShift &t : m_fx.streams->timeShifts())
                if (!ids.contains(t.stream))
                    ids << t.stream;
            return ids;
        };
        QTRY_COMPARE_WITH_TIMEOUT(streamsAsked(), QStringList{"3"}, kWait);
        const ProviderStreams::TimeShift first = m_fx.streams->timeShifts().first();
        // 3 × 1440 is 4320 minutes, an archive of three days.
        QCOMPARE(first.durationMinutes, 3 * 1440);
        QVERIFY(std::abs(first.start.secsTo(before)) < 120);
        // The time-shift address takes the place of the live one; the live stream is not asked for
        // as well.
        QCOMPARE(m_fx.liveRequests("3"), 0);
        page->vm->choose(4);
        QTRY_COMPARE_WITH_TIMEOUT(streamsAsked(), (QStringList{"3", "5"}), kWait);
        // Every entry carries the time the page opened.
        for (const ProviderStreams::TimeShift &t : m_fx.streams->timeShifts()) {
            QCOMPARE(t.start, first.start);
            QCOMPARE(t.durationMinutes, 3 * 1440);
        }
    }

    void channelWithoutAName()
    {
        // Place 5 has no name. The overlay shows "..." for it, while the panel builds a title from
        // the translated word and the place. The neighbour at place 4 is really named "Channel 5",
        // so the two titles carry the same number for different channels.
        const auto page = open(LivePlayerFixture::argument(m_fx.channels(10, {5}), 5));
        QVERIFY2(page->player, "no picture");
        QCOMPARE(text(page->screen->item("channelName")), QString("..."));
        page->screen->click(page->screen->item("listButton"));
        QTRY_VERIFY(page->screen->item("channel5"));
        QCOMPARE(text(page->screen->item("channel5")->findChild<QQuickItem *>("title")),
                 qtTrId("channel") + QString(" 5"));
        QCOMPARE(text(page->screen->item("channel4")->findChild<QQuickItem *>("title")), QString("Channel 5"));
        QVERIFY(page->screen->item("channel5")->property("isSelected").toBool());
    }

    // A channel that ends: the player moves on by itself, and the page follows it.
    void followsThePlayerWhenItMovesOn()
    {
        const QList<ChannelLive> channels = m_fx.channels(10);
        m_fx.streams->setShort("2");
        const auto page = open(LivePlayerFixture::argument(channels, 1));
        m_fx.streams->setShort("2", false);
        QVERIFY2(page->player, "no picture");
        QTRY_COMPARE_WITH_TIMEOUT(page->player->playlistIndex(), 2, kWait);
        QCOMPARE(page->vm->indexVideo(), 2);
        QCOMPARE(text(page->screen->item("channelName")), QString("Channel 3"));
        page->screen->click(page->screen->item("listButton"));
        QTRY_COMPARE(page->screen->focused(), QString("channel2"));
        QVERIFY(page->screen->item("channel2")->property("isSelected").toBool());
        QVERIFY(!page->screen->item("channel1")->property("isSelected").toBool());
        page->screen->press(Qt::Key_Escape); // closes the panel only
        QVERIFY(page->results.isEmpty());
        page->screen->press(Qt::Key_Escape);
        QCOMPARE(page->results.size(), 1);
        QCOMPARE(positionOf(page->results.first()), 2);
        QCOMPARE(streamOf(page->results.first()), QString("3"));
    }

    // A long list: the panel opens on the playing channel, far down.
    void panelOpensOnThePlayingChannelOfAlongList()
    {
        QList<ChannelLive> many;
        for (int i = 0; i < 5000; ++i) {
            ChannelLive c;
            c.streamId = QString::number(i + 1);
            c.name = QStringLiteral("Channel %1").arg(i + 1);
            many.append(c);
        }
        const auto page = open(VideoLiveModel{4321, many, false});
        QVERIFY2(page->player, "no picture");
        page->screen->click(page->screen->item("listButton"));
        QTRY_COMPARE(page->screen->focused(), QString("channel4321"));
        QQuickItem *entry = page->screen->item("channel4321");
        QQuickItem *list = page->screen->item("channelList");
        // Focus alone does not prove that the entry can be seen. Its top and bottom are measured
        // in the list's coordinates, and both must lie inside the visible height.
        const QPointF at = entry->mapToItem(list, QPointF(0, 0));
        QVERIFY(at.y() >= 0 && at.y() + entry->height() <= list->height());
    }

    // A channel the provider fails: the reason in words over the picture, OK (on the
    // play button the page starts on, and again with the overlay hidden) tries again,
    // and the message goes with the first frame once the fault is lifted.
    void failureShownAndRetriedByOk_data()
    {
        using Fault = ProviderStreams::Fault;
        using Target = ProviderStreams::FaultTarget;
        QTest::addColumn<int>("target");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("playlist 403") << int(Target::Playlist) << Fault::withStatus(403)
                                      << qtTrId("playback_refused_stream") + " (403)";
        QTest::newRow("segments delayed")
            << int(Target::Segments) << Fault::delay(30000) << qtTrId("playback_channel_not_answering");
        QTest::newRow("playlist reset") << int(Target::Playlist) << Fault::reset()
                                        << qtTrId("playback_channel_not_answering");
    }
    void failureShownAndRetriedByOk()
    {
        QFETCH(int, target);
        QFETCH(ProviderStreams::Fault, fault);
        QFETCH(QString, message);
        const ShortPlayerLimits limits;
        m_fx.streams->setFault(ProviderStreams::FaultTarget(target), fault);
        const auto page = open(LivePlayerFixture::argument(m_fx.channels(4), 1), false);
        QVERIFY(page->player);
        QQuickItem *card = page->screen->item("playbackFailure");
        QVERIFY(card);
        QTRY_VERIFY_WITH_TIMEOUT(card->isVisible(), kWait);
        QTRY_COMPARE(text(page->screen->item("failureText")), message);
        QCOMPARE(page->screen->focused(), QString("playButton"));
        // Still failing: OK tries again and says so again.
        QSignalSpy failures(page->player, &PlayerController::failureChanged);
        page->screen->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(failures.count() >= 2 && page->player->failed(), kWait);
        QTRY_VERIFY(card->isVisible());
        // The fault lifted: OK brings the picture back and the message goes.
        m_fx.streams->clearFaults();
        QSignalSpy frames(page->screen->object("video"), SIGNAL(firstFrameRendered()));
        page->screen->press(Qt::Key_Return);
        QVERIFY(frames.wait(kWait));
        QTRY_VERIFY(!card->isVisible());
        QVERIFY(page->player->playing());
        QCOMPARE(page->player->playlistIndex(), 1);
    }

    // A channel that fails does not hold up the others: the next one chosen plays
    // and the message goes.
    void anotherChannelAfterAFailure()
    {
        const ShortPlayerLimits limits;
        m_fx.streams->setMissing("2");
        const auto page = open(LivePlayerFixture::argument(m_fx.channels(4), 1), false);
        QVERIFY(page->player);
        QQuickItem *card = page->screen->item("playbackFailure");
        QTRY_VERIFY_WITH_TIMEOUT(card->isVisible(), kWait);
        QCOMPARE(text(page->screen->item("failureText")), qtTrId("playback_refused_stream") + " (404)");
        QVERIFY(page->screen->choose(page->screen->item("listButton")));
        QTRY_COMPARE(page->screen->focused(), QString("channel1"));
        QSignalSpy frames(page->screen->object("video"), SIGNAL(firstFrameRendered()));
        page->screen->press({Qt::Key_Down, Qt::Key_Return});
        QVERIFY(frames.wait(kWait));
        m_fx.streams->setMissing("2", false);
        QTRY_VERIFY(!card->isVisible());
        QCOMPARE(page->player->playlistIndex(), 2);
        QCOMPARE(text(page->screen->item("channelName")), QString("Channel 3"));
    }

    // Closing lets the player go.
    void closingDisposesThePlayer()
    {
        const auto page = open(LivePlayerFixture::argument(m_fx.channels(2), 0));
        QVERIFY2(page->player, "no picture");
        // The raw pointer in `page` dangles once the page is destroyed; this one turns null by
        // itself.
        QPointer<PlayerController> player = page->player;
        QSignalSpy disposed(player.data(), &PlayerController::disposed);
        page->screen->root()->setProperty("shown", false);
        // The Loader deletes its item later from the event loop, hence the polling. Either the
        // signal or the deletion of the player counts as letting it go.
        QTRY_VERIFY(disposed.count() == 1 || player.isNull());
    }

    // (Last: the time shifts the provider was asked for are kept for the whole run.)
    // A past programme carried from catch-up: its own address at the place handed over,
    // a seek bar and 10-second steps instead of "LIVE", pause, and Back handing the
    // place back. Zapping away leaves it for a channel, which is "LIVE" again.
    void programmeKeepsItsPlace()
    {
        VideoLiveModel argument = LivePlayerFixture::argument(m_fx.channels(4), 1, true);
        // The provider serves an archive start on its own clock within a few minutes of now.
        argument.programmeStart = QDateTime::currentDateTime().addSecs(-120);
        argument.programmeMinutes = 30;
        argument.programmeTitle = QStringLiteral("Evening News");
        argument.programmePosition = 4;
        auto page = open(argument);
        QVERIFY2(page->player, "no picture");
        QVERIFY(!m_fx.streams->timeShifts().isEmpty());
        const ProviderStreams::TimeShift sent = m_fx.streams->timeShifts().last();
        QCOMPARE(sent.stream, QString("2"));
        QCOMPARE(sent.durationMinutes, 30);
        QCOMPARE(sent.start.toSecsSinceEpoch() / 60, argument.programmeStart.toSecsSinceEpoch() / 60);
        QTRY_VERIFY_WITH_TIMEOUT(page->player->positionSeconds() >= 4, kWait);
        QVERIFY(page->vm->isProgramme());
        QVERIFY(!page->screen->item("liveBadge")->isVisible());
        QVERIFY(page->screen->item("seekRow")->isVisible());
        QVERIFY(page->screen->item("seekBar")->isVisible());
        QCOMPARE(text(page->screen->item("programmeTitle")), QString("Evening News"));
        // The banner names the programme, not what is on the channel now.
        const QString pattern = m_fx.settings->is12H() ? "h:mm AP" : "HH:mm";
        QCOMPARE(text(page->screen->item("bannerNow")), argument.programmeStart.toString(pattern) + " - "
                                                            + argument.programmeStart.addSecs(30 * 60).toString(pattern)
                                                            + "  Evening News");
        QVERIFY(!page->screen->item("bannerNext")->isVisible());

        // Right with the controls hidden steps 10 s on; the controls come back on the new place.
        auto *controls = page->screen->object("liveControls")->property("model").value<LiveControlsModel *>();
        QTRY_VERIFY_WITH_TIMEOUT(!controls->controlsVisible(), LiveControlsModel::kHideDelayMs + 3000);
        const int before = page->player->positionSeconds();
        page->screen->press(Qt::Key_Right);
        QVERIFY(controls->controlsVisible());
        QCOMPARE(page->screen->focused(), QString("playButton"));
        QTRY_VERIFY_WITH_TIMEOUT(page->player->positionSeconds() >= before + 9, kWait);
        // The 10-second buttons are reached by arrows like every other control.
        const int later = page->player->positionSeconds();
        QVERIFY(page->screen->choose(page->screen->item("rewindButton")));
        QTRY_VERIFY_WITH_TIMEOUT(page->player->positionSeconds() <= later - 8, kWait);
        // Pause works on the programme, and so does play.
        QVERIFY(page->screen->choose(page->screen->item("smallPlayButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!page->player->playing(), kWait);
        page->screen->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(page->player->playing(), kWait);

        // Back hands back the place reached in the programme.
        const int reached = page->player->positionSeconds();
        page->screen->press(Qt::Key_Escape);
        QCOMPARE(page->results.size(), 1);
        const QVariantList result = page->results.first().toList();
        QCOMPARE(result.size(), 3);
        QCOMPARE(result.value(0).toInt(), 1);
        QVERIFY(std::abs(result.value(2).toInt() - reached) <= 1);
        page.reset();

        // Zapped away, a channel of the list plays: "LIVE", no seek bar, nothing more handed back.
        const auto again = open(argument);
        QVERIFY2(again->player, "no picture");
        again->screen->press(Qt::Key_PageUp);
        QTRY_COMPARE_WITH_TIMEOUT(again->player->playlistIndex(), 2, kWait);
        QVERIFY(!again->vm->isProgramme());
        QVERIFY(again->screen->item("liveBadge")->isVisible());
        QVERIFY(!again->screen->item("seekRow")->isVisible());
        again->screen->press(Qt::Key_Escape);
        QCOMPARE(again->results.first().toList().size(), 2);
    }

    // A past programme carried from the guide, among live channels: it plays its own
    // archive address (not the channel live) and is no live channel while it plays;
    // zapping away plays the next channel live. The seek bar lies between the title and
    // the position in either reading direction.
    void guideProgrammeAmongLiveChannels_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void guideProgrammeAmongLiveChannels()
    {
        QFETCH(bool, arabic);
        m_fx.provider.clearRequests();
        VideoLiveModel argument = LivePlayerFixture::argument(m_fx.channels(4), 1, false);
        argument.programmeStart = QDateTime::currentDateTime().addSecs(-180);
        argument.programmeMinutes = 45;
        argument.programmeTitle = QStringLiteral("Morning Show");
        argument.programmePosition = 3;
        const qsizetype asked = m_fx.streams->timeShifts().size();
        auto page = open(argument, true, arabic);
        QVERIFY2(page->player, "no picture");
        QVERIFY(m_fx.streams->timeShifts().size() > asked);
        const ProviderStreams::TimeShift sent = m_fx.streams->timeShifts().last();
        QCOMPARE(sent.stream, QString("2"));
        QCOMPARE(sent.durationMinutes, 45);
        QCOMPARE(sent.start.toSecsSinceEpoch() / 60, argument.programmeStart.toSecsSinceEpoch() / 60);
        QCOMPARE(m_fx.liveRequests("2"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->player->positionSeconds() >= 3, kWait);
        QVERIFY(page->vm->isProgramme());
        QCOMPARE(page->player->mediaKind(), PlayerController::ArchiveMedia);
        QVERIFY(!page->screen->item("liveBadge")->isVisible());
        QVERIFY(page->screen->item("seekBar")->isVisible());
        QCOMPARE(text(page->screen->item("programmeTitle")), QString("Morning Show"));
        QQuickItem *bar = page->screen->item("seekBar");
        const auto box = [bar](QQuickItem *item) {
            return item->mapRectToItem(bar->parentItem()->parentItem(), item->boundingRect());
        };
        const QRectF barBox = box(bar);
        QVERIFY2(barBox.width() > page->screen->root()->property("width").toReal() / 3,
                 qPrintable(QString::number(barBox.width())));
        for (const char *side : {"programmeTitle", "positionText"})
            QVERIFY2(!barBox.intersects(box(page->screen->item(side))), side);
        QCOMPARE(box(page->screen->item("programmeTitle")).x() > barBox.x(), arabic);

        page->screen->press(Qt::Key_PageUp);
        QTRY_COMPARE_WITH_TIMEOUT(page->player->playlistIndex(), 2, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.liveRequests("3") >= 1, kWait);
        QVERIFY(!page->vm->isProgramme());
        QCOMPARE(page->player->mediaKind(), PlayerController::LiveMedia);
        QVERIFY(page->screen->item("liveBadge")->isVisible());
        QVERIFY(!page->screen->item("seekRow")->isVisible());
        page->screen->press(Qt::Key_Escape);
        QCOMPARE(page->results.size(), 1);
        QCOMPARE(page->results.first().toList().size(), 2);
    }
};

QTEST_MAIN(TstGuiFullLive)
#include "tst_gui_full_live.moc"
