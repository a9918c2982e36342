#include "helpers/formatting.h"

#include <QTest>

// The date, time and duration texts the screens show, with their fallbacks.
class TstFormatting : public QObject {
    Q_OBJECT

    static QLocale en() { return QLocale(QStringLiteral("en")); }

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QDateTime>("expected");
        // The time parts default to zero, so the "date only" row expects local midnight at the
        // start of that day.
        const auto local = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
        };
        const auto utc = [](int y, int mo, int d, int h, int mi, int s = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
        };
        QTest::newRow("date only") << "2024-02-27" << true << local(2024, 2, 27);
        QTest::newRow("blank separator") << "2024-02-27 10:05:30" << true << local(2024, 2, 27, 10, 5, 30);
        QTest::newRow("T separator") << "2024-02-27T10:05" << true << local(2024, 2, 27, 10, 5);
        QTest::newRow("compact") << "20240227T100530" << true << local(2024, 2, 27, 10, 5, 30);
        // The digits after the point are a decimal fraction of a second: .25 is 250 milliseconds,
        // not 25.
        QTest::newRow("fraction") << "2024-02-27 10:05:30.25" << true << local(2024, 2, 27, 10, 5, 30, 250);
        QTest::newRow("Z is UTC") << "2024-02-27T23:30:00Z" << true << utc(2024, 2, 27, 23, 30);
        // 01:30 at two hours ahead of UTC is 23:30 UTC on the day before, the same instant as in
        // the row above. The result is expected in UTC, not with the offset kept.
        QTest::newRow("offset to UTC") << "2024-02-28T01:30:00+02:00" << true << utc(2024, 2, 27, 23, 30);
        QTest::newRow("empty") << "" << false << QDateTime();
        QTest::newRow("words") << "tomorrow" << false << QDateTime();
        QTest::newRow("slashes") << "27/02/2024" << false << QDateTime();
        QTest::newRow("month 13") << "2024-13-01" << false << QDateTime();
        // 2024 is a leap year, so February ends on the 29th. The 30th must be refused, not rolled
        // over to 1 March.
        QTest::newRow("30 February") << "2024-02-30" << false << QDateTime();
        QTest::newRow("25 o'clock") << "2024-02-27 25:00:00" << false << QDateTime();
        // Hours need two digits, although "1:00:00" would be easy to understand.
        QTest::newRow("one-digit hour") << "2024-02-27 1:00:00" << false << QDateTime();
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(QDateTime, expected);
        QString error;
        const auto parsed = parseDateTime(text, &error);
        QCOMPARE(parsed.has_value(), readable);
        if (readable) {
            QCOMPARE(*parsed, expected);
            // QDateTime's equality compares instants, so a local time could equal a UTC one. The
            // time spec is compared separately to catch a result that names the right moment on
            // the wrong clock.
            QCOMPARE(parsed->timeSpec(), expected.timeSpec());
        } else {
            // A failed parse must also give a reason through the second argument.
            QVERIFY(!error.isEmpty());
        }
    }

    void dateMovie_data()
    {
        // A QVariant column can hold "no value" as well as text: an invalid QVariant() stands for
        // a missing date, which QString alone could not tell from an empty one.
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("english") << QVariant("2023-11-05") << "en"
                                 << "05 Nov, 2023";
        QTest::newRow("with time") << QVariant("2023-11-05 22:10:00") << "en"
                                   << "05 Nov, 2023";
        // Missing and unreadable are different cases: no value gives this fixed date, while the
        // "not a date" and "empty text" rows give "NULL".
        QTest::newRow("missing uses the stand-in date") << QVariant() << "en"
                                                        << "27 Feb, 2024";
        // Only the month's name follows the language, here with the full stop of the French
        // abbreviation; the order of day, month and year stays.
        QTest::newRow("french month") << QVariant("2023-11-05") << "fr"
                                      << "05 nov., 2023";
        QTest::newRow("spanish month") << QVariant("2023-01-05") << "es"
                                       << "05 ene, 2023";
        QTest::newRow("not a date") << QVariant("soon") << "en"
                                    << "NULL";
        QTest::newRow("empty text") << QVariant("") << "en"
                                    << "NULL";
    }
    void dateMovie()
    {
        QFETCH(QVariant, text);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // QVariant("") is valid, so an empty text arrives as an optional holding "", and only
        // QVariant() becomes nullopt.
        const std::optional<QString> in = text.isValid() ? std::optional<QString>(text.toString()) : std::nullopt;
        QCOMPARE(::dateMovie(in, QLocale(language)), expected);
    }

    void expirationDate_data()
    {
        QTest::addColumn<QVariant>("seconds");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("expected");
        // 1700000000 is 2023-11-14 22:13:20 UTC: still the 14th in New York, already the 15th in Tokyo.
        QTest::newRow("UTC") << QVariant("1700000000") << QByteArray("UTC") << "14 Nov, 2023";
        QTest::newRow("New York") << QVariant("1700000000") << QByteArray("America/New_York") << "14 Nov, 2023";
        QTest::newRow("Tokyo") << QVariant("1700000000") << QByteArray("Asia/Tokyo") << "15 Nov, 2023";
        // Zero is a real moment and must not be treated as a missing value.
        QTest::newRow("epoch") << QVariant("0") << QByteArray("UTC") << "01 Jan, 1970";
        QTest::newRow("blanks around") << QVariant(" 1700000000 ") << QByteArray("UTC") << "14 Nov, 2023";
        QTest::newRow("missing") << QVariant() << QByteArray("UTC") << "NULL";
        QTest::newRow("empty") << QVariant("") << QByteArray("UTC") << "NULL";
        // Only a whole number of seconds is accepted. A fraction, a date or the word "null" gives
        // "NULL" instead of being read in part.
        QTest::newRow("fraction") << QVariant("1700000000.5") << QByteArray("UTC") << "NULL";
        QTest::newRow("date text") << QVariant("2023-11-14") << QByteArray("UTC") << "NULL";
        QTest::newRow("unlimited") << QVariant("null") << QByteArray("UTC") << "NULL";
        // This number still fits in 64 bits, so reading it as an integer succeeds; in milliseconds
        // it would be about 10^20, beyond the 64-bit limit of about 9.2 * 10^18. The range
        // therefore needs its own check.
        QTest::newRow("beyond any date") << QVariant("99999999999999999") << QByteArray("UTC") << "NULL";
    }
    void expirationDate()
    {
        QFETCH(QVariant, seconds);
        QFETCH(QByteArray, zone);
        QFETCH(QString, expected);
        const QTimeZone tz(zone);
        // Fails here when the system's time zone data lacks the zone, which would otherwise look
        // like a wrong date.
        QVERIFY(tz.isValid());
        const std::optional<QString> in = seconds.isValid() ? std::optional<QString>(seconds.toString()) : std::nullopt;
        QCOMPARE(::expirationDate(in, en(), tz), expected);
    }

    void expirationDateInInterfaceLanguage()
    {
        QCOMPARE(::expirationDate(QStringLiteral("1700000000"), QLocale(QStringLiteral("fr")), QTimeZone("UTC")),
                 QStringLiteral("14 nov., 2023"));
    }

    void dateNowWelcome_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("is12H");
        QTest::addColumn<QString>("expected");
        const QDateTime evening(QDate(2024, 3, 9), QTime(21, 7), Qt::LocalTime);
        const QDateTime morning(QDate(2024, 3, 9), QTime(0, 5), Qt::LocalTime);
        QTest::newRow("12-hour evening") << evening << true << "Mar 09, 2024 - 09:07 PM";
        QTest::newRow("24-hour evening") << evening << false << "Mar 09, 2024 - 21:07";
        QTest::newRow("12-hour after midnight") << morning << true << "Mar 09, 2024 - 12:05 AM";
        QTest::newRow("24-hour after midnight") << morning << false << "Mar 09, 2024 - 00:05";
    }
    void dateNowWelcome()
    {
        QFETCH(QDateTime, now);
        QFETCH(bool, is12H);
        QFETCH(QString, expected);
        QCOMPARE(::dateNowWelcome(is12H, now), expected);
    }
    // Beside the expiry line, the clock names its month in the same language.
    void dateNowWelcomeInTheLanguage()
    {
        const QDateTime evening(QDate(2024, 1, 9), QTime(21, 7), Qt::LocalTime);
        const QString arabic = ::dateNowWelcome(false, evening, languageLocale(QStringLiteral("ar")));
        QVERIFY2(arabic.contains(languageLocale(QStringLiteral("ar")).monthName(1, QLocale::ShortFormat)),
                 qPrintable(arabic));
        QVERIFY2(!arabic.contains(QLatin1String("Jan")), qPrintable(arabic));
        QVERIFY2(arabic.contains(QLatin1String("2024")) && arabic.contains(QLatin1String("21:07")), qPrintable(arabic));
        QCOMPARE(::dateNowWelcome(false, evening, languageLocale(QStringLiteral("fr"))),
                 QStringLiteral("janv. 09, 2024 - 21:07"));
    }

    void getTimeFromDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("is12H");
        QTest::addColumn<QString>("expected");
        // The flag changes more than the clock: with 12 hours only the time is returned, with 24
        // hours the date stands in front of it.
        QTest::newRow("12-hour: time only") << "2024-03-09 13:45:00" << true << "01:45 PM";
        QTest::newRow("24-hour: with the date") << "2024-03-09 13:45:00" << false << "Mar 09, 2024 - 13:45";
        // The counterpart of the midnight rows: hour 12 must stay 12 and turn to PM.
        QTest::newRow("12-hour noon") << "2024-03-09 12:00:00" << true << "12:00 PM";
    }
    void getTimeFromDate()
    {
        QFETCH(QString, text);
        QFETCH(bool, is12H);
        QFETCH(QString, expected);
        QCOMPARE(::getTimeFromDate(text, is12H), expected);
    }
    void getTimeFromDateUnreadable()
    {
        // Has to be set up before the call. It also makes the message compulsory: the test fails
        // if no debug message starting with "Error: " and quoting the bad text appears.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: .*13h45")));
        QCOMPARE(::getTimeFromDate(QStringLiteral("13h45"), true), QString());
    }

    void checkEpgTimeIsNow_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("expected");
        const QDateTime start(QDate(2024, 3, 9), QTime(20, 0), Qt::LocalTime);
        const QDateTime end(QDate(2024, 3, 9), QTime(21, 0), Qt::LocalTime);
        // Both ends are excluded: at exactly 20:00 or 21:00 the programme is not "now", but one
        // millisecond inside either end it is. Between two programmes that touch, neither is
        // current at that instant.
        QTest::newRow("before") << start.addSecs(-1) << false;
        QTest::newRow("exactly the start") << start << false;
        QTest::newRow("just after the start") << start.addMSecs(1) << true;
        QTest::newRow("middle") << start.addSecs(1800) << true;
        QTest::newRow("just before the end") << end.addMSecs(-1) << true;
        QTest::newRow("exactly the end") << end << false;
        QTest::newRow("after") << end.addSecs(1) << false;
    }
    void checkEpgTimeIsNow()
    {
        QFETCH(QDateTime, now);
        QFETCH(bool, expected);
        QCOMPARE(::checkEpgTimeIsNow(QStringLiteral("2024-03-09 20:00:00"), QStringLiteral("2024-03-09 21:00:00"), now),
                 expected);
    }
    void checkEpgTimeIsNowUnreadable()
    {
        const QDateTime now(QDate(2024, 3, 9), QTime(20, 30), Qt::LocalTime);
        // Each ignoreMessage covers one message, so it is repeated for the second call. The first
        // call has an unreadable end and the second an empty start; either one is enough for
        // false.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: ")));
        QVERIFY(!::checkEpgTimeIsNow(QStringLiteral("2024-03-09 20:00:00"), QStringLiteral("later"), now));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: ")));
        QVERIFY(!::checkEpgTimeIsNow(QStringLiteral(""), QStringLiteral("2024-03-09 21:00:00"), now));
    }
    void checkEpgTimeIsNowAcrossZones()
    {
        // A guide written with a zone names instants; "now" in local time compares by instant.
        const QDateTime now = QDateTime(QDate(2024, 3, 9), QTime(20, 30), Qt::UTC).toLocalTime();
        // The trailing Z makes both ends UTC. On a machine in another zone, comparing clock
        // readings instead of instants would put 20:30 UTC outside the hour.
        QVERIFY(
            ::checkEpgTimeIsNow(QStringLiteral("2024-03-09T20:00:00Z"), QStringLiteral("2024-03-09T21:00:00Z"), now));
    }

    void getDurationMovie_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all parts") << "01:32:05"
                                   << "01h 32m 05s";
        // A part that is zero disappears with its letter, but the two blanks between the parts
        // stay. Hence the leading blank here, the double blank without minutes, and two blanks
        // alone for "00:00:00".
        QTest::newRow("no hours") << "00:45:10"
                                  << " 45m 10s";
        QTest::newRow("no minutes") << "01:00:05"
                                    << "01h  05s";
        QTest::newRow("no seconds") << "02:10:00"
                                    << "02h 10m ";
        QTest::newRow("nothing") << "00:00:00"
                                 << "  ";
    }
    void getDurationMovie()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::getDurationMovie(text), expected);
    }
    void getDurationMovieUnreadable_data()
    {
        QTest::addColumn<QString>("text");
        // Hours and minutes need two digits each, so near misses are refused as firmly as an empty
        // text or "95 min".
        QTest::newRow("one-digit hours") << "1:30:00";
        QTest::newRow("one-digit minutes") << "01:5:00";
        QTest::newRow("empty") << "";
        QTest::newRow("minutes only") << "95 min";
    }
    void getDurationMovieUnreadable()
    {
        QFETCH(QString, text);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: ")));
        // Failure is shown as the word "error" itself, unlike the blanks that a zero duration
        // gives.
        QCOMPARE(::getDurationMovie(text), QStringLiteral("error"));
    }

    void accountNameDate()
    {
        // A missing date has its own text, but an unreadable one throws DateFormatError, so
        // callers must be ready for the exception.
        QCOMPARE(::accountNameDate(std::nullopt), QStringLiteral("NO DATE"));
        QCOMPARE(::accountNameDate(QStringLiteral("2024-03-09 10:00:00")), QStringLiteral("09-Mar-2024"));
        QVERIFY_THROWS_EXCEPTION(DateFormatError, ::accountNameDate(QStringLiteral("9 March")));
    }
};

// Nothing here needs a window or fonts, so the tests run with a core application and no display.
QTEST_GUILESS_MAIN(TstFormatting)
#include "tst_formatting.moc"
