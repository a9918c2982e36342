// The full-screen live page as a television: zapping keys with the controls hidden,
// wrap-around, a held key that starts only the channel it stops on, channel numbers
// typed on the remote, the last-channel key, the info banner, media keys whatever
// holds the focus, arrows from a hidden overlay to every control (English and
// mirrored in Arabic), and Back with the channel panel open. A real window, real
// key presses and the test provider's streams.
#include "app/my_app.h"
#include "helpers/app_router.h"
#include "live_player_fixture.h"
#include "player/player_controller.h"
#include "presentation/screens/player/controllers/channel_banner_model.h"
#include "presentation/screens/player/controllers/live_controls_model.h"
#include "presentation/screens/player/full_video_live_view_model.h"
#include "qml_screen.h"
#include "repository/locale/recent_locale.h"
#include "test_helpers.h"

#include <QSignalSpy>
#include <QTest>

namespace {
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
    property RecentLocale recent
    property ProgrammeSource programmes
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
            recentLocale: win.recent
            programmes: win.programmes
            hardwareDecoding: false
        }
    }
}
)";

QString text(QQuickItem *item) { return item ? item->property("text").toString() : QStringLiteral("<none>"); }

// A guide kept by the program itself: the banner reads it through the same interface.
class FixedProgrammes : public ProgrammeSource {
public:
    QList<EpgModel> entries;
    QStringList asked;
    QFuture<QList<EpgModel>> programmes(const QString &streamId) override
    {
        asked << streamId;
        return QtFuture::makeReadyFuture(entries);
    }
};

EpgModel programme(const QString &title, const QDateTime &start, const QDateTime &end)
{
    EpgModel m;
    m.title = QString::fromLatin1(title.toUtf8().toBase64());
    m.startTimestamp = QString::number(start.toSecsSinceEpoch());
    m.stopTimestamp = QString::number(end.toSecsSinceEpoch());
    m.start = start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m.end = end.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return m;
}
} // namespace

class TstGuiLiveZapping : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;
    LivePlayerFixture m_fx;
    std::unique_ptr<RecentLocale> m_recent;
    FixedProgrammes m_programmes;
    QList<ChannelLive> m_channels; // "1".."6", numbered 1..6 in "all"

    struct Page {
        std::unique_ptr<QmlScreen> screen;
        FullVideoLiveViewModel *vm = nullptr;
        PlayerController *player = nullptr;
        LiveControlsModel *controls = nullptr;
        QList<QVariant> results;
    };

    std::unique_ptr<Page> open(int index, bool arabic = false)
    {
        auto page = std::make_unique<Page>();
        page->screen = std::make_unique<QmlScreen>(kHost);
        if (!page->screen->isReady())
            return page;
        QObject *root = page->screen->root();
        m_app->router().start();
        Page *raw = page.get();
        m_app->router().push(QStringLiteral("full-live"),
                             QVariant::fromValue(LivePlayerFixture::argument(m_channels, index)),
                             [raw](const QVariant &r) { raw->results.append(r); });
        root->setProperty("arg", m_app->router().currentArgument());
        root->setProperty("arabic", arabic);
        root->setProperty("accounts", QVariant::fromValue(m_fx.accounts.get()));
        root->setProperty("settings", QVariant::fromValue(m_fx.settings.get()));
        root->setProperty("favorites", QVariant::fromValue(m_fx.favorites.get()));
        root->setProperty("recent", QVariant::fromValue(m_recent.get()));
        root->setProperty("programmes", QVariant::fromValue(static_cast<ProgrammeSource *>(&m_programmes)));
        root->setProperty("shown", true);
        QObject *item = page->screen->object("fullLivePage");
        if (!item)
            return page;
        page->vm = item->property("viewModel").value<FullVideoLiveViewModel *>();
        page->player = item->property("player").value<PlayerController *>();
        page->controls = page->screen->object("liveControls")->property("model").value<LiveControlsModel *>();
        page->player->setAudioOutput(QStringLiteral("null"));
        QSignalSpy frames(page->screen->object("video"), SIGNAL(firstFrameRendered()));
        if (!frames.wait(kWait))
            page->player = nullptr;
        return page;
    }

    static void waitHidden(Page &page)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!page.controls->controlsVisible(), LiveControlsModel::kHideDelayMs + 3000);
        QCOMPARE(page.screen->focused(), QString("keyFocus"));
    }

    static void sendKey(QWindow *window, QEvent::Type type, Qt::Key key, bool autoRepeat)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(window, &event);
        QCoreApplication::processEvents();
    }

    // Keys a keyboard's ASCII table does not know (a remote's channel and media keys),
    // pressed and let go as the window system delivers them.
    static void tap(QmlScreen &screen, Qt::Key key)
    {
        sendKey(screen.window(), QEvent::KeyPress, key, false);
        sendKey(screen.window(), QEvent::KeyRelease, key, false);
    }

    int requests(const QString &id) const { return m_fx.liveRequests(id); }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TAVOLIN_DATA_DIR", m_data.path().toUtf8());
        m_app = std::make_unique<MyApp>();
        QVERIFY2(m_fx.setUp(), qPrintable(m_fx.error));
        m_recent = std::make_unique<RecentLocale>(m_fx.db.get());
        m_channels = m_fx.channels(6);
    }
    void init() { m_fx.provider.clearRequests(); }
    void cleanupTestCase()
    {
        m_recent.reset();
        m_app.reset();
    }

    // Up and Down with no control focused, PageUp/PageDown, Channel+/- and the media
    // Next/Previous keys move through the list, wrapping at both ends; the controls
    // stay hidden and the banner names the channel.
    void zappingKeysWrapAround()
    {
        const auto page = open(4);
        QVERIFY2(page->player, "no picture");
        waitHidden(*page);
        const auto shows = [&](int index) {
            QCOMPARE(page->vm->indexVideo(), index);
            QVERIFY(!page->controls->controlsVisible());
            QVERIFY(page->screen->item("channelBanner")->isVisible());
            QCOMPARE(text(page->screen->item("bannerName")), QString("Channel %1").arg(index + 1));
            QCOMPARE(text(page->screen->item("bannerNumber")), QString::number(index + 1));
        };
        page->screen->press(Qt::Key_Up);
        shows(5);
        QTRY_COMPARE_WITH_TIMEOUT(page->player->playlistIndex(), 5, kWait);
        page->screen->press(Qt::Key_Up); // past the last: the first
        shows(0);
        page->screen->press(Qt::Key_Down); // before the first: the last
        shows(5);
        page->screen->press(Qt::Key_PageDown);
        shows(4);
        page->screen->press(Qt::Key_PageUp);
        shows(5);
        tap(*page->screen, Qt::Key_ChannelDown);
        shows(4);
        tap(*page->screen, Qt::Key_ChannelUp);
        shows(5);
        tap(*page->screen, Qt::Key_MediaPrevious);
        shows(4);
        tap(*page->screen, Qt::Key_MediaNext);
        tap(*page->screen, Qt::Key_MediaNext);
        shows(0);
        QTRY_COMPARE_WITH_TIMEOUT(page->player->playlistIndex(), 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(requests("1") >= 1, kWait);
        // With a control focused, Up and Down move the focus, not the channel.
        page->screen->press(Qt::Key_Left);
        QCOMPARE(page->screen->focused(), QString("playButton"));
        page->screen->press(Qt::Key_Down);
        QCOMPARE(page->vm->indexVideo(), 0);
        QVERIFY(page->screen->focused() != QString("playButton"));
    }

    // A held key runs one channel per step; only the channel it stops on is asked for,
    // about 400 ms after the key was let go, while the banner already shows it.
    void heldKeyStartsOnlyTheChannelKept()
    {
        const auto page = open(0);
        QVERIFY2(page->player, "no picture");
        waitHidden(*page);
        m_fx.provider.clearRequests();
        QWindow *window = page->screen->window();
        sendKey(window, QEvent::KeyPress, Qt::Key_Up, false);
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(60);
            sendKey(window, QEvent::KeyRelease, Qt::Key_Up, true);
            sendKey(window, QEvent::KeyPress, Qt::Key_Up, true);
        }
        QCOMPARE(page->vm->indexVideo(), 4);
        QCOMPARE(text(page->screen->item("bannerName")), QString("Channel 5"));
        sendKey(window, QEvent::KeyRelease, Qt::Key_Up, false);
        QTest::qWait(FullVideoLiveViewModel::kZapSettleMs / 2);
        QCOMPARE(page->player->playlistIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(page->player->playlistIndex(), 4, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(requests("5") >= 1, kWait);
        for (const char *passed : {"2", "3", "4"})
            QCOMPARE(requests(passed), 0);
        // Closing hands back the channel kept.
        page->screen->press(Qt::Key_Escape);
        QCOMPARE(page->results.size(), 1);
        QCOMPARE(page->results.first().toList().value(0).toInt(), 4);
    }

    // Digits show the number; it tunes after 1.5 s without a key, at once on OK, and
    // a number no channel has says so. The last-channel key goes back and forth.
    void numberEntryAndLastChannel()
    {
        const auto page = open(0);
        QVERIFY2(page->player, "no picture");
        QCOMPARE(page->screen->focused(), QString("playButton"));
        // Typed while a button holds the focus.
        page->screen->press(Qt::Key_3);
        QCOMPARE(text(page->screen->item("numberText")), QString("3"));
        QCOMPARE(page->vm->indexVideo(), 0);
        QTest::qWait(ChannelNumberEntry::kWaitMs - 500);
        QCOMPARE(page->vm->indexVideo(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(page->vm->indexVideo(), 2, 2000);
        QVERIFY(!page->screen->item("numberEntry")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(page->player->playlistIndex(), 2, kWait);

        // OK enters the number at once, not the focused button.
        page->screen->press({Qt::Key_0, Qt::Key_5});
        QCOMPARE(text(page->screen->item("numberText")), QString("05"));
        const bool playing = page->player->playing();
        page->screen->press(Qt::Key_Return);
        QCOMPARE(page->vm->indexVideo(), 4);
        QCOMPARE(text(page->screen->item("bannerName")), QString("Channel 5"));
        QTRY_COMPARE_WITH_TIMEOUT(page->player->playlistIndex(), 4, kWait);
        QCOMPARE(page->player->playing(), playing);

        // The last-channel key, named by the controls' hint.
        QVERIFY(page->screen->item("lastChannelHint")->isVisible());
        QCOMPARE(text(page->screen->item("lastChannelHint")), qtTrId("live_last_channel_hint"));
        page->screen->press(Qt::Key_L);
        QCOMPARE(page->vm->indexVideo(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(page->player->playlistIndex(), 2, kWait);
        page->screen->press(Qt::Key_L);
        QCOMPARE(page->vm->indexVideo(), 4);

        // A number without a channel: said, and nothing changes.
        page->screen->press({Qt::Key_9, Qt::Key_9, Qt::Key_Return});
        QCOMPARE(page->vm->indexVideo(), 4);
        QCOMPARE(text(page->screen->item("numberText")), qtTrId("live_no_channel_number").arg("99"));
        QVERIFY(page->screen->item("numberEntry")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!page->screen->item("numberEntry")->isVisible(), 4000);

        // Every channel kept on screen was marked as recently viewed.
        const QList<ChannelLive> recent = await(m_recent->getRecentLives());
        QStringList ids;
        for (const ChannelLive &c : recent)
            ids << c.streamId.value_or(QString());
        for (const char *kept : {"1", "3", "5"})
            QVERIFY2(ids.contains(kept), kept);
    }

    // The banner: number, name, the programme on now with its times and progress, the
    // next one, and the clock; OK with the controls hidden shows it too.
    void bannerTexts()
    {
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime start = now.addSecs(-15 * 60);
        const QDateTime end = now.addSecs(15 * 60);
        m_programmes.entries = {programme("Morning News", start, end), programme("Weather", end, end.addSecs(1800))};
        m_programmes.asked.clear();
        const auto page = open(1);
        QVERIFY2(page->player, "no picture");
        waitHidden(*page);
        QQuickItem *banner = page->screen->item("channelBanner");
        QTRY_VERIFY_WITH_TIMEOUT(!banner->isVisible(), 8000);
        page->screen->press(Qt::Key_Return);
        QVERIFY(banner->isVisible());
        QCOMPARE(page->screen->focused(), QString("playButton"));
        QCOMPARE(text(page->screen->item("bannerNumber")), QString("2"));
        QCOMPARE(text(page->screen->item("bannerName")), QString("Channel 2"));
        QTRY_VERIFY(text(page->screen->item("bannerNow")).contains("Morning News"));
        const QString pattern = m_fx.settings->is12H() ? "h:mm AP" : "HH:mm";
        const QString times = start.toString(pattern) + " - " + end.toString(pattern);
        QVERIFY2(text(page->screen->item("bannerNow")).startsWith(times),
                 qPrintable(text(page->screen->item("bannerNow"))));
        QVERIFY(text(page->screen->item("bannerNext")).contains("Weather"));
        auto *model = banner->property("model").value<ChannelBannerModel *>();
        QVERIFY(std::abs(model->nowProgress() - 0.5) < 0.05);
        QVERIFY(page->screen->item("bannerProgress")->isVisible());
        const QString clock = text(page->screen->item("bannerClock"));
        QVERIFY2(clock == now.toString(pattern) || clock == now.addSecs(60).toString(pattern), qPrintable(clock));
        QCOMPARE(m_programmes.asked.last(), QString("2"));
        m_programmes.asked.clear();
        // The clock setting: 12 hours with AM/PM, or 24 hours.
        const bool was12H = m_fx.settings->is12H();
        m_fx.settings->updateTimeShifting(!was12H);
        QTRY_COMPARE(text(page->screen->item("bannerClock")).contains(QRegularExpression("(AM|PM)$")), !was12H);
        m_fx.settings->updateTimeShifting(was12H);
        // A channel change shows it for the new channel, with that channel's guide.
        page->screen->press(Qt::Key_PageUp);
        QCOMPARE(text(page->screen->item("bannerName")), QString("Channel 3"));
        QTRY_VERIFY2(m_programmes.asked.contains("3"), qPrintable(m_programmes.asked.join(",")));
        QVERIFY2(!m_programmes.asked.contains("2"), qPrintable(m_programmes.asked.join(",")));
        m_programmes.entries.clear();
    }

    // Hidden, the next arrow brings the overlay back with play/pause focused; from
    // there the arrows reach every control, the volume slider passed like a button.
    void arrowsReachEveryControl_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void arrowsReachEveryControl()
    {
        QFETCH(bool, arabic);
        const auto page = open(2, arabic);
        QVERIFY2(page->player, "no picture");
        waitHidden(*page);
        page->screen->press(Qt::Key_Right);
        QVERIFY(page->controls->controlsVisible());
        QCOMPARE(page->screen->focused(), QString("playButton"));
        QCOMPARE(page->vm->indexVideo(), 2);
        const QList<QQuickItem *> all = page->screen->controls(page->screen->item("overlay"));
        QStringList names;
        for (QQuickItem *control : all)
            names << control->objectName();
        for (const char *expected : {"backButton", "playButton", "smallPlayButton", "volumeDown", "volumeSlider",
                                     "volumeUp", "ratioButton", "favouriteButton", "listButton", "fullScreenButton"})
            QVERIFY2(names.contains(expected), expected);
        const double volume = page->controls->volume();
        for (QQuickItem *control : all) {
            QVERIFY2(page->screen->walkTo(control), qPrintable(QmlScreen::pathOf(control)));
            page->controls->showControls(); // a long walk outlasts the hide timer
        }
        // Across the slider by Left and Right: the volume stays.
        QVERIFY(page->screen->walkTo(page->screen->item("volumeDown")));
        page->screen->press(arabic ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(page->screen->focused(), QString("volumeSlider"));
        page->screen->press(arabic ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(page->screen->focused(), QString("volumeUp"));
        QCOMPARE(page->controls->volume(), volume);
        // On the slider, Up and Down move the volume.
        page->screen->press(arabic ? Qt::Key_Right : Qt::Key_Left);
        page->screen->press(Qt::Key_Down);
        QCOMPARE(page->controls->volume(), volume - 5);
        page->screen->press(Qt::Key_Up);
        QCOMPARE(page->controls->volume(), volume);
    }

    // Media keys act whatever control holds the focus, the channel panel included.
    void mediaKeysWhateverHasTheFocus()
    {
        const auto page = open(1);
        QVERIFY2(page->player, "no picture");
        QList<QQuickItem *> all = page->screen->controls(page->screen->item("overlay"));
        all.append(page->screen->item("keyFocus")); // last: the hidden overlay, no control focused
        for (QQuickItem *control : all) {
            const QString name = QmlScreen::pathOf(control);
            page->controls->showControls();
            if (control->objectName() == "keyFocus") {
                waitHidden(*page);
            } else {
                QVERIFY2(page->screen->walkTo(control), qPrintable(name));
            }
            const double before = page->controls->volume();
            tap(*page->screen, Qt::Key_VolumeDown);
            QVERIFY2(page->controls->volume() == before - 10, qPrintable(name));
            tap(*page->screen, Qt::Key_VolumeUp);
            QVERIFY2(page->controls->volume() == before, qPrintable(name));
            tap(*page->screen, Qt::Key_VolumeMute);
            QVERIFY2(page->controls->volume() == 0, qPrintable(name));
            tap(*page->screen, Qt::Key_VolumeMute);
            QVERIFY2(page->controls->volume() == before, qPrintable(name));
            QVERIFY(page->player->playing());
            tap(*page->screen, Qt::Key_MediaTogglePlayPause);
            QTRY_VERIFY2_WITH_TIMEOUT(!page->player->playing(), qPrintable(name), kWait);
            tap(*page->screen, Qt::Key_MediaPlay);
            QTRY_VERIFY2_WITH_TIMEOUT(page->player->playing(), qPrintable(name), kWait);
            QCOMPARE(page->vm->indexVideo(), 1);
        }
        // In the open panel too.
        page->screen->press(Qt::Key_Right); // the controls come back
        QCOMPARE(page->screen->focused(), QString("playButton"));
        QVERIFY(page->screen->choose(page->screen->item("listButton")));
        QTRY_COMPARE(page->screen->focused(), QString("channel1"));
        tap(*page->screen, Qt::Key_VolumeDown);
        QCOMPARE(page->controls->volume(), 90.0);
        QTRY_COMPARE_WITH_TIMEOUT(page->player->volume(), 90, kWait);
    }

    // Back with the panel open closes the panel alone; the next Back closes the page.
    void backWithThePanelOpen()
    {
        const auto page = open(3);
        QVERIFY2(page->player, "no picture");
        QVERIFY(page->screen->choose(page->screen->item("listButton")));
        QVERIFY(page->vm->isListShown());
        QTRY_COMPARE(page->screen->focused(), QString("channel3"));
        page->screen->press(Qt::Key_Escape);
        QVERIFY(!page->vm->isListShown());
        QVERIFY(page->results.isEmpty());
        QTRY_COMPARE(page->screen->focused(), QString("playButton"));
        // A channel chosen in the panel: the overlay hides 5 seconds later as usual.
        QVERIFY(page->screen->choose(page->screen->item("listButton")));
        QTRY_COMPARE(page->screen->focused(), QString("channel3"));
        page->screen->press({Qt::Key_Down, Qt::Key_Return});
        QCOMPARE(page->vm->indexVideo(), 4);
        QTRY_COMPARE(page->screen->focused(), QString("playButton"));
        waitHidden(*page);
        page->screen->press(Qt::Key_Escape);
        QCOMPARE(page->results.size(), 1);
    }

    // The volume set on one page is where the next page, channel and start begin.
    void volumeKeptAcrossPages()
    {
        int kept = 0;
        {
            const auto page = open(0);
            QVERIFY2(page->player, "no picture");
            tap(*page->screen, Qt::Key_VolumeDown);
            tap(*page->screen, Qt::Key_VolumeDown);
            kept = int(page->controls->volume());
            QVERIFY(kept < 100);
            page->screen->press(Qt::Key_PageUp); // another channel keeps it
            QTRY_COMPARE_WITH_TIMEOUT(page->player->playlistIndex(), 1, kWait);
            QCOMPARE(page->controls->volume(), double(kept));
            QCOMPARE(page->player->volume(), kept);
        }
        // Kept in the preferences, so also over a restart of the program.
        QCOMPARE(m_app->prefs().playerVolume(), kept);
        const auto page = open(2);
        QVERIFY2(page->player, "no picture");
        QCOMPARE(page->controls->volume(), double(kept));
        QTRY_COMPARE_WITH_TIMEOUT(page->player->volume(), kept, kWait);
        tap(*page->screen, Qt::Key_VolumeUp);
        tap(*page->screen, Qt::Key_VolumeUp);
        QCOMPARE(m_app->prefs().playerVolume(), std::min(100, kept + 20));
    }
};

QTEST_MAIN(TstGuiLiveZapping)
#include "tst_gui_live_zapping.moc"
