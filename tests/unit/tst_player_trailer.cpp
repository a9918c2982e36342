#include "player/player_controller.h"
#include "demo/provider_streams.h"
#include "stand_in_ytdlp.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Trailers go through mpv's youtube-dl hook, here with a stand-in yt-dlp that
// points at a clip on the local test provider.
class TstPlayerTrailer : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    std::unique_ptr<ProviderStreams> m_streams;
    // Built last from the trailer address in m_streams, and destroyed first, since members go in
    // reverse order of declaration.
    std::unique_ptr<StandInYtDlp> m_ytdlp;

    QString argsFile() const { return m_ytdlp->argsFile(); }
    QStringList recordedArgs() const { return m_ytdlp->recordedArgs(); }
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
        m_ytdlp = std::make_unique<StandInYtDlp>(m_streams->trailerAddress());
        QVERIFY(m_ytdlp->isValid());
    }

    void init()
    {
        // A file left by the previous test would look like a run of the hook in this one.
        QFile::remove(argsFile());
        m_provider.clearRequests();
    }

    void trailerPlaysThroughTheHook()
    {
        auto c = makePlayer();
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        QSignalSpy errors(c.get(), &PlayerController::errorOccurred);
        QVERIFY(c->openTrailer("dQw4w9Wg-X_"));
        // Waiting for either signal lets a failed start end the wait early, and the next check
        // then prints the player's error text.
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() > 0 || errors.count() > 0, 20000);
        QVERIFY2(errors.isEmpty(), qPrintable(c->errorText()));
        QVERIFY(c->playing());
        const QStringList args = recordedArgs();
        // The video address comes after "--", so nothing in it is read as an option.
        QCOMPARE(args.mid(args.size() - 2), (QStringList{"--", "https://www.youtube.com/watch?v=dQw4w9Wg-X_"}));
        const qsizetype format = args.indexOf("--format");
        QVERIFY(format >= 0);
        QCOMPARE(args.value(format + 1), QString(PlayerController::kTrailerFormat));
        QVERIFY(args.contains("-J"));
        QVERIFY(m_provider.requestCount("/trailer/clip.ts") >= 1);
    }

    void refusedIdRunsNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("address") << "https://evil.example/v";
        QTest::newRow("option") << "--exec=touch";
        QTest::newRow("line break") << "abc\ndef";
        QTest::newRow("empty") << "";
    }
    void refusedIdRunsNothing()
    {
        QFETCH(QString, id);
        auto c = makePlayer();
        QSignalSpy errors(c.get(), &PlayerController::errorOccurred);
        QVERIFY(!c->openTrailer(id));
        // The refusal is reported before openTrailer() returns: one error, with no waiting.
        QCOMPARE(errors.count(), 1);
        // Leaves time for a wrongly started process to write its file; checking at once could miss
        // it.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(argsFile()));
        QVERIFY(!c->playing());
    }

    void providerStreamsNeverRunTheHook()
    {
        // A failing provider address must fail at once, not go through yt-dlp.
        m_streams->setMissing("404");
        auto c = makePlayer();
        QSignalSpy errors(c.get(), &PlayerController::errorOccurred);
        c->openAddress(StreamAddresses::movie(m_streams->account(), "404", "mkv"));
        QTRY_VERIFY_WITH_TIMEOUT(errors.count() > 0, 15000);
        QVERIFY(!QFile::exists(argsFile()));
        // Nor does a stream opened after a trailer on the same player.
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        QVERIFY(c->openTrailer("abc"));
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() > 0, 20000);
        // The trailer has just written this file, so it must go before the last check can mean
        // anything.
        QFile::remove(argsFile());
        c->openAddress(StreamAddresses::movie(m_streams->account(), "404", "mkv"));
        QTRY_VERIFY_WITH_TIMEOUT(errors.count() > 1, 15000);
        QVERIFY(!QFile::exists(argsFile()));
    }
};

QTEST_GUILESS_MAIN(TstPlayerTrailer)
#include "tst_player_trailer.moc"
