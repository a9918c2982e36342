// The search across sections over a real database: the channels, movies, series and
// stored programmes whose names hold a text, grouped in that order with their
// categories, within the parental rule; and each result opened where it lives.
#include "catalogue_fixture.h"
#include "test_helpers.h"
#include "presentation/screens/search/global_search_view_model.h"
#include "repository/db/sql_db.h"
#include "repository/locale/catalogue_search.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/guide_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/models/video_live_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

ChannelLive live(const QString &name, const QString &id, const QString &category, const QString &epg = QString())
{
    ChannelLive l;
    l.name = name;
    l.streamId = id;
    l.categoryId = category;
    if (!epg.isEmpty())
        l.epgChannelId = epg;
    return l;
}
ChannelMovie movie(const QString &name, const QString &id, const QString &category)
{
    ChannelMovie m;
    m.name = name;
    m.streamId = id;
    m.categoryId = category;
    m.streamType = QStringLiteral("movie");
    return m;
}
ChannelSerie serie(const QString &name, const QString &id, const QString &category)
{
    ChannelSerie s;
    s.name = name;
    s.seriesId = id;
    s.categoryId = category;
    return s;
}
CategoryModel category(const QString &id, const QString &name)
{
    CategoryModel c;
    c.categoryId = id;
    c.categoryName = name;
    c.parentId = QStringLiteral("0");
    return c;
}
// "section:title:category", each result in the order shown.
QStringList shown(const RecordListModel &results)
{
    QStringList out;
    for (int row = 0; row < results.rowCount(); ++row)
        out << results.value(row, "section").toString() + ":" + results.value(row, "title").toString() + ":"
                   + results.value(row, "category").toString();
    return out;
}

constexpr qint64 kNow = 1'800'000'000;
constexpr qint64 kHour = 3600;
} // namespace

class TstCatalogueSearch : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<SerieLocale> m_series;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<GuideLocale> m_guide;
    std::unique_ptr<CatalogueSearch> m_search;
    int m_index = 0;

    void programme(const QString &key, qint64 start, qint64 stop, const QString &title)
    {
        awaitFuture(m_db->run([=](SqlConnection &c) {
            c.execute(
                "INSERT INTO epg_programmes (account_name, channel_key, start, stop, title) VALUES (?, ?, ?, ?, ?)",
                {QStringLiteral("alpha"), key, start, stop, title});
        }));
    }
    // Searches and runs the event loop until the catalogue's answer (and the programmes,
    // when some are expected) are on the list.
    static bool searched(GlobalSearchViewModel &vm, const QString &text, int answers = 1)
    {
        QSignalSpy spy(&vm, &GlobalSearchViewModel::resultsShown);
        vm.search(text);
        return QTest::qWaitFor([&] { return spy.count() >= answers; }, 5000);
    }

private Q_SLOTS:
    void init()
    {
        m_db = std::make_unique<SqlDb>(m_dir.filePath(QString::number(++m_index)));
        m_db->parentalLock().setAccountsWithCode({});
        awaitFuture(m_db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "beta"}, {"active", 0}}));
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_movies = std::make_unique<MoviesLocale>(m_db.get());
        m_series = std::make_unique<SerieLocale>(m_db.get());
        m_categories = std::make_unique<ChannelsLocale>(m_db.get());
        m_guide = std::make_unique<GuideLocale>(m_db.get());
        m_guide->setClock([] { return kNow; });
        m_search = std::make_unique<CatalogueSearch>(m_db.get());

        QVERIFY(awaitFuture(m_lives->saveLiveByCaty(
            {live("Sport One", "1", "1", "sport.one"), live(QString::fromUtf8("Télé Monde"), "2", "1", "TELE.monde "),
             live("Kids TV", "3", "2", "kids.tv"), live("Tele Kids", "4", "2", "kids.tv"),
             live("Hidden Tele", "5", "3")})));
        QVERIFY(
            awaitFuture(m_movies->saveAllMovies({movie(QString::fromUtf8("TÉLÉ Story"), "11", "10"),
                                                 movie("Other Film", "12", "10"), movie("Locked Tele", "13", "11")})));
        QVERIFY(awaitFuture(m_series->saveAllSeries({serie("Telenovela", "21", "20"), serie("Plain", "22", "20")})));
        QVERIFY(awaitFuture(m_categories->saveChannels(
            {category("1", "News"), category("2", "Kids"), category("3", "Secret")}, QStringLiteral("lives"))));
        QVERIFY(awaitFuture(
            m_categories->saveChannels({category("10", "Drama"), category("11", "Adults")}, QStringLiteral("movies"))));
        QVERIFY(awaitFuture(m_categories->saveChannels({category("20", "Soaps")}, QStringLiteral("series"))));
        // Another account's rows never come up.
        awaitFuture(m_db->run([](SqlConnection &c) {
            c.exec("INSERT INTO channels (account_name, name, name_key, stream_type) VALUES "
                   "('beta', 'Tele Beta', 'tele beta', 'movie')");
        }));
        programme("tele.monde", kNow - kHour, kNow + kHour, "Le journal");
        programme("sport.one", kNow - kHour, kNow + kHour, QString::fromUtf8("Télé Foot"));
        programme("sport.one", kNow - 3 * kHour, kNow - kHour, "Tele Yesterday"); // over
        programme("kids.tv", kNow + 2 * kHour, kNow + 3 * kHour, "Tele Cartoons"); // later today
        programme("kids.tv", kNow + 30 * kHour, kNow + 31 * kHour, "Tele Tomorrow"); // too far ahead
    }
    void cleanup()
    {
        m_search.reset();
        m_guide.reset();
        m_categories.reset();
        m_series.reset();
        m_movies.reset();
        m_lives.reset();
        m_db.reset();
    }

    // One text, every section: grouped in their order with their categories, names
    // compared without case and accents, the programmes after them with their channels.
    void groupedAcrossSections()
    {
        GlobalSearchViewModel vm;
        QAbstractItemModelTester tester(vm.results(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        vm.setCatalogueSearch(m_search.get());
        vm.setLiveLocale(m_lives.get());
        vm.setGuide(m_guide.get());
        QVERIFY(searched(vm, QStringLiteral("tele"), 2));
        QCOMPARE(shown(*vm.results()),
                 QStringList({QString::fromUtf8("live:Télé Monde:News"), "live:Tele Kids:Kids",
                              "live:Hidden Tele:Secret", QString::fromUtf8("movies:TÉLÉ Story:Drama"),
                              "movies:Locked Tele:Adults", "series:Telenovela:Soaps",
                              QString::fromUtf8("programmes:Télé Foot:News"), "programmes:Tele Cartoons:Kids"}));
        QVERIFY(vm.answered());
        QCOMPARE(vm.results()->value(6, "channel").toString(), QStringLiteral("Sport One"));
        QCOMPARE(vm.results()->value(7, "start").toLongLong(), kNow + 2 * kHour);
        // Accents typed count.
        QVERIFY(searched(vm, QString::fromUtf8("tél"), 2));
        QCOMPARE(shown(*vm.results()),
                 QStringList({QString::fromUtf8("live:Télé Monde:News"), QString::fromUtf8("movies:TÉLÉ Story:Drama"),
                              QString::fromUtf8("programmes:Télé Foot:News")}));
        QVERIFY(searched(vm, QStringLiteral("100%")));
        QCOMPARE(vm.results()->rowCount(), 0);
        QVERIFY(vm.answered());
        vm.search(QString());
        QCOMPARE(vm.results()->rowCount(), 0);
        QVERIFY(!vm.answered());
    }

    // OK on a result opens it where it lives: a movie or a series on its detail page, a
    // channel or a programme in the full-screen player among its category's channels.
    void resultsOpenWhereTheyLive()
    {
        GlobalSearchViewModel vm;
        vm.setCatalogueSearch(m_search.get());
        vm.setLiveLocale(m_lives.get());
        vm.setGuide(m_guide.get());
        QVERIFY(searched(vm, QStringLiteral("tele"), 2));
        QSignalSpy opened(&vm, &GlobalSearchViewModel::openRoute);
        const auto openAt = [&](int row) {
            const int before = opened.count();
            vm.open(row);
            return QTest::qWaitFor([&] { return opened.count() == before + 1; }, 5000);
        };
        QVERIFY(openAt(3));
        QCOMPARE(opened.last().at(0).toString(), QStringLiteral("movies-details"));
        QCOMPARE(*opened.last().at(1).value<ChannelMovie>().streamId, QStringLiteral("11"));
        QVERIFY(openAt(5));
        QCOMPARE(opened.last().at(0).toString(), QStringLiteral("series-details"));
        QCOMPARE(*opened.last().at(1).value<ChannelSerie>().seriesId, QStringLiteral("21"));
        QVERIFY(openAt(1)); // Tele Kids, second of the Kids channels
        QCOMPARE(opened.last().at(0).toString(), QStringLiteral("full-live"));
        VideoLiveModel channels = opened.last().at(1).value<VideoLiveModel>();
        QCOMPARE(channels.count(), 2);
        QCOMPARE(channels.index, 1);
        QCOMPARE(*channels.channels.at(channels.index).streamId, QStringLiteral("4"));
        QVERIFY(openAt(6)); // Télé Foot, on Sport One
        channels = opened.last().at(1).value<VideoLiveModel>();
        QCOMPARE(opened.last().at(0).toString(), QStringLiteral("full-live"));
        QCOMPARE(*channels.channels.at(channels.index).name, QStringLiteral("Sport One"));
        QCOMPARE(channels.count(), 2);
    }

    // A hidden category's rows never come up; a locked one's only while the session is
    // unlocked, the programmes of its channels with them.
    void parentalRuleHolds()
    {
        for (const auto &[type, id, flag] :
             {std::tuple{"lives", "3", "hide"}, std::tuple{"movies", "11", "lock"}, std::tuple{"lives", "1", "lock"}}) {
            for (const CategoryModel &c : awaitFuture(m_categories->getCategoriesByType(QLatin1String(type)))) {
                if (c.categoryId != QLatin1String(id))
                    continue;
                const QString row = QString::number(*c.id);
                if (QLatin1String(flag) == QLatin1String("hide"))
                    awaitFuture(m_categories->updateHideItem(QLatin1String(type), row, "1"));
                else
                    awaitFuture(m_categories->updateParentalItem(QLatin1String(type), row, "1"));
            }
        }
        m_db->parentalLock().setAccountsWithCode({QStringLiteral("alpha")});
        GlobalSearchViewModel vm;
        vm.setCatalogueSearch(m_search.get());
        vm.setGuide(m_guide.get());
        QVERIFY(searched(vm, QStringLiteral("tele"), 2));
        QCOMPARE(shown(*vm.results()), QStringList({"live:Tele Kids:Kids", QString::fromUtf8("movies:TÉLÉ Story:Drama"),
                                                    "series:Telenovela:Soaps", "programmes:Tele Cartoons:Kids"}));
        m_db->parentalLock().unlock(QStringLiteral("alpha"));
        QVERIFY(searched(vm, QStringLiteral("tele"), 2));
        QCOMPARE(shown(*vm.results()),
                 QStringList({QString::fromUtf8("live:Télé Monde:News"), "live:Tele Kids:Kids",
                              QString::fromUtf8("movies:TÉLÉ Story:Drama"), "movies:Locked Tele:Adults",
                              "series:Telenovela:Soaps", QString::fromUtf8("programmes:Télé Foot:News"),
                              "programmes:Tele Cartoons:Kids"}));
    }

    // A list to choose from: at most kPerSection of each section, the first in the provider's order.
    void eachSectionIsCapped()
    {
        QList<ChannelMovie> many;
        for (int i = 0; i < 80; ++i)
            many << movie(QStringLiteral("Tele %1").arg(i), QString::number(100 + i), "10");
        QVERIFY(awaitFuture(m_movies->saveAllMovies(many)));
        const QList<SearchHit> hits = awaitFuture(m_search->searchCatalogue(QStringLiteral("tele"), 50));
        QStringList movies;
        for (const SearchHit &hit : hits) {
            if (hit.section == QLatin1String("movies"))
                movies << hit.title;
        }
        QCOMPARE(movies.size(), 50);
        QCOMPARE(movies.first(), QStringLiteral("Tele 0"));
        QCOMPARE(movies.last(), QStringLiteral("Tele 49"));
        // A search that is no longer wanted ends with nothing.
        QVERIFY(awaitFuture(m_search->searchCatalogue(QStringLiteral("tele"), 50, [] { return true; })).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstCatalogueSearch)
#include "tst_catalogue_search.moc"
