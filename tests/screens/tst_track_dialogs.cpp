// The track buttons and choosers of the player overlays, driven by keys against a
// real player playing the test provider's movie (two audio tracks, one of them
// titled, and one titled subtitle track), then an episode with one audio track.
#include "app/my_app.h"
#include "player/player_controller.h"
#include "player/stream_addresses.h"
#include "demo/provider_streams.h"
#include "presentation/widgets/held_tracks.h"
#include "qml_screen.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"
#include "repository/locale/auth_locale.h"
#include "test_helpers.h"

#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kWait = 15000;

const QByteArray kScreen = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 800; height: 500
    KeyDispatcher { window: win }
    PlayerController { id: player; objectName: "player"; nullOutputs: true; hardwareDecoding: false }
    TrackOptions { id: options; objectName: "options"; player: player; focus: true }
    Component.onCompleted: options.children[0].forceActiveFocus()
}
)";

// The same, with the account whose languages are kept handed in.
const QByteArray kAccountScreen = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 800; height: 500
    property SharedPreferService keptIn
    property AuthLocale accountStore
    KeyDispatcher { window: win }
    PlayerController { id: player; objectName: "player"; nullOutputs: true; hardwareDecoding: false }
    TrackOptions {
        id: options
        objectName: "options"
        player: player
        prefs: win.keptIn
        accounts: win.accountStore
        focus: true
    }
    Component.onCompleted: options.children[0].forceActiveFocus()
}
)";

QString badge(QQuickItem *button) { return button->findChild<QQuickItem *>("badgeText")->property("text").toString(); }

// A named part of the chooser's footer (the note for an empty list, its "Off").
QQuickItem *part(QmlScreen &screen, const QString &dialogName, const char *name)
{
    auto *footer = qobject_cast<QQuickItem *>(screen.object(dialogName)->property("footer").value<QObject *>());
    return footer ? footer->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

// The positions of the entries ticked as playing, and whether "Off" is.
QList<int> ticked(QmlScreen &screen, const QString &dialogName, bool *offTicked = nullptr)
{
    QList<int> out;
    auto *list = qobject_cast<QQuickItem *>(screen.object(dialogName)->property("contentItem").value<QObject *>());
    const int count = list->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
        if (entry && entry->findChild<QQuickItem *>("currentMark")->isVisible())
            out << i;
    }
    if (offTicked) {
        QQuickItem *off = part(screen, dialogName, "trackOff");
        *offTicked = off && off->isVisible() && off->findChild<QQuickItem *>("currentMark")->isVisible();
    }
    return out;
}

QStringList listed(QmlScreen &screen, const QString &dialogName)
{
    QStringList out;
    auto *list = qobject_cast<QQuickItem *>(screen.object(dialogName)->property("contentItem").value<QObject *>());
    const int count = list->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 0));
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
        out << (entry ? entry->findChild<QQuickItem *>("label")->property("text").toString() : QString());
    }
    return out;
}
} // namespace

class TstTrackDialogs : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    std::unique_ptr<ProviderStreams> m_streams;
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app; // the look of the widgets comes from the root

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TAVOLIN_DATA_DIR", m_data.path().toUtf8());
        m_app = std::make_unique<MyApp>();
        QVERIFY(m_provider.start());
        m_streams = std::make_unique<ProviderStreams>(m_provider);
        QString error;
        QVERIFY2(m_streams->prepare(&error), qPrintable(error));
    }

    // Before the player reports anything: badges read 0 and the chooser opens empty.
    void emptyListsOpenEmptyDialogs()
    {
        QmlScreen screen(kScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QCOMPARE(badge(screen.item("subtitleButton")), QString("0"));
        QCOMPARE(badge(screen.item("audioButton")), QString("0"));
        QCOMPARE(screen.focused(), QString("subtitleButton"));
        screen.press(Qt::Key_Return);
        QObject *dialog = screen.object("subtitleDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QString("Select Subtitle"));
        QCOMPARE(listed(screen, "subtitleDialog"), QStringList());
        // It says there is none, and the focus is on its "Off", which chooses no track.
        QQuickItem *note = part(screen, "subtitleDialog", "noTracks");
        QVERIFY(note);
        QTRY_VERIFY2(note->isVisible(),
                     qPrintable(note->property("text").toString() + QString::number(note->height())));
        QCOMPARE(note->property("text").toString(), qtTrId("no_subtitles"));
        QTRY_COMPARE(screen.focused(), QString("trackOff"));
        QVERIFY(part(screen, "subtitleDialog", "trackOff")->isVisible());
        // The audio chooser has neither.
        QVERIFY(!part(screen, "audioDialog", "trackOff")->isVisible());
        screen.press(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(screen.focused(), QString("subtitleButton"));
    }

    void choosingByKeysSetsTheTrack()
    {
        QmlScreen screen(kScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        auto *player = qobject_cast<PlayerController *>(screen.object("player"));
        const StreamAccount account = m_streams->account();
        player->open({StreamAddresses::movie(account, "52", "mkv"), StreamAddresses::episode(account, "9001", "mp4")},
                     0);
        QTRY_COMPARE_WITH_TIMEOUT(badge(screen.item("audioButton")), QString("2"), kWait);
        QCOMPARE(badge(screen.item("subtitleButton")), QString("1"));

        // Audio: the titled track by its title, the other as "Track 2"; the second is chosen.
        screen.press({Qt::Key_Right, Qt::Key_Return});
        QObject *audio = screen.object("audioDialog");
        QTRY_VERIFY(audio->property("opened").toBool());
        QCOMPARE(audio->property("title").toString(), QString("Select Audio"));
        QCOMPARE(listed(screen, "audioDialog"), (QStringList{ProviderStreams::kAudioTitle, "Track 2"}));
        QTRY_COMPARE(screen.focused(), QString("track0"));
        screen.press({Qt::Key_Down, Qt::Key_Return});
        // Closed at once, without waiting for the player.
        QVERIFY(!audio->property("opened").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(player->audioTracks().at(1).selected, kWait);
        QTRY_COMPARE(screen.focused(), QString("audioButton"));

        // Subtitle: listed by its title alone.
        screen.press({Qt::Key_Left, Qt::Key_Return});
        QTRY_VERIFY(screen.object("subtitleDialog")->property("opened").toBool());
        QCOMPARE(listed(screen, "subtitleDialog"), QStringList{ProviderStreams::kSubtitleTitle});
        QVERIFY(!part(screen, "subtitleDialog", "noTracks")->isVisible());
        // No subtitle shows yet: the chooser opens on its "Off"; the track is above it.
        QTRY_COMPARE(screen.focused(), QString("trackOff"));
        screen.press({Qt::Key_Up, Qt::Key_Return});
        QTRY_VERIFY_WITH_TIMEOUT(player->subtitleTracks().at(0).selected, kWait);
        // "Off" under the track turns it off again.
        QTRY_COMPARE(screen.focused(), QString("subtitleButton"));
        screen.press(Qt::Key_Return);
        QTRY_VERIFY(screen.object("subtitleDialog")->property("opened").toBool());
        QTRY_COMPARE(screen.focused(), QString("track0"));
        screen.press({Qt::Key_Down, Qt::Key_Return});
        QTRY_VERIFY(!screen.object("subtitleDialog")->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!player->subtitleTracks().at(0).selected, kWait);

        // On to the episode (one audio track, no subtitles): the held lists stay, and the
        // second audio entry, which the episode does not have, changes nothing.
        player->jump(1);
        QTRY_VERIFY_WITH_TIMEOUT(player->playlistIndex() == 1 && player->audioTracks().size() == 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(player->audioTracks().at(0).selected, kWait);
        QCOMPARE(badge(screen.item("audioButton")), QString("2"));
        QCOMPARE(badge(screen.item("subtitleButton")), QString("1"));
        screen.press({Qt::Key_Right, Qt::Key_Return});
        QTRY_VERIFY(audio->property("opened").toBool());
        QCOMPARE(listed(screen, "audioDialog"), (QStringList{ProviderStreams::kAudioTitle, "Track 2"}));
        screen.press({Qt::Key_Down, Qt::Key_Return});
        QTRY_VERIFY(!audio->property("visible").toBool());
        QTest::qWait(400);
        QVERIFY(player->audioTracks().at(0).selected);
        QVERIFY(player->playing());
    }

    // The choosers tick the track that plays and open on it ("Off" while no subtitle
    // shows). The languages chosen are kept for the account: the next item plays the
    // kept audio language and no subtitle after "Off"; another account keeps its own.
    void currentTrackAndKeptLanguages()
    {
        QTemporaryDir dir;
        SqlDb db(dir.path());
        SharedPreferService prefs(dir.filePath("prefs.ini"), SharedPreferService::HashCost::Minimum);
        AuthLocale accounts(&db, nullptr, &prefs);
        UserModel user;
        user.accountName = QStringLiteral("home");
        user.domain = QStringLiteral("http://127.0.0.1");
        user.active = 1;
        user.userInfo = UserInfo{};
        user.serverInfo = ServerInfo{};
        QVERIFY(await(accounts.saveActiveUser(user)));
        QmlScreen screen(kAccountScreen,
                         {{"keptIn", QVariant::fromValue(&prefs)}, {"accountStore", QVariant::fromValue(&accounts)}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        auto *player = qobject_cast<PlayerController *>(screen.object("player"));
        const StreamAccount account = m_streams->account();
        const QString movie = StreamAddresses::movie(account, "52", "mkv");
        player->open({movie, StreamAddresses::episode(account, "9001", "mp4"), movie}, 0);
        QTRY_COMPARE_WITH_TIMEOUT(badge(screen.item("audioButton")), QString("2"), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(player->audioTracks().at(0).selected, kWait);

        // The first audio track plays: ticked, and the focus opens on it.
        screen.press({Qt::Key_Right, Qt::Key_Return});
        QTRY_VERIFY(screen.object("audioDialog")->property("opened").toBool());
        QCOMPARE(ticked(screen, "audioDialog"), QList<int>{0});
        QTRY_COMPARE(screen.focused(), QString("track0"));
        screen.press({Qt::Key_Down, Qt::Key_Return});
        QTRY_VERIFY_WITH_TIMEOUT(player->audioTracks().at(1).selected, kWait);
        // Opened again: the second is ticked and focused.
        QTRY_COMPARE(screen.focused(), QString("audioButton"));
        screen.press(Qt::Key_Return);
        QTRY_VERIFY(screen.object("audioDialog")->property("opened").toBool());
        QCOMPARE(ticked(screen, "audioDialog"), QList<int>{1});
        QTRY_COMPARE(screen.focused(), QString("track1"));
        screen.press(Qt::Key_Escape);
        QTRY_COMPARE(screen.focused(), QString("audioButton"));

        // Subtitles off: "Off" is ticked and holds the focus when the chooser opens again.
        screen.press({Qt::Key_Left, Qt::Key_Return});
        QTRY_VERIFY(screen.object("subtitleDialog")->property("opened").toBool());
        QTRY_VERIFY(screen.focused() == QString("track0") || screen.focused() == QString("trackOff"));
        screen.walkTo(part(screen, "subtitleDialog", "trackOff"));
        screen.press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!player->subtitleTracks().at(0).selected, kWait);
        QTRY_COMPARE(screen.focused(), QString("subtitleButton"));
        screen.press(Qt::Key_Return);
        QTRY_VERIFY(screen.object("subtitleDialog")->property("opened").toBool());
        bool off = false;
        QCOMPARE(ticked(screen, "subtitleDialog", &off), QList<int>{});
        QVERIFY(off);
        QTRY_COMPARE(screen.focused(), QString("trackOff"));
        screen.press(Qt::Key_Escape);
        QCOMPARE(prefs.viewing(HeldTracks::kAudioKey, "home").toString(), QString(ProviderStreams::kAudioLanguage2));
        QCOMPARE(prefs.viewing(HeldTracks::kSubtitleKey, "home").toString(), QString(HeldTracks::kOff));
        QVERIFY(prefs.viewing(HeldTracks::kAudioKey, "another").isNull());

        // The episode has one audio track in another language: it plays that one.
        player->jump(1);
        QTRY_VERIFY_WITH_TIMEOUT(player->playlistIndex() == 1 && player->audioTracks().size() == 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(player->audioTracks().at(0).selected, kWait);
        // The movie again: its kept language plays, and no subtitle.
        player->jump(2);
        QTRY_VERIFY_WITH_TIMEOUT(player->playlistIndex() == 2 && player->audioTracks().size() == 2, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(player->audioTracks().at(1).selected, kWait);
        QVERIFY(!player->audioTracks().at(0).selected);
        QTRY_VERIFY_WITH_TIMEOUT(!player->subtitleTracks().isEmpty(), kWait);
        QTest::qWait(300);
        QVERIFY(!player->subtitleTracks().at(0).selected);

        // Another page's player (a fresh engine) plays the account's language from the start;
        // another account has its own (none kept: the first track).
        // The position of the audio track that plays once the item settled; -1 for none.
        const auto playingTrackOn = [&](AuthLocale &store) {
            QmlScreen other(kAccountScreen,
                            {{"keptIn", QVariant::fromValue(&prefs)}, {"accountStore", QVariant::fromValue(&store)}});
            auto *fresh = qobject_cast<PlayerController *>(other.object("player"));
            fresh->open({movie}, 0);
            if (!QTest::qWaitFor([&] { return fresh->audioTracks().size() == 2 && fresh->playing(); }, kWait))
                return -1;
            QTest::qWait(500);
            const QList<MediaTrack> tracks = fresh->audioTracks();
            return tracks.at(1).selected ? 1 : tracks.at(0).selected ? 0 : -1;
        };
        QCOMPARE(playingTrackOn(accounts), 1);
        QTemporaryDir otherDir;
        SqlDb otherDb(otherDir.path());
        AuthLocale others(&otherDb, nullptr, &prefs);
        user.accountName = QStringLiteral("away");
        QVERIFY(await(others.saveActiveUser(user)));
        QCOMPARE(playingTrackOn(others), 0);
    }

    // Languages match as languages, whatever letters a stream writes them in.
    void languagesMatchByCode()
    {
        QVERIFY(HeldTracks::sameLanguage("eng", "en"));
        QVERIFY(HeldTracks::sameLanguage("EN", "eng"));
        QVERIFY(HeldTracks::sameLanguage("fre", "fr"));
        QVERIFY(!HeldTracks::sameLanguage("eng", "fre"));
        QVERIFY(!HeldTracks::sameLanguage("", ""));
        QVERIFY(!HeldTracks::sameLanguage("eng", ""));
    }

    void cleanupTestCase() { m_app.reset(); }

    // A pointer works like OK: a click on the badge presses its button.
    void clickOnTheBadgeOpensTheChooser()
    {
        QmlScreen screen(kScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        screen.click(screen.item("audioButton")->findChild<QQuickItem *>("badge"));
        QTRY_VERIFY(screen.object("audioDialog")->property("opened").toBool());
    }
};

QTEST_MAIN(TstTrackDialogs)
#include "tst_track_dialogs.moc"
