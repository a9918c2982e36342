// The live TV and catch-up screens' rules without a window, over a real database,
// the test provider's streams and guide, and a real player without outputs:
// what the preview plays, when full screen opens and on which list, what comes
// back, and which of several overlapping choices wins.
#include "catalogue_fixture.h"
#include "helpers/app_router.h"
#include "live_player_fixture.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "player/player_controller.h"
#include "presentation/screens/live/catch_up_view_model.h"
#include "presentation/screens/live/lives_view_model.h"
#include "demo/provider_catalogue.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/recent_locale.h"
#include "test_helpers.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

namespace {

CategoryModel category(const QString &id, const QString &name, const QString &flags = QString())
{
    CategoryModel c;
    c.categoryId = id;
    c.categoryName = name;
    c.parentId = QStringLiteral("0");
    c.parentalControl = flags.contains(u'l') ? QStringLiteral("1") : QStringLiteral("0");
    c.isHide = flags.contains(u'h') ? QStringLiteral("1") : QStringLiteral("0");
    return c;
}

QStringList idsOf(const QList<ChannelLive> &list)
{
    QStringList ids;
    for (const ChannelLive &c : list)
        ids << c.streamId.value_or(QString());
    return ids;
}

// Channels 1..12 on the test provider: 1-6 in category "10" (archived), 7-12 in
// "20" (no archive); channel 5 (place 4) has no name.
struct Screens {
    LivePlayerFixture f;
    std::unique_ptr<ChannelsLocale> categories;
    std::unique_ptr<IpTvApi> iptv;
    std::unique_ptr<CatyBloc> caty;
    std::unique_ptr<CatchupCubit> catchup;
    std::unique_ptr<RecentLocale> recent;
    std::unique_ptr<ProviderCatalogue> catalogue;
    AppRouter router{nullptr};
    PlayerController player;
    QList<ChannelLive> all;

    bool setUp()
    {
        if (!f.setUp())
            return false;
        const StreamAccount account = f.streams->account();
        catalogue = std::make_unique<ProviderCatalogue>(CatalogueSize{}, account.username, account.password);
        catalogue->install(f.provider);
        categories = std::make_unique<ChannelsLocale>(f.db.get());
        iptv = std::make_unique<IpTvApi>(activeAccountOf(f.accounts.get()));
        caty = std::make_unique<CatyBloc>(iptv.get(), categories.get());
        catchup = std::make_unique<CatchupCubit>(f.lives.get(), categories.get());
        recent = std::make_unique<RecentLocale>(f.db.get());
        QList<ChannelLive> list = f.channels(12, {4});
        for (ChannelLive &c : list) {
            const bool first = c.streamId.value_or(QString()).toInt() <= 6;
            c.categoryId = first ? QStringLiteral("10") : QStringLiteral("20");
            c.tvArchive = first ? QStringLiteral("1") : QStringLiteral("0");
        }
        awaitFuture(f.lives->saveLiveByCaty(list));
        all = awaitFuture(f.lives->getAllLives());
        awaitFuture(categories->saveChannels(
            {category("10", "Archived", "l"), category("15", "Gone", "h"), category("20", "Plain")}, "lives"));
        awaitFuture(caty->add(InitialCatyEvent{}));
        awaitFuture(catchup->initialCatchUp());
        player.setNullOutputs(true);
        player.setHardwareDecoding(false);
        router.start(); // full screen opens over a screen of its own
        return true;
    }
    void wire(LiveBrowseViewModel &vm)
    {
        vm.setLiveLocale(f.lives.get());
        vm.setAccounts(f.accounts.get());
        vm.setFavorites(f.favorites.get());
        vm.setPlayer(&player);
        vm.setRouter(&router);
    }
    void wire(LivesViewModel &vm)
    {
        wire(static_cast<LiveBrowseViewModel &>(vm));
        vm.setCaty(caty.get());
        vm.setFavoriteLocale(f.favouriteStore.get());
        vm.setRecentLocale(recent.get());
        vm.setSettings(f.settings.get());
    }
    void wire(CatchUpViewModel &vm)
    {
        wire(static_cast<LiveBrowseViewModel &>(vm));
        vm.setCatchup(catchup.get());
        vm.setIptv(iptv.get());
    }
    // The database thread is kept busy for a moment, so the store answers of the
    // next few calls are all still on their way when the test moves on.
    QFuture<int> holdDatabase()
    {
        return f.db->updateData(QStringLiteral(
            "UPDATE lives SET name = name WHERE (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
            "LIMIT 2000000) SELECT count(*) FROM c) < 0"));
    }
    VideoLiveModel fullScreenArgument() const { return router.currentArgument().value<VideoLiveModel>(); }
    // The page closes on `position` of the list it was given.
    bool closeFullScreenOn(int position)
    {
        const VideoLiveModel argument = fullScreenArgument();
        return router.pop(QVariantList{position, QVariant::fromValue(argument.channels.value(position))});
    }
};

} // namespace

class TstLiveBrowseViewModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An account without live categories: nothing is chosen, loaded or played.
    void noCategoriesNoPreview()
    {
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        awaitFuture(s.categories->saveChannels({}, "lives"));
        awaitFuture(s.caty->add(InitialCatyEvent{}));
        LivesViewModel vm;
        s.wire(vm);
        vm.start();
        QTest::qWait(200);
        QVERIFY(!vm.loaded());
        QVERIFY(!vm.hasSelection());
        QCOMPARE(vm.column()->selectedItem(), -1);
        QCOMPARE(s.player.playlistCount(), 0);
    }

    // With a code set, Live TV never starts a locked channel on its own: the first
    // channel of "all" is in a locked category, so the first one it may show starts;
    // with every category locked it shows no preview at all. The right code opens them.
    void liveStartSkipsLockedChannels()
    {
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        QVERIFY(awaitFuture(s.f.prefs->saveParentalControl(QStringLiteral("2468"))));
        {
            LivesViewModel vm;
            s.wire(vm);
            QSignalSpy started(&vm, &LiveBrowseViewModel::previewStarted);
            vm.start();
            QTRY_COMPARE(started.count(), 1);
            QCOMPARE(vm.selectedStreamId(), QStringLiteral("7"));
            QCOMPARE(idsOf(vm.shownChannels()), (QStringList{"7", "8", "9", "10", "11", "12"}));
            QTRY_COMPARE(s.player.playlistCount(), 6);
            QTRY_VERIFY(s.f.liveRequests(QStringLiteral("7")) > 0);
            QCOMPARE(s.f.liveRequests(QStringLiteral("1")), 0);
        }
        const auto cats = awaitFuture(s.categories->getCategoriesByType("lives"));
        for (const CategoryModel &c : cats) {
            if (c.categoryId == QLatin1String("20"))
                awaitFuture(s.categories->updateParentalItem("lives", QString::number(*c.id), "1"));
        }
        awaitFuture(s.caty->add(InitialCatyEvent{}));
        s.player.stop();
        {
            LivesViewModel vm;
            s.wire(vm);
            vm.start();
            QTRY_VERIFY(vm.loaded());
            QTest::qWait(200);
            QVERIFY(!vm.hasSelection());
            QVERIFY(vm.shownChannels().isEmpty());
        }
        QCOMPARE(s.f.liveRequests(QStringLiteral("1")), 0);
        s.f.db->parentalLock().unlock(QStringLiteral("home"));
        {
            LivesViewModel vm;
            s.wire(vm);
            QSignalSpy started(&vm, &LiveBrowseViewModel::previewStarted);
            vm.start();
            QTRY_COMPARE(started.count(), 1);
            QCOMPARE(idsOf(vm.shownChannels()), idsOf(s.all));
        }
    }

    // Start: "all", its first channel in the preview from a playlist of the whole
    // list, marked recently viewed; the first OK on it opens full screen at once.
    void startPreviewsFirstAndOkOpensFullScreen()
    {
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        LivesViewModel vm;
        s.wire(vm);
        QSignalSpy started(&vm, &LiveBrowseViewModel::previewStarted);
        vm.start();
        QTRY_COMPARE(started.count(), 1);
        QCOMPARE(vm.column()->selectedItem(), int(LivesViewModel::All));
        QCOMPARE(idsOf(vm.shownChannels()), idsOf(s.all));
        QCOMPARE(vm.selectedIndex(), 0);
        QCOMPARE(vm.selectedStreamId(), s.all.first().streamId.value());
        QTRY_COMPARE(s.player.playlistCount(), 12);
        QTRY_VERIFY(s.f.liveRequests(vm.selectedStreamId()) > 0);
        // A preview counts as watched after a few seconds of playing: wait well past that.
        QTRY_COMPARE_WITH_TIMEOUT(idsOf(awaitFuture(s.recent->getRecentLives())), QStringList{vm.selectedStreamId()},
                                  20000);
        QCOMPARE(vm.titleAt(4), QStringLiteral("channel 4"));

        const int depth = s.router.depth();
        vm.chooseChannel(0);
        vm.chooseChannel(0); // a second OK before the page is in: nothing more
        QCOMPARE(s.router.depth(), depth + 1);
        QCOMPARE(s.router.currentName(), QStringLiteral("full-live"));
        const VideoLiveModel argument = s.fullScreenArgument();
        QCOMPARE(argument.index, 0);
        QVERIFY(!argument.isCatchUp);
        QCOMPARE(idsOf(argument.channels), idsOf(s.all));
        QVERIFY(vm.fullScreenOpen());
    }

    // Back from full screen on another channel: the preview resumes there, in the
    // list it was given; OK on that channel is "the same record" and opens full
    // screen again on that place.
    void backFromFullScreenResumesThere()
    {
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        LivesViewModel vm;
        s.wire(vm);
        QSignalSpy started(&vm, &LiveBrowseViewModel::previewStarted);
        vm.start();
        QTRY_COMPARE(started.count(), 1);
        vm.chooseChannel(0);
        QVERIFY(s.closeFullScreenOn(7));
        QVERIFY(!vm.fullScreenOpen());
        QTRY_COMPARE(started.count(), 2);
        QCOMPARE(vm.selectedIndex(), 7);
        QCOMPARE(vm.selectedRow(), 7);
        QCOMPARE(vm.selectedStreamId(), s.all.at(7).streamId.value());
        QTRY_COMPARE(s.player.playlistIndex(), 7);

        vm.chooseChannel(7);
        QCOMPARE(s.router.currentName(), QStringLiteral("full-live"));
        QCOMPARE(s.fullScreenArgument().index, 7);
        // Closed without a result: the preview stays stopped and nothing is rebuilt.
        QVERIFY(s.router.pop());
        QTest::qWait(100);
        QCOMPARE(started.count(), 2);
    }

    // A channel search replaces the shown list but not the preview: full screen
    // still opens what plays, where it plays; a search that finds nothing keeps it;
    // a channel chosen from the results becomes the new playlist.
    void searchKeepsThePlayingList()
    {
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        LivesViewModel vm;
        s.wire(vm);
        QSignalSpy started(&vm, &LiveBrowseViewModel::previewStarted);
        QSignalSpy shown(&vm, &LiveBrowseViewModel::channelsShown);
        vm.start();
        QTRY_COMPARE(started.count(), 1);
        vm.chooseChannel(3);
        QCOMPARE(started.count(), 1); // a jump in the playlist, not a new one
        QTRY_COMPARE(s.player.playlistIndex(), 3);
        const QString playing = vm.selectedStreamId();

        vm.search(QStringLiteral("nothing like it"));
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(vm.shownChannels().size(), 0);
        QCOMPARE(vm.selectedStreamId(), playing);
        QCOMPARE(vm.column()->selectedItem(), 0);
        QCOMPARE(s.player.playlistCount(), 12);

        vm.search(QStringLiteral("Channel 1"));
        QTRY_COMPARE(shown.count(), 3);
        QCOMPARE(idsOf(vm.shownChannels()), (QStringList{"1", "10", "11", "12"}));
        QCOMPARE(vm.selectedRow(), -1);
        vm.openFullScreen();
        QCOMPARE(idsOf(s.fullScreenArgument().channels), idsOf(s.all));
        QCOMPARE(s.fullScreenArgument().index, 3);
        QVERIFY(s.router.pop());

        // Row 3 of the results is the preview's place in "all": still not the
        // previewed record, since the results are another list.
        vm.chooseChannel(3);
        QCOMPARE(s.router.currentName(), QString());
        QTRY_COMPARE(started.count(), 2);
        QTRY_COMPARE(s.player.playlistCount(), 4);
        QCOMPARE(vm.selectedStreamId(), QStringLiteral("12"));
        vm.chooseChannel(3);
        QCOMPARE(s.router.currentName(), QStringLiteral("full-live"));
        QCOMPARE(idsOf(s.fullScreenArgument().channels), (QStringList{"1", "10", "11", "12"}));
        QCOMPARE(s.fullScreenArgument().index, 3);
    }

    // Two choices before the first list has come: only the latest shows, selects
    // and builds the playlist, whichever answer arrives first.
    void latestChoiceWins_data()
    {
        QTest::addColumn<bool>("categoryFirst");
        QTest::newRow("category, then all") << true;
        QTest::newRow("all, then category") << false;
    }
    void latestChoiceWins()
    {
        QFETCH(bool, categoryFirst);
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        LivesViewModel vm;
        s.wire(vm);
        QSignalSpy started(&vm, &LiveBrowseViewModel::previewStarted);
        QSignalSpy shown(&vm, &LiveBrowseViewModel::channelsShown);
        const int plain = 2; // "Plain" at place 2 (the hidden one keeps its place)
        const QFuture<int> held = s.holdDatabase();
        if (categoryFirst) {
            vm.openCategory(plain);
            vm.chooseItem(LivesViewModel::All);
        } else {
            vm.chooseItem(LivesViewModel::All);
            vm.openCategory(plain);
        }
        QTRY_COMPARE(started.count(), 1);
        QTest::qWait(200);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(started.count(), 1);
        const QStringList expected = categoryFirst ? idsOf(s.all) : QStringList{"7", "8", "9", "10", "11", "12"};
        QCOMPARE(idsOf(vm.shownChannels()), expected);
        QCOMPARE(vm.selectedStreamId(), expected.first());
        QTRY_COMPARE(s.player.playlistCount(), expected.size());
        QCOMPARE(vm.column()->selectedCategoryId(), categoryFirst ? QString() : QStringLiteral("20"));
    }

    // The category stays chosen by its id when the filter moves it; hidden ones are not numbered.
    void categoryKeptByIdUnderFilter()
    {
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        LivesViewModel vm;
        s.wire(vm);
        QCOMPARE(vm.column()->labelAt(0), QStringLiteral("1 Archived"));
        QCOMPARE(vm.column()->labelAt(2), QStringLiteral("2 Plain"));
        QVERIFY(vm.needsCode(0));
        vm.openCategory(2);
        QCOMPARE(vm.column()->selectedCaty(), 2);
        vm.column()->openSearch();
        vm.column()->setFilter(QStringLiteral("PLA"));
        QCOMPARE(vm.column()->count(), 1);
        QCOMPARE(vm.column()->selectedCaty(), 0);
        QCOMPARE(vm.column()->labelAt(0), QStringLiteral("1 Plain"));
        vm.column()->clearSearch();
        QCOMPARE(vm.column()->selectedCaty(), 2);
    }

    // Answers that arrive after the screen has gone change nothing and play nothing.
    void answersAfterClosingAreDropped()
    {
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        auto vm = std::make_unique<LivesViewModel>();
        s.wire(*vm);
        QSignalSpy started(vm.get(), &LiveBrowseViewModel::previewStarted);
        QFuture<int> held = s.holdDatabase();
        vm->start();
        vm->closing();
        QTest::qWait(300);
        QCOMPARE(started.count(), 0);
        QVERIFY(!vm->loaded());
        QCOMPARE(s.player.playlistCount(), 0);
        vm.reset(); // and gone altogether: the pending answers find no receiver
        vm = std::make_unique<LivesViewModel>();
        s.wire(*vm);
        held = s.holdDatabase();
        vm->start();
        vm.reset();
        QTest::qWait(300);
        QCOMPARE(s.player.playlistCount(), 0);
    }

    // Catch-up: the categories with an archive, unnumbered and unlocked; a channel
    // plays its archive from now for its stored length, sent in minutes.
    void catchUpStartAndDuration()
    {
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        CatchUpViewModel vm;
        s.wire(vm);
        QCOMPARE(vm.column()->count(), 1);
        QCOMPARE(vm.column()->labelAt(0), QStringLiteral("Archived"));
        QVERIFY(!vm.column()->lockedAt(0));
        QVERIFY(!vm.hasSelection());

        QSignalSpy shown(&vm, &LiveBrowseViewModel::channelsShown);
        vm.openCategory(0);
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(idsOf(vm.shownChannels()), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QVERIFY(!vm.hasSelection()); // a category alone starts nothing

        LogCapture log;
        const QDateTime before = QDateTime::currentDateTime();
        vm.chooseChannel(2);
        QTRY_VERIFY(!s.f.streams->timeShifts().isEmpty());
        const ProviderStreams::TimeShift sent = s.f.streams->timeShifts().first();
        QCOMPARE(sent.stream, QStringLiteral("3"));
        QCOMPARE(sent.durationMinutes, 3 * 1440);
        QVERIFY(std::abs(sent.start.secsTo(before)) <= 120);
        QVERIFY(log.countStartingWith(QStringLiteral("LOAD VIDEO: ")) == 1);
        QVERIFY(!log.all().contains(QStringLiteral("s3cret")));

        // At 21:05 on 1 May 2024 the start is written 2024-05-01:21-05.
        vm.setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(21, 5, 30)); });
        vm.chooseChannel(3);
        QTRY_VERIFY(log.all().contains(QStringLiteral("&stream=4&start=2024-05-01:21-05&duration=4320")));
    }

    // The archive guide: only archived programmes, newest first, titles decoded;
    // choosing one plays it from its start for its own length.
    void pastProgrammePlaysFromItsStart()
    {
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        CatchUpViewModel vm;
        s.wire(vm);
        QSignalSpy shown(&vm, &LiveBrowseViewModel::channelsShown);
        vm.openCategory(0);
        QTRY_COMPARE(shown.count(), 1);
        vm.chooseChannel(0);
        QTRY_VERIFY(vm.archive()->count() > 0);
        const QDateTime now = QDateTime::currentDateTime();
        QList<GuideEntry> expected;
        for (const GuideEntry &entry : ProviderCatalogue::archiveProgrammes(now)) {
            if (entry.end <= now)
                expected.prepend(entry);
        }
        QCOMPARE(vm.archive()->count(), expected.size());
        for (int row : {0, 1, int(expected.size()) - 1}) {
            const auto programme = vm.archive()->programmeAt(row);
            QVERIFY(programme);
            QCOMPARE(programme->title, expected.at(row).title + QStringLiteral(" · 1"));
            QCOMPARE(programme->start, expected.at(row).start);
            QCOMPARE(programme->minutes(), 120);
        }
        const QString when = vm.archive()->data(vm.archive()->index(0), ArchiveGuide::WhenRole).toString();
        QVERIFY2(when.contains(expected.first().start.toLocalTime().toString(QStringLiteral("HH:mm"))),
                 qPrintable(when));

        QTRY_VERIFY(!s.f.streams->timeShifts().isEmpty());
        vm.chooseProgramme(1);
        QCOMPARE(vm.programmeRow(), 1);
        // The player may ask more than once for one stream: the last request counts.
        QTRY_COMPARE(s.f.streams->timeShifts().last().start, expected.at(1).start);
        const ProviderStreams::TimeShift sent = s.f.streams->timeShifts().last();
        QCOMPARE(sent.stream, QStringLiteral("1"));
        QCOMPARE(sent.durationMinutes, 120);

        // OK on the programme that plays carries it to full screen, at the place reached.
        QTRY_VERIFY_WITH_TIMEOUT(s.player.positionSeconds() >= 1, 15000);
        vm.chooseProgramme(1);
        QCOMPARE(s.router.currentName(), QStringLiteral("full-live"));
        const VideoLiveModel argument = s.fullScreenArgument();
        QVERIFY(argument.isCatchUp);
        QVERIFY(argument.hasProgramme());
        QCOMPARE(argument.index, 0);
        QCOMPARE(argument.programmeStart, expected.at(1).start);
        QCOMPARE(argument.programmeMinutes, 120);
        QCOMPARE(argument.programmeTitle, expected.at(1).title + QStringLiteral(" · 1"));
        QVERIFY2(argument.programmePosition >= 1, qPrintable(QString::number(argument.programmePosition)));
        // Back on the programme at its 9th second: the preview goes on there, not from "now".
        const qsizetype asked = s.f.streams->timeShifts().size();
        QVERIFY(s.router.pop(QVariantList{0, QVariant::fromValue(argument.channels.value(0)), 9}));
        QTRY_VERIFY_WITH_TIMEOUT(s.f.streams->timeShifts().size() > asked, 15000);
        QCOMPARE(s.f.streams->timeShifts().last().start, expected.at(1).start);
        QCOMPARE(vm.programmeRow(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(s.player.positionSeconds() >= 9, 15000);

        // Handed back on another channel (zapped away in full screen): that channel, from now.
        vm.chooseProgramme(1);
        QVERIFY(s.closeFullScreenOn(2));
        QCOMPARE(vm.programmeRow(), -1);
        QTRY_COMPARE_WITH_TIMEOUT(s.f.streams->timeShifts().last().stream, QStringLiteral("3"), 15000);

        // Choosing the channel itself again is the Part's own behaviour: full screen in catch-up mode.
        vm.chooseChannel(2);
        QCOMPARE(s.router.currentName(), QStringLiteral("full-live"));
        QVERIFY(s.fullScreenArgument().isCatchUp);
        QVERIFY(!s.fullScreenArgument().hasProgramme());
    }

    // Archive starts that overlap (the account is still being read for the first):
    // only the latest opens; full screen opens on the very record and hands back.
    void catchUpOverlapAndFullScreen()
    {
        Screens s;
        QVERIFY2(s.setUp(), qPrintable(s.f.error));
        CatchUpViewModel vm;
        s.wire(vm);
        QSignalSpy shown(&vm, &LiveBrowseViewModel::channelsShown);
        QSignalSpy started(&vm, &LiveBrowseViewModel::previewStarted);
        vm.openCategory(0);
        QTRY_COMPARE(shown.count(), 1);
        // Hold the database so that both starts wait for the account: on a quick
        // machine the first read could otherwise finish before the second choice.
        QSemaphore gate;
        const QFuture<void> held = s.f.db->run([&gate](SqlConnection &) { gate.acquire(); });
        vm.chooseChannel(1);
        vm.chooseChannel(4);
        QCOMPARE(started.count(), 0);
        gate.release();
        awaitFuture(held);
        QTRY_COMPARE(started.count(), 1);
        QTRY_VERIFY(!s.f.streams->timeShifts().isEmpty());
        QTest::qWait(200);
        QCOMPARE(started.count(), 1);
        for (const ProviderStreams::TimeShift &sent : s.f.streams->timeShifts())
            QCOMPARE(sent.stream, QStringLiteral("5"));
        QCOMPARE(vm.selectedRow(), 4);

        vm.chooseChannel(4);
        QCOMPARE(s.router.currentName(), QStringLiteral("full-live"));
        QCOMPARE(s.fullScreenArgument().index, 4);
        QVERIFY(s.fullScreenArgument().isCatchUp);
        QVERIFY(s.closeFullScreenOn(2));
        QTRY_COMPARE(started.count(), 2);
        QCOMPARE(vm.selectedStreamId(), QStringLiteral("3"));
        QCOMPARE(vm.selectedRow(), 2);
        QTRY_COMPARE(s.f.streams->timeShifts().last().stream, QStringLiteral("3"));
    }
};

QTEST_MAIN(TstLiveBrowseViewModel)
#include "tst_live_browse_view_model.moc"
