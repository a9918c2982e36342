// A playlist account's catch-up in a real window: its channels that declare an
// archive, their past programmes read from the stored guide (a playlist has no
// provider to ask), and a programme chosen by keys played from the address the
// entry's own catch-up form gives, with the test provider's real streams.
#include "app/my_app.h"
#include "catalogue_fixture.h"
#include "live_player_fixture.h"
#include "logic/cubits/catchup/catchup_cubit.h"
#include "logic/cubits/download/playlist_download.h"
#include "player/player_controller.h"
#include "presentation/screens/player/full_video_live_view_model.h"
#include "helpers/app_router.h"
#include "presentation/screens/live/catch_up_view_model.h"
#include "qml_screen.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/models/playlist_account.h"
#include "test_helpers.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {
constexpr int kWait = 15000;

const QByteArray kHost = R"(
import QtQuick
import QtQuick.Window
import Tavolin
Window {
    id: win
    width: 1000; height: 600
    property CatchupCubit catchupHolder
    property LiveLocale liveStore
    property AuthLocale accountStore
    property SettingsCubit settingsHolder
    property FavoritesCubit favouritesHolder
    property GuideLocale guideStore
    property IpTvApi api
    KeyDispatcher { window: win }
    CatchUpScreen {
        objectName: "screen"
        anchors.fill: parent
        focus: true
        hardwareDecoding: false
        catchup: win.catchupHolder
        liveLocale: win.liveStore
        accounts: win.accountStore
        favorites: win.favouritesHolder
        settings: win.settingsHolder
        guideLocale: win.guideStore
        iptv: win.api
    }
}
)";

QByteArray xmltvTime(qint64 utc)
{
    return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString("yyyyMMddHHmmss").toLatin1() + " +0000";
}
QString titleOf(QQuickItem *item) { return item ? item->property("title").toString() : QStringLiteral("<none>"); }
} // namespace

class TstGuiPlaylistCatchup : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    std::unique_ptr<MyApp> m_app;
    LivePlayerFixture m_fx;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<GuideLocale> m_guide;
    std::unique_ptr<IpTvApi> m_iptv;
    std::unique_ptr<CatchupCubit> m_catchup;
    qint64 m_hour = 0; // the start of the hour on now

    // A playlist's own address of a channel on the provider: the stream itself.
    QString ownPath(int n) const
    {
        const StreamAccount a = m_fx.streams->account();
        return QStringLiteral("/live/%1/%2/%3.ts").arg(a.username, a.password).arg(n);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TAVOLIN_DATA_DIR", m_data.path().toUtf8());
        m_app = std::make_unique<MyApp>();
        m_app->query().setIsTV(true);
        m_app->query().setSize(1000, 600);
        QVERIFY2(m_fx.setUp(), qPrintable(m_fx.error));
        m_categories = std::make_unique<ChannelsLocale>(m_fx.db.get());
        m_movies = std::make_unique<MoviesLocale>(m_fx.db.get());
        m_guide = std::make_unique<GuideLocale>(m_fx.db.get());
        m_iptv = std::make_unique<IpTvApi>(activeAccountOf(m_fx.accounts.get()));
        m_catchup = std::make_unique<CatchupCubit>(m_fx.lives.get(), m_categories.get());

        // Three channels on the provider's streams; the first two keep two days, the third none.
        const QString base = m_fx.provider.baseUrl();
        QByteArray playlist = "#EXTM3U\n";
        for (int n = 1; n <= 3; ++n) {
            playlist += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(n) + ".example\" group-title=\"News\"";
            if (n < 3)
                playlist += " catchup=\"append\" catchup-days=\"2\" catchup-source=\"?utc={utc}&dur={duration}\"";
            playlist += ",Channel " + QByteArray::number(n) + "\n" + base.toUtf8() + ownPath(n).toUtf8() + "\n";
        }
        // Served like a provider's own playlist, whose address carries the password its
        // entries repeat: they are stored with it hidden and played with it put back.
        m_fx.provider.route("/lists/get.php", [playlist](const ProviderRequest &) {
            return ProviderResponse::text(playlist, "audio/x-mpegurl");
        });
        const StreamAccount provider = m_fx.streams->account();
        const QString source = base + "/lists/get.php?username=" + provider.username
                               + "&password=" + QUrl::toPercentEncoding(provider.password) + "&type=m3u_plus";
        QVERIFY(awaitFuture(m_fx.accounts->saveActiveUser(PlaylistAccount::make("list", {source, QString(), {}}))));
        PlaylistApi api;
        PlaylistDownload download(&api, m_categories.get(), m_fx.lives.get(), m_movies.get());
        const PlaylistDownloadResult stored = awaitFuture(download.download(source));
        QVERIFY2(stored.ok, qPrintable(stored.error));
        for (const ChannelLive &channel : awaitFuture(m_fx.lives->getAllLives()))
            QVERIFY2(!channel.directSource->contains(provider.password), qPrintable(*channel.directSource));

        // The guide: two past hours and the hour on now, for every channel.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        m_hour = now - now % 3600;
        QByteArray guide = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
        for (int n = 1; n <= 3; ++n) {
            const QByteArray channel = "ch" + QByteArray::number(n) + ".example";
            guide += "<channel id=\"" + channel + "\"><display-name>Channel</display-name></channel>\n";
            const char *titles[] = {"Earlier", "Before", "Now"};
            for (int h = 0; h < 3; ++h) {
                const qint64 start = m_hour + (h - 2) * 3600;
                guide += "<programme start=\"" + xmltvTime(start) + "\" stop=\"" + xmltvTime(start + 3600)
                         + "\" channel=\"" + channel + "\"><title>" + titles[h] + " " + QByteArray::number(n)
                         + "</title></programme>\n";
            }
        }
        const QString guidePath = m_fx.dir.filePath("guide.xml");
        QFile guideFile(guidePath);
        QVERIFY(guideFile.open(QIODevice::WriteOnly));
        guideFile.write(guide + "</tv>\n");
        guideFile.close();
        QVERIFY(awaitFuture(m_guide->saveGuideFile(guidePath, "list")).saved);
        awaitFuture(m_catchup->initialCatchUp());
    }
    void init() { m_app->router().start(); } // full screen opens over a screen of its own
    void cleanupTestCase() { m_app.reset(); }

    void pastProgrammesPlayFromTheEntrysOwnForm()
    {
        const auto object = [](QObject *o) { return QVariant::fromValue(o); };
        QmlScreen screen(kHost, {{"catchupHolder", object(m_catchup.get())},
                                 {"liveStore", object(m_fx.lives.get())},
                                 {"accountStore", object(m_fx.accounts.get())},
                                 {"settingsHolder", object(m_fx.settings.get())},
                                 {"favouritesHolder", object(m_fx.favorites.get())},
                                 {"guideStore", object(m_guide.get())},
                                 {"api", object(m_iptv.get())}});
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        auto *player = screen.item("screen")->property("player").value<PlayerController *>();
        player->setAudioOutput(QStringLiteral("null"));
        QTRY_COMPARE(screen.focused(), QStringLiteral("category_0"));
        QCOMPARE(titleOf(screen.item("category_0")), QStringLiteral("News"));

        // The group's channels with an archive: the third declares none.
        screen.press(Qt::Key_Return);
        QQuickItem *second = nullptr;
        QTRY_VERIFY((second = screen.item("channel_1")));
        QVERIFY(!screen.item("channel_2"));
        m_fx.provider.clearRequests();
        QSignalSpy frames(screen.object("previewVideo"), SIGNAL(firstFrameRendered()));
        QVERIFY(screen.choose(second));
        // The channel itself first: its own address.
        QVERIFY2(frames.wait(kWait), qPrintable(player->failureText() + " / " + player->errorText()));
        QVERIFY(m_fx.provider.requestCount(ownPath(2)) > 0);

        // Its past programmes from the stored guide, newest first; the one on now is not among them.
        QQuickItem *earlier = nullptr;
        QTRY_VERIFY((earlier = screen.item("programme_1")));
        QVERIFY2(titleOf(earlier).endsWith(QStringLiteral("Earlier 2")), qPrintable(titleOf(earlier)));
        QVERIFY2(titleOf(screen.item("programme_0")).endsWith(QStringLiteral("Before 2")),
                 qPrintable(titleOf(screen.item("programme_0"))));
        QVERIFY(!screen.item("programme_2"));
        QCOMPARE(m_fx.provider.requestCount("/player_api.php"), 0); // no provider is asked

        m_fx.provider.clearRequests();
        QVERIFY(screen.choose(earlier));
        const qint64 start = m_hour - 2 * 3600;
        const auto asked = [&] {
            for (const ProviderRequest &r : m_fx.provider.requests()) {
                if (r.path == ownPath(2) && r.arg("utc") == QString::number(start))
                    return r.arg("dur");
            }
            return QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(asked(), QStringLiteral("3600"), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(player->playing(), kWait);
        QVERIFY2(!player->failed(), qPrintable(player->failureText()));
        QCOMPARE(screen.item("screen")->property("viewModel").value<CatchUpViewModel *>()->programmeRow(), 1);

        // OK on the programme that plays: over the whole window, the same programme from
        // the same form.
        screen.press(Qt::Key_Return);
        QTRY_COMPARE(m_app->router().currentName(), QStringLiteral("full-live"));
        const auto argument = m_app->router().currentArgument().value<VideoLiveModel>();
        QVERIFY(argument.isCatchUp && argument.hasProgramme());
        const auto user = awaitFuture(m_fx.accounts->getUser());
        QVERIFY(user);
        const QStringList addresses = FullVideoLiveViewModel::playlist(argument, StreamAccount::fromUser(*user),
                                                                       QString(), QDateTime::currentDateTime());
        const QUrl full(addresses.value(argument.index));
        QCOMPARE(full.path(), ownPath(2));
        QCOMPARE(QUrlQuery(full).queryItemValue("utc"), QString::number(start));
        QCOMPARE(QUrlQuery(full).queryItemValue("dur"), QStringLiteral("3600"));
        QVERIFY(m_app->router().pop(
            QVariantList{argument.index, QVariant::fromValue(argument.channels.value(argument.index))}));
    }
};

QTEST_MAIN(TstGuiPlaylistCatchup)
#include "tst_gui_playlist_catchup.moc"
