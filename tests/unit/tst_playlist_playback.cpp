// Playlist entries play their own addresses with the user agent and referrer the
// playlist gave them, and nothing in those values can reach the player as an option.
#include "demo/provider_catalogue.h"
#include "demo/provider_playlists.h"
#include "demo/provider_streams.h"
#include "player/player_controller.h"
#include "player/stream_addresses.h"
#include "repository/models/playlist_catalogue.h"

#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kWait = 15000;
} // namespace

class TstPlaylistPlayback : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    std::unique_ptr<ProviderStreams> m_streams;

    std::unique_ptr<PlayerController> makePlayer()
    {
        auto c = std::make_unique<PlayerController>();
        c->setNullOutputs(true);
        c->setHardwareDecoding(false);
        return c;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_provider.start());
        m_streams = std::make_unique<ProviderStreams>(m_provider);
        QString error;
        QVERIFY2(m_streams->prepare(&error), qPrintable(error));
    }

    void headersTravelWithTheAddress_data()
    {
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("referrer");
        QTest::newRow("both") << "Box/2.0 (Linux)"
                              << "http://portal.example/";
        QTest::newRow("agent only") << "Only Agent"
                                    << "";
        // Commas, "=" and "%" are option syntax to the player: they must stay inside the value.
        QTest::newRow("option syntax inside") << "A,script=/tmp/x.lua,%3%abc"
                                              << "http://r.example/?a=1&b=2";
    }

    void headersTravelWithTheAddress()
    {
        QFETCH(QString, userAgent);
        QFETCH(QString, referrer);
        const StreamAccount account = m_streams->account();
        const QString path = "/live/" + account.username + "/" + account.password + "/1000.ts";
        // As a playlist stores it, and as the player is handed it.
        PlaylistEntry entry;
        entry.name = QStringLiteral("One");
        entry.url = m_provider.baseUrl() + path;
        entry.userAgent = userAgent;
        entry.referrer = referrer;
        PlaylistCatalogue catalogue;
        catalogue.add(entry);
        const QString stored = catalogue.lives().first().directSource.value_or(QString());
        const StreamAddresses::AddressWithHeaders split = StreamAddresses::splitHeaders(stored);
        QCOMPARE(split.url, entry.url);
        QCOMPARE(split.userAgent, userAgent);
        QCOMPARE(split.referrer, referrer);

        m_provider.clearRequests();
        auto c = makePlayer();
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        QSignalSpy errors(c.get(), &PlayerController::errorOccurred);
        c->open({stored}, 0);
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() > 0 || errors.count() > 0, kWait);
        QVERIFY2(errors.isEmpty(), qPrintable(c->errorText()));
        bool asked = false;
        for (const ProviderRequest &request : m_provider.requests()) {
            if (request.path != path)
                continue;
            asked = true;
            QCOMPARE(QString::fromUtf8(request.headers.value("user-agent")), userAgent);
            QCOMPARE(QString::fromUtf8(request.headers.value("referer")), referrer);
        }
        QVERIFY(asked);
    }

    void entriesOfOtherProtocolsAreRefusedAtPlayTime()
    {
        for (const QString &address :
             {QStringLiteral("file:///etc/hostname|User-Agent=x"), QStringLiteral("javascript:alert(1)")}) {
            auto c = makePlayer();
            QSignalSpy errors(c.get(), &PlayerController::errorOccurred);
            c->open({address}, 0);
            QTRY_VERIFY_WITH_TIMEOUT(errors.count() > 0, kWait);
            QVERIFY2(c->errorText().startsWith("Refused stream address"), qPrintable(c->errorText()));
        }
    }
};

QTEST_GUILESS_MAIN(TstPlaylistPlayback)
#include "tst_playlist_playback.moc"
