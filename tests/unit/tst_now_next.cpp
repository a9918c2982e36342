// Now and next beside channel rows, and the guide card, read from the stored guide:
// one database read per screen of rows, and the provider's short guide only for
// channels the stored guide does not cover.
#include "catalogue_fixture.h"
#include "test_helpers.h"
#include "demo/provider_catalogue.h"
#include "presentation/widgets/epg_guide.h"
#include "presentation/widgets/now_next_cache.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

namespace {
QByteArray xmltvTime(qint64 utc)
{
    return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toUtf8() + " +0000";
}
} // namespace

class TstNowNext : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    TestProvider m_provider;
    ProviderCatalogue m_catalogue{CatalogueSize{4, 1, 1, 3, 1}};
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<GuideLocale> m_guide;
    std::unique_ptr<IpTvApi> m_api;
    qint64 m_now = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_provider.start());
        m_catalogue.install(m_provider);
        m_db = std::make_unique<SqlDb>(m_dir.filePath("db"));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_guide = std::make_unique<GuideLocale>(m_db.get());
        m_now = QDateTime::currentSecsSinceEpoch() / 60 * 60;
        m_guide->setClock([this] { return m_now; });
        m_api = std::make_unique<IpTvApi>(fixedAccount(
            providerAccount(m_provider.baseUrl(), "alpha", m_catalogue.username(), m_catalogue.password())));
        // 40 channels with a guide id, one programme on now (10 of 30 minutes gone) and one next.
        QList<ChannelLive> lives;
        QByteArray xml = "<tv>";
        for (int i = 0; i < 40; ++i) {
            ChannelLive live;
            live.name = QStringLiteral("C%1").arg(i);
            live.streamId = QString::number(100 + i);
            live.epgChannelId = QStringLiteral("c%1.tv").arg(i);
            lives.append(live);
            const QByteArray id = "c" + QByteArray::number(i) + ".tv";
            xml += "<programme channel=\"" + id + "\" start=\"" + xmltvTime(m_now - 600) + "\" stop=\""
                   + xmltvTime(m_now + 1200) + "\"><title>Now " + QByteArray::number(i) + "</title><desc>About "
                   + QByteArray::number(i) + "</desc></programme><programme channel=\"" + id + "\" start=\""
                   + xmltvTime(m_now + 1200) + "\" stop=\"" + xmltvTime(m_now + 4800) + "\"><title>Next "
                   + QByteArray::number(i) + "</title></programme>";
        }
        xml += "</tv>";
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty(lives)));
        const QString path = m_dir.filePath("guide.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml);
        file.close();
        QVERIFY(awaitFuture(m_guide->saveGuideFile(path, "alpha")).saved);
    }
    void cleanupTestCase()
    {
        m_api.reset();
        m_guide.reset();
        m_lives.reset();
        m_db.reset();
    }

    void aScreenOfRowsIsReadInOneJob()
    {
        NowNextCache cache;
        cache.setGuide(m_guide.get());
        QSignalSpy revisions(&cache, &NowNextCache::revisionChanged);
        // Rows drawn in one turn: nothing known yet, all asked for together.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(cache.nowTitle(QStringLiteral(" C%1.TV").arg(i)), QString());
        QCOMPARE(cache.nowTitle(QString()), QString()); // a channel without an id asks nothing
        revisions.clear();
        QVERIFY(spinUntil([&] { return revisions.size() > 0; }, 5000));
        awaitFuture(cache.pending());
        QCOMPARE(revisions.size(), 1); // one read for the whole screen
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(cache.nowTitle(QStringLiteral("c%1.tv").arg(i)), QStringLiteral("Now %1").arg(i));
            QVERIFY(cache.nextLine(QStringLiteral("c%1.tv").arg(i)).endsWith(QStringLiteral(" Next %1").arg(i)));
            QVERIFY(qAbs(cache.nowProgress(QStringLiteral("c%1.tv").arg(i)) - 1.0 / 3) < 0.01);
        }
        QCOMPARE(cache.nowProgress("nobody.tv"), -1.0);
        spin(50);
        QCOMPARE(revisions.size(), 2); // the unknown id was read once more, alone
        QCOMPARE(cache.nowProgress("nobody.tv"), -1.0);
        spin(50);
        QCOMPARE(revisions.size(), 2); // and is not asked again
    }

    void aProgrammeThatEndsMovesOn()
    {
        NowNextCache cache;
        cache.setGuide(m_guide.get());
        cache.nowTitle("c1.tv");
        QVERIFY(spinUntil([&] { return cache.nowTitle("c1.tv") == QLatin1String("Now 1"); }, 5000));
        const auto restore = qScopeGuard([this, saved = m_now] { m_now = saved; });
        m_now += 1300; // "Now 1" has ended
        QCOMPARE(cache.nowTitle("c1.tv"), QString()); // not shown past its end, even before a new read
        cache.tick(); // the half-minute tick reads it again
        cache.nowTitle("c1.tv");
        QVERIFY(spinUntil([&] { return cache.nowTitle("c1.tv") == QLatin1String("Next 1"); }, 5000));
    }

    void theCardReadsTheStoredGuideFirst()
    {
        EpgGuide card;
        QAbstractItemModelTester tester(&card);
        card.setClock([this] { return QDateTime::fromSecsSinceEpoch(m_now); });
        card.setGuideStore(m_guide.get());
        card.setApi(m_api.get());
        m_provider.clearRequests();
        card.setStreamId("105");
        card.setEpgChannelId("c5.tv");
        QVERIFY(spinUntil([&] { return !card.loading() && card.count() > 0; }, 5000));
        QCOMPARE(card.count(), 2);
        QCOMPARE(card.lines().at(0).title, QStringLiteral("Now 5"));
        QCOMPARE(card.lines().at(0).description, QStringLiteral("About 5"));
        QVERIFY(card.lines().at(0).isNow(QDateTime::fromSecsSinceEpoch(m_now)));
        QCOMPARE(m_provider.requestCount(ProviderCatalogue::kPath), 0);

        // A channel the stored guide does not cover asks the provider's short guide.
        card.setStreamId("999");
        card.setEpgChannelId("nobody.tv");
        QVERIFY(spinUntil([&] { return !card.loading() && card.count() > 0; }, 5000));
        QCOMPARE(m_provider.requestCount(ProviderCatalogue::kPath), 1);
        QVERIFY(card.lines().at(0).title.startsWith(QLatin1String("Show 0")));
    }
};

QTEST_GUILESS_MAIN(TstNowNext)
#include "tst_now_next.moc"
