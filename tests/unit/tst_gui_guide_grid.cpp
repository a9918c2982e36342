// The guide grid in a real window, driven by keys like a remote, in English and in
// Arabic (mirrored: time runs from right to left): the cursor moving along programmes
// and across channels, OK on a future programme showing its details, OK on a past
// programme of an archived channel playing it from its start for its length against
// the test provider (OK on it again carries it to full screen at its place, and
// what full screen hands back decides the preview), OK on the programme on now
// playing the channel; the category choice beside the grid, with the parental
// rules of the live list.
#include "app/my_app.h"
#include "helpers/app_router.h"
#include "catalogue_fixture.h"
#include "live_player_fixture.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "player/player_controller.h"
#include "presentation/screens/live/guide_grid_view_model.h"
#include "qml_screen.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/guide_locale.h"
#include "test_helpers.h"

#include <QDateTime>
#include <ctime>
#include <QTest>

namespace {
QByteArray xmltvTime(qint64 utc)
{
    return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toUtf8() + " +0000";
}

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

const QByteArray kHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property bool arabic: false
    property LiveLocale liveStore
    property GuideLocale guideStore
    property AuthLocale accountStore
    property SettingsCubit settingsHolder
    property FavoritesCubit favouritesHolder
    property CatyBloc catyHolder
    KeyDispatcher { window: win }
    GuideScreen {
        objectName: "screen"
        anchors.fill: parent
        focus: true
        LayoutMirroring.enabled: win.arabic
        LayoutMirroring.childrenInherit: true
        hardwareDecoding: false
        liveLocale: win.liveStore
        guideLocale: win.guideStore
        accounts: win.accountStore
        favorites: win.favouritesHolder
        settings: win.settingsHolder
        caty: win.catyHolder
    }
}
)";
} // namespace

class TstGuiGuideGrid : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;
    LivePlayerFixture m_fx;
    std::unique_ptr<GuideLocale> m_guide;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<IpTvApi> m_iptv;
    std::unique_ptr<CatyBloc> m_caty;
    qint64 m_now = 0;
    static constexpr int kChannels = 12;

    // Each channel: a past programme of two hours that ended at the hour, the hour on now,
    // and the one after it. (The test provider plays archives of past programmes that
    // start on a whole hour and last two hours, as its own archive guide lists them.)
    qint64 hour() const { return m_now / 3600 * 3600; }
    qint64 pastStart() const { return hour() - 2 * 3600; }

    std::unique_ptr<QmlScreen> show(bool arabic)
    {
        const auto object = [](QObject *o) { return QVariant::fromValue(o); };
        auto made = std::make_unique<QmlScreen>(kHost, QVariantMap{{"arabic", arabic},
                                                                   {"liveStore", object(m_fx.lives.get())},
                                                                   {"guideStore", object(m_guide.get())},
                                                                   {"accountStore", object(m_fx.accounts.get())},
                                                                   {"settingsHolder", object(m_fx.settings.get())},
                                                                   {"favouritesHolder", object(m_fx.favorites.get())},
                                                                   {"catyHolder", object(m_caty.get())}});
        if (made->isReady())
            made->item("screen")->property("player").value<PlayerController *>();
        return made;
    }
    static GuideGridViewModel *vmOf(QmlScreen &screen)
    {
        return screen.item("screen")->property("viewModel").value<GuideGridViewModel *>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The fixture's programmes lie two hours either side of now, on the real clock (the
        // provider's): run in a zone where now is about noon, so none of them crosses
        // midnight into another day of the grid, whatever the hour of the run.
        const int eastOfUtc = 12 - QDateTime::currentDateTimeUtc().time().hour();
        qputenv("TZ", QByteArray("TST") + QByteArray::number(-eastOfUtc));
        tzset();
        const int localHour = QDateTime::currentDateTime().time().hour();
        QVERIFY2(localHour >= 10 && localHour <= 14, qPrintable(QString::number(localHour)));
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        m_app->query().setIsTV(true);
        m_app->query().setSize(1000, 600);
        QVERIFY2(m_fx.setUp(), qPrintable(m_fx.error));
        QList<ChannelLive> list = m_fx.channels(kChannels);
        for (ChannelLive &c : list)
            c.epgChannelId = QStringLiteral("ch%1.tv").arg(*c.streamId);
        list[3].epgChannelId = QString(); // a channel without a guide
        for (int i = 0; i < list.size(); ++i)
            list[i].categoryId = i < 6 ? QStringLiteral("1") : QStringLiteral("2");
        awaitFuture(m_fx.lives->saveLiveByCaty(list));
        // Two categories of channels, a hidden one and a locked one (both without channels,
        // so "all" shows every channel whatever the lock).
        m_categories = std::make_unique<ChannelsLocale>(m_fx.db.get());
        awaitFuture(m_categories->saveChannels(
            {category("1", "News"), category("2", "Sport"), category("3", "Hidden", "h"), category("4", "Locked", "l")},
            "lives"));
        m_iptv = std::make_unique<IpTvApi>(activeAccountOf(m_fx.accounts.get()));
        m_caty = std::make_unique<CatyBloc>(m_iptv.get(), m_categories.get());
        awaitFuture(m_caty->add(InitialCatyEvent{}));
        // The provider plays archives only of what has passed on its own clock: the real one.
        m_now = QDateTime::currentSecsSinceEpoch();
        m_guide = std::make_unique<GuideLocale>(m_fx.db.get());
        m_guide->setClock([this] { return m_now; });
        QByteArray xml = "<tv>";
        for (const ChannelLive &c : list) {
            const QByteArray id = "ch" + c.streamId->toUtf8() + ".tv";
            const QByteArray n = c.streamId->toUtf8();
            xml += "<programme channel=\"" + id + "\" start=\"" + xmltvTime(pastStart()) + "\" stop=\""
                   + xmltvTime(hour()) + "\"><title>Before " + n + "</title></programme>";
            xml += "<programme channel=\"" + id + "\" start=\"" + xmltvTime(hour()) + "\" stop=\""
                   + xmltvTime(hour() + 3600) + "\"><title>Now " + n + "</title></programme>";
            xml += "<programme channel=\"" + id + "\" start=\"" + xmltvTime(hour() + 3600) + "\" stop=\""
                   + xmltvTime(hour() + 2 * 3600) + "\"><title>Later " + n + "</title><desc>What comes " + n
                   + "</desc><category>Drama</category><episode-num system=\"xmltv_ns\">1.4.</episode-num>"
                     "</programme>";
        }
        xml += "</tv>";
        const QString path = m_data.filePath("guide.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml);
        file.close();
        const auto account = awaitFuture(m_fx.lives->activeAccountName());
        QVERIFY(account);
        const GuideSaveResult saved = awaitFuture(m_guide->saveGuideFile(path, *account));
        QVERIFY2(saved.saved, qPrintable(saved.error));
    }
    void init() { m_fx.streams->clearFaults(); }
    void cleanupTestCase()
    {
        m_caty.reset();
        m_iptv.reset();
        m_guide.reset();
        m_app.reset();
    }

    void drivenByTheRemote_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void drivenByTheRemote()
    {
        QFETCH(bool, arabic);
        auto screen = show(arabic);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        GuideGridViewModel *vm = vmOf(*screen);
        QTRY_VERIFY(screen->item("programme_0_1"));
        // The cursor starts on what is on now, on the first channel.
        QTRY_COMPARE(vm->cursorIndex(), 1);
        QCOMPARE(vm->cursorRow(), 0);
        QCOMPARE(screen->item("programme_0_1")->property("kind").toInt(), int(GuideGridViewModel::Now));
        QCOMPARE(screen->item("programme_0_0")->property("kind").toInt(), int(GuideGridViewModel::PastPlayable));
        QVERIFY(screen->item("nowLine")->isVisible());
        // Time runs the way the language reads.
        const qreal nowX = screen->item("programme_0_1")->x();
        const qreal laterX = screen->item("programme_0_2")->x();
        QCOMPARE(laterX > nowX, !arabic);
        const Qt::Key ahead = arabic ? Qt::Key_Left : Qt::Key_Right;
        const Qt::Key back = arabic ? Qt::Key_Right : Qt::Key_Left;

        // OK on a future programme: its details.
        screen->press(ahead);
        QCOMPARE(vm->cursorIndex(), 2);
        QVERIFY(screen->item("programme_0_2")->property("current").toBool());
        screen->press(Qt::Key_Return);
        QTRY_COMPARE(screen->item("detailTitle")->property("text").toString(), QStringLiteral("Later 1  ·  S2 E5"));
        QCOMPARE(vm->detailText(), QStringLiteral("What comes 1"));
        QVERIFY(vm->detailTime().contains(QLatin1Char('-')));
        QCOMPARE(vm->detailCategory(), QStringLiteral("Drama"));

        // OK on a past programme of an archived channel: played from its start for its length.
        screen->press({back, back});
        QCOMPARE(vm->cursorIndex(), 0);
        screen->press(Qt::Key_Return);
        QCOMPARE(vm->detailTitle(), QString());
        QTRY_VERIFY(!m_fx.streams->timeShifts().isEmpty());
        QTRY_COMPARE(m_fx.streams->timeShifts().last().start.toSecsSinceEpoch(), pastStart());
        QCOMPARE(m_fx.streams->timeShifts().last().durationMinutes, 120);
        QCOMPARE(m_fx.streams->timeShifts().last().stream, QStringLiteral("1"));

        // Down keeps the time: the past programme of the next channel; then the one on now plays it.
        screen->press(Qt::Key_Down);
        QCOMPARE(vm->cursorRow(), 1);
        QCOMPARE(vm->cursorIndex(), 0);
        screen->press(ahead);
        const int before = m_fx.liveRequests(QStringLiteral("2"));
        screen->press(Qt::Key_Return);
        QTRY_VERIFY(m_fx.liveRequests(QStringLiteral("2")) > before);

        // A channel without a guide, a page of channels, the last and the first.
        screen->press({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(vm->cursorRow(), 3);
        QCOMPARE(vm->programmeCount(3), 0);
        screen->press(Qt::Key_PageDown);
        QCOMPARE(vm->cursorRow(), 3 + GuideGridViewModel::kPageRows);
        screen->press(Qt::Key_End);
        QCOMPARE(vm->cursorRow(), kChannels - 1);
        // A row read ahead of the view is drawn with its programmes when it comes into view.
        QTRY_VERIFY(screen->item(QStringLiteral("programme_%1_1").arg(kChannels - 1)));
        const QList<QQuickItem *> title
            = screen->item(QStringLiteral("programme_%1_1").arg(kChannels - 1))->childItems();
        QVERIFY(!title.isEmpty());
        QTRY_COMPARE(title.first()->property("text").toString(), QStringLiteral("Now %1").arg(kChannels));
        screen->press(Qt::Key_Home);
        QCOMPARE(vm->cursorRow(), 0);
        QTRY_VERIFY(vm->cursorIndex() >= 0);
    }

    void aPastProgrammeGoesToFullScreenAndBack_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void aPastProgrammeGoesToFullScreenAndBack()
    {
        QFETCH(bool, arabic);
        constexpr int kWait = 15000;
        AppRouter &router = m_app->router();
        router.start(); // full screen opens over a screen of its own
        const int depth = router.depth();
        auto screen = show(arabic);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        GuideGridViewModel *vm = vmOf(*screen);
        PlayerController *preview = vm->player();
        preview->setAudioOutput(QStringLiteral("null"));
        QTRY_COMPARE(vm->cursorIndex(), 1);

        // The second channel's past programme plays in the preview from its start.
        screen->press({Qt::Key_Down, arabic ? Qt::Key_Right : Qt::Key_Left});
        QCOMPARE(vm->cursorRow(), 1);
        QCOMPARE(vm->cursorIndex(), 0);
        const qsizetype first = m_fx.streams->timeShifts().size();
        screen->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.streams->timeShifts().size() > first, kWait);
        QCOMPARE(m_fx.streams->timeShifts().last().start.toSecsSinceEpoch(), pastStart());
        QCOMPARE(m_fx.streams->timeShifts().last().stream, QStringLiteral("2"));
        QCOMPARE(router.depth(), depth);
        QTRY_VERIFY_WITH_TIMEOUT(preview->positionSeconds() >= 1, kWait);

        // OK on it again: full screen, on that programme of that channel where the preview is in it.
        screen->press(Qt::Key_Return);
        QTRY_COMPARE(router.currentName(), QStringLiteral("full-live"));
        QVERIFY(vm->fullScreenOpen());
        const VideoLiveModel argument = router.currentArgument().value<VideoLiveModel>();
        QVERIFY(!argument.isCatchUp); // the other channels play live
        QVERIFY(argument.hasProgramme());
        QCOMPARE(argument.index, 1);
        QCOMPARE(argument.channels.size(), kChannels);
        QCOMPARE(argument.programmeStart.toSecsSinceEpoch(), pastStart());
        QCOMPARE(argument.programmeMinutes, 120);
        QCOMPARE(argument.programmeTitle, QStringLiteral("Before 2"));
        QVERIFY2(argument.programmePosition >= 1, qPrintable(QString::number(argument.programmePosition)));

        // Back on the programme at its 9th second: the preview goes on there.
        const qsizetype asked = m_fx.streams->timeShifts().size();
        QVERIFY(router.pop(QVariantList{1, QVariant::fromValue(argument.channels.at(1)), 9}));
        QVERIFY(!vm->fullScreenOpen());
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.streams->timeShifts().size() > asked, kWait);
        QCOMPARE(m_fx.streams->timeShifts().last().start.toSecsSinceEpoch(), pastStart());
        QCOMPARE(m_fx.streams->timeShifts().last().stream, QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(preview->positionSeconds() >= 9, kWait);

        // Again, and handed back on another channel (zapped away): that channel, live.
        screen->press(Qt::Key_Return);
        QTRY_COMPARE(router.currentName(), QStringLiteral("full-live"));
        const int live = m_fx.liveRequests(QStringLiteral("3"));
        QVERIFY(router.pop(QVariantList{2, QVariant::fromValue(argument.channels.at(2))}));
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.liveRequests(QStringLiteral("3")) > live, kWait);
        QCOMPARE(vm->selectedStreamId(), QStringLiteral("3"));
        // The grid has the keys again; OK on the past programme plays it, it opens nothing.
        const qsizetype shifts = m_fx.streams->timeShifts().size();
        screen->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.streams->timeShifts().size() > shifts, kWait);
        QCOMPARE(m_fx.streams->timeShifts().last().stream, QStringLiteral("2"));
        QCOMPARE(vm->selectedStreamId(), QStringLiteral("2"));
        // OK on what is on now of that channel plays it live; it opens nothing.
        const int now = m_fx.liveRequests(QStringLiteral("2"));
        screen->press({arabic ? Qt::Key_Left : Qt::Key_Right, Qt::Key_Return});
        QCOMPARE(vm->cursorIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.liveRequests(QStringLiteral("2")) > now, kWait);
        QCOMPARE(router.depth(), depth);
        QCOMPARE(router.depth(), depth);
    }

    // A past programme the provider refuses: said in the preview's own frame, and OK on
    // it tries again (it does not carry a failure to full screen).
    void aRefusedProgrammeIsSaidAndRetried()
    {
        constexpr int kWait = 15000;
        AppRouter &router = m_app->router();
        router.start();
        const int depth = router.depth();
        m_fx.streams->setFault(ProviderStreams::FaultTarget::Media, ProviderStreams::Fault::withStatus(403));
        auto screen = show(false);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        GuideGridViewModel *vm = vmOf(*screen);
        vm->player()->setAudioOutput(QStringLiteral("null"));
        QTRY_COMPARE(vm->cursorIndex(), 1);
        screen->press({Qt::Key_Left, Qt::Key_Return});
        QCOMPARE(vm->cursorIndex(), 0);
        QQuickItem *card = screen->item("playbackFailure");
        QVERIFY(card);
        QTRY_VERIFY_WITH_TIMEOUT(card->isVisible(), kWait);
        QCOMPARE(screen->item("failureText")->property("text").toString(),
                 qtTrId("playback_refused_stream") + " (403)");
        m_fx.streams->clearFaults();
        const qsizetype asked = m_fx.streams->timeShifts().size();
        screen->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.streams->timeShifts().size() > asked, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!card->isVisible(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(vm->player()->positionSeconds() >= 1, kWait);
        QCOMPARE(router.depth(), depth);
    }

    void aTitleSearchTakesTheGridThere()
    {
        auto screen = show(false);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        GuideGridViewModel *vm = vmOf(*screen);
        QTRY_COMPARE(vm->cursorIndex(), 1);
        // Up from the first channel reaches the search; the keyboard sheet takes the title.
        screen->press(Qt::Key_Up);
        QTRY_COMPARE(screen->focused(), QStringLiteral("guideSearch"));
        screen->press(Qt::Key_Return);
        QTRY_VERIFY(screen->object("searchSheet")->property("opened").toBool());
        // What the on-screen keyboard reports as it is typed on (its own keys are tested with it).
        QVERIFY(QMetaObject::invokeMethod(screen->object("searchSheet"), "changed", Q_ARG(QString, "later 1")));
        screen->press(Qt::Key_Escape); // Back closes the sheet, the text stays
        QTRY_VERIFY(!screen->object("searchSheet")->property("opened").toBool());
        QTRY_COMPARE(screen->focused(), QStringLiteral("guideSearch"));
        // "Later 1", "Later 10", "Later 11", "Later 12"; the programmes of channel 4, which has no guide id, none.
        QTRY_COMPARE(vm->resultCount(), 4);
        QVERIFY(vm->resultLine(1).endsWith(QStringLiteral("Channel 10: Later 10")));
        screen->press({Qt::Key_Down, Qt::Key_Down});
        QTRY_COMPARE(screen->focused(), QStringLiteral("result_1"));
        screen->press(Qt::Key_Return);
        // The grid is on channel 10's programme, a future one: its details show.
        QTRY_COMPARE(vm->detailTitle(), QStringLiteral("Later 10"));
        QCOMPARE(vm->cursorRow(), 9);
        QCOMPARE(vm->cursorIndex(), 2);
        // Back in the grid: the arrows move the cursor again.
        screen->press(Qt::Key_Up);
        QCOMPARE(vm->cursorRow(), 8);
    }

    void aCategoryChosenBesideTheGrid_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void aCategoryChosenBesideTheGrid()
    {
        QFETCH(bool, arabic);
        auto screen = show(arabic);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        GuideGridViewModel *vm = vmOf(*screen);
        QTRY_COMPARE(vm->cursorIndex(), 1);
        QCOMPARE(vm->channels()->rowCount(), kChannels);
        QCOMPARE(screen->item("guideCategory")->property("title").toString(), qtTrId("all"));
        // The cursor a programme ahead: the time it stands at is kept across categories.
        screen->press(arabic ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(vm->cursorIndex(), 2);

        // Up from the first channel, then across to the category button; OK opens the list on "all".
        screen->press(Qt::Key_Up);
        QTRY_COMPARE(screen->focused(), QStringLiteral("guideSearch"));
        screen->press(arabic ? Qt::Key_Left : Qt::Key_Right);
        QTRY_COMPARE(screen->focused(), QStringLiteral("guideCategory"));
        screen->press(Qt::Key_Return);
        QTRY_VERIFY(screen->object("categorySheet")->property("opened").toBool());
        QTRY_COMPARE(screen->focused(), QStringLiteral("fixed_all"));
        // The hidden category is left out of the list and its numbers; the locked one is marked.
        QTRY_VERIFY(screen->item("category_3"));
        QVERIFY(!screen->item("category_2")->isVisible());
        QCOMPARE(screen->item("category_3")->property("title").toString(), QStringLiteral("3 Locked"));
        QVERIFY(screen->item("category_3")->findChild<QQuickItem *>(QStringLiteral("trailingIcon"))->isVisible());

        // The locked category asks for its code; Back leaves everything as it was.
        screen->press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QTRY_COMPARE(screen->focused(), QStringLiteral("category_3"));
        screen->press(Qt::Key_Return);
        QTRY_VERIFY(screen->item("codeField") && screen->item("codeField")->isVisible());
        screen->press(Qt::Key_Escape);
        QTRY_COMPARE(screen->focused(), QStringLiteral("category_3"));
        QCOMPARE(vm->channels()->rowCount(), kChannels);

        // Sport: its six channels, the cursor on the first at the same time, the list closed.
        screen->press(Qt::Key_Up);
        QTRY_COMPARE(screen->focused(), QStringLiteral("category_1"));
        screen->press(Qt::Key_Return);
        QTRY_VERIFY(!screen->object("categorySheet")->property("opened").toBool());
        QTRY_COMPARE(vm->channels()->rowCount(), 6);
        QCOMPARE(vm->categoryName(), QStringLiteral("Sport"));
        QCOMPARE(screen->item("guideCategory")->property("title").toString(), QStringLiteral("Sport"));
        QTRY_COMPARE(vm->programmeTitle(0, vm->cursorIndex()), QStringLiteral("Later 7"));
        QCOMPARE(vm->cursorRow(), 0);
        // The grid has the keys again.
        screen->press(Qt::Key_Down);
        QCOMPARE(vm->cursorRow(), 1);

        // Back in the list closes it without a change; "all" brings every channel back.
        screen->press({Qt::Key_Up, Qt::Key_Up});
        QTRY_COMPARE(screen->focused(), QStringLiteral("guideSearch"));
        screen->press(arabic ? Qt::Key_Left : Qt::Key_Right);
        screen->press(Qt::Key_Return);
        QTRY_VERIFY(screen->object("categorySheet")->property("opened").toBool());
        screen->press(Qt::Key_Escape);
        QTRY_VERIFY(!screen->object("categorySheet")->property("opened").toBool());
        QCOMPARE(vm->channels()->rowCount(), 6);
        screen->press(Qt::Key_Down);
        QCOMPARE(vm->cursorRow(), 1);
        screen->press({Qt::Key_Up, Qt::Key_Up});
        screen->press(arabic ? Qt::Key_Left : Qt::Key_Right);
        screen->press(Qt::Key_Return);
        QTRY_COMPARE(screen->focused(), QStringLiteral("fixed_all"));
        screen->press(Qt::Key_Return);
        QTRY_COMPARE(vm->channels()->rowCount(), kChannels);
        QCOMPARE(vm->categoryName(), QString());
    }

    // "all" comes as its first rows, then whole: the rows after are added, and the cursor
    // stays where the viewer took it meanwhile.
    void allComesFirstRowsThenWhole()
    {
        GuideGridViewModel vm;
        vm.setLiveLocale(m_fx.lives.get());
        vm.setGuideLocale(m_guide.get());
        vm.setFirstRows(5);
        QList<int> counts;
        connect(&vm, &LiveBrowseViewModel::channelsShown, this, [&] {
            counts << vm.channels()->rowCount();
            if (counts.size() == 1)
                vm.moveAcross(3); // a key pressed while the rest is on its way
        });
        vm.start();
        QTRY_COMPARE(counts, (QList<int>{5, kChannels}));
        QCOMPARE(vm.cursorRow(), 3);
        QCOMPARE(vm.channels()->rowCount(), kChannels);
        QCOMPARE(vm.titleAt(kChannels - 1), QStringLiteral("Channel %1").arg(kChannels));
        // Every row reads its programmes, the ones added too.
        QTRY_COMPARE(vm.programmeCount(kChannels - 1), 3);
    }

    void theDaySwitchReachesAsFarAsTheArchive()
    {
        auto screen = show(false);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        GuideGridViewModel *vm = vmOf(*screen);
        QTRY_COMPARE(vm->cursorIndex(), 1);
        // The fixture's channels keep 3 days; the guide goes no further than today.
        for (int i = 0; i < 5; ++i)
            vm->switchDay(-1);
        QCOMPARE(vm->day(), -3);
        QVERIFY(!screen->item("nowLine")->isVisible());
        for (int i = 0; i < 5; ++i)
            vm->switchDay(1);
        QCOMPARE(vm->day(), 0);
        // A click on a block does what OK does (once today's programmes are read again).
        QTRY_COMPARE(vm->programmeCount(2), 3);
        QTRY_VERIFY(screen->item("programme_2_2"));
        screen->click(screen->item("programme_2_2"));
        QTRY_COMPARE(vm->detailTitle(), QStringLiteral("Later 3"));
    }
};

QTEST_MAIN(TstGuiGuideGrid)
#include "tst_gui_guide_grid.moc"
