// The live TV and catch-up screens in a real window, the preview drawn through
// OpenGL from the test provider's streams, driven by keys like a remote and by
// the mouse, in English and in Arabic (mirrored). Full screen is reached through
// the router, whose close hands the page's answer back to the screen.
#include "app/my_app.h"
#include "catalogue_fixture.h"
#include "helpers/app_router.h"
#include "live_player_fixture.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "player/player_controller.h"
#include "player/mpris/media_session.h"
#include "player/mpris/media_sessions.h"
#include "presentation/screens/live/catch_up_view_model.h"
#include "presentation/screens/live/lives_view_model.h"
#include "presentation/widgets/channel_number_entry.h"
#include "demo/provider_catalogue.h"
#include "qml_screen.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/channels_locale.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/locale/recent_locale.h"
#include "short_player_limits.h"
#include "test_helpers.h"

#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kWait = 15000;

// `flags` is a set of letters: "l" marks the category as locked and "h" as hidden, and both may be
// given together. Without a letter the field is "0".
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

QByteArray host(const QByteArray &screen)
{
    return R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property bool arabic: false
    property CatyBloc catyHolder
    property CatchupCubit catchupHolder
    property LiveLocale liveStore
    property FavoriteLocale favouriteStore
    property RecentLocale recentStore
    property AuthLocale accountStore
    property SettingsCubit settingsHolder
    property FavoritesCubit favouritesHolder
    property IpTvApi api
    // Where the live screen last was: nothing kept unless a case hands its preferences in.
    property SharedPreferService kept: null
    KeyDispatcher { window: win }
    )" + screen
           + R"( {
        objectName: "screen"
        anchors.fill: parent
        focus: true
        LayoutMirroring.enabled: win.arabic
        LayoutMirroring.childrenInherit: true
        hardwareDecoding: false
        liveLocale: win.liveStore
        accounts: win.accountStore
        favorites: win.favouritesHolder
        settings: win.settingsHolder
        iptv: win.api
    }
}
)";
}

QString titleOf(QQuickItem *item) { return item ? item->property("title").toString() : QStringLiteral("<none>"); }
QString textOf(QQuickItem *item) { return item ? item->property("text").toString() : QStringLiteral("<none>"); }
// A missing item counts as not selected, so a negated check also holds when there is no such item.
bool selected(QQuickItem *item) { return item && item->property("isSelected").toBool(); }

} // namespace

class TstGuiLiveScreens : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;
    LivePlayerFixture m_fx;
    // The members from here on hold pointers into those above them: the bloc uses the API and the
    // category store, and the stores use the fixture's database. Members are destroyed in reverse
    // order, so keep users below what they use.
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<IpTvApi> m_iptv;
    std::unique_ptr<CatyBloc> m_caty;
    std::unique_ptr<CatchupCubit> m_catchup;
    std::unique_ptr<RecentLocale> m_recent;
    std::unique_ptr<ProviderCatalogue> m_catalogue;

    // Channels 1..12: 1-6 in "Archived" (locked, with an archive), 7-12 in
    // "Plain"; "Gone" is hidden; channel 5 (place 4) has no name.
    // With providerNumbers, channels 7-12 carry the provider's numbers 67-72; the others
    // are numbered by their place (1-6).
    void saveCatalogue(bool withCategories, bool providerNumbers = false)
    {
        QList<ChannelLive> list = m_fx.channels(12, {4});
        for (ChannelLive &c : list) {
            const int id = c.streamId.value_or(QString()).toInt();
            const bool first = id <= 6;
            c.categoryId = first ? QStringLiteral("10") : QStringLiteral("20");
            c.tvArchive = first ? QStringLiteral("1") : QStringLiteral("0");
            c.num = providerNumbers && !first ? std::optional<QString>(QString::number(60 + id)) : std::nullopt;
        }
        awaitFuture(m_fx.lives->saveLiveByCaty(list));
        QList<CategoryModel> categories;
        if (withCategories)
            categories = {category("10", "Archived", "l"), category("15", "Gone", "h"), category("20", "Plain")};
        awaitFuture(m_categories->saveChannels(categories, "lives"));
        awaitFuture(m_caty->add(InitialCatyEvent{}));
        awaitFuture(m_catchup->initialCatchUp());
        awaitFuture(m_recent->clearAllRecent());
    }

    std::unique_ptr<QmlScreen> show(const QByteArray &screen, bool arabic = false, SharedPreferService *kept = nullptr)
    {
        const auto object = [](QObject *o) { return QVariant::fromValue(o); };
        QVariantMap properties{{"arabic", arabic},
                               {"kept", object(kept)},
                               {"catyHolder", object(m_caty.get())},
                               {"catchupHolder", object(m_catchup.get())},
                               {"liveStore", object(m_fx.lives.get())},
                               {"favouriteStore", object(m_fx.favouriteStore.get())},
                               {"recentStore", object(m_recent.get())},
                               {"accountStore", object(m_fx.accounts.get())},
                               {"settingsHolder", object(m_fx.settings.get())},
                               {"favouritesHolder", object(m_fx.favorites.get())},
                               {"api", object(m_iptv.get())}};
        QByteArray extra = screen == "LivesScreen"
                               ? QByteArray("caty: win.catyHolder; favoriteLocale: win.favouriteStore; "
                                            "recentLocale: win.recentStore; prefs: win.kept")
                               : QByteArray("catchup: win.catchupHolder");
        QByteArray qml = host(screen);
        qml.replace("iptv: win.api", "iptv: win.api\n        " + extra);
        auto made = std::make_unique<QmlScreen>(qml, properties);
        if (made->isReady())
            playerOf(*made)->setAudioOutput(QStringLiteral("null"));
        return made;
    }

    AppRouter &router() { return m_app->router(); }
    // The full-screen page closes on `position` of the list it was opened with.
    bool closeFullScreenOn(int position)
    {
        // Read before the pop, because it belongs to the entry that the pop removes. The answer
        // has the page's own shape, the place and then the channel; a place outside the list would
        // give an empty channel.
        const auto argument = router().currentArgument().value<VideoLiveModel>();
        return router().pop(QVariantList{position, QVariant::fromValue(argument.channels.value(position))});
    }
    static PlayerController *playerOf(QmlScreen &screen)
    {
        return screen.item("screen")->property("player").value<PlayerController *>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        useDataFolder(m_data.path());
        m_app = std::make_unique<MyApp>();
        m_app->query().setIsTV(true);
        m_app->query().setSize(1000, 600);
        QVERIFY2(m_fx.setUp(), qPrintable(m_fx.error));
        const StreamAccount account = m_fx.streams->account();
        m_catalogue = std::make_unique<ProviderCatalogue>(CatalogueSize{}, account.username, account.password);
        m_catalogue->install(m_fx.provider);
        m_categories = std::make_unique<ChannelsLocale>(m_fx.db.get());
        m_iptv = std::make_unique<IpTvApi>(activeAccountOf(m_fx.accounts.get()));
        m_caty = std::make_unique<CatyBloc>(m_iptv.get(), m_categories.get());
        m_catchup = std::make_unique<CatchupCubit>(m_fx.lives.get(), m_categories.get());
        m_recent = std::make_unique<RecentLocale>(m_fx.db.get());
    }
    void init()
    {
        // Full screen opens over a screen of its own.
        router().start();
        m_fx.streams->clearFaults();
    }
    void cleanupTestCase() { m_app.reset(); }

    // No live categories: nothing chosen, the channel and preview columns stay empty.
    void noCategories()
    {
        saveCatalogue(false);
        auto screen = show("LivesScreen");
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        // The entry has the focus without being chosen: with no categories, focus and selection
        // part ways.
        QTRY_COMPARE(screen->focused(), QStringLiteral("fixed_all"));
        // The checks that follow are negative and would pass at once; the pause gives a late
        // selection time to show itself.
        QTest::qWait(200);
        QVERIFY(!selected(screen->item("fixed_all")));
        QVERIFY(!screen->item("channelColumn")->isVisible());
        QVERIFY(!screen->item("previewColumn")->isVisible());
    }

    // No category with an archive yet: the catch-up screen's focus is on the visible refresh
    // of its "nothing here yet" card; once the catalogue is there, OK on it fills the list
    // and the focus moves onto the first category.
    void emptyCatchUpFocusesItsRefresh()
    {
        saveCatalogue(false);
        auto screen = show("CatchUpScreen");
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QTRY_COMPARE(screen->focused(), QStringLiteral("nothingRefresh"));
        QVERIFY(screen->item("nothingRefresh")->isVisible());
        QCOMPARE(textOf(screen->item("nothingYetText")), qtTrId("nothing_here_yet"));
        awaitFuture(m_categories->saveChannels({category("10", "Archived")}, "lives"));
        screen->press(Qt::Key_Return);
        QTRY_COMPARE(screen->focused(), QStringLiteral("category_0"));
        QVERIFY(!screen->item("nothingYet")->isVisible());
        QCOMPARE(titleOf(screen->item("category_0")), QStringLiteral("Archived"));
    }

    // By keys, in English and mirrored in Arabic: the start on "all" with its first
    // channel playing and marked; the numbering without the hidden category; a
    // locked category cancelled; a category opened; another channel previewed,
    // then opened full screen; back on another channel; the category filter.
    void liveByKeys_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void liveByKeys()
    {
        QFETCH(bool, arabic);
        saveCatalogue(true);
        auto screen = show("LivesScreen", arabic);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        auto *vm = screen->item("screen")->property("viewModel").value<LivesViewModel *>();
        QVERIFY(vm);
        QSignalSpy frames(screen->object("previewVideo"), SIGNAL(firstFrameRendered()));
        QTRY_COMPARE(screen->focused(), QStringLiteral("fixed_all"));
        QVERIFY(frames.wait(kWait));
        QVERIFY(selected(screen->item("fixed_all")));
        QTRY_VERIFY(selected(screen->item("channel_0")));
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 1"));
        QCOMPARE(titleOf(screen->item("channel_4")), QStringLiteral("channel 4"));
        // Marked as watched once it has been on screen for a few seconds.
        QTRY_COMPARE_WITH_TIMEOUT(awaitFuture(m_recent->getRecentLives()).size(), 1,
                                  LivesViewModel::kRecentAfterMs + 3000);
        QVERIFY(m_fx.liveRequests(QStringLiteral("1")) > 0);
        // Mirrored in Arabic: the categories on the right, the preview on the left.
        const qreal categoriesX = screen->item("categoryColumn")->mapToScene({0, 0}).x();
        const qreal channelsX = screen->item("channelColumn")->mapToScene({0, 0}).x();
        QCOMPARE(categoriesX > channelsX, arabic);

        QQuickItem *archived = screen->item("category_0");
        QQuickItem *gone = screen->item("category_1");
        QQuickItem *plain = screen->item("category_2");
        QVERIFY(archived && gone && plain);
        QCOMPARE(titleOf(archived), QStringLiteral("1 Archived"));
        QVERIFY(!gone->isVisible());
        QCOMPARE(titleOf(plain), QStringLiteral("2 Plain"));
        QVERIFY(archived->findChild<QQuickItem *>(QStringLiteral("trailingIcon"))->isVisible());

        // Locked: the code dialog; cancelling it changes nothing.
        QVERIFY(screen->choose(archived));
        QTRY_VERIFY(screen->item("codeField") && screen->item("codeField")->isVisible());
        screen->press(Qt::Key_Escape);
        QTRY_COMPARE(screen->focused(), QStringLiteral("category_0"));
        QVERIFY(selected(screen->item("fixed_all")));
        QCOMPARE(screen->item("channelColumn")->property("count").toInt(), 12);
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 1"));

        QVERIFY(screen->choose(plain));
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 7"));
        QCOMPARE(screen->item("channelColumn")->property("count").toInt(), 6);
        QVERIFY(selected(plain));
        QVERIFY(!selected(screen->item("fixed_all")));
        QCOMPARE(screen->item("categoryColumn")->opacity(), 1.0);

        // Into the channel column: the categories dim. Another channel previews.
        QQuickItem *second = nullptr;
        QTRY_VERIFY((second = screen->item("channel_1")));
        QVERIFY(screen->choose(second));
        QCOMPARE(screen->item("categoryColumn")->opacity(), 0.5);
        QCOMPARE(screen->item("channelColumn")->opacity(), 1.0);
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 8"));
        QTRY_COMPARE(playerOf(*screen)->playlistIndex(), 1);
        QVERIFY(selected(second));

        // OK again on it: full screen on the category's list at that place.
        const int depth = router().depth();
        screen->press(Qt::Key_Return);
        QTRY_COMPARE(router().currentName(), QStringLiteral("full-live"));
        QCOMPARE(router().depth(), depth + 1);
        QCOMPARE(router().currentArgument().value<VideoLiveModel>().index, 1);
        QCOMPARE(router().currentArgument().value<VideoLiveModel>().channels.size(), 6);
        QTRY_VERIFY(!playerOf(*screen)->playing());
        QVERIFY(closeFullScreenOn(4));
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 11"));
        QTRY_COMPARE(playerOf(*screen)->playlistIndex(), 4);
        QVERIFY(selected(screen->item("channel_4")));
        QVERIFY(!selected(second));

        // The filter: "pla" leaves Plain alone, numbered 1; clearing brings all back.
        QVERIFY(screen->choose(screen->item("searchEntry")));
        QTRY_COMPARE(screen->focused(), QStringLiteral("categorySearch"));
        screen->type(QStringLiteral("pla"));
        QTRY_COMPARE(vm->column()->count(), 1);
        QTRY_COMPARE(titleOf(screen->item("category_0")), QStringLiteral("1 Plain"));
        QVERIFY(selected(screen->item("category_0")));
        screen->click(screen->item("clearButton"));
        QTRY_COMPARE(vm->column()->count(), 3);
        QVERIFY(!screen->item("categorySearch"));
        QCOMPARE(vm->column()->selectedCaty(), 2);
    }

    // Every row shows its channel's number (the provider's, else its place). Digits typed
    // from the first focus show the number and tune after a pause, or at once on OK; a
    // number of another list opens "all" on its channel; a number no channel has says so.
    void numbersTune_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void numbersTune()
    {
        QFETCH(bool, arabic);
        saveCatalogue(true, true);
        auto screen = show("LivesScreen", arabic);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QTRY_COMPARE(screen->focused(), QStringLiteral("fixed_all"));
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 1"));
        const auto numberOf = [&](int row) {
            QQuickItem *card = screen->item(QStringLiteral("channel_%1").arg(row));
            return card ? card->property("number").toString() : QStringLiteral("<none>");
        };
        QCOMPARE(numberOf(0), QStringLiteral("1"));
        QCOMPARE(numberOf(5), QStringLiteral("6"));
        QCOMPARE(numberOf(6), QStringLiteral("67"));
        QVERIFY(screen->item("channel_6")->findChild<QQuickItem *>(QStringLiteral("number"))->isVisible());

        // One digit: shown, and tuned once no key came for a while.
        screen->press(Qt::Key_3);
        QCOMPARE(textOf(screen->item("numberText")), QStringLiteral("3"));
        QVERIFY(screen->item("numberEntry")->isVisible());
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 1"));
        QTest::qWait(ChannelNumberEntry::kWaitMs - 500);
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 1"));
        QTRY_COMPARE_WITH_TIMEOUT(textOf(screen->item("previewName")), QStringLiteral("Channel 3"), 2000);
        QVERIFY(!screen->item("numberEntry")->isVisible());
        QTRY_COMPARE(screen->focused(), QStringLiteral("channel_2"));
        QTRY_COMPARE_WITH_TIMEOUT(playerOf(*screen)->playlistIndex(), 2, kWait);

        // The provider's number, entered at once by OK (not choosing the focused row).
        const int depth = router().depth();
        screen->press({Qt::Key_6, Qt::Key_8, Qt::Key_Return});
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 8"));
        QCOMPARE(router().depth(), depth);
        QTRY_COMPARE(screen->focused(), QStringLiteral("channel_7"));
        QTRY_COMPARE_WITH_TIMEOUT(playerOf(*screen)->playlistIndex(), 7, kWait);

        // No channel has it: said, and nothing changes.
        screen->press({Qt::Key_9, Qt::Key_9, Qt::Key_Return});
        QTRY_COMPARE(textOf(screen->item("numberText")), qtTrId("live_no_channel_number").arg(99));
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 8"));
        QTRY_VERIFY_WITH_TIMEOUT(!screen->item("numberEntry")->isVisible(), ChannelNumberEntry::kMessageMs + 1000);

        // From a category without it: "all" opens on the channel.
        QVERIFY(screen->choose(screen->item("category_2")));
        QTRY_COMPARE(screen->item("channelColumn")->property("count").toInt(), 6);
        screen->press({Qt::Key_2, Qt::Key_Return});
        QTRY_VERIFY(selected(screen->item("fixed_all")));
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 2"));
        QTRY_COMPARE(screen->focused(), QStringLiteral("channel_1"));
        QCOMPARE(screen->item("channelColumn")->property("count").toInt(), 12);
    }

    // Catch-up takes typed numbers too: a channel of another category opens that category
    // on it, one of the column is picked at once on OK, and a channel without an archive
    // or a number without a channel is said.
    void catchUpNumbers_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void catchUpNumbers()
    {
        QFETCH(bool, arabic);
        saveCatalogue(true, true);
        auto screen = show("CatchUpScreen", arabic);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QTRY_COMPARE(screen->focused(), QStringLiteral("category_0"));
        QVERIFY(!screen->item("previewColumn")->isVisible());

        // No channels shown yet: the number opens the category that holds it, on it.
        screen->press(Qt::Key_3);
        QCOMPARE(textOf(screen->item("numberText")), QStringLiteral("3"));
        QVERIFY(screen->item("numberEntry")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(textOf(screen->item("previewName")), QStringLiteral("Channel 3"),
                                  ChannelNumberEntry::kWaitMs + 3000);
        QVERIFY(!screen->item("numberEntry")->isVisible());
        QVERIFY(selected(screen->item("category_0")));
        QTRY_COMPARE(screen->focused(), QStringLiteral("channel_2"));
        QVERIFY(selected(screen->item("channel_2")));
        QTRY_VERIFY(!m_fx.streams->timeShifts().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.streams->timeShifts().last().stream, QStringLiteral("3"), kWait);

        // A channel of the column, entered at once by OK: picked, and no full screen for the row.
        const int depth = router().depth();
        screen->press({Qt::Key_6, Qt::Key_Return});
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 6"));
        QCOMPARE(router().depth(), depth);
        QTRY_COMPARE(screen->focused(), QStringLiteral("channel_5"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fx.streams->timeShifts().last().stream, QStringLiteral("6"), kWait);

        // The provider's number of a channel without an archive: said, nothing changes.
        screen->press({Qt::Key_6, Qt::Key_8, Qt::Key_Return});
        QTRY_COMPARE(textOf(screen->item("numberText")), qtTrId("catchup_no_archive_number").arg(68));
        QVERIFY(screen->item("numberEntry")->isVisible());
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 6"));
        QCOMPARE(screen->focused(), QStringLiteral("channel_5"));

        // No channel has it at all.
        screen->press({Qt::Key_9, Qt::Key_9, Qt::Key_Return});
        QTRY_COMPARE(textOf(screen->item("numberText")), qtTrId("live_no_channel_number").arg(99));
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 6"));
        QTRY_VERIFY_WITH_TIMEOUT(!screen->item("numberEntry")->isVisible(), ChannelNumberEntry::kMessageMs + 3000);
        QCOMPARE(router().depth(), depth);

        // From the category column too: the first digit takes the focus to the channel column,
        // and OK enters the number there.
        screen->press(arabic ? Qt::Key_Right : Qt::Key_Left);
        QTRY_COMPARE(screen->focused(), QStringLiteral("category_0"));
        screen->press({Qt::Key_4, Qt::Key_Return});
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 4"));
        QTRY_COMPARE(screen->focused(), QStringLiteral("channel_3"));
    }

    // The preview says in its own frame why a channel does not play, OK on the
    // channel tries again; catch-up hides what played before a past programme that fails.
    void previewFailures()
    {
        using Fault = ProviderStreams::Fault;
        const ShortPlayerLimits limits;
        saveCatalogue(true);
        m_fx.streams->setFault(ProviderStreams::FaultTarget::Playlist, Fault::withStatus(403));
        auto screen = show("LivesScreen");
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QQuickItem *card = screen->item("playbackFailure");
        QVERIFY(card);
        QTRY_COMPARE(screen->focused(), QStringLiteral("fixed_all"));
        QTRY_VERIFY_WITH_TIMEOUT(card->isVisible(), kWait);
        QCOMPARE(textOf(screen->item("failureText")), qtTrId("playback_refused_stream") + " (403)");
        // In the preview's own frame, not over the list.
        QVERIFY(card->parentItem()->objectName().isEmpty());
        QCOMPARE(card->height(), screen->item("previewVideo")->height());
        // Into the list, onto the channel that failed: OK tries it again, the screen stays.
        QVERIFY(screen->walkTo(screen->item("channel_0")));
        m_fx.streams->clearFaults();
        QSignalSpy frames(screen->object("previewVideo"), SIGNAL(firstFrameRendered()));
        const int depth = router().depth();
        screen->press(Qt::Key_Return);
        QVERIFY(frames.wait(kWait));
        QTRY_VERIFY(!card->isVisible());
        QCOMPARE(router().depth(), depth);
        QVERIFY(playerOf(*screen)->playing());
    }

    void catchUpFailureHidesThePreviousProgramme()
    {
        using Fault = ProviderStreams::Fault;
        const ShortPlayerLimits limits;
        saveCatalogue(true);
        auto screen = show("CatchUpScreen");
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QTRY_COMPARE(screen->focused(), QStringLiteral("category_0"));
        screen->press(Qt::Key_Return);
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = screen->item("channel_0")));
        QSignalSpy frames(screen->object("previewVideo"), SIGNAL(firstFrameRendered()));
        QVERIFY(screen->choose(first));
        QVERIFY(frames.wait(kWait));
        QQuickItem *card = screen->item("playbackFailure");
        QVERIFY(card && !card->isVisible());
        // The channel is live; a past programme is not.
        QObject *overlay = screen->object("previewControls");
        QVERIFY(overlay && !overlay->property("programme").toBool());
        // A past programme the provider is slow to send: the message covers the picture
        // of what played before, whole and opaque.
        m_fx.streams->setFault(ProviderStreams::FaultTarget::Media, Fault::delay(30000));
        QQuickItem *programme = nullptr;
        QTRY_VERIFY((programme = screen->item("programme_1")));
        QVERIFY(screen->choose(programme));
        QVERIFY(overlay->property("programme").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(card->isVisible(), kWait);
        QCOMPARE(textOf(screen->item("failureText")), qtTrId("playback_channel_not_answering"));
        QCOMPARE(card->property("color").value<QColor>().alpha(), 255);
        QCOMPARE(card->mapRectToScene(card->boundingRect()),
                 screen->item("previewVideo")->mapRectToScene(screen->item("previewVideo")->boundingRect()));
        QTRY_VERIFY(!playerOf(*screen)->playing());
        // OK on the programme again, the fault lifted: it plays.
        m_fx.streams->clearFaults();
        screen->press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(playerOf(*screen)->playing() && !card->isVisible(), kWait);
    }

    // The bar's channel search: nothing found leaves an empty column and the
    // preview playing; the mouse chooses and a double click opens one page.
    void searchAndMouse()
    {
        saveCatalogue(true);
        auto screen = show("LivesScreen");
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QSignalSpy frames(screen->object("previewVideo"), SIGNAL(firstFrameRendered()));
        // Channel 1 has to be playing first, so that the empty search below can show that it
        // leaves the preview alone.
        QVERIFY(frames.wait(kWait));
        QTRY_VERIFY(screen->item("channel_3"));

        screen->click(screen->item("searchButton"));
        QTRY_COMPARE(screen->focused(), QStringLiteral("searchField"));
        screen->type(QStringLiteral("zzz"));
        QTRY_COMPARE(screen->item("channelColumn")->property("count").toInt(), 0);
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 1"));
        QVERIFY(playerOf(*screen)->playing());
        // A second click on the button ends the search and brings back all 12 channels.
        screen->click(screen->item("searchButton"));
        QTRY_COMPARE(screen->item("channelColumn")->property("count").toInt(), 12);

        QQuickItem *fourth = nullptr;
        QTRY_VERIFY((fourth = screen->item("channel_3")));
        // One click only previews. The channel is then the current one, so each half of the double
        // click below could open it.
        screen->click(fourth);
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 4"));
        const int depth = router().depth();
        QTest::mouseDClick(screen->window(), Qt::LeftButton, Qt::NoModifier,
                           fourth->mapToScene(QPointF(fourth->width() / 2, fourth->height() / 2)).toPoint());
        QTRY_COMPARE(router().currentName(), QStringLiteral("full-live"));
        // Time for a second push to arrive; the depth must have grown by one only.
        QTest::qWait(100);
        QCOMPARE(router().depth(), depth + 1);
        // Closed without an answer, unlike closeFullScreenOn().
        QVERIFY(router().pop());
    }

    // Catch-up by keys and mouse: the categories with an archive (no numbers, no
    // lock), a channel's archive in the preview, its past programmes, and one of
    // them played from its start.
    void catchUpByKeysAndMouse_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic") << true;
    }
    void catchUpByKeysAndMouse()
    {
        QFETCH(bool, arabic);
        saveCatalogue(true);
        // The fixture outlives each data row, so requests from the row before may already be on
        // record; only growth beyond this number counts.
        const int before = int(m_fx.streams->timeShifts().size());
        auto screen = show("CatchUpScreen", arabic);
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QTRY_COMPARE(screen->focused(), QStringLiteral("category_0"));
        QCOMPARE(titleOf(screen->item("category_0")), QStringLiteral("Archived"));
        QVERIFY(!screen->item("category_0")->findChild<QQuickItem *>(QStringLiteral("trailingIcon"))->isVisible());
        QVERIFY(!screen->item("previewColumn")->isVisible());

        // Unlike on the live screen, opening a category here starts nothing: the preview stays
        // hidden until a channel is chosen.
        screen->press(Qt::Key_Return);
        QQuickItem *third = nullptr;
        QTRY_VERIFY((third = screen->item("channel_2")));
        QVERIFY(!screen->item("previewColumn")->isVisible());
        QSignalSpy frames(screen->object("previewVideo"), SIGNAL(firstFrameRendered()));
        QVERIFY(screen->choose(third));
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 3"));
        QVERIFY(frames.wait(kWait));
        QVERIFY(m_fx.streams->timeShifts().size() > before);
        // The last request is the one that counts, as the list may begin with those of other
        // channels.
        QCOMPARE(m_fx.streams->timeShifts().last().stream, QStringLiteral("3"));
        QVERIFY(selected(third));

        QQuickItem *programme = nullptr;
        QTRY_VERIFY((programme = screen->item("programme_1")));
        QVERIFY(titleOf(programme).endsWith(QStringLiteral("· 3")));
        // The list's heading stands at the side the language reads from.
        QQuickItem *heading = screen->item("archiveTitle");
        // The heading's box is mapped to its parent, and its centre is compared with the parent's
        // middle: in the right half when mirrored, otherwise in the left.
        const QRectF headingBox = heading->mapRectToItem(heading->parentItem(), heading->boundingRect());
        QCOMPARE(headingBox.center().x() > heading->parentItem()->width() / 2, arabic);
        auto *vm = screen->item("screen")->property("viewModel").value<CatchUpViewModel *>();
        // The expected start is taken from the view model before the programme is chosen.
        // QDateTime compares moments, so the two sides may be in different time zones.
        const QDateTime start = vm->archive()->programmeAt(1)->start;
        QVERIFY(screen->choose(programme));
        // The player may ask more than once for one stream: the last request counts.
        QTRY_COMPARE(m_fx.streams->timeShifts().last().start, start);
        // A single programme asks for 120 minutes, not for the channel's whole archive.
        QCOMPARE(m_fx.streams->timeShifts().last().durationMinutes, 120);
        QVERIFY(selected(programme));

        screen->click(screen->item("programme_0"));
        QTRY_COMPARE(m_fx.streams->timeShifts().last().start, vm->archive()->programmeAt(0)->start);

        // The channel itself again: full screen in catch-up mode.
        screen->click(third);
        QTRY_COMPARE(router().currentName(), QStringLiteral("full-live"));
        QVERIFY(router().currentArgument().value<VideoLiveModel>().isCatchUp);
        // Place 5 is the last of the six archived channels, Channel 6; the catch-up screen takes
        // over the answer just as the live screen does.
        QVERIFY(closeFullScreenOn(5));
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 6"));
        QVERIFY(selected(screen->item("channel_5")));
    }

    // The screen starts on the entry and channel watched last (kept per account), and
    // "recent_view" lists what was watched for a few seconds, newest first.
    void startsWhereTheViewerLeft()
    {
        saveCatalogue(true);
        SharedPreferService prefs(m_data.filePath(QStringLiteral("kept.ini")));
        {
            auto screen = show("LivesScreen", false, &prefs);
            QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
            QTRY_VERIFY_WITH_TIMEOUT(selected(screen->item("channel_0")), kWait);
            QVERIFY(screen->choose(screen->item("channel_3")));
            QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 4"));
            QTest::qWait(LivesViewModel::kRecentAfterMs / 2);
            // A channel passed through in less than a few seconds is not "watched".
            QVERIFY(screen->choose(screen->item("channel_5")));
            QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 6"));
            QTest::qWait(LivesViewModel::kRecentAfterMs + 1000);
            QVERIFY(screen->choose(screen->item("channel_2")));
            QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 3"));
            QTest::qWait(LivesViewModel::kRecentAfterMs + 1000);
        }
        QStringList recent;
        for (const ChannelLive &c : awaitFuture(m_recent->getRecentLives()))
            recent << c.name.value_or(QString());
        QVERIFY2(!recent.contains("Channel 4"), qPrintable(recent.join(",")));
        QVERIFY2(recent.contains("Channel 3") && recent.contains("Channel 6"), qPrintable(recent.join(",")));

        // A new opening: on "all" again, at the channel left.
        auto screen = show("LivesScreen", false, &prefs);
        QTRY_VERIFY_WITH_TIMEOUT(selected(screen->item("channel_2")), kWait);
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 3"));
        QVERIFY(selected(screen->item("fixed_all")));
        // "recent_view": newest first, and the screen comes back there next time.
        QVERIFY(screen->choose(screen->item("fixed_recent_view")));
        QTRY_COMPARE(titleOf(screen->item("channel_0")), QStringLiteral("Channel 3"));
        QCOMPARE(titleOf(screen->item("channel_1")), QStringLiteral("Channel 6"));
        QVERIFY(screen->choose(screen->item("channel_1")));
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 6"));
        screen.reset();
        screen = show("LivesScreen", false, &prefs);
        QTRY_VERIFY_WITH_TIMEOUT(selected(screen->item("fixed_recent_view")), kWait);
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 6"));
    }

    // A channel that ends: the preview's player moves on by itself, and the name, the
    // highlight, the favourite mark and the guide follow it.
    void previewFollowsThePlayer()
    {
        saveCatalogue(true);
        m_fx.streams->setShort(QStringLiteral("1"));
        auto screen = show("LivesScreen");
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        QTRY_VERIFY_WITH_TIMEOUT(selected(screen->item("channel_0")), kWait);
        m_fx.streams->setShort(QStringLiteral("1"), false);
        // The short stream plays out first (and its end may be retried once).
        QTRY_COMPARE_WITH_TIMEOUT(playerOf(*screen)->playlistIndex(), 1, 3 * kWait);
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 2"));
        QVERIFY(selected(screen->item("channel_1")));
        QVERIFY(!selected(screen->item("channel_0")));
        auto *vm = screen->item("screen")->property("viewModel").value<LivesViewModel *>();
        QCOMPARE(vm->selectedStreamId(), QStringLiteral("2"));
        QCOMPARE(screen->item("previewGuide")->property("streamId").toString(), QStringLiteral("2"));
        // Its favourite mark is the new channel's.
        QVERIFY(screen->choose(screen->item("favouriteButton")));
        QTRY_VERIFY_WITH_TIMEOUT(vm->isFavourite(), kWait);
        QCOMPARE(m_fx.favorites->state().favLives.value(0).streamId.value_or(QString()), QStringLiteral("2"));
        m_fx.favorites->addLive(m_fx.favorites->state().favLives.value(0), false);
        QTRY_VERIFY_WITH_TIMEOUT(m_fx.favorites->state().favLives.isEmpty(), kWait);
    }

    // The desktop's next and previous move the preview along the list it plays: the
    // name, the mark and what the desktop shows follow; a focus on the previewed row goes
    // along, a focus elsewhere stays; past either end nothing moves.
    void desktopNextAndPreviousZapThePreview()
    {
        saveCatalogue(true);
        auto screen = show("LivesScreen");
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        auto *vm = screen->item("screen")->property("viewModel").value<LivesViewModel *>();
        QVERIFY(vm);
        QTRY_VERIFY_WITH_TIMEOUT(selected(screen->item("channel_0")), kWait);
        QTRY_COMPARE(screen->focused(), QStringLiteral("fixed_all"));
        QPointer<MediaSession> session;
        QTRY_VERIFY_WITH_TIMEOUT((session = m_app->mediaSessions().current()), kWait);
        QCOMPARE(session->player(), playerOf(*screen));
        QCOMPARE(session->title(), QStringLiteral("Channel 1"));
        QVERIFY(session->canGoNext());
        QVERIFY(!session->canGoPrevious());

        // The focus on the previewed channel moves with it.
        QVERIFY(screen->walkTo(screen->item("channel_0")));
        session->requestNext();
        QTRY_COMPARE(playerOf(*screen)->playlistIndex(), 1);
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 2"));
        QVERIFY(selected(screen->item("channel_1")));
        QVERIFY(!selected(screen->item("channel_0")));
        QCOMPARE(session->title(), QStringLiteral("Channel 2"));
        QVERIFY(session->canGoPrevious());
        QCOMPARE(screen->focused(), QStringLiteral("channel_1"));
        session->requestPrevious();
        QTRY_COMPARE(playerOf(*screen)->playlistIndex(), 0);
        QTRY_COMPARE(session->title(), QStringLiteral("Channel 1"));
        QCOMPARE(screen->focused(), QStringLiteral("channel_0"));
        QVERIFY(!session->canGoPrevious());
        vm->step(-1);
        QCOMPARE(vm->selectedIndex(), 0);

        // A focus elsewhere stays where the viewer left it.
        QVERIFY(screen->walkTo(screen->item("fixed_all")));
        session->requestNext();
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 2"));
        QCOMPARE(screen->focused(), QStringLiteral("fixed_all"));

        // The last channel of a category: nothing after it.
        QQuickItem *plain = screen->item("category_2");
        QVERIFY(screen->choose(plain));
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 7"));
        QQuickItem *last = nullptr;
        QTRY_VERIFY((last = screen->item("channel_5")));
        QVERIFY(screen->choose(last));
        QTRY_COMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 12"));
        QTRY_VERIFY(!session->canGoNext());
        QVERIFY(session->canGoPrevious());
        vm->step(1);
        session->requestNext();
        QTest::qWait(300);
        QCOMPARE(textOf(screen->item("previewName")), QStringLiteral("Channel 12"));
        QCOMPARE(playerOf(*screen)->playlistIndex(), 5);
    }

    // The catch-up preview too: the desktop's next plays the next archived channel.
    void desktopNextMovesTheCatchUpPreview()
    {
        saveCatalogue(true);
        auto screen = show("CatchUpScreen");
        QVERIFY2(screen->isReady(), qPrintable(screen->errors()));
        auto *vm = screen->item("screen")->property("viewModel").value<CatchUpViewModel *>();
        QVERIFY(vm);
        QTRY_COMPARE(screen->focused(), QStringLiteral("category_0"));
        screen->press(Qt::Key_Return);
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = screen->item("channel_0")));
        QSignalSpy restarted(playerOf(*screen), &PlayerController::playbackRestarted);
        QVERIFY(screen->choose(first));
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() > 0, kWait);
        QPointer<MediaSession> session;
        QTRY_VERIFY_WITH_TIMEOUT((session = m_app->mediaSessions().current()), kWait);
        QCOMPARE(session->title(), QStringLiteral("Channel 1"));
        QVERIFY(session->canGoNext());
        QVERIFY(!session->canGoPrevious());

        restarted.clear();
        session->requestNext();
        QTRY_COMPARE(vm->selectedStreamId(), QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() > 0, kWait);
        QCOMPARE(session->title(), QStringLiteral("Channel 2"));
        QVERIFY(session->canGoPrevious());
        QVERIFY(selected(screen->item("channel_1")));
        QCOMPARE(screen->focused(), QStringLiteral("channel_1"));
    }
};

QTEST_MAIN(TstGuiLiveScreens)
#include "tst_gui_live_screens.moc"
