// The stored guide: matching against the account's channels, a refresh that keeps
// what archives still play, failed refreshes that keep everything, accounts apart.
#include "test_helpers.h"
#include "catalogue_fixture.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

namespace {
ChannelLive live(const QString &streamId, const std::optional<QString> &epgId, int archiveDays = 0)
{
    ChannelLive l;
    l.name = QStringLiteral("Channel ") + streamId;
    l.streamId = streamId;
    l.categoryId = QStringLiteral("1");
    l.epgChannelId = epgId;
    l.tvArchive = archiveDays > 0 ? QStringLiteral("1") : QStringLiteral("0");
    l.tvArchiveDuration = QString::number(archiveDays);
    return l;
}

QString xmltvTime(qint64 utc)
{
    return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")) + " +0000";
}

struct P {
    QString channel;
    qint64 start;
    std::optional<qint64> stop;
    QString title;
};

QByteArray guide(const QList<P> &programmes)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (const P &p : programmes) {
        out += "<programme channel=\"" + p.channel.toUtf8() + "\" start=\"" + xmltvTime(p.start).toUtf8() + "\"";
        if (p.stop)
            out += " stop=\"" + xmltvTime(*p.stop).toUtf8() + "\"";
        out += "><title>" + p.title.toUtf8() + "</title></programme>\n";
    }
    return out + "</tv>\n";
}

QStringList titles(const QList<StoredProgramme> &entries)
{
    QStringList out;
    for (const StoredProgramme &e : entries)
        out << e.title;
    return out;
}

constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 86400;
} // namespace

class TstGuideLocale : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<GuideLocale> m_guide;
    qint64 m_now = 0;
    qint64 m_today = 0; // the start of the clock's day
    int m_files = 0;

    QString file(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("guide-%1.xml").arg(++m_files));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write a guide file");
        f.write(content);
        return path;
    }
    GuideSaveResult save(const QByteArray &content, const QString &account = QStringLiteral("alpha"))
    {
        return awaitFuture(m_guide->saveGuideFile(file(content), account));
    }
    int stored(const QString &account = QStringLiteral("alpha"))
    {
        return awaitFuture(m_db->run([account](SqlConnection &c) {
            return store::count(c, "SELECT COUNT(*) FROM epg_programmes WHERE account_name = ?", {account});
        }));
    }
    QList<StoredProgramme> day(const QString &key, qint64 from)
    {
        return awaitFuture(m_guide->programmes({key}, from, from + kDay)).value(key);
    }
    void activate(const QString &account)
    {
        awaitFuture(m_db->updateData("UPDATE users SET active = (account_name = ?)", {account}));
    }

private Q_SLOTS:
    void init()
    {
        m_db = std::make_unique<SqlDb>(m_dir.filePath(QStringLiteral("db%1").arg(++m_files)));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "beta"}, {"active", 0}}));
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_guide = std::make_unique<GuideLocale>(m_db.get());
        m_today = GuideLocale::localDayStart(QDateTime::currentSecsSinceEpoch());
        m_now = m_today + 12 * kHour;
        m_guide->setClock([this] { return m_now; });
        // a.tv is shared by two streams and written differently by each; one stream has no id.
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty(
            {live("1", QStringLiteral(" A.tv "), 3), live("2", QStringLiteral("a.TV")),
             live("3", QStringLiteral("b.tv")), live("4", QStringLiteral("")), live("5", std::nullopt)})));
    }
    void cleanup()
    {
        m_guide.reset();
        m_lives.reset();
        m_db.reset();
    }

    void matchesChannelsTrimmedWithoutCase()
    {
        const GuideSaveResult result = save(guide({
            {"A.TV", m_now - kHour, m_now + kHour, "On A"},
            {"a.tv", m_now + kHour, m_now + 2 * kHour, "Next A"},
            {" b.tv", m_now - kHour, m_now + 30 * 60, "On B"},
            {"nobody.tv", m_now - kHour, m_now + kHour, "Not stored"},
            {"", m_now - kHour, m_now + kHour, "No channel"},
        }));
        QVERIFY2(result.saved, qPrintable(result.error));
        QCOMPARE(result.programmes, 3);
        QCOMPARE(stored(), 3);
        const auto slots = awaitFuture(m_guide->nowNext({"a.tv", "b.tv", "", "nobody.tv"}, m_now));
        QCOMPARE(slots.size(), 2);
        QCOMPARE(slots.value("a.tv").now->title, QStringLiteral("On A"));
        QCOMPARE(slots.value("a.tv").next->title, QStringLiteral("Next A"));
        QCOMPARE(slots.value("b.tv").now->title, QStringLiteral("On B"));
        QVERIFY(!slots.value("b.tv").next);
        QVERIFY(awaitFuture(m_guide->lastUpdate("alpha")).value_or(0) == m_now);
        QVERIFY(!awaitFuture(m_guide->lastUpdate("beta")));
    }

    void missingStopsOverlapsAndDuplicates()
    {
        const qint64 t = m_today + 8 * kHour;
        QVERIFY(save(guide({
                         {"b.tv", t, std::nullopt, "Open end"},
                         {"b.tv", t + kHour, t + 2 * kHour, "Second"},
                         {"b.tv", t + 90 * 60, t + 3 * kHour, "Overlapping"},
                         {"b.tv", t + 2 * kHour + 10 * 60, t + 2 * kHour + 20 * 60, "Inside the one before"},
                         {"b.tv", t + 3 * kHour, t + 3 * kHour, "Zero length"},
                         {"b.tv", t + 4 * kHour, t + 5 * kHour, "Twice"},
                         {"b.tv", t + 4 * kHour, t + 5 * kHour, "Twice"},
                         {"b.tv", t + 6 * kHour, std::nullopt, "Last without stop"},
                     }))
                    .saved);
        const QList<StoredProgramme> row = day("b.tv", m_today);
        QCOMPARE(titles(row), QStringList({"Open end", "Second", "Overlapping", "Twice"}));
        QCOMPARE(row.at(0).stop, t + kHour); // ends where the next starts
        QCOMPARE(row.at(2).start, t + 2 * kHour); // shown from where "Second" ends
        // Now and next never name one programme twice, even where they overlap.
        const GuideNowNext slot = awaitFuture(m_guide->nowNext({"b.tv"}, t + 95 * 60)).value("b.tv");
        QCOMPARE(slot.now->title, QStringLiteral("Overlapping"));
        QCOMPARE(slot.next->title, QStringLiteral("Twice"));
    }

    void aRefreshKeepsWhatTheArchivePlays()
    {
        // a.tv keeps 3 days of archive, b.tv none.
        QList<P> first;
        for (const char *channel : {"a.tv", "b.tv"}) {
            for (qint64 at = m_today - 4 * kDay; at < m_today + 2 * kDay; at += 6 * kHour)
                first.append({channel, at, at + 6 * kHour, QStringLiteral("%1 %2").arg(channel).arg(at)});
        }
        QVERIFY(save(guide(first)).saved);
        // a.tv: from 3 days before now (noon) on; b.tv: today and ahead only.
        QCOMPARE(day("a.tv", m_today - 4 * kDay).size(), 0);
        QCOMPARE(day("a.tv", m_today - 3 * kDay).size(), 2); // 12:00 and 18:00 of that day
        QCOMPARE(day("b.tv", m_today - kDay).size(), 0);
        QCOMPARE(day("b.tv", m_today).size(), 4);

        // A day later the provider sends only from the new today on, with other titles.
        m_now += kDay;
        QList<P> second;
        for (const char *channel : {"a.tv", "b.tv"}) {
            for (qint64 at = m_today + kDay; at < m_today + 3 * kDay; at += 6 * kHour)
                second.append({channel, at, at + 6 * kHour, QStringLiteral("new %1").arg(channel)});
        }
        QVERIFY(save(guide(second)).saved);
        QCOMPARE(day("a.tv", m_today - 3 * kDay).size(), 0); // beyond the archive now
        QCOMPARE(day("a.tv", m_today - 2 * kDay).size(), 2);
        QCOMPARE(titles(day("a.tv", m_today)).size(), 4); // yesterday kept from the first guide
        QVERIFY(titles(day("a.tv", m_today)).first().startsWith("a.tv"));
        QCOMPARE(day("b.tv", m_today).size(), 0); // no archive: yesterday is gone
        QCOMPARE(titles(day("b.tv", m_today + kDay)), QStringList(4, "new b.tv"));
    }

    void aFailedRefreshKeepsTheStoredGuide_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("reason");
        const QByteArray whole = guide({{"a.tv", 1, 2, "x"}}); // only times out of reach
        QByteArray cut
            = guide({{"a.tv", m_now, m_now + kHour, "new"}, {"a.tv", m_now + kHour, m_now + 2 * kHour, "y"}});
        cut.chop(30);
        QTest::newRow("cut") << cut << false << "middle";
        QTest::newRow("empty") << QByteArray() << false << "empty";
        QTest::newRow("HTML page") << QByteArray("<html><body>Service unavailable</body></html>") << false
                                   << "not a guide";
        QTest::newRow("broken") << QByteArray("<tv><programme channel=\"a.tv\" start=\"20240101\"></tv>") << false
                                << "XML";
        QTest::newRow("no programme for the account")
            << guide({{"nobody", m_now, m_now + kHour, "x"}}) << true << "no programme";
        QTest::newRow("only programmes out of reach") << whole << true << "no programme";
    }
    void aFailedRefreshKeepsTheStoredGuide()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, empty);
        QFETCH(QString, reason);
        QVERIFY(
            save(guide({{"a.tv", m_now - kHour, m_now + kHour, "Kept"}, {"b.tv", m_now, m_now + kHour, "B"}})).saved);
        const GuideSaveResult result = save(content);
        QVERIFY(!result.saved);
        QCOMPARE(result.empty, empty);
        QCOMPARE(result.unreadable, !empty);
        QVERIFY2(result.error.contains(reason), qPrintable(result.error));
        QCOMPARE(stored(), 2);
        QCOMPARE(awaitFuture(m_guide->nowNext({"a.tv"}, m_now)).value("a.tv").now->title, QStringLiteral("Kept"));
        QCOMPARE(awaitFuture(m_guide->lastUpdate("alpha")).value_or(0), m_now);
    }

    void accountsNeverMix()
    {
        QVERIFY(save(guide({{"a.tv", m_now - kHour, m_now + kHour, "Alpha's"}})).saved);
        // beta has channels of its own under the same guide id.
        activate("beta");
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty({live("9", QStringLiteral("a.tv"))})));
        QVERIFY(awaitFuture(m_guide->nowNext({"a.tv"}, m_now)).isEmpty());
        QVERIFY(save(guide({{"a.tv", m_now - kHour, m_now + kHour, "Beta's"}}), "beta").saved);
        QCOMPARE(awaitFuture(m_guide->nowNext({"a.tv"}, m_now)).value("a.tv").now->title, QStringLiteral("Beta's"));
        activate("alpha");
        QCOMPARE(awaitFuture(m_guide->nowNext({"a.tv"}, m_now)).value("a.tv").now->title, QStringLiteral("Alpha's"));
        QCOMPARE(awaitFuture(m_guide->deleteGuide("alpha")), 1);
        QCOMPARE(stored("alpha"), 0);
        QCOMPARE(stored("beta"), 1);
        // A guide that arrives for an account deleted meanwhile is not stored under any.
        awaitFuture(m_db->deleteData("DELETE FROM users WHERE account_name = ?", {"beta"}));
        const GuideSaveResult late = save(guide({{"a.tv", m_now, m_now + kHour, "late"}}), "beta");
        QVERIFY(late.dropped);
        QCOMPARE(stored("beta"), 1);
    }

    void searchFindsTitlesOfShownChannels()
    {
        QVERIFY(save(guide({{"a.tv", m_now - 3 * kHour, m_now - 2 * kHour, "Old News"},
                            {"a.tv", m_now + kHour, m_now + 2 * kHour, "Evening News"},
                            {"b.tv", m_now + kHour, m_now + 2 * kHour, "Sports news 100%"},
                            {"b.tv", m_now + 2 * kHour, m_now + 3 * kHour, "Film"}}))
                    .saved);
        QCOMPARE(titles(awaitFuture(m_guide->search("news", {"a.tv", "b.tv"}, m_now - 4 * kHour))),
                 QStringList({"Old News", "Evening News", "Sports news 100%"}));
        QCOMPARE(titles(awaitFuture(m_guide->search("news", {"a.tv", "b.tv"}, m_now))),
                 QStringList({"Evening News", "Sports news 100%"}));
        QCOMPARE(titles(awaitFuture(m_guide->search("news", {"b.tv"}, m_now))), QStringList({"Sports news 100%"}));
        QCOMPARE(titles(awaitFuture(m_guide->search("0%", {"a.tv", "b.tv"}, m_now))),
                 QStringList({"Sports news 100%"}));
        QCOMPARE(titles(awaitFuture(m_guide->search("_", {"a.tv", "b.tv"}, m_now))), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstGuideLocale)
#include "tst_guide_locale.moc"
