// The track buttons and choosers of the player overlays, driven by keys against a
// real player playing the test provider's movie (two audio tracks, one of them
// titled, and one titled subtitle track), then an episode with one audio track.
#include "app/my_app.h"
#include "player/player_controller.h"
#include "player/stream_addresses.h"
#include "demo/provider_streams.h"
#include "qml_screen.h"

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

QString badge(QQuickItem *button) { return button->findChild<QQuickItem *>("badgeText")->property("text").toString(); }

// A named part of the chooser's footer (the note for an empty list, its "Off").
QQuickItem *part(QmlScreen &screen, const QString &dialogName, const char *name)
{
    auto *footer = qobject_cast<QQuickItem *>(screen.object(dialogName)->property("footer").value<QObject *>());
    return footer ? footer->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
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
        QTRY_VERIFY2(note->isVisible(), qPrintable(note->property("text").toString() + QString::number(note->height())));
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
        screen.press(Qt::Key_Return);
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
