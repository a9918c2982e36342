// The logic behind the browsing cards, without a window: the short guide (decoding,
// times, one request per channel, stale answers dropped, asked again when it runs
// out), the stars, the detail values of sparse answers and the background turn.
#include "catalogue_fixture.h"
#include "helpers/detail_values.h"
#include "helpers/formatting.h"
#include "presentation/widgets/epg_guide.h"
#include "presentation/widgets/image_cycle.h"
#include "demo/provider_catalogue.h"
#include "repository/api/iptv_api.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// Lets an EpgModel be stored in a QVariant, which the test table needs for its "entry" column.
Q_DECLARE_METATYPE(EpgModel)

namespace {
// Builds a guide entry as the provider sends it. The title is passed through untouched, so a row
// decides whether it is Base64 or plain; the description is always encoded here and must come back
// as "About it". Left-out timestamps are empty texts.
EpgModel entry(const QString &title, const QString &start, const QString &end, const QString &startTs = {},
               const QString &stopTs = {})
{
    EpgModel m;
    m.title = title;
    m.description = QString::fromLatin1(QByteArray("About it").toBase64());
    m.start = start;
    m.end = end;
    m.startTimestamp = startTs;
    m.stopTimestamp = stopTs;
    return m;
}
QString b64(const QString &text) { return QString::fromLatin1(text.toUtf8().toBase64()); }
// Epoch seconds name the same instant in whatever time zone the test runs, which keeps the
// timestamp rows independent of the machine.
QString seconds(const QDateTime &at) { return QString::number(at.toSecsSinceEpoch()); }
} // namespace

class TstBrowseCards : public QObject {
    Q_OBJECT
    TestProvider m_provider;
    ProviderCatalogue m_catalogue{CatalogueSize{10, 12, 4, 6, 3}};
    std::unique_ptr<IpTvApi> m_api;

    // Counts the short guide requests since the last clearRequests(); each comparison adds 0 or 1.
    int guideRequests() const
    {
        int n = 0;
        for (const ProviderRequest &r : m_provider.requests())
            n += r.arg(QStringLiteral("action")) == QLatin1String("get_short_epg");
        return n;
    }
    // Channel ids in the order the provider logged the requests, so a test can check which channel
    // was asked for as well as how often.
    QStringList streamsAsked() const
    {
        QStringList out;
        for (const ProviderRequest &r : m_provider.requests()) {
            if (r.arg(QStringLiteral("action")) == QLatin1String("get_short_epg"))
                out << r.arg(QStringLiteral("stream_id"));
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The provider has to be running first, because the account for the API is built from its
        // base URL.
        QVERIFY(m_provider.start());
        m_catalogue.install(m_provider);
        m_api = std::make_unique<IpTvApi>(fixedAccount(
            providerAccount(m_provider.baseUrl(), "home", m_catalogue.username(), m_catalogue.password())));
        // Three seconds leaves room for the deliberately delayed guide answers, the longest of
        // which is set to 600.
        m_api->setTransferTimeout(3000);
    }
    // Runs before each test function and each data row, so request counts start from zero.
    void init() { m_provider.clearRequests(); }

    // One guide entry as the card reads it, at a fixed "now" (local time 2026-12-15 10:30).
    void guideLine_data()
    {
        QTest::addColumn<EpgModel>("entry");
        QTest::addColumn<bool>("is12H");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("isNow");
        // Local times, matching the texts in the rows and the "now" of 10:30 used for the check.
        const QDateTime ten(QDate(2026, 12, 15), QTime(10, 0));
        const QDateTime eleven = ten.addSecs(3600);
        QTest::newRow("texts, 24-hour clock")
            << entry(b64("Morning News"), "2026-12-15 10:00:00", "2026-12-15 11:00:00") << false
            << "Dec 15, 2026 - 10:00 - Dec 15, 2026 - 11:00 - Morning News"
            << "About it" << true;
        QTest::newRow("texts, 12-hour clock")
            << entry(b64("Morning News"), "2026-12-15 10:00:00", "2026-12-15 11:00:00") << true
            << "10:00 AM - 11:00 AM - Morning News"
            << "About it" << true;
        QTest::newRow("UTF-8 title") << entry(b64(QStringLiteral("Télé ⚽ الأخبار")), "2026-12-15 08:00:00",
                                              "2026-12-15 09:00:00")
                                     << true << QStringLiteral("08:00 AM - 09:00 AM - Télé ⚽ الأخبار") << "About it"
                                     << false;
        // The provider's texts are an hour off (its own zone); the timestamps are the truth.
        QTest::newRow("timestamps win over texts")
            << entry(b64("Film"), "2026-12-15 11:00:00", "2026-12-15 12:00:00", seconds(ten), seconds(eleven))
            << true << "10:00 AM - 11:00 AM - Film"
            << "About it" << true;
        // A start timestamp alone is not mixed with an end text: it would give 10:00, yet both
        // times come from the texts. The entry therefore runs from 11:00 to 12:00 and is not
        // current at 10:30.
        QTest::newRow("one timestamp missing: texts")
            << entry(b64("Film"), "2026-12-15 11:00:00", "2026-12-15 12:00:00", seconds(ten), "")
            << true << "11:00 AM - 12:00 PM - Film"
            << "About it" << false;
        // Both times become empty texts while the separators stay, hence the two blanks between
        // the dashes.
        QTest::newRow("unreadable times: empty, not current")
            << entry(b64("Late"), "soon", "later") << false << " -  - Late"
            << "About it" << false;
        QTest::newRow("not Base64: shown as sent")
            << entry("Plain title!", "2026-12-15 10:00:00", "2026-12-15 11:00:00") << true
            << "10:00 AM - 11:00 AM - Plain title!"
            << "About it" << true;
        // The end is exclusive: a programme ending at 10:30 is no longer current at 10:30.
        QTest::newRow("ended") << entry(b64("Early"), "2026-12-15 09:00:00", "2026-12-15 10:30:00") << true
                               << "09:00 AM - 10:30 AM - Early"
                               << "About it" << false;
    }
    void guideLine()
    {
        QFETCH(EpgModel, entry);
        QFETCH(bool, is12H);
        QFETCH(QString, headline);
        QFETCH(QString, description);
        QFETCH(bool, isNow);
        // The line is built without a clock; isNow() receives the moment to test, which keeps the
        // rows repeatable.
        const EpgLine line = EpgLine::from(entry, is12H);
        QCOMPARE(line.headline(), headline);
        QCOMPARE(line.description, description);
        QCOMPARE(line.isNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30))), isNow);
    }

    // Asked once per channel shown: the same channel again, a change of clock setting or a
    // redraw ask nothing; another channel asks once.
    void guideRequestCount()
    {
        const QDateTime now = QDateTime::currentDateTime();
        m_catalogue.setGuide({{"Now on", "It runs", now.addSecs(-600), now.addSecs(3000)},
                              {"Next", "Later", now.addSecs(3000), now.addSecs(6000)}});
        EpgGuide guide;
        QAbstractItemModelTester tester(&guide);
        guide.setApi(m_api.get());
        guide.setStreamId("1001");
        // Loading until the answer comes; on a slow machine it can have come already.
        QVERIFY(guide.loading() || guide.count() == 2);
        QTRY_COMPARE(guide.count(), 2);
        QVERIFY(!guide.loading());
        QCOMPARE(guide.data(guide.index(0), EpgGuide::IsNowRole).toBool(), true);
        QCOMPARE(guide.data(guide.index(1), EpgGuide::IsNowRole).toBool(), false);
        const QString before = guide.data(guide.index(0), EpgGuide::TitleRole).toString();
        guide.setStreamId("1001");
        guide.setIs12H(true);
        QVERIFY(guide.data(guide.index(0), EpgGuide::TitleRole).toString() != before);
        QVERIFY(guide.data(guide.index(0), EpgGuide::TitleRole).toString().endsWith(" - Now on"));
        QTest::qWait(200);
        QCOMPARE(streamsAsked(), QStringList{"1001"});
        guide.setStreamId("1002");
        QTRY_COMPARE(streamsAsked(), (QStringList{"1001", "1002"}));
        QTRY_COMPARE(guide.count(), 2);
        guide.setStreamId("");
        QCOMPARE(guide.count(), 0);
        QTest::qWait(200);
        QCOMPARE(guideRequests(), 2);
    }

    // The viewer moves on while the first channel's guide is on its way: that late answer
    // never shows under the new channel, and an answer after the card has gone touches nothing.
    void staleGuideAnswerDropped()
    {
        const QDateTime now = QDateTime::currentDateTime();
        // The last argument delays the answer, so the first channel's guide is still under way
        // when the viewer moves on.
        m_catalogue.setGuide({{"First channel show", "", now.addSecs(-60), now.addSecs(3600)}}, 600);
        EpgGuide guide;
        guide.setApi(m_api.get());
        guide.setStreamId("1001");
        // The request must have reached the provider before the guide is swapped. Otherwise
        // channel 1001 could be answered from the second guide, and no stale answer would exist to
        // be dropped.
        QTRY_COMPARE(guideRequests(), 1); // the slow answer is on its way
        m_catalogue.setGuide({{"Second channel show", "", now.addSecs(-60), now.addSecs(3600)}});
        guide.setStreamId("1002");
        QTRY_COMPARE(guide.count(), 1);
        // lines() holds the bare title, whereas TitleRole puts the times in front of it.
        QVERIFY(guide.lines().at(0).title == "Second channel show");
        QTest::qWait(900); // the first answer arrives now
        QCOMPARE(guide.count(), 1);
        QCOMPARE(guide.lines().at(0).title, QStringLiteral("Second channel show"));

        m_catalogue.setGuide({{"Late", "", now.addSecs(-60), now.addSecs(3600)}}, 300);
        auto gone = std::make_unique<EpgGuide>();
        gone->setApi(m_api.get());
        gone->setStreamId("1003");
        // Destroys the guide while its request is open. The wait of 600 ms outlasts the delay of
        // 300, so the answer finds no receiver; a crash here would end the test run.
        gone.reset();
        QTest::qWait(600);
        // Proves that the request really went out, so the wait above did cover an answer.
        QCOMPARE(streamsAsked().last(), QStringLiteral("1003"));
    }

    // The "now" marker moves at the next start or end, and the guide is asked for again
    // once its last programme has ended.
    void markerMovesAndGuideRefreshes()
    {
        // One instant serves both entries, so the first ends exactly where the second starts, 1.2
        // s from now, and the whole guide is over after 2.4 s.
        const QDateTime now = QDateTime::currentDateTime();
        m_catalogue.setGuide({{"Ending", "", now.addSecs(-3600), now.addMSecs(1200)},
                              {"Short", "", now.addMSecs(1200), now.addMSecs(2400)}});
        EpgGuide guide;
        guide.setApi(m_api.get());
        guide.setStreamId("1001");
        QTRY_COMPARE(guide.count(), 2);
        QCOMPARE(guide.data(guide.index(0), EpgGuide::IsNowRole).toBool(), true);
        // Created after the rows have loaded, so it records only changes made to rows already
        // there.
        QSignalSpy changes(&guide, &QAbstractItemModel::dataChanged);
        QTRY_COMPARE_WITH_TIMEOUT(guide.data(guide.index(1), EpgGuide::IsNowRole).toBool(), true, 3000);
        QCOMPARE(guide.data(guide.index(0), EpgGuide::IsNowRole).toBool(), false);
        // Reading the role alone would look right even without a signal, but a view repaints only
        // on dataChanged.
        QVERIFY(!changes.isEmpty());
        // Moving the marker works from the rows already held and costs no request.
        QCOMPARE(guideRequests(), 1);
        // Put in place before the second programme ends, so that the follow-up request is answered
        // with the new guide.
        m_catalogue.setGuide({{"Tonight", "", now.addSecs(3600), now.addSecs(7200)}});
        QTRY_COMPARE_WITH_TIMEOUT(guideRequests(), 2, 4000);
        QTRY_COMPARE(guide.count(), 1);
        QCOMPARE(guide.lines().at(0).title, QStringLiteral("Tonight"));
    }

    // The five-point rating is used when it is a number, otherwise the plain rating, and 1.5 when
    // neither is. The result is held between 0 and 5: "8" gives 5.0 and is not halved to 4.0,
    // while "-3" gives 0.0.
    void stars_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("rating5");
        QTest::addColumn<double>("stars");
        QTest::newRow("4.5") << "4.5" << "" << 4.5;
        QTest::newRow("empty") << "" << "" << 1.5;
        QTest::newRow("not a number") << "good" << "" << 1.5;
        QTest::newRow("null") << "null" << "null" << 1.5;
        QTest::newRow("ten-point, no five-point: full") << "8" << "" << 5.0;
        QTest::newRow("five-point leads") << "8" << "4" << 4.0;
        QTest::newRow("five-point as text with blanks") << "7.5" << " 3.5 " << 3.5;
        QTest::newRow("five-point not a number: rating") << "2" << "n/a" << 2.0;
        QTest::newRow("negative") << "-3" << "" << 0.0;
    }
    void stars()
    {
        QFETCH(QString, rating);
        QFETCH(QString, rating5);
        QFETCH(double, stars);
        QCOMPARE(detailvalues::stars(rating, rating5), stars);
    }

    // Whatever the provider leaves out or sends as null, nothing on screen reads "null",
    // "NULL" or "error", and the background turn holds only real pictures.
    void detailsWithAbsentFields_data()
    {
        QTest::addColumn<int>("shape");
        QTest::newRow("full") << int(DetailShape::Full);
        QTest::newRow("absent") << int(DetailShape::Absent);
        QTest::newRow("nulls") << int(DetailShape::Nulls);
    }
    void detailsWithAbsentFields()
    {
        QFETCH(int, shape);
        m_catalogue.setDetailShape(DetailShape(shape));
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // Both answers are awaited before the shape changes back, as the provider builds them from
        // the shape in force.
        const auto movie = awaitFuture(m_api->getMovieDetails(m_catalogue.movieStreamId(0)));
        const auto serie = awaitFuture(m_api->getSerieDetails(m_catalogue.seriesId(0)));
        // Restored ahead of the first check, because a failing QVERIFY leaves the function at once
        // and the shape would otherwise carry over.
        m_catalogue.setDetailShape(DetailShape::Full);
        QVERIFY(movie && serie);
        // The braces make a std::initializer_list, with the movie first and the series second; the
        // code after the loop relies on that order.
        const auto facts = {detailvalues::DetailFacts::ofMovie(*movie, english),
                            detailvalues::DetailFacts::ofSerie(*serie, english)};
        for (const detailvalues::DetailFacts &f : facts) {
            const QStringList shown{f.poster, f.genre, f.plot, f.cast, f.director, f.releaseDate, f.duration,
                                    f.rating, f.rating5based, f.trailerId};
            for (const QString &value : shown + f.backgrounds) {
                QVERIFY2(value.compare("null", Qt::CaseInsensitive) != 0 && value != "error",
                         qPrintable(shown.join('|')));
            }
            // Placeholders such as "null" or an empty text would fail this check as well, so it
            // guards the list against everything but secure addresses.
            for (const QString &address : f.backgrounds)
                QVERIFY(address.startsWith("https://"));
            if (shape == int(DetailShape::Full)) {
                QCOMPARE(f.releaseDate.isEmpty(), false);
                QVERIFY(!f.genre.isEmpty() && !f.cast.isEmpty() && !f.poster.isEmpty());
            } else {
                // QCOMPARE treats a null and an empty QString as equal, so either form of
                // "nothing" passes.
                QCOMPARE(f.genre, QString());
                QCOMPARE(f.releaseDate, QString());
                QCOMPARE(f.poster, QString());
                QCOMPARE(f.trailerId, QString());
            }
        }
        // An initializer_list has no index operator, so its elements are reached through begin().
        const auto &movieFacts = *facts.begin();
        const auto &serieFacts = *(facts.begin() + 1);
        if (shape == int(DetailShape::Full)) {
            QCOMPARE(movieFacts.releaseDate, QStringLiteral("01 Jan, 2001"));
            // The expected text goes through the same helper as the code under test, so this
            // checks which duration is used and not how it is written.
            QCOMPARE(movieFacts.duration, getDurationMovie("01:30:00"));
            QCOMPARE(movieFacts.trailerId, QStringLiteral("dQw4w9WgXcQ"));
            QCOMPARE(serieFacts.backgrounds.size(), 2);
            QCOMPARE(detailvalues::stars(serieFacts.rating, serieFacts.rating5based), 4.5);
        } else {
            QCOMPARE(movieFacts.duration, QString());
            QCOMPARE(serieFacts.backgrounds, QStringList());
            // The one real picture among "", "null" and null stays in the movie's turn.
            QCOMPARE(movieFacts.backgrounds.size(), shape == int(DetailShape::Nulls) ? 1 : 0);
            // With neither rating readable, the stars fall back to 1.5, as in the rows of
            // stars_data().
            QCOMPARE(detailvalues::stars(serieFacts.rating, serieFacts.rating5based), 1.5);
        }
    }

    // "seen" starts with the picture shown before any turn, so four entries stand for three turns.
    // Two usable pictures therefore give a, b, a, b.
    void backgroundTurn_data()
    {
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("one picture stays") << QStringList{"a"} << QStringList{"a", "a", "a", "a"};
        QTest::newRow("three in turn, then the first again")
            << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c", "a"};
        QTest::newRow("empty and null left out") << QStringList{"", "a", "null", "b", "NULL"}
                                                  << QStringList{"a", "b", "a", "b"};
        // Once "null" is left out no picture remains, and current() is an empty text instead of
        // failing.
        QTest::newRow("nothing") << QStringList{"null"} << QStringList{"", "", "", ""};
    }
    void backgroundTurn()
    {
        QFETCH(QStringList, images);
        QFETCH(QStringList, seen);
        ImageCycle cycle;
        // The default has to be checked before it is shortened to 80 ms to keep the test quick.
        QCOMPARE(cycle.interval(), 5000);
        cycle.setInterval(80);
        cycle.setImages(images);
        QStringList got{cycle.current()};
        QSignalSpy moves(&cycle, &ImageCycle::indexChanged);
        for (int i = 1; i < seen.size(); ++i) {
            // With fewer than two usable pictures there is no turn to wait for, so the test lets
            // 100 ms pass, longer than one interval, and reads the picture again.
            if (cycle.shownImages().size() > 1)
                QVERIFY(moves.wait(1000));
            else
                QTest::qWait(100);
            got << cycle.current();
        }
        QCOMPARE(got, seen);
        // Not shown: no turn.
        cycle.setRunning(false);
        const QString held = cycle.current();
        // 250 ms is more than three intervals of 80 ms, so a timer still running would have moved
        // on; with three pictures, three turns would end at the same one, but the spy's wait is
        // not used here.
        QTest::qWait(250);
        QCOMPARE(cycle.current(), held);
    }
};

QTEST_GUILESS_MAIN(TstBrowseCards)
#include "tst_browse_cards.moc"
