#include "app/my_app.h"
#include "player/mpris/media_session.h"
#include "player/mpris/media_sessions.h"
#include "player/player_controller.h"
#include "presentation/navigation/key_helper.h"
#include "presentation/screens/player/vod_player_view_model.h"
#include "demo/provider_streams.h"
#include "repository/db/sql_db.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/watching_locale.h"
#include "repository/models/user_model.h"
#include "repository/models/video_serie_model.h"
#include "short_player_limits.h"
#include "test_helpers.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

// The movie and episode player pages in the real program window, driven by keys (and
// the mouse where the seek bar is concerned), playing the test provider's media.
namespace {
// Upper limit in milliseconds for the waits that depend on media loading, seeking or saving.
constexpr int kWait = 20000;
// Player positions are in microseconds, so 4.5 s is 4500000.
constexpr qint64 kSecond = 1000000;

// Searches breadth first through the visual children, so with duplicate names the item nearest the
// root wins. The root must not be null; a name that is not found gives null.
QQuickItem *find(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

// The stream id doubles as the key of the saved position: the tests read it back with row("52").
ChannelMovie movie()
{
    ChannelMovie m;
    m.streamId = QStringLiteral("52");
    m.name = QStringLiteral("Night Train");
    m.containerExtension = QStringLiteral("mkv");
    return m;
}

// Three episodes, 9001 to 9003, give a first, a middle and a last position. Only the first has a
// title, so the second one shows the page's fallback title.
VideoSerieModel season()
{
    QList<Episode> episodes;
    for (int i = 0; i < 3; ++i) {
        Episode e;
        e.id = QString::number(9001 + i);
        e.containerExtension = QStringLiteral("mp4");
        if (i == 0)
            e.title = QStringLiteral("Pilot");
        episodes << e;
    }
    VideoSerieModel model;
    model.season = QStringLiteral("1");
    model.episodeIndex = 0;
    model.serieDetails.episodes = QList<SeasonEpisodes>{{QStringLiteral("1"), episodes}};
    return model;
}
} // namespace

Q_DECLARE_METATYPE(ProviderStreams::Fault)

class TstGuiVodPages : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    // Declared before m_streams, which is built from it: members are destroyed in reverse order,
    // so the streams go first.
    TestProvider m_provider;
    std::unique_ptr<ProviderStreams> m_streams;

    // Plain pointers into an open page, not owned here. They are stale once the page closes, so
    // the tests call shown again after each push.
    struct Shown {
        QQuickItem *page = nullptr;
        PlayerController *player = nullptr;
        VodPlayerViewModel *vm = nullptr;
        QQuickItem *item(const QString &name) const { return find(page, name); }
    };

    static QQuickItem *currentScreen(MyApp &app)
    {
        auto *stack = app.window()->findChild<QQuickItem *>(QStringLiteral("routerStack"));
        return stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
    }
    static QString focused(MyApp &app)
    {
        for (QQuickItem *i = app.window()->activeFocusItem(); i; i = i->parentItem()) {
            if (!i->objectName().isEmpty())
                return i->objectName();
        }
        return QString();
    }
    static void press(MyApp &app, Qt::Key key)
    {
        // Media keys type no character (keyClick knows none for them).
        if (KeyHelper::mediaKey(key) != KeyHelper::NoMedia)
            QTest::sendKeyEvent(QTest::Click, app.window(), key, QString(), Qt::NoModifier);
        else
            QTest::keyClick(app.window(), key);
        QCoreApplication::processEvents();
    }
    bool startApp(MyApp &app)
    {
        if (!app.start(QLocale(QLocale::English)) || !QTest::qWaitForWindowExposed(app.window()))
            return false;
        app.window()->requestActivate();
        if (!QTest::qWaitForWindowActive(app.window()))
            return false;
        const StreamAccount a = m_streams->account();
        UserModel user;
        user.accountName = QStringLiteral("main");
        user.domain = a.domain;
        ServerInfo server;
        server.port = a.port;
        user.serverInfo = server;
        UserInfo info;
        info.username = a.username;
        info.password = a.password;
        user.userInfo = info;
        if (!await(app.authLocale().saveActiveUser(user)))
            return false;
        // A plain screen underneath, so the splash does not move on under the player.
        app.router().go(QStringLiteral("/favourite"));
        return true;
    }
    static Shown shown(MyApp &app, const QString &objectName)
    {
        Shown s;
        if (!QTest::qWaitFor([&] { return currentScreen(app) && currentScreen(app)->objectName() == objectName; },
                             kWait))
            return s;
        s.page = currentScreen(app);
        s.player = s.page->property("player").value<PlayerController *>();
        s.vm = s.page->property("viewModel").value<VodPlayerViewModel *>();
        return s;
    }
    static bool holdAt(const Shown &s, double seconds)
    {
        if (!QTest::qWaitFor([&] { return s.player->playing() && s.player->duration() > 0; }, kWait))
            return false;
        s.player->pause();
        s.player->seekSeconds(seconds);
        return QTest::qWaitFor(
            [&] { return !s.player->playing() && qAbs(s.player->position() - qint64(seconds * kSecond)) < 50000; },
            kWait);
    }
    std::optional<WatchingModel> row(const QString &id)
    {
        // A store of its own over the same file: what the program saved, read back.
        SqlDb db(QString::fromLocal8Bit(qgetenv("TAVOLIN_DATA_DIR")));
        WatchingLocale store(&db);
        return await(store.getWatchingModel(id));
    }

private Q_SLOTS:
    // The environment must be set before the first MyApp is built, so that it uses the temporary
    // home; row reads the same variable.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("TAVOLIN_CONFIG_FILE", m_home.filePath(QStringLiteral("config/preferences.ini")).toUtf8());
        qputenv("TAVOLIN_DATA_DIR", m_home.filePath(QStringLiteral("data")).toUtf8());
        QVERIFY(m_provider.start());
        m_streams = std::make_unique<ProviderStreams>(m_provider);
        QString error;
        QVERIFY2(m_streams->prepare(&error), qPrintable(error));
    }

    // Keys on the movie page: play/pause, the steps, the hidden overlay, the seek bar
    // by mouse, Back saving the position; opened again, RESUME continues there.
    void movieByKeys()
    {
        MyApp app;
        QVERIFY(startApp(app));
        // Taken before the push, so one open page is depth + 1 and a closed one is depth again.
        const int depth = app.router().depth();
        // A double OK on the opener: one page, one player.
        app.router().push(QStringLiteral("full-movie"), QVariant::fromValue(movie()));
        app.router().push(QStringLiteral("full-movie"), QVariant::fromValue(movie()));
        QCOMPARE(app.router().depth(), depth + 1);
        Shown s = shown(app, QStringLiteral("fullVideoMoviePage"));
        QVERIFY(s.page && s.player && s.vm);
        QCOMPARE(app.window()->findChildren<PlayerController *>().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(focused(app), QStringLiteral("playButton"), kWait);
        QCOMPARE(s.item("title")->property("text").toString(), QStringLiteral("Night Train"));
        QVERIFY(QTest::qWaitFor([&] { return s.player->playing(); }, kWait));

        press(app, Qt::Key_Return); // pause
        QTRY_VERIFY(!s.player->playing());
        // Close enough to the end of the 6 s film that a step of 10 overshoots: 14.5 is held at 6.
        s.player->seekSeconds(4.5);
        QTRY_VERIFY(qAbs(s.player->position() - 4500000) < 50000);
        press(app, Qt::Key_Right);
        QCOMPARE(focused(app), QStringLiteral("forwardButton"));
        press(app, Qt::Key_Return); // +10 stops at the end: 6 s
        QTRY_VERIFY_WITH_TIMEOUT(s.player->position() >= s.player->duration() - 100000, kWait);
        press(app, Qt::Key_Left);
        QCOMPARE(focused(app), QStringLiteral("playButton"));
        press(app, Qt::Key_Return); // play: it ends at once
        QTRY_VERIFY_WITH_TIMEOUT(s.player->completed(), kWait);
        // Played to the end: saved as finished.
        QTRY_VERIFY_WITH_TIMEOUT(row("52") && row("52")->slideValue == 6.0, kWait);
        press(app, Qt::Key_Escape);
        // Waiting for the pop matters: otherwise shown could return the closing page, which has
        // the same name.
        QTRY_COMPARE(app.router().depth(), depth);

        app.router().push(QStringLiteral("full-movie"), QVariant::fromValue(movie()));
        s = shown(app, QStringLiteral("fullVideoMoviePage"));
        QVERIFY(s.page);
        // No key is sent here, so this passes only if a film saved as finished starts playing
        // without asking to resume.
        QVERIFY(holdAt(s, 2.3));
        QTRY_COMPARE(focused(app), QStringLiteral("playButton"));
        press(app, Qt::Key_Left);
        QCOMPARE(focused(app), QStringLiteral("rewindButton"));
        press(app, Qt::Key_Return); // 2 - 10: the start
        QTRY_VERIFY2(s.player->position() < 100000, qPrintable(QString::number(s.player->position())));

        // A paused picture keeps its controls; hidden ones come back with any key, on play.
        auto *controls = s.page->property("controls").value<QObject *>();
        QVERIFY(controls);
        // Lets 5.5 s pass without input, to show that the controls do not hide in that time while
        // paused.
        QTest::qWait(5500);
        QVERIFY(controls->property("controlsVisible").toBool());
        controls->setProperty("controlsVisible", false);
        QCOMPARE(focused(app), QStringLiteral("keyListener"));
        press(app, Qt::Key_Down);
        QVERIFY(controls->property("controlsVisible").toBool());
        QCOMPARE(focused(app), QStringLiteral("playButton"));

        // The seek bar by mouse: a click at a quarter of it seeks to a quarter of the length.
        QQuickItem *touch = s.item("seekTouch");
        QVERIFY(touch);
        // Mouse events take window coordinates, hence the mapping. A quarter of 6 s is 1500000;
        // the tolerance of 150000 allows for rounding to a pixel.
        const QPointF quarter = touch->mapToScene(QPointF(touch->width() / 4, touch->height() - 4));
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, quarter.toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(s.player->position() - 1500000) < 150000, kWait);
        QTRY_COMPARE(s.item("positionText")->property("text").toString(), QStringLiteral("00:01 / 00:06"));

        press(app, Qt::Key_Escape); // Back: saves and closes
        QTRY_COMPARE(app.router().depth(), depth);
        // Positions are saved in whole seconds, so about 1.5 becomes 1.0. The row still holds 6.0
        // from the first viewing until the new save lands, so the value itself is awaited.
        QTRY_VERIFY_WITH_TIMEOUT(row("52") && row("52")->slideValue == 1.0, kWait);
        const double saved = row("52")->slideValue;

        app.router().push(QStringLiteral("full-movie"), QVariant::fromValue(movie()));
        s = shown(app, QStringLiteral("fullVideoMoviePage"));
        QVERIFY(s.page);
        QTRY_COMPARE_WITH_TIMEOUT(focused(app), QStringLiteral("resumeButton"), kWait);
        press(app, Qt::Key_Return); // RESUME
        // Only a lower bound, as the film plays on after resuming.
        QTRY_VERIFY_WITH_TIMEOUT(s.player->position() >= qint64(saved * kSecond), kWait);
        QTRY_COMPARE(focused(app), QStringLiteral("playButton"));
    }

    // The episode page: Previous and Next offered by position, Next by key, Back in
    // full screen only leaves full screen.
    void serieByKeys()
    {
        MyApp app;
        QVERIFY(startApp(app));
        const int depth = app.router().depth();
        app.router().push(QStringLiteral("full-serie"), QVariant::fromValue(season()));
        Shown s = shown(app, QStringLiteral("fullVideoSeriePage"));
        QVERIFY(s.page && s.vm);
        QVERIFY(holdAt(s, 1.2));
        QCOMPARE(s.item("title")->property("text").toString(), QStringLiteral("Pilot"));
        QVERIFY(s.item("nextButton")->isVisible());
        QVERIFY(!s.item("previousButton")->isVisible());
        // The desktop's media controls see the same episode and the same choices.
        QPointer<MediaSession> session = app.mediaSessions().current();
        QVERIFY(session);
        QCOMPARE(session->player(), s.player);
        QCOMPARE(session->title(), QStringLiteral("Pilot"));
        QVERIFY(session->onDemand());
        QVERIFY(session->canGoNext());
        QVERIFY(!session->canGoPrevious());

        s.item("nextButton")->forceActiveFocus();
        press(app, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(s.vm->episodeIndex() == 1 && !s.vm->switching(), kWait);
        QCOMPARE(s.item("title")->property("text").toString(), QStringLiteral("Episode: 2"));
        QVERIFY(s.item("nextButton")->isVisible());
        QVERIFY(s.item("previousButton")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(row("9001") && row("9001")->slideValue == 1.0, kWait);
        QTRY_COMPARE(focused(app), QStringLiteral("playButton"));
        QCOMPARE(session->title(), QStringLiteral("Episode: 2"));
        QVERIFY(session->canGoPrevious());
        // Previous from the desktop goes back as the button does.
        session->requestPrevious();
        QTRY_VERIFY_WITH_TIMEOUT(s.vm->episodeIndex() == 0 && !s.vm->switching(), kWait);
        QCOMPARE(session->title(), QStringLiteral("Pilot"));
        QTRY_VERIFY_WITH_TIMEOUT(s.player->playing(), kWait);

        s.item("fullScreenButton")->forceActiveFocus();
        press(app, Qt::Key_Return);
        QTRY_VERIFY(app.window()->windowStates() & Qt::WindowFullScreen);
        press(app, Qt::Key_Escape);
        QTRY_VERIFY(!(app.window()->windowStates() & Qt::WindowFullScreen));
        QCOMPARE(app.router().depth(), depth + 1);
        press(app, Qt::Key_Escape);
        QTRY_COMPARE(app.router().depth(), depth);
        // Closed: nothing left for the desktop to control.
        QTRY_VERIFY(!app.mediaSessions().current());
    }

    // The remote on the movie page, from the first focus: media keys act whatever holds the
    // focus (a track chooser too); the seek bar and the volume slider are reached by arrows
    // and the seek bar's place moves by Left and Right, the picture following at the release;
    // Left and Right on hidden controls step 10 s and bring them up on the seek bar; keys
    // on the controls keep them up, and they hide 5 s after the pointer came to rest; the
    // subtitles stand above the controls while they show.
    void movieRemoteAndPointer()
    {
        MyApp app;
        QVERIFY(startApp(app));
        ChannelMovie film = movie();
        film.streamId = QStringLiteral("61"); // never watched: no resume prompt, from its start
        app.router().push(QStringLiteral("full-movie"), QVariant::fromValue(film));
        Shown s = shown(app, QStringLiteral("fullVideoMoviePage"));
        QVERIFY(s.page && s.player && s.vm);
        auto *controls = s.page->property("controls").value<QObject *>();
        QVERIFY(controls);
        QVERIFY(QTest::qWaitFor([&] { return s.player->playing(); }, kWait));
        // The controls came up again as the movie loaded, a moment before it plays.
        QElapsedTimer sincePlaying;
        sincePlaying.start();
        QTRY_COMPARE_WITH_TIMEOUT(focused(app), QStringLiteral("playButton"), kWait);
        const auto arrowTo = [&](Qt::Key arrow, const QString &name) {
            for (int i = 0; i < 12 && focused(app) != name; ++i)
                press(app, arrow);
            return focused(app) == name;
        };

        // The controls hide 5 s after they came up while the movie plays: keys moving through
        // them keep them up.
        QVERIFY(arrowTo(Qt::Key_Down, QStringLiteral("seekBar")));
        press(app, Qt::Key_Down); // the row of buttons under it
        QVERIFY(focused(app) != QStringLiteral("seekBar"));
        // Past the 5 s, and before the 6 s the movie lasts.
        for (int i = 0; sincePlaying.elapsed() < 5300; ++i) {
            QTest::qWait(250);
            press(app, i % 2 ? Qt::Key_Left : Qt::Key_Right);
        }
        QVERIFY(s.player->playing());
        QVERIFY(controls->property("controlsVisible").toBool());
        // The subtitles stand above the shown controls.
        QVERIFY(s.item("video")->property("subtitleLift").toDouble() >= s.item("bottomBar")->height());
        press(app, Qt::Key_MediaTogglePlayPause); // the focus on a button
        QTRY_VERIFY(!s.player->playing());
        s.player->seekSeconds(1.0);
        QTRY_VERIFY(qAbs(s.player->position() - kSecond) < 50000);
        // Media keys from inside the audio chooser.
        QVERIFY(arrowTo(Qt::Key_Right, QStringLiteral("audioButton")));
        press(app, Qt::Key_Return);
        QTRY_VERIFY(focused(app).startsWith(QStringLiteral("track")) || focused(app) == QStringLiteral("trackList"));
        press(app, Qt::Key_MediaPlay);
        QTRY_VERIFY(s.player->playing());
        press(app, Qt::Key_MediaTogglePlayPause);
        QTRY_VERIFY(!s.player->playing());
        press(app, Qt::Key_Escape);
        QTRY_COMPARE(focused(app), QStringLiteral("audioButton"));

        // On the seek bar: the place moves while Left is held down, the picture at the release.
        s.player->seekSeconds(4.0);
        QTRY_VERIFY(qAbs(s.player->position() - 4 * kSecond) < 50000);
        QVERIFY(arrowTo(Qt::Key_Up, QStringLiteral("seekBar")));
        QTest::keyPress(app.window(), Qt::Key_Left);
        QTRY_COMPARE(s.item("positionText")->property("text").toString(), QStringLiteral("00:00 / 00:06"));
        QTest::qWait(300);
        QVERIFY(qAbs(s.player->position() - 4 * kSecond) < 50000);
        QTest::keyRelease(app.window(), Qt::Key_Left);
        QTRY_VERIFY_WITH_TIMEOUT(s.player->position() < 100000, kWait);
        QCOMPARE(focused(app), QStringLiteral("seekBar"));

        // The pointer brought to rest over the playing picture: the controls still hide, 5 s
        // after it stopped (within the 6 s the movie plays from its start).
        press(app, Qt::Key_MediaPlay);
        QTRY_VERIFY(s.player->playing());
        QTest::mouseMove(app.window(), QPoint(app.window()->width() / 2, app.window()->height() / 3));
        QTRY_VERIFY_WITH_TIMEOUT(!controls->property("controlsVisible").toBool(), 5800);
        QCOMPARE(s.item("video")->property("subtitleLift").toDouble(), 0.0);
        press(app, Qt::Key_MediaPause);
        QTRY_VERIFY(!s.player->playing());
        QCOMPARE(focused(app), QStringLiteral("keyListener"));

        // Hidden controls: Left steps 10 s back, here to the start, and shows the controls on
        // the seek bar (Right would reach the end of the short movie, and the page goes
        // back by itself there).
        const qint64 before = s.player->position();
        press(app, Qt::Key_Left);
        QVERIFY(controls->property("controlsVisible").toBool());
        QCOMPARE(focused(app), QStringLiteral("seekBar"));
        QTRY_VERIFY_WITH_TIMEOUT(s.player->position() + 500000 < before || s.player->position() < 100000, kWait);

        // The volume: its media keys, and the slider reached by arrows, Up on it a step up.
        const int volume = s.vm->volume();
        press(app, Qt::Key_VolumeDown);
        QTRY_COMPARE(s.vm->volume(), volume - 10);
        press(app, Qt::Key_Down); // the row of buttons under the seek bar
        QVERIFY(arrowTo(Qt::Key_Left, QStringLiteral("skipBackButton")));
        QVERIFY(arrowTo(Qt::Key_Right, QStringLiteral("volumeSlider")));
        press(app, Qt::Key_Up);
        QTRY_COMPARE(s.vm->volume(), volume - 5);

        // Stop closes the page, keeping the place.
        const int depth = app.router().depth();
        press(app, Qt::Key_MediaStop);
        QTRY_COMPARE(app.router().depth(), depth - 1);
    }

    // A movie or an episode the provider fails: the reason in words over the picture;
    // Back keeps the place it stopped at, OK tries again from there once the fault is lifted.
    void failureShownAndRetriedByOk_data()
    {
        using Fault = ProviderStreams::Fault;
        QTest::addColumn<bool>("serie");
        QTest::addColumn<QString>("id");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message"); // in English, as the program shows it
        QTest::newRow("movie refused") << false << "71" << Fault::withStatus(403)
                                       << "The provider refused this movie (403)";
        QTest::newRow("movie breaks off") << false << "72" << Fault::stall(300000) << "The stream broke off";
        QTest::newRow("movie server error")
            << false << "73" << Fault::withStatus(500) << "The provider's server failed (500)";
        QTest::newRow("episode refused") << true << "9001" << Fault::withStatus(404)
                                         << "The provider refused this episode (404)";
        QTest::newRow("episode not answering")
            << true << "9001" << Fault::delay(30000) << "The provider is not answering";
    }
    void failureShownAndRetriedByOk()
    {
        QFETCH(bool, serie);
        QFETCH(QString, id);
        QFETCH(ProviderStreams::Fault, fault);
        QFETCH(QString, message);
        const ShortPlayerLimits limits;
        MyApp app;
        QVERIFY(startApp(app));
        const int depth = app.router().depth();
        m_streams->setFault(ProviderStreams::FaultTarget::Media, fault);
        ChannelMovie film = movie();
        film.streamId = id;
        if (serie)
            app.router().push(QStringLiteral("full-serie"), QVariant::fromValue(season()));
        else
            app.router().push(QStringLiteral("full-movie"), QVariant::fromValue(film));
        Shown s = shown(app, serie ? QStringLiteral("fullVideoSeriePage") : QStringLiteral("fullVideoMoviePage"));
        QVERIFY(s.page && s.player);
        QQuickItem *card = s.item("playbackFailure");
        QVERIFY(card);
        QTRY_VERIFY_WITH_TIMEOUT(card->isVisible(), kWait);
        QTRY_COMPARE(s.item("failureText")->property("text").toString(), message);
        QTRY_COMPARE(focused(app), QStringLiteral("playButton"));
        const qint64 stoppedAt = s.player->position();

        // The fault lifted: OK plays again, from where it stopped, and the message goes.
        m_streams->clearFaults();
        press(app, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(s.player->playing() && !s.player->failed(), kWait);
        QVERIFY(!card->isVisible());
        // On a loaded machine the picture may come back a moment before the seek to the
        // place it stopped has landed: the place must be reached, not just asked for.
        QTRY_VERIFY2_WITH_TIMEOUT(s.player->position() >= stoppedAt - kSecond,
                                  qPrintable(QStringLiteral("%1 < %2").arg(s.player->position()).arg(stoppedAt)),
                                  kWait);
        if (stoppedAt >= 2 * kSecond) {
            // Back keeps the place to resume from.
            s.player->pause();
            press(app, Qt::Key_Escape);
            QTRY_COMPARE(app.router().depth(), depth);
            QTRY_VERIFY_WITH_TIMEOUT(row(id) && row(id)->slideValue >= double(stoppedAt / kSecond) - 1, kWait);
        }
    }

    // Closing the window while a movie plays still keeps the position.
    void windowCloseKeepsThePosition()
    {
        {
            MyApp app;
            QVERIFY(startApp(app));
            QVERIFY(await(WatchingLocale(&app.sqlDb())
                              .saveWatching(WatchingModel{
                                  .id = "52", .title = "t", .image = "NULL", .duration = 6, .slideValue = 5})));
            app.router().push(QStringLiteral("full-movie"), QVariant::fromValue(movie()));
            Shown s = shown(app, QStringLiteral("fullVideoMoviePage"));
            QVERIFY(s.page);
            QVERIFY(holdAt(s, 1.4));
            app.window()->close();
        }
        QCOMPARE(row("52")->slideValue, 1.0);
    }
};

QTEST_MAIN(TstGuiVodPages)
#include "tst_gui_vod_pages.moc"
