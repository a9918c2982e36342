// The guide download against the test provider: every shape of answer a provider
// sends, failures that keep the stored guide, progress, and an account switch
// while the guide is on its way.
#include "catalogue_fixture.h"
#include "test_helpers.h"
#include "demo/provider_catalogue.h"
#include "demo/provider_guide.h"
#include "logic/cubits/download/download_cubit.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/serie_locale.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

Q_DECLARE_METATYPE(ProviderGuide::Shape)

class TstGuideDownload : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    TestProvider m_provider;
    ProviderCatalogue m_catalogue{CatalogueSize{24, 2, 2, 6, 3}};
    ProviderGuide m_guideSource{m_catalogue};
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<IpTvApi> m_api;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<SerieLocale> m_series;
    std::unique_ptr<GuideLocale> m_guide;
    std::unique_ptr<DownloadCubit> m_download;
    int m_dbIndex = 0;
    qint64 m_now = 0;

    // The live channel with a guide id, an archive and a programme on now.
    int archivedIndex() const
    {
        for (int i = 0; i < m_catalogue.size().lives; ++i) {
            if (ProviderCatalogue::liveHasArchive(i) && !ProviderGuide::channelId(i).isEmpty())
                return i;
        }
        return -1;
    }
    QString onNow(int liveIndex)
    {
        for (const auto &p : m_guideSource.programmesOf(liveIndex, m_now)) {
            if (p.start <= m_now && m_now < p.stop)
                return p.title;
        }
        return QString();
    }
    QString storedNow(int liveIndex)
    {
        const QString key = GuideLocale::channelKey(ProviderGuide::channelId(liveIndex));
        const auto slots = awaitFuture(m_guide->nowNext({key}, m_now));
        return slots.contains(key) && slots.value(key).now ? slots.value(key).now->title : QString();
    }
    int stored(const QString &account)
    {
        return awaitFuture(m_db->run([account](SqlConnection &c) {
            return store::count(c, "SELECT COUNT(*) FROM epg_programmes WHERE account_name = ?", {account});
        }));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_provider.start());
        m_catalogue.install(m_provider);
        m_guideSource.install(m_provider);
        m_guideSource.install(m_provider, QStringLiteral("/epg/own.xml"));
    }
    void init()
    {
        m_now = QDateTime::currentSecsSinceEpoch();
        m_guideSource.setNow(m_now);
        m_guideSource.setShape(ProviderGuide::Shape::Plain);
        m_db = std::make_unique<SqlDb>(m_dir.filePath(QString::number(++m_dbIndex)));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "beta"}, {"active", 0}}));
        m_api = std::make_unique<IpTvApi>(fixedAccount(
            providerAccount(m_provider.baseUrl(), "alpha", m_catalogue.username(), m_catalogue.password())));
        m_api->setTransferTimeout(3000);
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_movies = std::make_unique<MoviesLocale>(m_db.get());
        m_series = std::make_unique<SerieLocale>(m_db.get());
        m_guide = std::make_unique<GuideLocale>(m_db.get());
        m_guide->setClock([this] { return m_now; });
        m_download = std::make_unique<DownloadCubit>(m_api.get(), m_lives.get(), m_movies.get(), m_series.get());
        m_download->setGuide(m_guide.get());
        QVERIFY(awaitFuture(m_download->downloadLives()));
        m_provider.clearRequests();
    }
    void cleanup()
    {
        m_download.reset();
        m_guide.reset();
        m_series.reset();
        m_movies.reset();
        m_lives.reset();
        m_api.reset();
        m_db.reset();
    }

    void everyReadableShapeIsStored_data()
    {
        QTest::addColumn<ProviderGuide::Shape>("shape");
        QTest::newRow("plain") << ProviderGuide::Shape::Plain;
        QTest::newRow("gzip file") << ProviderGuide::Shape::GzipBody;
        QTest::newRow("gzip Content-Encoding") << ProviderGuide::Shape::GzipEncoding;
        QTest::newRow("slow") << ProviderGuide::Shape::Slow;
    }
    void everyReadableShapeIsStored()
    {
        QFETCH(ProviderGuide::Shape, shape);
        m_guideSource.setShape(shape);
        QList<qint64> bytes;
        QList<int> saved;
        connect(m_download.get(), &DownloadCubit::guideChanged, this, [&] {
            bytes << m_download->guideReceivedBytes();
            saved << m_download->guideSavedEntries();
        });
        QVERIFY(awaitFuture(m_download->downloadGuide()));
        QCOMPARE(m_provider.requestCount(ProviderGuide::kPath), 1);
        QVERIFY(!m_download->guideLoading());
        // Every programme of every channel with a guide id, and no one else's.
        int expected = 0;
        for (int i = 0; i < m_catalogue.size().lives; ++i) {
            const auto programmes = m_guideSource.programmesOf(i, m_now);
            expected += int(std::count_if(programmes.begin(), programmes.end(), [&](const auto &p) {
                return p.stop > GuideLocale::localDayStart(m_now) || p.stop > m_now - 3 * 86400;
            }));
            QCOMPARE(storedNow(i), onNow(i));
        }
        QVERIFY(expected > 0);
        QCOMPARE(stored("alpha"), expected);
        QVERIFY(!storedNow(archivedIndex()).isEmpty());
        // Progress told first in bytes, then in programmes saved.
        QVERIFY(!bytes.isEmpty() && *std::max_element(bytes.begin(), bytes.end()) > 1000);
        QCOMPARE(*std::max_element(saved.begin(), saved.end()), expected);
        if (shape == ProviderGuide::Shape::Slow)
            QVERIFY2(std::count_if(bytes.begin(), bytes.end(), [](qint64 b) { return b > 0; }) > 2,
                     "a slow guide reports its bytes as they come");
    }

    void aFailedGuideKeepsTheStoredOne_data()
    {
        QTest::addColumn<ProviderGuide::Shape>("shape");
        QTest::addColumn<QString>("message");
        QTest::newRow("cut") << ProviderGuide::Shape::Cut << "cut";
        QTest::newRow("empty") << ProviderGuide::Shape::Empty << "could not be read";
        QTest::newRow("broken") << ProviderGuide::Shape::Broken << "could not be read";
        QTest::newRow("HTML page") << ProviderGuide::Shape::Html << "could not be read";
    }
    void aFailedGuideKeepsTheStoredOne()
    {
        QFETCH(ProviderGuide::Shape, shape);
        QFETCH(QString, message);
        QVERIFY(awaitFuture(m_download->downloadGuide()));
        const int before = stored("alpha");
        const QString shown = storedNow(1);
        m_guideSource.setShape(shape);
        QSignalSpy messages(m_download.get(), &DownloadCubit::shortMessage);
        QVERIFY(!awaitFuture(m_download->downloadGuide()));
        QCOMPARE(messages.size(), 1);
        const QString text = messages.at(0).at(0).toString();
        QVERIFY2(text.startsWith("Programme guide not updated") && text.contains(message), qPrintable(text));
        QCOMPARE(stored("alpha"), before);
        QCOMPARE(storedNow(1), shown);
        QVERIFY(!m_download->guideLoading());
    }

    void anAccountSwitchWhileItArrivesKeepsItWithItsAccount()
    {
        m_guideSource.setShape(ProviderGuide::Shape::Slow);
        QFuture<bool> running = m_download->downloadGuide();
        QVERIFY(spinUntil([&] { return m_download->guideReceivedBytes() > 0; }, 10000));
        awaitFuture(m_db->updateData("UPDATE users SET active = (account_name = ?)", {"beta"}));
        QVERIFY(awaitFuture(running));
        QVERIFY(stored("alpha") > 0);
        QCOMPARE(stored("beta"), 0);
        QCOMPARE(storedNow(1), QString()); // beta's lists show none of alpha's guide
    }

    void aSecondCallJoinsAndAFreshGuideIsNotFetchedAgain()
    {
        QFuture<bool> first = m_download->downloadGuide();
        QFuture<bool> second = m_download->downloadGuide();
        QVERIFY(awaitFuture(first));
        QVERIFY(awaitFuture(second));
        QCOMPARE(m_provider.requestCount(ProviderGuide::kPath), 1);
        QVERIFY(!awaitFuture(m_download->guideIfOld()));
        QCOMPARE(m_provider.requestCount(ProviderGuide::kPath), 1);
        m_now += 13 * 3600; // older than the 12 hours a guide is kept
        QVERIFY(awaitFuture(m_download->guideIfOld()));
        QCOMPARE(m_provider.requestCount(ProviderGuide::kPath), 2);
    }

    // A guide address given from outside (a playlist's) in place of the provider's xmltv.php.
    void aGuideAddressOfItsOwnIsReadTheSameWay()
    {
        QUrl address(m_provider.baseUrl() + QStringLiteral("/epg/own.xml"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("username"), m_catalogue.username());
        query.addQueryItem(QStringLiteral("password"), m_catalogue.password());
        address.setQuery(query);
        QVERIFY(awaitFuture(m_download->downloadGuide(address)));
        QCOMPARE(m_provider.requestCount(QStringLiteral("/epg/own.xml")), 1);
        QCOMPARE(m_provider.requestCount(ProviderGuide::kPath), 0);
        QVERIFY(stored("alpha") > 0);
        QCOMPARE(storedNow(archivedIndex()), onNow(archivedIndex()));
        // Its debug line keeps the password out.
        const QString shown = IpTvApi::maskedAddress(address);
        QVERIFY2(!shown.contains(m_catalogue.password()) && shown.contains(QStringLiteral("/epg/own.xml")),
                 qPrintable(shown));
        // An address that is not http or https is not read; the stored guide stays.
        const int before = stored("alpha");
        QSignalSpy messages(m_download.get(), &DownloadCubit::shortMessage);
        QVERIFY(!awaitFuture(m_download->downloadGuide(QUrl(QStringLiteral("file:///etc/hostname")))));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(stored("alpha"), before);
        QCOMPARE(m_provider.requestCount(QStringLiteral("/epg/own.xml")), 1);
    }

    void theGuideIsAskedForWithTheAccountsCredentials()
    {
        const CatalogueAccount account
            = providerAccount(m_provider.baseUrl(), "alpha", QStringLiteral("vi ewer"), QStringLiteral("p&ss"));
        const QUrl url = IpTvApi::guideUrl(account);
        QCOMPARE(url.path(), QStringLiteral("/xmltv.php"));
        // A blank goes as "+", as providers read their queries.
        QCOMPARE(QUrlQuery(url).queryItemValue("username", QUrl::FullyDecoded), QStringLiteral("vi+ewer"));
        QCOMPARE(QUrlQuery(url).queryItemValue("password", QUrl::FullyDecoded), QStringLiteral("p&ss"));
        QVERIFY(!IpTvApi::maskedGuideUrl(account).contains("p&ss"));
    }
};

QTEST_GUILESS_MAIN(TstGuideDownload)
#include "tst_guide_download.moc"
