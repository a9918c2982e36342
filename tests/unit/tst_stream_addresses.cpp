/*
 * Checks the exact text of stream addresses built from an account, along with how an account is
 * read from a user record, how passwords are masked, and which addresses and video ids are
 * accepted. Most tests come in pairs: a _data function fills a table, often calling the builder
 * while it does so, and the slot of the same name runs once per row and compares. The shared
 * account and build time are constant. The local time zone is process-wide state, set once before
 * any table is filled, and the expected local times depend on it.
 */
#include "player/stream_addresses.h"
#include "repository/models/user_model.h"

#include <QTest>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>

using namespace std::chrono;

// The shared account leaves its fifth field, the time zone, empty, so time-shift starts built from
// it use the local clock. It is const: a test that needs a variant copies it or builds its own.
class TstStreamAddresses : public QObject {
    Q_OBJECT
    const StreamAccount acc{QStringLiteral("http://tv.example.com"), QStringLiteral("8080"), QStringLiteral("joe"),
                            QStringLiteral("pa55")};
    // Passed to live() as the build time, which puts it after "?t=" unchanged, so the live rows do
    // not depend on the clock.
    const QString t = QStringLiteral("2024-03-09T21:05:07.123");

private Q_SLOTS:
    void initTestCase()
    {
        // Build times are local: pin the zone so the expected texts are fixed.
        qputenv("TZ", "Europe/Paris");
        // Setting TZ changes only the environment; tzset makes the C library read it again. Local
        // times then follow Paris rules: UTC+1 on 9 March 2024, UTC+2 in July.
        tzset();
    }

    void forms_data()
    {
        // The values streamed into a row must match these columns in order and type; the test slot
        // fetches them by column name.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        const auto live
            = [&](const QString &id, const QString &format) { return StreamAddresses::live(acc, id, format, t); };
        // With no format the id is followed by .m3u8 alone. A given format, which brings its own
        // dot, goes between the two.
        QTest::newRow("live, default format")
            << live("17", "") << "http://tv.example.com:8080/live/joe/pa55/17.m3u8?t=" + t;
        QTest::newRow("live, .mpegts") << live("17", ".mpegts")
                                       << "http://tv.example.com:8080/live/joe/pa55/17.mpegts.m3u8?t=" + t;
        QTest::newRow("live, .ts") << live("17", ".ts") << "http://tv.example.com:8080/live/joe/pa55/17.ts.m3u8?t=" + t;
        QTest::newRow("live, .hls") << live("3", ".hls")
                                    << "http://tv.example.com:8080/live/joe/pa55/3.hls.m3u8?t=" + t;
        // The suffix is added without looking at the format, so .m3u8 appears twice here.
        QTest::newRow("live, .m3u8") << live("3", ".m3u8")
                                     << "http://tv.example.com:8080/live/joe/pa55/3.m3u8.m3u8?t=" + t;
        // Seconds are cut off, not rounded: 21:05:59 must give 21-05, not 21-06.
        const QDateTime at(QDate(2024, 3, 9), QTime(21, 5, 59));
        // The archive length comes in days and goes out in minutes: 3 * 24 * 60 = 4320.
        QTest::newRow("time-shift") << StreamAddresses::timeShift(acc, "17", "3", at)
                                    << "http://tv.example.com:8080/streaming/timeshift.php?username=joe&password=pa55"
                                       "&stream=17&start=2024-03-09:21-05&duration=4320";
        // Unlike a live format, the container is given without a dot, and the builder adds it.
        QTest::newRow("movie") << StreamAddresses::movie(acc, "52", "mkv")
                               << "http://tv.example.com:8080/movie/joe/pa55/52.mkv";
        QTest::newRow("episode") << StreamAddresses::episode(acc, "9001", "mp4")
                                 << "http://tv.example.com:8080/series/joe/pa55/9001.mp4";
        // An empty container falls back to mp4, so the address does not end in a bare dot.
        QTest::newRow("movie without container")
            << StreamAddresses::movie(acc, "52", "") << "http://tv.example.com:8080/movie/joe/pa55/52.mp4";
        QTest::newRow("episode without container")
            << StreamAddresses::episode(acc, "9001", "") << "http://tv.example.com:8080/series/joe/pa55/9001.mp4";
        // Clearing the port must drop the colon too, or the address would read
        // "tv.example.com:/movie".
        StreamAccount noPort = acc;
        noPort.port.clear();
        QTest::newRow("no port: the scheme's own port")
            << StreamAddresses::movie(noPort, "52", "mkv") << "http://tv.example.com/movie/joe/pa55/52.mkv";
        // Pieces go in exactly as stored: no trimming, no percent-encoding.
        StreamAccount raw{QStringLiteral("https://h"), QStringLiteral("443"), QStringLiteral("a b"),
                          QStringLiteral("p@ss&x")};
        // The blank before 7, the @ and the & all survive, and port 443 is written out although it
        // is the default for https.
        QTest::newRow("pieces as stored")
            << StreamAddresses::episode(raw, " 7", "mkv") << "https://h:443/series/a b/p@ss&x/ 7.mkv";
    }
    void forms()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(address, expected);
    }

    void accountFromRecord()
    {
        // The server and user parts of the record are optional, so each is given a value before
        // its fields are reached through the arrow.
        UserModel user;
        user.domain = QStringLiteral("http://tv.example.com");
        user.serverInfo = ServerInfo{};
        user.serverInfo->port = QStringLiteral("8080");
        user.userInfo = UserInfo{};
        user.userInfo->username = QStringLiteral("joe");
        user.userInfo->password = QStringLiteral("pa55");
        QCOMPARE(StreamAccount::fromUser(user), acc);
        // What the provider did not report stays empty: no port gives the scheme's own.
        user.serverInfo.reset();
        // Only the server part is gone; domain, user name and password come from elsewhere in the
        // record, so the address is still complete apart from its port.
        const StreamAccount noPort = StreamAccount::fromUser(user);
        QVERIFY(noPort.port.isEmpty());
        QCOMPARE(StreamAddresses::movie(noPort, "52", "mkv"),
                 QStringLiteral("http://tv.example.com/movie/joe/pa55/52.mkv"));
        // A record with nothing in it converts to an empty account instead of failing.
        QCOMPARE(StreamAccount::fromUser(UserModel{}), StreamAccount{});
    }

    // The time-shift form as a provider reads it: the start on the provider's
    // clock, the archive in minutes, user name and password intact in the query.
    void timeShiftForm_data()
    {
        QTest::addColumn<QString>("zone"); // server_info.timezone
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("archive"); // tv_archive_duration, in days
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("query"); // everything after "timeshift.php?"
        // All rows but the summer time one use this instant, so a different start among them comes
        // from the zone alone. Its 59 seconds must vanish from every start.
        const QDateTime winter(QDate(2024, 3, 9), QTime(20, 5, 59), QTimeZone::utc()); // 21:05 in Paris
        // Takes the values in column order, so that a row reads as one call.
        const auto row = [](const char *name, const QString &zone, const QString &user, const QString &password,
                            const QString &archive, const QDateTime &now, const QString &query) {
            QTest::newRow(name) << zone << user << password << archive << now << query;
        };
        const QString joe = QStringLiteral("username=joe&password=pa55&stream=17");
        row("no zone: local clock", "", "joe", "pa55", "3", winter, joe + "&start=2024-03-09:21-05&duration=4320");
        // New York is still on UTC-5 on this day, so 20:05 UTC reads 15:05; 7 days are 7 * 1440 =
        // 10080 minutes.
        row("provider in New York", "America/New_York", "joe", "pa55", "7", winter,
            joe + "&start=2024-03-09:15-05&duration=10080");
        // UTC+5:30 turns 20:05 into 01:35 of the following day, so the date has to be converted
        // along with the time.
        row("provider half an hour off, next day", "Asia/Kolkata", "joe", "pa55", "1", winter,
            joe + "&start=2024-03-10:01-35&duration=1440");
        row("provider on UTC", "UTC", "joe", "pa55", "2", winter, joe + "&start=2024-03-09:20-05&duration=2880");
        // British clocks go forward at 01:00 UTC on this day. At 01:30 UTC the offset is already
        // one hour, giving 02:30; the offset from the start of the day would give 01:30.
        row("provider's summer time begins", "Europe/London", "joe", "pa55", "1",
            QDateTime(QDate(2024, 3, 31), QTime(1, 30), QTimeZone::utc()),
            joe + "&start=2024-03-31:02-30&duration=1440");
        // A zone name that cannot be resolved gives the same start as an empty one, not an error
        // or an invalid time.
        row("unknown zone: local clock", "Mars/Olympus_Mons", "joe", "pa55", "3", winter,
            joe + "&start=2024-03-09:21-05&duration=4320");
        // Zero is a valid whole number and is converted, unlike the empty length below, which
        // stays empty.
        row("zero days", "", "joe", "pa55", "0", winter, joe + "&start=2024-03-09:21-05&duration=0");
        row("not a whole number: as stored", "", "joe", "pa55", "1.5", winter,
            joe + "&start=2024-03-09:21-05&duration=1.5");
        row("no archive length: as stored", "", "joe", "pa55", "", winter, joe + "&start=2024-03-09:21-05&duration=");
        // Twenty nines exceed a 64-bit integer, whose largest signed value is about 9.2e18, so the
        // text is passed on rather than a wrapped product.
        row("too many days to count: as stored", "", "joe", "pa55", "99999999999999999999", winter,
            joe + "&start=2024-03-09:21-05&duration=99999999999999999999");
        // Left bare, & would end the value, # would start the fragment and + can be read as a
        // blank. The % is encoded as well: %20 becomes %2520, which decodes back to the typed %20.
        row("password with & # + %", "", "joe", "p&ss#w+rd%20", "3", winter,
            "username=joe&password=p%26ss%23w%2Brd%2520&stream=17&start=2024-03-09:21-05&duration=4320");
        // A blank becomes %20, not +, and the accented letter becomes its two UTF-8 bytes, C3 and
        // A9.
        row("user name with a blank and an accent", "", "jo é", "a=b?c/d", "3", winter,
            "username=jo%20%C3%A9&password=a%3Db%3Fc%2Fd&stream=17&start=2024-03-09:21-05&duration=4320");
    }
    void timeShiftForm()
    {
        QFETCH(QString, zone);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, archive);
        QFETCH(QDateTime, now);
        QFETCH(QString, query);
        const StreamAccount account{QStringLiteral("http://tv.example.com"), QStringLiteral("8080"), username, password,
                                    zone};
        // The same account goes through timeShift() and movie() below, which shows that only the
        // query form encodes the credentials.
        const QString address = StreamAddresses::timeShift(account, "17", archive, now);
        QCOMPARE(address, "http://tv.example.com:8080/streaming/timeshift.php?" + query);
        // The path forms keep the pieces as stored.
        QCOMPARE(StreamAddresses::movie(account, "52", "mkv"),
                 "http://tv.example.com:8080/movie/" + username + "/" + password + "/52.mkv");
        // What a provider decodes from the query is what the viewer typed.
        const QUrlQuery read(QUrl(address).query(QUrl::FullyEncoded));
        // The query was taken still encoded, so it is split at each & before any value is decoded.
        // Decoding first would cut p&ss#w+rd%20 short at its own &.
        QCOMPARE(read.queryItemValue("username", QUrl::FullyDecoded), username);
        QCOMPARE(read.queryItemValue("password", QUrl::FullyDecoded), password);
        // And the password stays out of log lines, encoded or not.
        const QString masked = StreamAddresses::masked(address, password);
        // The masker is told the plain password but has to find its encoded form in the address as
        // well.
        QVERIFY2(!masked.contains(QString::fromLatin1(QUrl::toPercentEncoding(password))), qPrintable(masked));
        QVERIFY2(!masked.contains("password=" + password), qPrintable(masked));
    }

    // The user part stays unset here: the zone comes from the server part alone.
    void accountCarriesTheProviderClock()
    {
        UserModel user;
        user.domain = QStringLiteral("http://tv.example.com");
        user.serverInfo = ServerInfo{};
        user.serverInfo->timezone = QStringLiteral("America/New_York");
        QCOMPARE(StreamAccount::fromUser(user).timeZone, QStringLiteral("America/New_York"));
    }

    void buildTime_data()
    {
        // Times are kept as a plain count of microseconds; the base values below are milliseconds
        // multiplied by 1000.
        QTest::addColumn<qint64>("micros"); // since the epoch
        QTest::addColumn<QString>("expected");
        // 2024-03-09 21:05:07 in Paris (UTC+1) is 20:05:07 UTC.
        const qint64 base = QDateTime(QDate(2024, 3, 9), QTime(20, 5, 7), QTimeZone::utc()).toMSecsSinceEpoch() * 1000;
        // Six digits appear only when the count is not a whole number of milliseconds: 123456
        // gives .123456, while 123000 gives .123.
        QTest::newRow("microseconds shown") << base + 123456 << "2024-03-09T21:05:07.123456";
        QTest::newRow("whole milliseconds") << base + 123000 << "2024-03-09T21:05:07.123";
        // The fraction is kept even when it is zero.
        QTest::newRow("whole second") << base << "2024-03-09T21:05:07.000";
        QTest::newRow("leading zeros of microseconds") << base + 5 << "2024-03-09T21:05:07.000005";
        // Summer time: 2024-07-01 00:00:00 in Paris is 22:00 UTC the day before.
        const qint64 summer = QDateTime(QDate(2024, 6, 30), QTime(22, 0), QTimeZone::utc()).toMSecsSinceEpoch() * 1000;
        // One microsecond short of the next second must not round up to 00:00:01.
        QTest::newRow("local summer time, new day") << summer + 999999 << "2024-07-01T00:00:00.999999";
    }
    void buildTime()
    {
        QFETCH(qint64, micros);
        QFETCH(QString, expected);
        QCOMPARE(StreamAddresses::buildTime(system_clock::time_point(microseconds(micros))), expected);
    }

    void playlistSharesOneTimePerBuild()
    {
        const QStringList ids{"1", "2", "3", "17"};
        const QStringList first = StreamAddresses::livePlaylist(acc, ids, ".ts");
        QCOMPARE(first.size(), ids.size());
        // Takes everything after the first "?t=", which is the build time of the first address.
        const QString time = first.first().section("?t=", 1);
        QVERIFY(!time.isEmpty());
        // Rebuilding each address with the first one's time shows that the whole list shares that
        // time and keeps the order of the ids.
        for (qsizetype i = 0; i < ids.size(); ++i)
            QCOMPARE(first.at(i), StreamAddresses::live(acc, ids.at(i), ".ts", time));
        QTest::qWait(2); // builds at least a millisecond apart
        const QStringList second = StreamAddresses::livePlaylist(acc, ids, ".ts");
        const QString later = second.first().section("?t=", 1);
        QVERIFY(later != time);
        // Fractions of three and six digits still order correctly, because .123 is a prefix of
        // .123456 and sorts before it.
        QVERIFY2(later > time, qPrintable(later + " <= " + time)); // the ISO form orders as text
    }

    void masking_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password"); // what the masker is told; empty: not known
        QTest::addColumn<QString>("expected");
        // One bullet for each of the four characters of pa55; the row with the password a/b
        // expects three.
        const QString d4(4, QChar(0x2022));
        const QDateTime at(QDate(2024, 3, 9), QTime(21, 5));
        QTest::newRow("live, known") << StreamAddresses::live(acc, "17", "", t) << "pa55"
                                     << "http://tv.example.com:8080/live/joe/" + d4 + "/17.m3u8?t=" + t;
        // With no password to search for, the masker goes by position: the path segment after the
        // user name.
        QTest::newRow("live, unknown") << StreamAddresses::live(acc, "17", "", t) << ""
                                       << "http://tv.example.com:8080/live/joe/" + d4 + "/17.m3u8?t=" + t;
        QTest::newRow("movie, unknown") << StreamAddresses::movie(acc, "52", "mkv") << ""
                                        << "http://tv.example.com:8080/movie/joe/" + d4 + "/52.mkv";
        QTest::newRow("episode, unknown") << StreamAddresses::episode(acc, "9", "mp4") << ""
                                          << "http://tv.example.com:8080/series/joe/" + d4 + "/9.mp4";
        // In the query form the password is found by its parameter name, and the parameters after
        // it stay readable.
        QTest::newRow("time-shift, unknown")
            << StreamAddresses::timeShift(acc, "17", "3", at) << ""
            << "http://tv.example.com:8080/streaming/timeshift.php?username=joe&password=" + d4
                   + "&stream=17&start=2024-03-09:21-05&duration=4320";
        // The input need not be a bare address; the text around the masked password is left alone.
        QTest::newRow("in a sentence") << "Could not play http://h/movie/u/pa55/1.mkv: loading failed"
                                       << "pa55"
                                       << "Could not play http://h/movie/u/" + d4 + "/1.mkv: loading failed";
        // A password that is also a user name or a number elsewhere is masked everywhere it shows.
        QTest::newRow("password with a slash, known")
            << "http://h:1/live/u/a/b/1.m3u8?t=x"
            << "a/b"
            << "http://h:1/live/u/" + QString(3, QChar(0x2022)) + "/1.m3u8?t=x";
    }
    void masking()
    {
        QFETCH(QString, address);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        const QString out = StreamAddresses::masked(address, password);
        QCOMPARE(out, expected);
        QVERIFY(!out.contains("pa55"));
    }

    // Accepted addresses start with http or https and hold no control characters or line
    // separators.
    void refusal_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("safe");
        QTest::newRow("live") << StreamAddresses::live(acc, "17", ".ts", t) << true;
        // The scheme is matched without regard to case.
        QTest::newRow("https") << "HTTPS://h/movie/u/p/1.mkv" << true;
        QTest::newRow("line feed adds an entry") << "http://h/live/u/p/1.m3u8\nfile:///etc/passwd" << false;
        QTest::newRow("carriage return") << "http://h/live/u/p/1\r.m3u8" << false;
        QTest::newRow("tab") << "http://h/live/u/p\t/1.m3u8" << false;
        // The NUL is appended as a QChar because a string literal would end at it, leaving nothing
        // to refuse.
        QTest::newRow("nul") << QString("http://h/1") + QChar(0) + "x" << false;
        QTest::newRow("delete") << QString("http://h/1") + QChar(0x7f) << false;
        // U+0085 lies above ASCII, so a check for characters below 0x20 alone would let it
        // through. U+2028 in the next row is not a control character at all and needs its own
        // rule.
        QTest::newRow("C1 next line") << QString("http://h/1") + QChar(0x85) + "x" << false;
        QTest::newRow("line separator") << QString("http://h/1") + QChar(0x2028) + "x" << false;
        QTest::newRow("file protocol") << "file:///etc/passwd" << false;
        QTest::newRow("another player protocol") << "ytdl://http://h/x" << false;
        QTest::newRow("lavfi") << "av://lavfi:testsrc" << false;
        QTest::newRow("no scheme") << "h/live/u/p/1.ts" << false;
        QTest::newRow("empty") << "" << false;
    }
    void refusal()
    {
        QFETCH(QString, address);
        QFETCH(bool, safe);
        QCOMPARE(StreamAddresses::isSafe(address), safe);
    }

    // A plain id is one or more ASCII letters, digits, dashes or underscores. The length is not
    // fixed: five characters pass as well as eleven.
    void videoIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("plain");
        QTest::newRow("usual") << "dQw4w9WgXcQ" << true;
        QTest::newRow("dash and underscore") << "a-B_9" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("address") << "https://evil.example/x" << false;
        QTest::newRow("option") << "x --exec=rm" << false;
        QTest::newRow("query") << "abc&list=1" << false;
        QTest::newRow("line break") << "abc\ndef" << false;
        // Unicode counts this as a letter, so a general letter test would accept it; the check has
        // to be on ASCII.
        QTest::newRow("non-ascii letter") << QString("ab") + QChar(0x00e9) << false;
    }
    void videoIds()
    {
        QFETCH(QString, id);
        QFETCH(bool, plain);
        QCOMPARE(StreamAddresses::isPlainVideoId(id), plain);
    }
};

// Runs with a core application only, which still gives QTest::qWait an event loop. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstStreamAddresses)
#include "tst_stream_addresses.moc"
