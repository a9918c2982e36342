#include "logic/cubits/watch/watching_cubit.h"
#include "player/player_controller.h"
#include "presentation/screens/player/controllers/position_indicator_model.h"
#include "presentation/screens/player/controllers/seek_bar_model.h"
#include "presentation/screens/player/vod_player_view_model.h"
#include "demo/provider_streams.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "repository/locale/auth_locale.h"
#include "repository/locale/watching_locale.h"
#include "repository/models/user_model.h"
#include "repository/models/video_serie_model.h"
#include "test_helpers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The movie and episode players without a window: real libmpv (no video or sound
// output) on the test provider's movie and episodes, the continue-watching rows in
// a real SQLite file.
namespace {
// Upper limit in milliseconds for each wait. The waits return as soon as their condition holds, so
// a large value only costs time when something fails.
constexpr int kWait = 20000;
// The player reports positions in microseconds, while saved rows and seekSeconds use seconds. This
// factor converts between them.
constexpr qint64 kSecond = 1000000;

/// One account's database and stores, in a folder of its own.
struct Home {
    // Builds the stores on one database in that folder. Two Homes given the same folder one after
    // the other see the same rows, which is how a restart is imitated.
    explicit Home(const StreamAccount &account, const QString &folder)
        : db(std::make_unique<SqlDb>(folder))
        , prefs(std::make_unique<SharedPreferService>(folder + "/prefs.ini", SharedPreferService::HashCost::Minimum))
        , accounts(std::make_unique<AuthLocale>(db.get(), nullptr, prefs.get()))
        , store(std::make_unique<WatchingLocale>(db.get()))
        , watching(std::make_unique<WatchingCubit>(store.get()))
    {
        // An account without a domain opens the stores but writes no user, and saved stays false.
        // That suits reopening a folder just to read its rows.
        if (account.domain.isEmpty())
            return;
        UserModel user;
        user.accountName = QStringLiteral("main");
        user.domain = account.domain;
        ServerInfo server;
        server.port = account.port;
        user.serverInfo = server;
        UserInfo info;
        info.username = account.username;
        info.password = account.password;
        user.userInfo = info;
        user.active = 1;
        // Waits for the write to finish, so the account is in place before a page asks for it.
        // Whoever builds a Home checks this flag first when playback is needed.
        saved = await(accounts->saveActiveUser(user)).has_value();
    }
    // Reads the row fresh from the store on each call, so it can be polled until a queued save
    // arrives. Empty when nothing is stored under that id.
    std::optional<WatchingModel> row(const QString &id) { return await(store->getWatchingModel(id)); }
    bool saved = false;
    // Declared before the stores that keep a plain pointer to it. Members are destroyed in reverse
    // order, so the database goes last; keep this order when adding a store.
    std::unique_ptr<SqlDb> db;
    std::unique_ptr<SharedPreferService> prefs;
    std::unique_ptr<AuthLocale> accounts;
    std::unique_ptr<WatchingLocale> store;
    std::unique_ptr<WatchingCubit> watching;
};

/// A page's player and view-model on a Home.
struct Page {
    // Must stay above the view-model, which holds a pointer to it and is therefore destroyed
    // first.
    PlayerController player;
    VodPlayerViewModel vm;
    // Both spies go before the view-model does, so a save queued while the page is being destroyed
    // can't be counted here; such a save has to be read from the database.
    QSignalSpy saves{&vm, &VodPlayerViewModel::saveQueued};
    QSignalSpy offers{&vm, &VodPlayerViewModel::resumeOffered};
    explicit Page(Home &home)
    {
        // Set before any item is opened, so the tests run on machines with no screen, sound device
        // or video hardware.
        player.setNullOutputs(true);
        player.setHardwareDecoding(false);
        vm.setPlayer(&player);
        vm.setAccounts(home.accounts.get());
        vm.setWatchingStore(home.store.get());
        vm.setWatching(home.watching.get());
    }
    // The record carried by the i-th saveQueued signal, counted from 0. Check the count first,
    // since an index past the end is not caught here.
    WatchingModel save(int i) const { return saves.at(i).at(0).value<WatchingModel>(); }
    /// Paused at `seconds` into the item.
    bool holdAt(double seconds)
    {
        // A seek needs a running item with a known length, so playback must have begun first.
        // Without this wait the seek could be issued before there is anything to seek in.
        if (!QTest::qWaitFor([&] { return player.playing() && player.duration() > 0; }, kWait))
            return false;
        // Pausing before the seek keeps the position still, so the value saved later is
        // predictable. For 2.5 the wait ends once the player is paused within 50 ms of 2500000
        // microseconds.
        player.pause();
        player.seekSeconds(seconds);
        return QTest::qWaitFor(
            [&] { return !player.playing() && qAbs(player.position() - qint64(seconds * kSecond)) < 50000; }, kWait);
    }
};

// Passing std::nullopt as the name gives a movie without a title. The id and extension together
// form the end of the stream address, as in 52.mkv.
ChannelMovie movie(const QString &id, std::optional<QString> name = QStringLiteral("Night Train"))
{
    ChannelMovie m;
    m.streamId = id;
    m.name = std::move(name);
    m.containerExtension = QStringLiteral("mkv");
    m.streamIcon = QStringLiteral("http://img.example/52.jpg");
    return m;
}

// Ids count up from 9001, so season(3) gives 9001, 9002 and 9003. Only the first has a title; the
// others show the fallback title built from their number.
QList<Episode> season(int count)
{
    QList<Episode> out;
    for (int i = 0; i < count; ++i) {
        Episode e;
        e.id = QString::number(9001 + i);
        e.containerExtension = QStringLiteral("mp4");
        if (i == 0)
            e.title = QStringLiteral("Pilot");
        out << e;
    }
    return out;
}

// Position and duration are in seconds. Used to plant a row before a page starts, or to feed the
// resume decision directly.
WatchingModel entry(const QString &id, double position, double duration, TypeVOD kind = TypeVOD::movie)
{
    WatchingModel m;
    m.id = id;
    m.title = QStringLiteral("t");
    m.image = QStringLiteral("NULL");
    m.typeVod = kind;
    m.slideValue = position;
    m.duration = duration;
    return m;
}
} // namespace

class TstVodPlayer : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    // Created in initTestCase, once the provider is running. Anything that asks for the account,
    // home() included, depends on that having succeeded.
    std::unique_ptr<ProviderStreams> m_streams;
    QTemporaryDir m_dir;
    int m_homes = 0;

    std::unique_ptr<Home> home()
    {
        // The counter gives each Home a new folder, so rows saved by one test or data row can't
        // show up in another. A null result means the account could not be stored, which callers
        // check before going on.
        auto h = std::make_unique<Home>(m_streams->account(), m_dir.filePath(QString::number(++m_homes)));
        return h->saved ? std::move(h) : nullptr;
    }
    /// Waits until the resume lookup of the page has come back (the store answers in order).
    static void settleLookup(Home &h, Page &p)
    {
        // Used before asserting that no resume was offered: a count of 0 proves nothing while the
        // answer may still be on its way. The extra store request and the event pass let earlier
        // answers be delivered first.
        QVERIFY(QTest::qWaitFor([&] { return p.vm.resumeLookupDone(); }, kWait));
        await(h.store->getAllWatching());
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The order matters: the provider has to be listening before its streams are prepared. If
        // one of these checks fails, Qt Test skips the tests.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_provider.start());
        m_streams = std::make_unique<ProviderStreams>(m_provider);
        QString error;
        QVERIFY2(m_streams->prepare(&error), qPrintable(error));
    }

    void positionText_data()
    {
        // Both values are whole seconds, and the duration alone picks the format for both sides.
        // Up to and including 3600 it is minutes and seconds, up to and including 86400 hours are
        // added, and beyond that days.
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("text");
        QTest::newRow("no duration yet") << qint64(0) << qint64(0) << "00:00 / 00:00";
        QTest::newRow("no duration, playing") << qint64(754) << qint64(0) << "12:34 / 00:00";
        QTest::newRow("45 minutes") << qint64(307) << qint64(2700) << "05:07 / 45:00";
        // The position alone would fit 05:07, but it takes the hours of the duration so the text
        // keeps its width during playback.
        QTest::newRow("2 hours") << qint64(307) << qint64(7200) << "00:05:07 / 02:00:00";
        // The limit itself belongs to the shorter format, so the minutes reach 60 here; one second
        // more switches to hours.
        QTest::newRow("exactly one hour") << qint64(3600) << qint64(3600) << "60:00 / 60:00";
        QTest::newRow("just over an hour") << qint64(59) << qint64(3601) << "00:00:59 / 01:00:01";
        QTest::newRow("exactly one day") << qint64(86400) << qint64(86400) << "24:00:00 / 24:00:00";
        // 90061 is 86400 + 3600 + 60 + 1, one of each unit, so swapped or miscalculated fields
        // would show. Days are padded to three digits.
        QTest::newRow("over a day") << qint64(90061) << qint64(90061) << "001:01:01:01 / 001:01:01:01";
        // The sign is dropped: -65 is shown as 65 seconds, 01:05.
        QTest::newRow("negative") << qint64(-65) << qint64(100) << "01:05 / 01:40";
    }
    void positionText()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(QString, text);
        QCOMPARE(PositionIndicatorModel::text(position, duration), text);
    }

    void tenSecondSteps_data()
    {
        // All values are seconds. The target is position plus step, kept between 0 and the
        // duration: 8 - 10 gives -2 and becomes 0, 595 + 10 gives 605 and becomes 600.
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<qint64>("target");
        QTest::newRow("back at 0:08") << qint64(8) << qint64(600) << qint64(-10) << qint64(0);
        QTest::newRow("back in the middle") << qint64(300) << qint64(600) << qint64(-10) << qint64(290);
        QTest::newRow("forward 5 s before the end") << qint64(595) << qint64(600) << qint64(10) << qint64(600);
        QTest::newRow("forward in the middle") << qint64(300) << qint64(600) << qint64(10) << qint64(310);
        // With no length reported there is no end to stop at, and never a jump to the start.
        QTest::newRow("forward without a duration") << qint64(300) << qint64(0) << qint64(10) << qint64(310);
        // The lower limit holds even when the length is unknown, so -10 still becomes 0.
        QTest::newRow("back at the start without a duration") << qint64(0) << qint64(0) << qint64(-10) << qint64(0);
    }
    void tenSecondSteps()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(qint64, step);
        QFETCH(qint64, target);
        QCOMPARE(VodPlayerViewModel::stepTarget(position, duration, step), target);
    }

    void resumeIsOffered_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("offered");
        QTest::newRow("no entry") << false << 0.0 << 0.0 << false;
        QTest::newRow("half way") << true << 754.0 << 6000.0 << true;
        // A row saved without a length can't be judged as finished, so the offer is made.
        QTest::newRow("no length known") << true << 754.0 << 0.0 << true;
        // Being close to the end counts as finished, so the offer is withheld before the position
        // actually reaches the duration.
        QTest::newRow("2 s before the end") << true << 5998.0 << 6000.0 << false;
        QTest::newRow("finished") << true << 6000.0 << 6000.0 << false;
    }
    void resumeIsOffered()
    {
        QFETCH(bool, exists);
        QFETCH(double, position);
        QFETCH(double, duration);
        QFETCH(bool, offered);
        const auto e = exists ? std::optional(entry("1", position, duration)) : std::nullopt;
        QCOMPARE(VodPlayerViewModel::offersResume(e), offered);
    }

    void recordsOfMoviesAndEpisodes()
    {
        // No player or store is attached: titles and records come from the item alone, so this
        // runs without playback.
        VodPlayerViewModel vm;
        const StreamAccount account = m_streams->account();
        ChannelMovie bare;
        bare.streamId = QStringLiteral("52");
        bare.containerExtension = QStringLiteral("mkv");
        vm.setMovie(bare);
        // A missing name is stored as the text NULL rather than left empty, and the same goes for
        // a missing image below.
        QCOMPARE(vm.title(), QStringLiteral("NULL"));
        WatchingModel m = vm.record(0, 754, 6000);
        QCOMPARE(m.id, QStringLiteral("52"));
        QCOMPARE(m.title, QStringLiteral("NULL"));
        QCOMPARE(m.image, QStringLiteral("NULL"));
        QCOMPARE(m.typeVod, TypeVOD::movie);
        QCOMPARE(m.slideValue, 754.0);
        QCOMPARE(m.duration, 6000.0);

        QList<Episode> episodes = season(3);
        // Only the second episode gets details with an image, so the checks below cover both a
        // present and an absent one.
        episodes[1].info = InfoEpisode{};
        episodes[1].info->movieImage = QStringLiteral("http://img.example/e2.jpg");
        // The index counts from 0 while the shown number counts from 1, so index 2 is titled
        // Episode: 3. It is also the last of three, hence no next.
        vm.setSeason(episodes, 2);
        QCOMPARE(vm.title(), QStringLiteral("Episode: 3"));
        QVERIFY(vm.hasPrevious());
        QVERIFY(!vm.hasNext());
        // The record follows the index passed in, not the current episode, which is still 2. That
        // lets an episode be saved under its own id after the page has moved on.
        m = vm.record(1, 10, 20);
        QCOMPARE(m.id, QStringLiteral("9002"));
        QCOMPARE(m.title, QStringLiteral("Episode: 2"));
        QCOMPARE(m.image, QStringLiteral("http://img.example/e2.jpg"));
        QCOMPARE(m.typeVod, TypeVOD::serie);
        QCOMPARE(vm.record(0, 1, 2).title, QStringLiteral("Pilot"));
        QCOMPARE(vm.record(2, 1, 2).image, QStringLiteral("NULL"));
        vm.setSeason(episodes, 0);
        QVERIFY(!vm.hasPrevious());
        QVERIFY(vm.hasNext());
    }

    // The saved address never carries the password.
    void savedAddressIsMasked()
    {
        auto h = home();
        QVERIFY(h);
        Page p(*h);
        p.vm.setMovie(movie("52"));
        p.vm.start();
        QVERIFY(p.holdAt(2.5));
        p.vm.closePlayer();
        QCOMPARE(p.saves.count(), 1);
        const QString url = p.save(0).url;
        // The address must still name the item, so it is checked for what it keeps as well as for
        // what it leaves out.
        QVERIFY(url.endsWith(QStringLiteral("/52.mkv")));
        QVERIFY(!url.contains(m_streams->account().password));
        QVERIFY(url.contains(QStringLiteral("/viewer/")));
    }

    void seekBarClickAndDrag_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QList<double>>("moves"); // pointer places as fractions of the bar
        QTest::addColumn<bool>("release");
        QTest::addColumn<double>("landed"); // seconds, -1: no seek
        QTest::newRow("click at the middle") << true << QList<double>{0.5} << true << 3.0;
        QTest::newRow("drag to a quarter") << true << QList<double>{0.9, 0.6, 0.25} << true << 1.5;
        QTest::newRow("drag past the start stays on the bar") << true << QList<double>{0.5, -0.3} << true << 0.0;
        QTest::newRow("press that is cancelled") << true << QList<double>{0.8} << false << -1.0;
        QTest::newRow("click without a duration") << false << QList<double>{0.7} << true << 0.0;
    }
    void seekBarClickAndDrag()
    {
        QFETCH(bool, playing);
        QFETCH(QList<double>, moves);
        QFETCH(bool, release);
        QFETCH(double, landed);
        PlayerController player;
        player.setNullOutputs(true);
        player.setHardwareDecoding(false);
        SeekBarModel bar;
        bar.setPlayer(&player);
        constexpr double width = 400;
        if (playing) {
            player.openAddress(StreamAddresses::movie(m_streams->account(), "52", "mkv"));
            QVERIFY(QTest::qWaitFor([&] { return player.playing() && player.duration() > 0; }, kWait));
            player.pause();
            player.seekSeconds(1.0);
            QVERIFY(QTest::qWaitFor([&] { return qAbs(player.position() - kSecond) < 50000; }, kWait));
        }
        bar.pointerDown(moves.first() * width, width);
        for (double m : moves.mid(1))
            bar.pointerMove(m * width, width);
        QVERIFY(bar.tapped());
        QCOMPARE(bar.shownFraction(), std::clamp(moves.last(), 0.0, 1.0));
        if (playing) {
            // Position reports while pressed do not move the bar.
            player.seekSeconds(2.0);
            QVERIFY(QTest::qWaitFor([&] { return qAbs(player.position() - 2 * kSecond) < 50000; }, kWait));
            QCOMPARE(bar.shownFraction(), std::clamp(moves.last(), 0.0, 1.0));
        }
        if (release) {
            bar.pointerUp();
            QVERIFY(!bar.tapped());
            // The bar jumps at once, before the player reports anything.
            const double expected = playing ? std::clamp(moves.last(), 0.0, 1.0) : 0.0;
            QVERIFY2(qAbs(bar.shownFraction() - expected) < 0.001, qPrintable(QString::number(bar.shownFraction())));
            if (playing)
                QVERIFY(QTest::qWaitFor([&] { return qAbs(player.position() - qint64(landed * kSecond)) < 100000; },
                                        kWait));
        } else {
            bar.pointerCancel();
            QVERIFY(!bar.tapped());
            // Back to following the player, which was not sent anywhere.
            QVERIFY(qAbs(bar.shownFraction() - 2.0 / 6.0) < 0.01);
            QTest::qWait(300);
            QVERIFY(qAbs(player.position() - 2 * kSecond) < 50000);
        }
    }

    // The arrows on the seek bar: each press moves the shown place (and the time beside it)
    // while the picture stays; the seek comes when the key is let go. A held key takes
    // longer steps the longer it is held.
    void seekBarByArrows()
    {
        for (const auto &[repeats, seconds] : {std::pair{0, 10}, {9, 10}, {10, 30}, {29, 30}, {30, 60}, {500, 60}})
            QCOMPARE(SeekBarModel::stepSeconds(repeats), seconds);

        PlayerController player;
        player.setNullOutputs(true);
        player.setHardwareDecoding(false);
        SeekBarModel bar;
        bar.setPlayer(&player);
        PositionIndicatorModel text;
        text.setPlayer(&player);
        bar.keyStep(1, false); // nothing to step through yet
        QVERIFY(!bar.tapped());
        player.openAddress(StreamAddresses::movie(m_streams->account(), "52", "mkv"));
        QVERIFY(QTest::qWaitFor([&] { return player.playing() && player.duration() > 0; }, kWait));
        player.pause();
        player.seekSeconds(4.0);
        QVERIFY(QTest::qWaitFor([&] { return qAbs(player.position() - 4 * kSecond) < 50000; }, kWait));

        bar.keyStep(-1, false); // 4 s - 10 s: the start
        QVERIFY(bar.tapped());
        QCOMPARE(bar.shownFraction(), 0.0);
        text.setHeldFraction(bar.shownFraction());
        QCOMPARE(text.text(), QStringLiteral("00:00 / 00:06"));
        QTest::qWait(300);
        QVERIFY(qAbs(player.position() - 4 * kSecond) < 50000); // the picture waits for the release
        bar.keyStep(1, true); // held: on again, past the end
        QCOMPARE(bar.shownFraction(), 1.0);
        bar.keyStep(-1, true);
        QCOMPARE(bar.shownFraction(), 0.0);
        bar.keyDone();
        text.setHeldFraction(-1);
        QVERIFY(!bar.tapped());
        QVERIFY(QTest::qWaitFor([&] { return player.position() < 100000; }, kWait));
        QTRY_COMPARE(text.text(), QStringLiteral("00:00 / 00:06"));
    }

    // Whole seconds, the fraction cut off; RESUME lands there, NO leaves the start.
    void saveOnCloseAndResume_data()
    {
        QTest::addColumn<bool>("resume");
        QTest::newRow("RESUME") << true;
        QTest::newRow("NO") << false;
    }
    void saveOnCloseAndResume()
    {
        QFETCH(bool, resume);
        auto h = home();
        QVERIFY(h);
        {
            Page p(*h);
            p.vm.setMovie(movie("52"));
            p.vm.start();
            // 2.9 tells cutting off from rounding: cut off it is saved as 2, rounded it would be
            // 3.
            QVERIFY(p.holdAt(2.9));
            p.vm.closePlayer();
            p.vm.closePlayer(); // a second close saves nothing more
            QCOMPARE(p.saves.count(), 1);
            QCOMPARE(p.save(0).slideValue, 2.0);
            QCOMPARE(p.save(0).duration, 6.0);
        }
        // closePlayer only queues the save, so the row is polled for before its values are read.
        QTRY_VERIFY_WITH_TIMEOUT(h->row("52").has_value(), kWait);
        QCOMPARE(h->row("52")->slideValue, 2.0);
        QCOMPARE(h->row("52")->title, QStringLiteral("Night Train"));

        Page again(*h);
        again.vm.setMovie(movie("52"));
        again.vm.start();
        // wait() only sees signals that arrive after it is called. The count covers an offer that
        // came earlier.
        QVERIFY(again.offers.wait(kWait) || again.offers.count() == 1);
        QCOMPARE(again.offers.at(0).at(0).toLongLong(), 2);
        again.player.pause();
        again.vm.answerResume(resume);
        if (resume)
            QVERIFY(QTest::qWaitFor([&] { return qAbs(again.player.position() - 2 * kSecond) < 100000; }, kWait));
        else {
            // NO must not move the player, so a late seek gets time to show. A resume would have
            // put it at 2 seconds, well above the limit of 1.
            QTest::qWait(300);
            QVERIFY(again.player.position() < kSecond);
        }
    }

    // Left within its first second: nothing saved, the earlier entry stays.
    void underOneSecondSavesNothing()
    {
        auto h = home();
        QVERIFY(h);
        // An earlier entry at 4 of 6 seconds. A save at 0.6 would be cut off to 0 and overwrite
        // it, losing the viewer's place.
        QVERIFY(await(h->store->saveWatching(entry("52", 4, 6))));
        Page p(*h);
        p.vm.setMovie(movie("52"));
        p.vm.start();
        QVERIFY(p.holdAt(0.6));
        p.vm.closePlayer();
        QCOMPARE(p.saves.count(), 0);
        QCOMPARE(h->row("52")->slideValue, 4.0);
    }

    // Played to the end: saved at its length as watched, the page is told to go back, and
    // no resume is offered at the very end.
    void finishedMovieOffersNoResume()
    {
        auto h = home();
        QVERIFY(h);
        {
            Page p(*h);
            QSignalSpy finished(&p.vm, &VodPlayerViewModel::finished);
            p.vm.setMovie(movie("52"));
            p.vm.start();
            QVERIFY(p.holdAt(5.0));
            p.player.play();
            QVERIFY(QTest::qWaitFor([&] { return finished.count() == 1; }, kWait));
            const WatchingModel last = p.save(int(p.saves.count()) - 1);
            QCOMPARE(last.slideValue, 6.0);
            QCOMPARE(last.duration, 6.0);
            QVERIFY(last.watched);
            const qsizetype before = p.saves.count();
            p.vm.closePlayer(); // after the end: nothing left to save
            QCOMPARE(p.saves.count(), before);
        }
        QTRY_VERIFY_WITH_TIMEOUT(h->row("52") && h->row("52")->slideValue == 6.0, kWait);
        QVERIFY(h->row("52")->watched);
        Page again(*h);
        again.vm.setMovie(movie("52"));
        again.vm.start();
        settleLookup(*h, again);
        QCOMPARE(again.offers.count(), 0);
    }

    // The window closes under a playing page: the page's end queues the save, and the
    // database finishes it before it closes.
    void windowCloseSaves()
    {
        const QString folder = m_dir.filePath("closing");
        {
            Home h(m_streams->account(), folder);
            QVERIFY(h.saved);
            auto p = std::make_unique<Page>(h);
            p->vm.setMovie(movie("52"));
            p->vm.start();
            QVERIFY(p->holdAt(2.2));
            // Destroying the view-model is what queues the save here, and its spies are already
            // gone by then. Only the database can show whether it worked.
            p.reset(); // no closePlayer: the page just goes
            // Users of the database go before the database itself. The queued save outlives the
            // store that passed it on, and closing the database must wait for it.
            h.watching.reset();
            h.store.reset();
            h.accounts.reset();
            h.db.reset(); // closes at once, as at the end of the program
        }
        // A second opening of the same folder shows that the row reached the disk. The empty
        // account is enough, because nothing is played.
        Home reopened(StreamAccount{}, folder);
        const auto row = await(reopened.store->getWatchingModel("52"));
        QVERIFY(row.has_value());
        QCOMPARE(row->slideValue, 2.0);
    }

    // Next saves the episode being left with the values of the press, and a second
    // press before the next episode starts changes nothing; the new episode is offered
    // its own saved place, and until it is answered that place is not overwritten.
    void nextSavesTheEpisodeLeft()
    {
        auto h = home();
        QVERIFY(h);
        QVERIFY(await(h->store->saveWatching(entry("9002", 1, 0, TypeVOD::serie))));
        Page p(*h);
        p.vm.setSeason(season(3), 0);
        p.vm.start();
        QVERIFY(p.holdAt(1.5));
        QCOMPARE(p.vm.title(), QStringLiteral("Pilot"));
        settleLookup(*h, p);
        QCOMPARE(p.offers.count(), 0);
        const qsizetype before = p.saves.count();
        p.vm.next();
        p.vm.next(); // ignored: the player has not started the next one yet
        p.vm.previous();
        QCOMPARE(p.saves.count(), before + 1);
        const WatchingModel left = p.save(int(before));
        QCOMPARE(left.id, QStringLiteral("9001"));
        QCOMPARE(left.slideValue, 1.0);
        QCOMPARE(left.duration, 2.0);
        QCOMPARE(left.title, QStringLiteral("Pilot"));
        QVERIFY(!left.watched);
        QVERIFY(p.vm.switching());
        QVERIFY(QTest::qWaitFor([&] { return !p.vm.switching(); }, kWait));
        QCOMPARE(p.vm.episodeIndex(), 1);
        QCOMPARE(p.vm.title(), QStringLiteral("Episode: 2"));
        QVERIFY(p.vm.hasPrevious());
        QVERIFY(p.vm.hasNext());
        // Held at once, before it passes its saved second (a later place may be saved).
        p.player.pause();
        QVERIFY(p.offers.wait(kWait) || p.offers.count() == 1);
        QCOMPARE(p.offers.at(0).at(0).toLongLong(), 1);
        QCOMPARE(p.vm.resumeText(), QStringLiteral("0:01"));
        p.vm.closePlayer(); // the prompt still open: 9002 keeps its place
        for (int i = 0; i < p.saves.count(); ++i)
            QVERIFY(p.save(i).id != QStringLiteral("9002"));
        QTRY_COMPARE_WITH_TIMEOUT(h->row("9001")->slideValue, 1.0, kWait);
        QCOMPARE(h->row("9002")->slideValue, 1.0);
    }

    // Every way of reaching an episode offers its saved place: opened at it from the
    // season list, by Next, by Previous, and by the end of the one before (Up next).
    void resumeOfferedOnEveryPath_data()
    {
        QTest::addColumn<int>("openAt");
        QTest::addColumn<QString>("how");
        QTest::newRow("season list") << 1 << "open";
        QTest::newRow("Next") << 0 << "next";
        QTest::newRow("Previous") << 2 << "previous";
        QTest::newRow("end of the one before") << 0 << "end";
    }
    void resumeOfferedOnEveryPath()
    {
        QFETCH(int, openAt);
        QFETCH(QString, how);
        auto h = home();
        QVERIFY(h);
        QVERIFY(await(h->store->saveWatching(entry("9002", 1, 0, TypeVOD::serie))));
        Page p(*h);
        p.vm.setTimings(VodPlayerViewModel::kSaveEveryMs, 1);
        p.vm.setSeason(season(3), openAt);
        p.vm.start();
        QVERIFY(QTest::qWaitFor([&] { return p.player.playing(); }, kWait));
        if (how == QLatin1String("next"))
            p.vm.next();
        else if (how == QLatin1String("previous"))
            p.vm.previous();
        // "end": the first episode plays to its end and Up next moves on after 1 s.
        QVERIFY(QTest::qWaitFor([&] { return p.vm.episodeIndex() == 1 && !p.vm.switching(); }, kWait));
        // Held at once: the demo's episodes last seconds, and a slow machine would see this
        // one end (and the page move on) before the answer is given.
        p.player.pause();
        QVERIFY(p.offers.wait(kWait) || p.offers.count() == 1);
        QCOMPARE(p.offers.count(), 1);
        QCOMPARE(p.offers.at(0).at(0).toLongLong(), 1);
        p.vm.answerResume(true);
        QVERIFY(QTest::qWaitFor([&] { return qAbs(p.player.position() - kSecond) < 100000; }, kWait));
    }

    // At the end of a season's last episode the Up next card names the next season's
    // first episode and counts down to it; Back on the card stays, OK plays at once.
    void upNextAcrossSeasons()
    {
        auto h = home();
        QVERIFY(h);
        VideoSerieModel model;
        model.season = QStringLiteral("1");
        model.episodeIndex = 0;
        model.seriesId = QStringLiteral("77");
        const QList<Episode> episodes = season(2);
        model.serieDetails.episodes
            = QList<SeasonEpisodes>{{QStringLiteral("1"), {episodes.at(0)}}, {QStringLiteral("2"), {episodes.at(1)}}};
        for (const bool stay : {true, false}) {
            Page p(*h);
            QSignalSpy finished(&p.vm, &VodPlayerViewModel::finished);
            p.vm.setTimings(VodPlayerViewModel::kSaveEveryMs, 2);
            p.vm.setArgument(QVariant::fromValue(model));
            QVERIFY(!p.vm.hasPrevious());
            QVERIFY(p.vm.hasNext());
            p.vm.start();
            QVERIFY(QTest::qWaitFor([&] { return p.vm.upNext(); }, kWait));
            QCOMPARE(p.vm.upNextLabel(), QStringLiteral("S2 E1"));
            QCOMPARE(p.vm.upNextTitle(), QStringLiteral("Episode: 1"));
            QCOMPARE(p.vm.upNextSeconds(), 2);
            const WatchingModel ended = p.save(int(p.saves.count()) - 1);
            QCOMPARE(ended.id, QStringLiteral("9001"));
            QVERIFY(ended.watched);
            QCOMPARE(ended.seriesId, QStringLiteral("77"));
            QCOMPARE(ended.season, QStringLiteral("1"));
            QCOMPARE(ended.episodeIndex, 0);
            if (stay) {
                p.vm.cancelUpNext();
                QVERIFY(!p.vm.upNext());
                QTest::qWait(2500); // past the countdown: nothing moves
                QCOMPARE(p.vm.seasonKey(), QStringLiteral("1"));
                QCOMPARE(p.vm.itemKey(), QStringLiteral("9001"));
                QCOMPARE(finished.count(), 0);
                const auto place = p.vm.playedPlace().value<EpisodePlace>();
                QCOMPARE(place.season, QStringLiteral("1"));
                QCOMPARE(place.episodeIndex, 0);
                continue;
            }
            p.vm.playUpNext();
            QVERIFY(
                QTest::qWaitFor([&] { return p.vm.itemKey() == QStringLiteral("9002") && !p.vm.switching(); }, kWait));
            QCOMPARE(p.vm.seasonKey(), QStringLiteral("2"));
            QCOMPARE(p.vm.episodeIndex(), 0);
            QVERIFY(p.vm.hasPrevious());
            QVERIFY(!p.vm.hasNext());
            const auto place = p.vm.playedPlace().value<EpisodePlace>();
            QCOMPARE(place.season, QStringLiteral("2"));
            QCOMPARE(place.episodeIndex, 0);
            // The series' last episode ends: nothing follows, the page goes back.
            QVERIFY(QTest::qWaitFor([&] { return finished.count() == 1; }, kWait));
            QVERIFY(!p.vm.upNext());
        }
    }

    // While playing, the place is saved on its own at every interval, without a pause
    // or a close; a title chosen to go on with starts at its place without a question.
    void periodicSaveAndResumeAtOnce()
    {
        auto h = home();
        QVERIFY(h);
        {
            Page p(*h);
            p.vm.setTimings(1000, VodPlayerViewModel::kUpNextSeconds);
            p.vm.setMovie(movie("52"));
            p.vm.start();
            QVERIFY(QTest::qWaitFor([&] { return p.saves.count() >= 2; }, kWait));
            QVERIFY(p.player.playing()); // nothing paused it
            QVERIFY(p.save(1).slideValue > p.save(0).slideValue);
            p.player.pause();
            p.vm.closePlayer();
        }
        QVERIFY(await(h->store->saveWatching(entry("52", 4, 6))));
        h->watching->resumeAtOnce(QStringLiteral("52"));
        Page again(*h);
        again.vm.setMovie(movie("52"));
        again.vm.start();
        QVERIFY(QTest::qWaitFor([&] { return again.player.position() >= 4 * kSecond; }, kWait));
        settleLookup(*h, again);
        QCOMPARE(again.offers.count(), 0);
    }
};

// Runs the tests under a core application without a GUI, which still provides the event loop that
// the waits and queued signals need.
QTEST_GUILESS_MAIN(TstVodPlayer)
#include "tst_vod_player.moc"
