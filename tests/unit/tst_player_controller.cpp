#include "player/player_controller.h"
#include "repository/api/user_agent.h"
#include "demo/provider_streams.h"
#include "player/stream_addresses.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {
constexpr int kWait = 15000;
// Short limits, so the table of faults runs in seconds.
constexpr int kFaultFirstFrameMs = 2500;
constexpr int kFaultStallMs = 2500;

/// Records the controller's events as short texts, in the order they arrive.
struct EventLog : QObject {
    QStringList events;
    // The log is the context object of every connection, so the connections end with it. Declared
    // after the controller, it is destroyed first.
    explicit EventLog(PlayerController &c)
    {
        QObject::connect(&c, &PlayerController::bufferingChanged, this,
                         [this](bool b) { events << (b ? "buffering" : "buffered"); });
        QObject::connect(&c, &PlayerController::playingChanged, this,
                         [this](bool p) { events << (p ? "playing" : "stopped"); });
        QObject::connect(&c, &PlayerController::playbackRestarted, this, [this] { events << "restart"; });
        QObject::connect(&c, &PlayerController::completedChanged, this,
                         [this](bool done) { events << (done ? "completed" : "not completed"); });
        QObject::connect(&c, &PlayerController::errorOccurred, this, [this] { events << "error"; });
        // Logs just the first positive duration. Zero values and later corrections are left out,
        // so the entry marks when the length became known.
        QObject::connect(&c, &PlayerController::durationChanged, this, [this](qint64 d) {
            if (d > 0 && !events.contains("duration"))
                events << "duration";
        });
    }
    // Position of the first occurrence, or -1 when the event was not logged. Repeats are ignored,
    // so comparing two results compares first arrivals.
    qsizetype at(const QString &e) const { return events.indexOf(e); }
};

int requestsFor(const TestProvider &p, const QString &path) { return p.requestCount(path); }
} // namespace

Q_DECLARE_METATYPE(ProviderStreams::Fault)

class TstPlayerController : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    // Created in initTestCase, since it works on the started provider. It is declared after the
    // provider and so is destroyed before it.
    std::unique_ptr<ProviderStreams> m_streams;
    // Filled after prepare has succeeded; tests that need other credentials change a copy.
    StreamAccount m_account;

    // Builds a controller that needs neither a screen nor a sound device and decodes in software,
    // so results do not depend on the machine's hardware. The outputs are chosen before an address
    // is opened. The secret is the text that has to be masked in error messages.
    std::unique_ptr<PlayerController> makePlayer()
    {
        auto c = std::make_unique<PlayerController>();
        c->setNullOutputs(true);
        c->setHardwareDecoding(false);
        c->setSecret(m_account.password);
        return c;
    }
    // The path as the provider logs it: id 17 with format .ts ends in /17.ts.m3u8, and without a
    // format in /17.m3u8. All four values go into one arg call, so a percent sign in the password
    // is not taken for a placeholder.
    QString livePath(const QString &id, const QString &format = QString()) const
    {
        return QStringLiteral("/live/%1/%2/%3%4.m3u8").arg(m_account.username, m_account.password, id, format);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_provider.start());
        // The provider must be running before the streams are prepared, and the account is taken
        // after that.
        m_streams = std::make_unique<ProviderStreams>(m_provider);
        QString error;
        QVERIFY2(m_streams->prepare(&error), qPrintable(error));
        m_account = m_streams->account();
    }

    // Runs before every test and every data row, so request counts and checks for zero requests
    // cover one row.
    void init() { m_provider.clearRequests(); }

    void playlistOpensOnlyTheChosenEntry()
    {
        auto c = makePlayer();
        EventLog log(*c);
        const QStringList playlist = StreamAddresses::livePlaylist(m_account, {"1", "2", "3", "4"}, QString());
        // The start index counts from zero: 2 selects the channel with id 3.
        c->open(playlist, 2);
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("restart"), kWait);
        QCOMPARE(c->playlistIndex(), 2);
        QCOMPARE(c->playlistCount(), 4);
        QVERIFY(c->playing());
        QVERIFY(!c->buffering());
        // Loading starts as buffering, ends when the first frame is ready.
        QVERIFY(log.at("buffering") >= 0);
        // The first check shows that buffering was logged at all; the following ones compare first
        // arrivals.
        QVERIFY(log.at("buffering") < log.at("restart"));
        QVERIFY(log.at("playing") < log.at("restart"));
        QVERIFY(log.at("buffering") < log.at("buffered"));
        QVERIFY(requestsFor(m_provider, livePath("3")) >= 1); // HLS: probed, then read
        // The three other channels are added up, so a single request for one of them, such as a
        // preload, fails the test.
        QCOMPARE(requestsFor(m_provider, livePath("1")) + requestsFor(m_provider, livePath("2"))
                     + requestsFor(m_provider, livePath("4")),
                 0);
        // Positions keep coming while it plays.
        const qint64 first = c->position();
        // Positions are in microseconds, so this waits for 0.3 seconds of progress.
        QTRY_VERIFY_WITH_TIMEOUT(c->position() > first + 300000, kWait);
        // The buffered position may trail the playback position by at most one second, because the
        // two are not required to be updated together.
        QVERIFY(c->bufferedPosition() >= c->position() - 1000000);
    }

    // QTest calls data functions after initTestCase, so the account is already filled here.
    void everyFormPlays_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        const StreamAccount &a = m_account;
        // One time value is used for all live rows, so they differ in format alone.
        const QString t = StreamAddresses::buildTimeNow();
        for (const QString &format : StreamAddresses::streamFormats())
            QTest::newRow(qPrintable("live " + (format.isEmpty() ? QStringLiteral("default") : format)))
                << StreamAddresses::live(a, "17", format, t) << livePath("17", format);
        // The time-shift parameters travel in the query, so the expected path is the bare script.
        // What the query says is checked in the time-shift test below.
        QTest::newRow("time-shift") << StreamAddresses::timeShift(a, "17", "2") << "/streaming/timeshift.php";
        QTest::newRow("movie") << StreamAddresses::movie(a, "52", "mkv")
                               << "/movie/" + a.username + "/" + a.password + "/52.mkv";
        QTest::newRow("episode") << StreamAddresses::episode(a, "9001", "mp4")
                                 << "/series/" + a.username + "/" + a.password + "/9001.mp4";
    }
    void everyFormPlays()
    {
        QFETCH(QString, address);
        QFETCH(QString, path);
        auto c = makePlayer();
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        QSignalSpy errors(c.get(), &PlayerController::errorOccurred);
        c->openAddress(address);
        // Also ends on an error, so a refused stream fails at once with the player's message
        // instead of using up the whole limit.
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() > 0 || errors.count() > 0, kWait);
        QVERIFY2(errors.isEmpty(), qPrintable(c->errorText()));
        QVERIFY(c->playing());
        QVERIFY(c->duration() > 0);
        QVERIFY(requestsFor(m_provider, path) >= 1);
        // The stream is asked for under the program's own name, like every other request.
        for (const ProviderRequest &request : m_provider.requests()) {
            // Other requests in the log are skipped; the loop checks every request for this
            // stream, including repeated ones.
            if (request.path == path)
                QCOMPARE(request.headers.value("user-agent"), QByteArray(http::kUserAgent));
        }
    }

    // The provider reads the time-shift query as typed, the start on its own clock and
    // the archive in minutes; anything else gets a refusal or the wrong piece of archive.
    void timeShiftReachesTheProviderAsMeant_data()
    {
        // The first row uses characters with a meaning inside an address: & separates parameters,
        // # starts a fragment, + can stand for a space and % starts an escape. The others move the
        // provider's clock west and east of UTC.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("zone");
        QTest::newRow("password with & # + %") << "p&ss#w+rd%2"
                                               << "";
        QTest::newRow("provider in New York") << "plain"
                                              << "America/New_York";
        // This zone is 5 hours 30 minutes ahead of UTC, so a conversion in whole hours would miss
        // the right start.
        QTest::newRow("provider half an hour off") << "a b=c"
                                                   << "Asia/Kolkata";
    }
    void timeShiftReachesTheProviderAsMeant()
    {
        QFETCH(QString, password);
        QFETCH(QString, zone);
        // A provider of its own, because the user, password and time zone differ from those of the
        // shared account.
        TestProvider provider;
        QVERIFY(provider.start());
        ProviderStreams streams(provider, QStringLiteral("viewer"), password);
        // The zone is set before the streams are prepared and before the account is read, so the
        // address is built from it.
        streams.setTimeZone(zone);
        QVERIFY(streams.prepare());
        const StreamAccount account = streams.account();
        auto c = makePlayer();
        c->setSecret(password);
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        QSignalSpy errors(c.get(), &PlayerController::errorOccurred);
        // Taken just before the address is built, as the reference for the start time compared
        // below.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        c->openAddress(StreamAddresses::timeShift(account, "17", "2"));
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() > 0 || errors.count() > 0, kWait);
        QVERIFY2(errors.isEmpty(), qPrintable(c->errorText()));
        // value(0) gives a default entry when nothing was asked, so the comparisons fail cleanly
        // instead of reading outside the list.
        const ProviderStreams::TimeShift asked = streams.timeShifts().value(0);
        QCOMPARE(asked.stream, QString("17"));
        // The address asks for 2 days; the provider must be asked for 2880 minutes.
        QCOMPARE(asked.durationMinutes, 2 * 1440);
        // Two minutes allow for rounding and a slow start. A start on the wrong clock would be
        // hours off, 19800 seconds in the Kolkata row.
        QVERIFY(std::abs(asked.start.secsTo(now)) < 120);
    }

    void seekAndResume()
    {
        auto c = makePlayer();
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        // A resume: the seek comes right after the open, before anything is loaded.
        c->openAddress(StreamAddresses::movie(m_account, "52", "mkv"));
        // Three seconds in microseconds. The controller has to keep this request until the file is
        // loaded; a lost seek would let playback begin at zero.
        c->seek(3000000);
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() >= 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(c->position() >= 3000000, kWait);
        QCOMPARE(c->durationSeconds(), ProviderStreams::kMovieSeconds);
        // Back to the start: the file is served with ranges, so this is a real seek.
        c->seekSeconds(1);
        // The upper bound lies below the 3 seconds reached before, so the old position cannot
        // satisfy the check; only a backward seek can.
        QTRY_VERIFY_WITH_TIMEOUT(c->position() >= 1000000 && c->position() < 2800000, kWait);
        // Whole seconds are cut, not rounded: 1900000 microseconds count as 1.
        QCOMPARE(c->positionSeconds(), int(c->position() / 1000000));
    }

    void playPauseAndVolume()
    {
        auto c = makePlayer();
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        c->openAddress(StreamAddresses::movie(m_account, "52", "mkv"));
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() >= 1, kWait);
        QVERIFY(c->playing());
        c->playOrPause();
        QTRY_VERIFY_WITH_TIMEOUT(!c->playing(), kWait);
        const qint64 held = c->position();
        // Gives position reports time to arrive; a player that was still running would have moved
        // on.
        QTest::qWait(300);
        QCOMPARE(c->position(), held);
        c->playOrPause();
        QTRY_VERIFY_WITH_TIMEOUT(c->playing(), kWait);
        c->pause();
        QTRY_VERIFY_WITH_TIMEOUT(!c->playing(), kWait);
        c->play();
        QTRY_VERIFY_WITH_TIMEOUT(c->playing(), kWait);

        QSignalSpy volumes(c.get(), &PlayerController::volumeChanged);
        c->setVolume(40);
        QTRY_COMPARE_WITH_TIMEOUT(c->volume(), 40, kWait);
        // Values outside 0 to 100 are brought to the nearest end: 250 becomes 100 and -3 becomes
        // 0.
        c->setVolume(250);
        QTRY_COMPARE_WITH_TIMEOUT(c->volume(), 100, kWait);
        c->setVolume(-3);
        QTRY_COMPARE_WITH_TIMEOUT(c->volume(), 0, kWait);
        QCOMPARE(volumes.last().first().toInt(), 0);

        // A held key sends steps faster than the player reports them: a late
        // report of an earlier step must never be passed on as the volume.
        int latest = 0;
        QList<int> stale;
        // The lambda holds references to two local variables. The test object is the context and
        // outlives this function, so the connection has to be cut explicitly at the end.
        connect(c.get(), &PlayerController::volumeChanged, this, [&](int v) {
            if (v != latest)
                stale.append(v);
        });
        // The counter is raised a second time inside the body, so each round sends a pair: 1 and
        // 2, then 3 and 4, up to 9 and 10.
        for (latest = 1; latest <= 10; ++latest) {
            // The report of this step comes in while the interface is busy and
            // is handled only after the next step has been sent.
            c->setVolume(latest);
            // Sleeping, unlike qWait, runs no event loop, so the report of the first step stays
            // queued until processEvents.
            QThread::msleep(20);
            // The counter is raised before the call, so a volume change emitted from within
            // setVolume already compares equal.
            c->setVolume(++latest);
            QCoreApplication::processEvents();
        }
        // The loop leaves the counter at 11, while the last volume sent was 10.
        latest = 10;
        QTRY_COMPARE_WITH_TIMEOUT(c->volume(), 10, kWait);
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("reported late: %1").arg(stale.size())));
        // The two locals used by the lambda are destroyed before the controller, which was
        // declared first. A volume signal after that point would reach dead variables.
        disconnect(c.get(), &PlayerController::volumeChanged, this, nullptr);
    }

    void tracksReportedAndSwitchable()
    {
        auto c = makePlayer();
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        c->openAddress(StreamAddresses::movie(m_account, "52", "mkv"));
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() >= 1, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(c->audioTracks().size(), 2, kWait);
        const QList<MediaTrack> audio = c->audioTracks();
        QCOMPARE(audio.at(0).title, QString(ProviderStreams::kAudioTitle));
        // The second track has a language but no title, so both ways of describing a track are
        // covered.
        QVERIFY(!audio.at(1).hasTitle());
        QCOMPARE(audio.at(1).language, QString(ProviderStreams::kAudioLanguage2));
        QVERIFY(audio.at(0).selected);
        QCOMPARE(c->subtitleTracks().size(), 1);
        QCOMPARE(c->subtitleTracks().at(0).title, QString(ProviderStreams::kSubtitleTitle));
        // The QML lists carry the same tracks.
        QCOMPARE(c->audioTrackList().size(), 2);
        QCOMPARE(c->audioTrackList().at(0).value<MediaTrack>(), audio.at(0));

        QVERIFY(c->selectAudioTrack(1));
        // Both flags are checked, because choosing one track must also clear the other.
        QTRY_VERIFY_WITH_TIMEOUT(c->audioTracks().at(1).selected && !c->audioTracks().at(0).selected, kWait);
        QVERIFY(c->selectSubtitleTrack(0));
        QTRY_VERIFY_WITH_TIMEOUT(c->subtitleTracks().at(0).selected, kWait);
        c->setSubtitleTrack(MediaTrack{}); // off
        QTRY_VERIFY_WITH_TIMEOUT(!c->subtitleTracks().at(0).selected, kWait);
        c->setAudioTrack(c->audioTracks().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(c->audioTracks().at(0).selected, kWait);
        // Positions outside the lists choose nothing.
        QVERIFY(!c->selectAudioTrack(2));
        // Position 2 is one past the end of the two sound tracks, and -1 lies before the first
        // subtitle.
        QVERIFY(!c->selectSubtitleTrack(-1));
    }

    // A track picked on one item, then the player moves to an item with fewer
    // tracks: the item plays with its own sound, and an entry held over from
    // the earlier item's list changes nothing.
    void trackChoiceFollowsThePlayingItem()
    {
        auto c = makePlayer();
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        c->open({StreamAddresses::movie(m_account, "52", "mkv"), StreamAddresses::episode(m_account, "9001", "mp4")},
                0);
        QTRY_COMPARE_WITH_TIMEOUT(c->audioTracks().size(), 2, kWait);
        // The copies are kept on purpose beyond the item they belong to, to be offered again while
        // the episode plays.
        const MediaTrack second = c->audioTracks().at(1);
        const MediaTrack subtitle = c->subtitleTracks().at(0);
        QVERIFY(c->selectAudioTrack(1));
        QVERIFY(c->setSubtitleTrack(subtitle));
        QTRY_VERIFY_WITH_TIMEOUT(c->audioTracks().at(1).selected && c->subtitleTracks().at(0).selected, kWait);

        c->jump(1);
        // Index and track list may be updated at different moments, so the wait asks for both.
        // Otherwise the film's two tracks could still be in the list.
        QTRY_VERIFY_WITH_TIMEOUT(c->playlistIndex() == 1 && c->audioTracks().size() == 1, kWait);
        // The episode's one track plays: the earlier choice did not follow it.
        QTRY_VERIFY_WITH_TIMEOUT(c->audioTracks().at(0).selected, kWait);
        QVERIFY(c->subtitleTracks().isEmpty());
        // The controller answers false for an entry that is not in the current list; the same
        // holds for the subtitle two lines below.
        QVERIFY(!c->setAudioTrack(second));
        QVERIFY(!c->selectAudioTrack(1));
        QVERIFY(!c->setSubtitleTrack(subtitle));
        // Leaves time for a wrongly passed on choice to take effect before the state is compared
        // again.
        QTest::qWait(300);
        QCOMPARE(c->audioTracks().size(), 1);
        QVERIFY(c->audioTracks().at(0).selected);
        QVERIFY(c->playing());
        // Subtitles can always be turned off.
        QVERIFY(c->setSubtitleTrack(MediaTrack{}));
    }

    void jumpNextPrevious()
    {
        auto c = makePlayer();
        QStringList episodes;
        for (const char *id : {"101", "102", "103"})
            episodes << StreamAddresses::episode(m_account, id, "mp4");
        QSignalSpy started(c.get(), &PlayerController::playbackRestarted);
        c->open(episodes, 0);
        QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 1, kWait);
        QCOMPARE(c->playlistIndex(), 0);
        c->jump(2);
        QTRY_COMPARE_WITH_TIMEOUT(c->playlistIndex(), 2, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(c->playing(), kWait);
        // The index moves as the jump is taken; the new entry is asked for a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(
            requestsFor(m_provider, "/series/" + m_account.username + "/" + m_account.password + "/103.mp4") >= 1,
            kWait);
        c->previous();
        QTRY_COMPARE_WITH_TIMEOUT(c->playlistIndex(), 1, kWait);
        c->next();
        QTRY_COMPARE_WITH_TIMEOUT(c->playlistIndex(), 2, kWait);
        // At the ends nothing moves.
        c->next();
        c->jump(7);
        c->jump(-1);
        QTest::qWait(200);
        QCOMPARE(c->playlistIndex(), 2);
        QCOMPARE(c->playlistCount(), 3);
    }

    // Entries asked for faster than the player starts them (channels zapped quickly on a
    // slow machine): the start of one a later jump already replaced is not reported, so a
    // page that follows the index is never pulled back to the entry the viewer left.
    void replacedEntryIsNotReported()
    {
        auto c = makePlayer();
        QStringList episodes;
        for (const char *id : {"101", "102", "103"})
            episodes << StreamAddresses::episode(m_account, id, "mp4");
        QSignalSpy started(c.get(), &PlayerController::playbackRestarted);
        c->open(episodes, 0);
        QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 1, kWait);
        QSignalSpy moves(c.get(), &PlayerController::playlistIndexChanged);
        c->jump(1);
        // This thread is busy while the player starts entry 1: its start waits to be read
        // until after the next jump, as it does on a loaded machine.
        QThread::msleep(800);
        c->jump(2);
        QTRY_COMPARE_WITH_TIMEOUT(c->playlistIndex(), 2, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(c->playing(), kWait);
        QList<int> reported;
        for (const QList<QVariant> &move : std::as_const(moves))
            reported << move.value(0).toInt();
        QCOMPARE(reported, QList<int>{2});
    }

    void completion()
    {
        auto c = makePlayer();
        EventLog log(*c);
        c->openAddress(StreamAddresses::episode(m_account, "9001", "mp4"));
        // Uses the event log instead of a signal spy, because the order of different signals
        // matters here.
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("completed"), kWait);
        QVERIFY(c->completed());
        QVERIFY(!c->playing());
        QVERIFY(log.at("restart") < log.at("completed"));
        QVERIFY(log.at("duration") < log.at("completed"));
        QVERIFY(!log.events.contains("error"));

        // In a playlist the end of one entry moves on to the next, which is no longer completed.
        const QStringList two{StreamAddresses::episode(m_account, "1", "mp4"),
                              StreamAddresses::episode(m_account, "2", "mp4")};
        // The same controller is used again after completion, so its completed state has to be
        // cleared by the new playlist.
        c->open(two, 0);
        QTRY_VERIFY_WITH_TIMEOUT(c->playlistIndex() == 1 && c->playing(), kWait);
        QVERIFY(!c->completed());
        // After the last entry there is nothing to move on to, so the state becomes completed and
        // can be waited for.
        QTRY_VERIFY_WITH_TIMEOUT(c->completed(), kWait);
    }

    void providerRefusalIsAnErrorWithoutPassword_data()
    {
        QTest::addColumn<bool>("wrongPassword");
        QTest::newRow("wrong credentials") << true;
        QTest::newRow("missing stream") << false;
    }
    // Covers two refusals: an account the provider does not accept, and a channel it does not
    // have. Both must give an error text in which the password is masked.
    void providerRefusalIsAnErrorWithoutPassword()
    {
        QFETCH(bool, wrongPassword);
        StreamAccount account = m_account;
        if (wrongPassword)
            account.password = QStringLiteral("n0t-the-one");
        else
            m_streams->setMissing("66");
        auto c = makePlayer();
        // Replaces the secret set by makePlayer, since the account may now carry a different
        // password.
        c->setSecret(account.password);
        QSignalSpy errors(c.get(), &PlayerController::errorOccurred);
        const QStringList playlist = StreamAddresses::livePlaylist(account, {"65", "66", "67"}, ".ts");
        // Starts at the middle entry, 66, so there is a following channel the player could wrongly
        // go on to.
        c->open(playlist, 1);
        QTRY_VERIFY_WITH_TIMEOUT(errors.count() >= 1, kWait);
        const QString text = errors.first().first().toString();
        QVERIFY2(!text.contains(account.password), qPrintable(text));
        // The password is replaced by as many bullet characters as it has letters: the 11
        // characters of n0t-the-one become 11 bullets.
        QVERIFY2(text.contains(QString(account.password.size(), QChar(0x2022))), qPrintable(text));
        QCOMPARE(c->errorText(), text);
        QVERIFY(!c->playing());
        // A failing entry does not walk on through the rest of the list.
        QTest::qWait(500);
        QCOMPARE(
            requestsFor(m_provider, QStringLiteral("/live/%1/%2/67.ts.m3u8").arg(account.username, account.password)),
            0);
        QCOMPARE(c->playlistIndex(), 1);
        // The streams are shared by all tests, so the channel is put back for the rows and tests
        // that follow.
        m_streams->setMissing("66", false);
        // With wrong credentials every channel would be refused, so picking another one makes
        // sense only in the other row.
        if (!wrongPassword) {
            // The viewer can still pick another channel.
            QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
            c->jump(2);
            QTRY_VERIFY_WITH_TIMEOUT(restarted.count() >= 1, kWait);
            QCOMPARE(c->playlistIndex(), 2);
        }
    }

    void unsafeAddressIsRefusedBeforeOpening_data()
    {
        QTest::addColumn<QStringList>("playlist");
        QTest::addColumn<int>("start");
        const QString good = StreamAddresses::movie(m_account, "52", "mkv");
        // The second address contains a line break followed by another address. In a playlist with
        // one entry per line it would turn into an entry nobody chose. The start index 1 selects
        // it.
        QTest::newRow("extra entry by line break") << QStringList{good, good + "\nhttp://127.0.0.1:1/other"} << 1;
        QTest::newRow("local file") << QStringList{"file:///etc/hostname"} << 0;
        // A scheme the player library may understand but which is not a web address, so it has to
        // be refused by the controller.
        QTest::newRow("another protocol") << QStringList{"av://lavfi:testsrc"} << 0;
        QTest::newRow("empty playlist") << QStringList{} << 0;
    }
    void unsafeAddressIsRefusedBeforeOpening()
    {
        QFETCH(QStringList, playlist);
        QFETCH(int, start);
        auto c = makePlayer();
        QSignalSpy errors(c.get(), &PlayerController::errorOccurred);
        QSignalSpy started(c.get(), &PlayerController::fileStarted);
        // Lists of one entry go through openAddress, the others through open, so both ways in are
        // covered.
        if (playlist.size() == 1)
            c->openAddress(playlist.first());
        else
            c->open(playlist, start);
        // Read without waiting: the error has to be emitted during the call itself.
        QCOMPARE(errors.count(), 1); // at once, before anything is sent
        QTest::qWait(300);
        QCOMPARE(started.count(), 0);
        // Counts requests of any path. This works because init has cleared the log for this row.
        QCOMPARE(m_provider.requestCount(), 0);
        QVERIFY(!c->playing());
    }

    void badEntryDoesNotSpoilTheList()
    {
        const QString good = StreamAddresses::movie(m_account, "52", "mkv");
        // The break is followed by a playlist directive, so the text would be read as further
        // playlist content if it were passed on line by line.
        const QString bad = StreamAddresses::movie(m_account, "53", "mkv") + "\r\n#EXTINF:0,x";
        auto c = makePlayer();
        QSignalSpy errors(c.get(), &PlayerController::errorOccurred);
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        // The list is accepted although its second entry will be refused, because entries are
        // judged when their turn comes.
        c->open({good, bad, good}, 0);
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() >= 1, kWait);
        c->next();
        // Checked right after next: the refusal is reported during the call, and the refused entry
        // still becomes the current one.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(c->playlistIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!c->playing(), kWait); // the refused entry replaces what played
        // The part before the line break is a valid film address, so this shows that the player
        // did not simply cut off the rest and open it.
        QCOMPARE(m_provider.requestCount("/movie/" + m_account.username + "/" + m_account.password + "/53.mkv"), 0);
        c->next();
        // The second restart belongs to the third entry, which shows that the controller can go on
        // after a refusal.
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() >= 2 && c->playing(), kWait);
        QCOMPARE(c->playlistIndex(), 2);
    }

    // Every way the provider can fail the media ends in a failure named in words,
    // within the time to the first frame, and a retry once the fault is gone plays.
    void mediaFaultsEndInAFailure_data()
    {
        using Fault = ProviderStreams::Fault;
        using Target = ProviderStreams::FaultTarget;
        QTest::addColumn<int>("media"); // PlayerController::MediaKind
        QTest::addColumn<QString>("format"); // live stream format: "" is HLS, ".ts" MPEG-TS
        QTest::addColumn<int>("target");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("status");
        const int live = PlayerController::LiveMedia;
        const int archive = PlayerController::ArchiveMedia;
        const int movie = PlayerController::MovieMedia;
        const int episode = PlayerController::EpisodeMedia;
        const int playlist = int(Target::Playlist);
        const int segments = int(Target::Segments);
        const int media = int(Target::Media);
        const int delay = 30000; // far past every limit
        QTest::newRow("live playlist 403")
            << live << "" << playlist << Fault::withStatus(403) << int(PlayerController::Refused) << 403;
        QTest::newRow("live playlist 404")
            << live << "" << playlist << Fault::withStatus(404) << int(PlayerController::Refused) << 404;
        QTest::newRow("live playlist 500")
            << live << "" << playlist << Fault::withStatus(500) << int(PlayerController::ServerError) << 500;
        QTest::newRow("live playlist empty")
            << live << "" << playlist << Fault::empty() << int(PlayerController::Unreadable) << 0;
        QTest::newRow("live playlist cut")
            << live << "" << playlist << Fault::cut(7) << int(PlayerController::BrokeOff) << 0;
        QTest::newRow("live playlist delayed")
            << live << "" << playlist << Fault::delay(delay) << int(PlayerController::NotAnswering) << 0;
        QTest::newRow("live playlist reset")
            << live << "" << playlist << Fault::reset() << int(PlayerController::NotAnswering) << 0;
        QTest::newRow("live segments 403")
            << live << "" << segments << Fault::withStatus(403) << int(PlayerController::Refused) << 403;
        QTest::newRow("live segments 404")
            << live << "" << segments << Fault::withStatus(404) << int(PlayerController::Refused) << 404;
        QTest::newRow("live segments 500")
            << live << "" << segments << Fault::withStatus(500) << int(PlayerController::ServerError) << 500;
        QTest::newRow("live segments empty")
            << live << "" << segments << Fault::empty() << int(PlayerController::Unreadable) << 0;
        QTest::newRow("live segments cut")
            << live << "" << segments << Fault::cut(100) << int(PlayerController::BrokeOff) << 0;
        QTest::newRow("live segments delayed")
            << live << "" << segments << Fault::delay(delay) << int(PlayerController::NotAnswering) << 0;
        QTest::newRow("live segments reset")
            << live << "" << segments << Fault::reset() << int(PlayerController::NotAnswering) << 0;
        QTest::newRow("live ts 403") << live << ".ts" << media << Fault::withStatus(403)
                                     << int(PlayerController::Refused) << 403;
        QTest::newRow("live ts cut") << live << ".ts" << media << Fault::cut(200000) << int(PlayerController::Ended)
                                     << 0;
        QTest::newRow("live ts stalls mid-way")
            << live << ".ts" << media << Fault::stall(300000) << int(PlayerController::BrokeOff) << 0;
        QTest::newRow("movie stalls mid-way")
            << movie << "" << media << Fault::stall(300000) << int(PlayerController::BrokeOff) << 0;
        QTest::newRow("catch-up 403") << archive << "" << media << Fault::withStatus(403)
                                      << int(PlayerController::Refused) << 403;
        QTest::newRow("catch-up 502") << archive << "" << media << Fault::withStatus(502)
                                      << int(PlayerController::ServerError) << 502;
        QTest::newRow("catch-up delayed")
            << archive << "" << media << Fault::delay(delay) << int(PlayerController::NotAnswering) << 0;
        QTest::newRow("catch-up reset") << archive << "" << media << Fault::reset()
                                        << int(PlayerController::NotAnswering) << 0;
        QTest::newRow("movie 403") << movie << "" << media << Fault::withStatus(403) << int(PlayerController::Refused)
                                   << 403;
        QTest::newRow("movie 404") << movie << "" << media << Fault::withStatus(404) << int(PlayerController::Refused)
                                   << 404;
        QTest::newRow("movie 500") << movie << "" << media << Fault::withStatus(500)
                                   << int(PlayerController::ServerError) << 500;
        QTest::newRow("movie empty") << movie << "" << media << Fault::empty() << int(PlayerController::Unreadable)
                                     << 0;
        QTest::newRow("movie cut at the start")
            << movie << "" << media << Fault::cut(300) << int(PlayerController::BrokeOff) << 0;
        QTest::newRow("movie cut mid-way")
            << movie << "" << media << Fault::cut(60000) << int(PlayerController::BrokeOff) << 0;
        QTest::newRow("movie delayed") << movie << "" << media << Fault::delay(delay)
                                       << int(PlayerController::NotAnswering) << 0;
        QTest::newRow("movie reset") << movie << "" << media << Fault::reset() << int(PlayerController::NotAnswering)
                                     << 0;
        QTest::newRow("episode 403") << episode << "" << media << Fault::withStatus(403)
                                     << int(PlayerController::Refused) << 403;
        QTest::newRow("episode 503") << episode << "" << media << Fault::withStatus(503)
                                     << int(PlayerController::ServerError) << 503;
        QTest::newRow("episode delayed") << episode << "" << media << Fault::delay(delay)
                                         << int(PlayerController::NotAnswering) << 0;
    }
    void mediaFaultsEndInAFailure()
    {
        QFETCH(int, media);
        QFETCH(QString, format);
        QFETCH(int, target);
        QFETCH(ProviderStreams::Fault, fault);
        QFETCH(int, failure);
        QFETCH(int, status);
        const auto kind = PlayerController::MediaKind(media);
        QString address;
        switch (kind) {
        case PlayerController::LiveMedia: address = StreamAddresses::live(m_account, "7", format, "t1"); break;
        case PlayerController::ArchiveMedia: address = StreamAddresses::timeShift(m_account, "7", "3"); break;
        case PlayerController::MovieMedia: address = StreamAddresses::movie(m_account, "52", "mkv"); break;
        case PlayerController::EpisodeMedia: address = StreamAddresses::episode(m_account, "9", "mp4"); break;
        }
        m_streams->setFault(ProviderStreams::FaultTarget(target), fault);
        auto c = makePlayer();
        c->setTimeouts(kFaultFirstFrameMs, kFaultStallMs);
        c->setMediaKind(kind);
        QSignalSpy failures(c.get(), &PlayerController::failureChanged);
        QElapsedTimer clock;
        clock.start();
        c->openAddress(address);
        QTRY_VERIFY_WITH_TIMEOUT(c->failed(), kWait);
        // A reason the log gives late still names the failure, at once after.
        QTRY_COMPARE_WITH_TIMEOUT(PlayerController::Failure(c->failure()), PlayerController::Failure(failure), 1000);
        m_streams->clearFaults();
        QCOMPARE(c->failureStatus(), status);
        // Within the first-frame limit (and the stall limit, for a picture that stops).
        QVERIFY2(clock.elapsed() < kFaultFirstFrameMs + kFaultStallMs + 2000,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!c->failureText().isEmpty());
        QTRY_VERIFY(!c->playing());
        if (status > 0)
            QVERIFY2(c->failureText().endsWith(QStringLiteral("(%1)").arg(status)), qPrintable(c->failureText()));

        // The fault lifted, a retry plays and the failure goes with the first frame;
        // a movie or an episode goes on from where it stopped.
        const qint64 stoppedAt = c->position();
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        c->retry();
        QVERIFY(!c->failed()); // the message gives way to the new attempt at once
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() >= 1, kWait);
        QVERIFY(!c->failed());
        QVERIFY(c->playing());
        const bool onDemand = kind == PlayerController::MovieMedia || kind == PlayerController::EpisodeMedia;
        if (onDemand && stoppedAt > 1000000)
            QTRY_VERIFY2(c->position() >= stoppedAt - 1000000,
                         qPrintable(QStringLiteral("%1 < %2").arg(c->position()).arg(stoppedAt)));
    }

    void disposeEndsPlayback()
    {
        auto c = makePlayer();
        QSignalSpy restarted(c.get(), &PlayerController::playbackRestarted);
        c->openAddress(StreamAddresses::movie(m_account, "52", "mkv"));
        QTRY_VERIFY_WITH_TIMEOUT(restarted.count() >= 1, kWait);
        // Created once playback runs, so it counts the changes caused by dispose and not those of
        // the start.
        QSignalSpy playing(c.get(), &PlayerController::playingChanged);
        c->dispose();
        QVERIFY(!c->playing());
        // The change is announced within the call and exactly once, so listeners do not see the
        // player stop twice.
        QCOMPARE(playing.count(), 1);
        // Further calls are harmless and play nothing.
        c->play();
        c->openAddress(StreamAddresses::movie(m_account, "52", "mkv"));
        c->seek(1);
        // Time for a late start to show; the calls after dispose must not bring playback back.
        QTest::qWait(300);
        QVERIFY(!c->playing());
    }
};

// Without a GUI application there is no window system to connect to; the null outputs set in
// makePlayer make this enough.
QTEST_GUILESS_MAIN(TstPlayerController)
#include "tst_player_controller.moc"
