#include "presentation/models/record_table.h"
#include "catalogue_fixture.h"
#include "test_helpers.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "demo/provider_catalogue.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/locale/watching_locale.h"

#include <QMutex>
#include <QSignalSpy>
#include <atomic>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The defaults put a channel in category "1" with archive "0", which the catch-up queries leave
// out. A test that wants catch-up has to pass "1" as the last argument.
ChannelLive live(const QString &name, const QString &streamId, const QString &category = "1",
                 const QString &archive = "0")
{
    ChannelLive l;
    l.name = name;
    l.streamId = streamId;
    l.categoryId = category;
    l.tvArchive = archive;
    return l;
}
// The added time is text, as the store sorts it. The category is fixed at "1001", so a query for
// that category returns the same number of movies as the full list.
ChannelMovie movie(const QString &name, const QString &streamId, const QString &added = "1",
                   const QString &kind = "movie")
{
    ChannelMovie m;
    m.name = name;
    m.streamId = streamId;
    m.added = added;
    m.streamType = kind;
    m.categoryId = QStringLiteral("1001");
    return m;
}
// Leaves streamType unset on purpose of the checks below: the store has to fill in "series"
// itself, or the series queries would miss the row.
ChannelSerie serie(const QString &name, const QString &seriesId)
{
    ChannelSerie s;
    s.name = name;
    s.seriesId = seriesId;
    return s;
}
// The two marks hold the text "null", not an absent value. A category in this state must count as
// neither locked nor hidden.
CategoryModel category(const QString &id, const QString &name)
{
    CategoryModel c;
    c.categoryId = id;
    c.categoryName = name;
    c.parentId = "0";
    c.parentalControl = "null";
    c.isHide = "null";
    return c;
}
template <class R> QStringList names(const QList<R> &list)
{
    QStringList out;
    for (const R &r : list)
        out << r.name.value_or("<none>");
    return out;
}
} // namespace

class TstCatalogueStore : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir and before the locale objects. Members are destroyed in reverse order,
    // so even without cleanup() the database outlives the objects pointing at it and goes before
    // its folder.
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<SerieLocale> m_series;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<FavoriteLocale> m_favourites;
    std::unique_ptr<RecentLocale> m_recent;
    std::unique_ptr<WatchingLocale> m_watching;
    // Grows with each init() and serves as the file name ("1", "2", ...), so a test or data row
    // never opens a file that an earlier one filled.
    int m_dbIndex = 0;

    // One statement sets both accounts: the comparison gives 1 for the matching name and 0 for the
    // others. activate("beta") turns alpha to 0 and beta to 1, so two accounts are never active in
    // between. An unknown name would leave no account active.
    void activate(const QString &account)
    {
        awaitFuture(m_db->updateData("UPDATE users SET active = (account_name = ?)", {account}));
    }

private Q_SLOTS:
    void init()
    {
        // A fresh database file for every test, with two saved accounts side by side.
        m_db = std::make_unique<SqlDb>(m_dir.filePath(QString::number(++m_dbIndex)));
        // The accounts must exist before anything is saved, because a save without an active
        // account fails. Tests that never call activate() work as "alpha".
        awaitFuture(m_db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        awaitFuture(m_db->insertMapData("users", {{"account_name", "beta"}, {"active", 0}}));
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_movies = std::make_unique<MoviesLocale>(m_db.get());
        m_series = std::make_unique<SerieLocale>(m_db.get());
        m_categories = std::make_unique<ChannelsLocale>(m_db.get());
        m_favourites = std::make_unique<FavoriteLocale>(m_db.get());
        m_recent = std::make_unique<RecentLocale>(m_db.get());
        m_watching = std::make_unique<WatchingLocale>(m_db.get());
    }
    void cleanup()
    {
        // The locale objects hold a raw pointer to the database, so they are released first and
        // the database last.
        m_watching.reset();
        m_recent.reset();
        m_favourites.reset();
        m_categories.reset();
        m_series.reset();
        m_movies.reset();
        m_lives.reset();
        m_db.reset();
    }

    void twoAccountsSideBySide()
    {
        ProviderCatalogue catalogue(CatalogueSize{60, 40, 12, 9, 3});
        const auto lives = reading::readList<ChannelLive>(catalogue.body("get_live_streams"));
        const auto movies = reading::readList<ChannelMovie>(catalogue.body("get_vod_streams"));
        const auto series = reading::readList<ChannelSerie>(catalogue.body("get_series"));
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty(lives)));
        QVERIFY(awaitFuture(m_movies->saveAllMovies(movies)));
        QVERIFY(awaitFuture(m_series->saveAllSeries(series)));
        QCOMPARE(awaitFuture(m_lives->getLiveCount()), 60);
        QCOMPARE(awaitFuture(m_movies->getMovieCount()), 40); // "movie" and "movies" rows alike
        QCOMPARE(awaitFuture(m_series->getSeriesCount()), 12); // stored as "series" even when the provider left it out
        QCOMPARE(names(awaitFuture(m_lives->getAllLives())), names(lives)); // the provider's order
        const auto stored = awaitFuture(m_series->getAllSeries());
        QCOMPARE(*stored[0].streamType, QString("series"));
        QCOMPARE(*stored[0].accountName, QString("alpha"));

        activate("beta");
        QCOMPARE(awaitFuture(m_lives->getLiveCount()), 0);
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty({live("B1", "1"), live("B2", "2")})));
        QVERIFY(awaitFuture(m_movies->saveAllMovies({movie("Beta film", "9")})));
        QCOMPARE(awaitFuture(m_lives->getLiveCount()), 2);
        QCOMPARE(awaitFuture(m_movies->getMovieCount()), 1);
        QCOMPARE(awaitFuture(m_series->getSeriesCount()), 0);
        QCOMPARE(awaitFuture(m_movies->getMoviesByName("film")).size(), 1);

        activate("alpha");
        QCOMPARE(awaitFuture(m_lives->getLiveCount()), 60);
        QCOMPARE(awaitFuture(m_movies->getMovieCount()), 40);
        // A title search keeps the provider's order, in both its forms, and finds nothing
        // of the other account ("Beta film" has an e too).
        QStringList withE;
        for (const QString &name : names(awaitFuture(m_movies->getAllMovies()))) {
            // An accented e is an e to a search that types none.
            if (name.normalized(QString::NormalizationForm_D).contains(QLatin1Char('e'), Qt::CaseInsensitive))
                withE << name;
        }
        QStringList byName = withE;
        byName.sort();
        QVERIFY(withE.size() > 2 && withE != byName); // else the order would prove nothing
        QCOMPARE(names(awaitFuture(m_movies->getMoviesByName("e"))), withE);
        RecordTable<ChannelMovie> found;
        found.setRows(awaitFuture(m_movies->getMovieRowsByName("e")));
        QStringList foundNames;
        for (int row = 0; row < found.count(); ++row)
            foundNames << found.at(row).name.value_or("<none>");
        QCOMPARE(foundNames, withE);

        // An empty list empties only that kind of that account.
        QVERIFY(awaitFuture(m_movies->saveAllMovies({})));
        QCOMPARE(awaitFuture(m_movies->getMovieCount()), 0);
        QCOMPARE(awaitFuture(m_series->getSeriesCount()), 12);
        activate("beta");
        QCOMPARE(awaitFuture(m_movies->getMovieCount()), 1);
    }

    void queries()
    {
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty(
            {live("World NEWS", "1", "7", "1"), live("Sport 100%", "2", "3", "1"),
             live(QString::fromUtf8("Éclair"), "3", "7", "0"), live("Kids_TV", "4", "7", "1")})));
        QCOMPARE(names(awaitFuture(m_lives->getLivesByName("news"))), QStringList{"World NEWS"});
        // Every script's case is ignored, and "%" and "_" are plain characters (nameSearchFolds has the table).
        QCOMPARE(names(awaitFuture(m_lives->getLivesByName(QString::fromUtf8("é")))),
                 QStringList{QString::fromUtf8("Éclair")});
        QCOMPARE(names(awaitFuture(m_lives->getLivesByName("%"))), QStringList{"Sport 100%"});
        QCOMPARE(names(awaitFuture(m_lives->getLivesByName("s_T"))), QStringList{"Kids_TV"});
        QCOMPARE(names(awaitFuture(m_lives->getLivesByName("'; DROP TABLE lives; --"))), QStringList());
        QCOMPARE(awaitFuture(m_lives->getLiveCount()), 4);
        QCOMPARE(names(awaitFuture(m_lives->getLiveById("7"))),
                 QStringList({"World NEWS", QString::fromUtf8("Éclair"), "Kids_TV"}));
        QCOMPARE(names(awaitFuture(m_lives->getCatchAll())), QStringList({"World NEWS", "Sport 100%", "Kids_TV"}));
        QCOMPARE(names(awaitFuture(m_lives->getCatchUpByCaty("7"))), QStringList({"World NEWS", "Kids_TV"}));

        QList<ChannelMovie> movies;
        for (int i = 0; i < 60; ++i)
            movies << movie("M" + QString::number(i), QString::number(i), QString::number(100 + i),
                            i % 2 ? "movies" : "movie");
        movies << movie("Late", "99", "99"); // "99" sorts above "159" as text
        QVERIFY(awaitFuture(m_movies->saveAllMovies(movies)));
        const auto recent = awaitFuture(m_movies->getRecentAddedMovies());
        QCOMPARE(recent.size(), 50);
        QCOMPARE(*recent[0].name, QString("Late"));
        QCOMPARE(*recent[1].name, QString("M59"));
        QCOMPARE(awaitFuture(m_movies->getMoviesByCaty("1001")).size(), 61);
        QCOMPARE(awaitFuture(m_movies->getAllMovies()).size(), 61);

        QVERIFY(awaitFuture(m_series->saveAllSeries({serie("Alpha Show", "1"), serie("Beta", "2")})));
        QCOMPARE(names(awaitFuture(m_series->getSeriesByName("SHOW"))), QStringList{"Alpha Show"});
        QVERIFY(awaitFuture(m_series->getSeriesByCaty("nope")).isEmpty());
        // Movies and series never mix.
        QCOMPARE(awaitFuture(m_movies->getMovieCount()), 61);
    }

    // A title search finds a name in any case of any script, without regard to accents when
    // none are typed (and with them when they are), and takes every typed character as it
    // is. The same names in the three sections, through every search of each.
    void nameSearchFolds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        const auto u = [](const char *text) { return QString::fromUtf8(text); };
        QTest::newRow("no accents typed") << "amelie" << QStringList{u("Amélie"), "AMELIE 2"};
        QTest::newRow("accent typed, in capitals") << u("AMÉLIE") << QStringList{u("Amélie")};
        QTest::newRow("É and é") << u("é") << QStringList{u("Amélie"), u("Éclair")};
        QTest::newRow("i finds İ") << "istanbul" << QStringList{u("İstanbul Nights"), "istanbul", "ISTANBUL"};
        QTest::newRow("İ finds i") << u("İSTANBUL") << QStringList{u("İstanbul Nights"), "istanbul", "ISTANBUL"};
        QTest::newRow("ı is an i") << u("ıstanbul") << QStringList{u("İstanbul Nights"), "istanbul", "ISTANBUL"};
        QTest::newRow("Σ, σ and ς") << u("σοφια") << QStringList{u("ΣΟΦΙΑ"), u("σοφίας")};
        QTest::newRow("final ς in the name") << u("σοφιας") << QStringList{u("σοφίας")};
        QTest::newRow("Greek accent typed") << u("ΣΟΦΊΑΣ") << QStringList{u("σοφίας")};
        QTest::newRow("Cyrillic capitals") << u("МОСКВА") << QStringList{u("Москва"), u("москва-2")};
        QTest::newRow("Cyrillic й is no и") << u("мой") << QStringList{u("Мой дом")};
        QTest::newRow("ß spelt ss") << "STRASSE" << QStringList{u("Straße")};
        QTest::newRow("ß typed") << u("straße") << QStringList{u("Straße")};
        QTest::newRow("stroke letter") << "orsted" << QStringList{u("Ørsted")};
        QTest::newRow("full-width letters") << "full" << QStringList{u("Ｆｕｌｌ")};
        QTest::newRow("Arabic without its marks") << u("مسلسل") << QStringList{u("مسلسل"), u("مُسَلْسَل")};
        QTest::newRow("CJK") << u("東京") << QStringList{u("東京")};
        QTest::newRow("percent is plain") << "%" << QStringList{"Sport 100%"};
        QTest::newRow("percent in a word") << "0%" << QStringList{"Sport 100%"};
        QTest::newRow("underscore is plain") << "s_t" << QStringList{"Kids_TV"};
        QTest::newRow("quote is plain") << "'; DROP TABLE channels; --" << QStringList{};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }
    void nameSearchFolds()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        const QStringList stored{QString::fromUtf8("Amélie"),
                                 "AMELIE 2",
                                 QString::fromUtf8("Éclair"),
                                 QString::fromUtf8("İstanbul Nights"),
                                 "istanbul",
                                 "ISTANBUL",
                                 QString::fromUtf8("ΣΟΦΙΑ"),
                                 QString::fromUtf8("σοφίας"),
                                 QString::fromUtf8("Москва"),
                                 QString::fromUtf8("москва-2"),
                                 QString::fromUtf8("Мои дела"),
                                 QString::fromUtf8("Мой дом"),
                                 QString::fromUtf8("Straße"),
                                 QString::fromUtf8("Ørsted"),
                                 QString::fromUtf8("Ｆｕｌｌ"),
                                 QString::fromUtf8("مسلسل"),
                                 QString::fromUtf8("مُسَلْسَل"),
                                 QString::fromUtf8("東京"),
                                 "Sport 100%",
                                 "Kids_TV",
                                 "Kidsxtv",
                                 "Sport 1000"};
        QList<ChannelLive> lives;
        QList<ChannelMovie> movies;
        QList<ChannelSerie> series;
        for (int i = 0; i < stored.size(); ++i) {
            lives << live(stored[i], QString::number(i));
            movies << movie(stored[i], QString::number(i));
            series << serie(stored[i], QString::number(i));
        }
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty(lives)));
        QVERIFY(awaitFuture(m_movies->saveAllMovies(movies)));
        QVERIFY(awaitFuture(m_series->saveAllSeries(series)));

        QCOMPARE(names(awaitFuture(m_lives->getLivesByName(text))), found);
        QCOMPARE(names(awaitFuture(m_movies->getMoviesByName(text))), found);
        QCOMPARE(names(awaitFuture(m_series->getSeriesByName(text))), found);
        RecordTable<ChannelMovie> movieGrid;
        movieGrid.setRows(awaitFuture(m_movies->getMovieRowsByName(text)));
        RecordTable<ChannelSerie> serieGrid;
        serieGrid.setRows(awaitFuture(m_series->getSerieRowsByName(text)));
        QStringList movieNames, serieNames;
        for (int row = 0; row < movieGrid.count(); ++row)
            movieNames << movieGrid.at(row).name.value_or("<none>");
        for (int row = 0; row < serieGrid.count(); ++row)
            serieNames << serieGrid.at(row).name.value_or("<none>");
        QCOMPARE(movieNames, found);
        QCOMPARE(serieNames, found);
    }

    // The poster grids read only what a tile draws and what opening it needs; the long
    // texts stay in the database. Every grid list of both sections, next to the full read.
    void gridListsLeaveLongTextsOut_data()
    {
        QTest::addColumn<int>("list");
        QTest::newRow("movies all") << 0;
        QTest::newRow("movies of a category") << 1;
        QTest::newRow("recently added movies") << 2;
        QTest::newRow("movies by name") << 3;
        QTest::newRow("series all") << 4;
        QTest::newRow("series of a category") << 5;
        QTest::newRow("series by name") << 6;
    }
    void gridListsLeaveLongTextsOut()
    {
        QFETCH(int, list);
        ChannelMovie m = movie("Full Film", "31", "1700000000");
        m.streamIcon = "http://pics/31.jpg";
        m.rating = "7.5";
        m.rating5based = "3.8";
        m.containerExtension = "mkv";
        m.plot = "A long plot";
        m.cast = "Someone, Someone else";
        m.director = "A director";
        m.genre = "Drama";
        m.releaseDate = "2020-01-01";
        m.youtubeTrailer = "abc";
        m.title = "Full Film (2020)";
        m.year = "2020";
        m.directSource = "http://direct/31";
        ChannelSerie s = serie("Full Show", "41");
        s.cover = "http://pics/41.jpg";
        s.rating = "8";
        s.rating5based = "4";
        s.categoryId = "2002";
        s.plot = "A long story";
        s.cast = "Cast";
        s.director = "Director";
        s.genre = "Comedy";
        s.releaseDate = "2019-05-05";
        s.episodeRunTime = "45";
        s.youtubeTrailer = "xyz";
        QVERIFY(awaitFuture(m_movies->saveAllMovies({m})));
        QVERIFY(awaitFuture(m_series->saveAllSeries({s})));
        QVERIFY(awaitFuture(m_favourites->updateMovieFav(awaitFuture(m_movies->getAllMovies())[0], true)));
        QVERIFY(awaitFuture(m_recent->updateVodRecent(*awaitFuture(m_series->getAllSeries())[0].id)));

        // The grid reads rows of text and makes a tile's record from them when it is opened.
        const auto records = [](const RowTable &rows, auto *table) {
            table->setRows(rows);
            QList<std::decay_t<decltype(table->at(0))>> out;
            for (int row = 0; row < table->count(); ++row)
                out << table->at(row);
            return out;
        };
        RecordTable<ChannelMovie> movieGrid;
        RecordTable<ChannelSerie> serieGrid;
        if (list < 4) {
            const QList<ChannelMovie> full = awaitFuture(m_movies->getAllMovies());
            QCOMPARE(full.size(), 1);
            QCOMPARE(full[0].plot, std::optional<QString>("A long plot")); // the full read still has it
            QList<ChannelMovie> grid;
            switch (list) {
            case 0: grid = records(awaitFuture(m_movies->getAllMovieRows()), &movieGrid); break;
            case 1: grid = records(awaitFuture(m_movies->getMovieRowsByCaty("1001")), &movieGrid); break;
            case 2: grid = records(awaitFuture(m_movies->getRecentAddedMovieRows()), &movieGrid); break;
            default: grid = records(awaitFuture(m_movies->getMovieRowsByName("full")), &movieGrid); break;
            }
            QCOMPARE(grid.size(), 1);
            const ChannelMovie &f = full[0];
            const ChannelMovie &g = grid[0];
            QVERIFY(g.id);
            QCOMPARE(g.id, f.id);
            QCOMPARE(g.name, f.name);
            QCOMPARE(g.streamType, std::optional<QString>("movie"));
            QCOMPARE(g.streamId, std::optional<QString>("31"));
            QCOMPARE(g.streamIcon, std::optional<QString>("http://pics/31.jpg"));
            QCOMPARE(g.rating, std::optional<QString>("7.5"));
            QCOMPARE(g.rating5based, std::optional<QString>("3.8"));
            QCOMPARE(g.added, std::optional<QString>("1700000000"));
            QCOMPARE(g.categoryId, std::optional<QString>("1001"));
            QCOMPARE(g.containerExtension, std::optional<QString>("mkv"));
            QVERIFY(g.favourite());
            for (const auto &absent : {g.plot, g.cast, g.director, g.genre, g.releaseDate, g.youtubeTrailer, g.title,
                                       g.year, g.directSource, g.accountName})
                QCOMPARE(absent, std::nullopt);
        } else {
            QList<ChannelSerie> grid;
            switch (list) {
            case 4: grid = records(awaitFuture(m_series->getAllSerieRows()), &serieGrid); break;
            case 5: grid = records(awaitFuture(m_series->getSerieRowsByCaty("2002")), &serieGrid); break;
            default: grid = records(awaitFuture(m_series->getSerieRowsByName("show")), &serieGrid); break;
            }
            QCOMPARE(grid.size(), 1);
            const ChannelSerie &g = grid[0];
            QVERIFY(g.id);
            QCOMPARE(g.name, std::optional<QString>("Full Show"));
            QCOMPARE(g.streamType, std::optional<QString>("series"));
            QCOMPARE(g.seriesId, std::optional<QString>("41"));
            QCOMPARE(g.cover, std::optional<QString>("http://pics/41.jpg"));
            QCOMPARE(g.rating, std::optional<QString>("8"));
            QCOMPARE(g.rating5based, std::optional<QString>("4"));
            QCOMPARE(g.categoryId, std::optional<QString>("2002"));
            QVERIFY(g.recent());
            for (const auto &absent : {g.plot, g.cast, g.director, g.genre, g.releaseDate, g.episodeRunTime,
                                       g.youtubeTrailer, g.accountName})
                QCOMPARE(absent, std::nullopt);
        }
    }

    void unreadableAnswerKeepsStoredRows()
    {
        ProviderCatalogue catalogue(CatalogueSize{10, 30, 5, 9, 4});
        const store::BulkResult first = awaitFuture(m_movies->saveMoviesFromJson(catalogue.body("get_vod_streams")));
        QVERIFY(first.saved);
        QCOMPARE(first.count, 30);
        const auto before = names(awaitFuture(m_movies->getAllMovies()));

        // Cut off after a few complete records: the reading fails part-way and
        // everything written in this save is rolled back.
        QByteArray cut = catalogue.body("get_vod_streams");
        cut.truncate(cut.size() / 2);
        QSignalSpy toasts(m_movies.get(), &MoviesLocale::shortMessage);
        const store::BulkResult failed = awaitFuture(m_movies->saveMoviesFromJson(cut));
        QVERIFY(!failed.saved);
        QVERIFY(failed.unreadable);
        QCOMPARE(names(awaitFuture(m_movies->getAllMovies())), before);
        QCOMPARE(toasts.count(), 0); // an unreadable answer is the request's failure, not a failed save

        const store::BulkResult notList = awaitFuture(m_movies->saveMoviesFromJson(R"({"user_info":{}})"));
        QVERIFY(notList.unreadable);
        QCOMPARE(awaitFuture(m_movies->getMovieCount()), 30);

        // The same answer read into lists and into rows gives the same rows.
        QVERIFY(awaitFuture(m_lives->saveLivesFromJson(catalogue.body("get_live_streams"))).saved);
        QVERIFY(awaitFuture(m_series->saveSeriesFromJson(catalogue.body("get_series"))).saved);
        QCOMPARE(names(awaitFuture(m_lives->getAllLives())),
                 names(reading::readList<ChannelLive>(catalogue.body("get_live_streams"))));
        QCOMPARE(awaitFuture(m_series->getSeriesCount()), 5);
        // The series keep the provider's date of their last change, their "newest added".
        const auto dates = [](const QList<ChannelSerie> &series) {
            QStringList out;
            for (const ChannelSerie &s : series)
                out << s.lastModified.value_or(QStringLiteral("none"));
            return out;
        };
        const QStringList sentDates = dates(reading::readList<ChannelSerie>(catalogue.body("get_series")));
        QVERIFY(!sentDates.contains(QStringLiteral("none")));
        QCOMPARE(dates(awaitFuture(m_series->getAllSeries())), sentDates);
    }

    // A large answer goes over in many batches (1,337 rows: whole batches, whole statements
    // and a shorter last one): every stored row holds its own record's values, in order.
    void largeAnswerIsStoredCellForCell()
    {
        ProviderCatalogue catalogue(CatalogueSize{10, 1337, 3, 9, 7});
        const QByteArray body = catalogue.body("get_vod_streams");
        const QList<ChannelMovie> sent = reading::readList<ChannelMovie>(body);
        QCOMPARE(sent.size(), 1337);
        QMutex reportsMutex;
        QList<qsizetype> reports;
        const store::BulkResult result = awaitFuture(m_movies->saveMoviesFromJson(body, std::nullopt, [&](qsizetype n) {
            QMutexLocker locker(&reportsMutex);
            reports << n;
        }));
        QVERIFY(result.saved);
        QCOMPARE(result.count, 1337);
        QCOMPARE(reports, QList<qsizetype>({500, 1000}));

        const QList<SqlRow> rows = awaitFuture(m_db->run([](SqlConnection &c) {
            return c.query("SELECT * FROM channels WHERE account_name = 'alpha' ORDER BY id");
        }));
        QCOMPARE(rows.size(), sent.size());
        // What the store sets itself is checked apart; every other cell is the provider's.
        const QStringList ownCells{"account_name", "stream_type", "category_ids", "is_favourite", "recent_viewed"};
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const ChannelMovie stored = ChannelMovie::fromJson(rows[i]);
            const WrittenMap want = sent[i].toJson();
            const WrittenMap got = stored.toJson();
            for (qsizetype k = 0; k < want.size(); ++k) {
                if (ownCells.contains(want[k].first))
                    continue;
                if (got[k].second != want[k].second)
                    QFAIL(qPrintable(QString("row %1, %2: %3 instead of %4")
                                         .arg(i)
                                         .arg(want[k].first, got[k].second.toString(), want[k].second.toString())));
            }
            QCOMPARE(stored.accountName, std::optional<QString>("alpha"));
            QVERIFY(stored.streamType == QLatin1String("movie") || stored.streamType == QLatin1String("movies"));
            QVERIFY(!stored.categoryIds || stored.categoryIds == sent[i].categoryIds);
            QCOMPARE(rows[i].value("is_favourite").toString(), QString("0"));
            QCOMPARE(rows[i].value("recent_viewed").toString(), QString("0"));
        }

        // Texts a provider may send that survive only when every byte is carried as it came.
        const QString longPlot = QString(70000, QChar(0x0639)); // far longer than a batch's first buffer
        const QByteArray odd = "[{\"name\":\"a\\u0000b\",\"stream_id\":1,\"rating\":4.50,"
                               "\"genre\":\"\\ud83d\\ude00 \\\"q\\\" \\\\ \\u00e9\",\"plot\":\""
                               + longPlot.toUtf8() + "\"}]";
        QVERIFY(awaitFuture(m_movies->saveMoviesFromJson(odd)).saved);
        const QList<SqlRow> oddRows = awaitFuture(m_db->run([](SqlConnection &c) {
            return c.query("SELECT name, rating, genre, plot FROM channels WHERE account_name = 'alpha'");
        }));
        QCOMPARE(oddRows.size(), 1);
        QCOMPARE(oddRows[0].value("name").toString(), QString::fromUtf8("a\0b", 3));
        QCOMPARE(oddRows[0].value("rating").toString(), QString("4.5"));
        QCOMPARE(oddRows[0].value("genre").toString(), QString::fromUtf8("\xF0\x9F\x98\x80 \"q\" \\ \xC3\xA9"));
        QCOMPARE(oddRows[0].value("plot").toString(), longPlot);
    }

    // A save that fails after many rows were written (the answer breaks off, or the
    // database refuses a row) leaves the stored rows exactly as they were.
    void failureAfterManyRowsKeepsStoredRows_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("answer cut") << false;
        QTest::newRow("row refused") << true;
    }
    void failureAfterManyRowsKeepsStoredRows()
    {
        QFETCH(bool, refused);
        ProviderCatalogue before(CatalogueSize{10, 40, 3, 9, 2});
        QVERIFY(awaitFuture(m_movies->saveMoviesFromJson(before.body("get_vod_streams"))).saved);
        const QStringList stored = names(awaitFuture(m_movies->getAllMovies()));
        QCOMPARE(stored.size(), 40);

        ProviderCatalogue large(CatalogueSize{10, 3000, 3, 9, 7});
        QByteArray body = large.body("get_vod_streams");
        if (refused) {
            const QList<ChannelMovie> sent = reading::readList<ChannelMovie>(body);
            QVERIFY(sent.size() > 2600);
            QVERIFY(awaitFuture(m_db->updateData(
                        "CREATE TRIGGER refuse BEFORE INSERT ON channels WHEN NEW.stream_id = '"
                        + sent[2600].streamId.value() + "' BEGIN SELECT RAISE(ABORT, 'refused here'); END"))
                    >= 0);
        } else {
            body.truncate(body.size() * 9 / 10);
        }
        QSignalSpy toasts(m_movies.get(), &MoviesLocale::shortMessage);
        const store::BulkResult failed = awaitFuture(m_movies->saveMoviesFromJson(body));
        QVERIFY(!failed.saved);
        QCOMPARE(failed.unreadable, !refused);
        if (refused) {
            QVERIFY2(failed.error.contains("refused here"), qPrintable(failed.error));
            QVERIFY(spinUntil([&] { return toasts.count() == 1; }));
            QCOMPARE(toasts.at(0).at(0).toString(), QString("Error save movies"));
        }
        QCOMPARE(names(awaitFuture(m_movies->getAllMovies())), stored);
        QCOMPARE(awaitFuture(m_db->getCount("channels", "account_name = ?", {"alpha"})), 40);
    }

    // Every channel is stored with a number: the provider's whole `num` (as it writes
    // digits or a number), else its place in the answer; a list of records numbers the
    // same way. A number finds its channel.
    void channelsAreNumbered()
    {
        const QByteArray answer = R"([{"stream_id": 11, "name": "A", "num": 101},
            {"stream_id": 12, "name": "B"},
            {"stream_id": 13, "name": "C", "num": "007"},
            {"stream_id": 14, "name": "D", "num": 0},
            {"stream_id": 15, "name": "E", "num": ""},
            {"stream_id": 16, "name": "F", "num": 12.5},
            {"stream_id": 17, "name": "G", "num": null},
            {"stream_id": 18, "name": "H", "num": 3.0}])";
        QVERIFY(awaitFuture(m_lives->saveLivesFromJson(answer)).saved);
        const QStringList expected{"101", "2", "7", "4", "5", "6", "7", "3"};
        QStringList numbers;
        for (const ChannelLive &live : awaitFuture(m_lives->getAllLives()))
            numbers << live.num.value_or("<none>");
        QCOMPARE(numbers, expected);
        QCOMPARE(names(awaitFuture(m_lives->getLivesByNumber(101))), QStringList{"A"});
        QCOMPARE(names(awaitFuture(m_lives->getLivesByNumber(7))), (QStringList{"C", "G"}));
        QVERIFY(awaitFuture(m_lives->getLivesByNumber(9)).isEmpty());

        QList<ChannelLive> list = reading::readList<ChannelLive>(answer);
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty(list)));
        numbers.clear();
        for (const ChannelLive &live : awaitFuture(m_lives->getAllLives()))
            numbers << QString::number(live.number());
        QCOMPARE(numbers, expected);
        // Another account's channels keep numbers of their own.
        activate("beta");
        QVERIFY(awaitFuture(m_lives->getLivesByNumber(101)).isEmpty());
    }

    void failedSaveReportsAndKeepsRows()
    {
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty({live("Kept", "1")})));
        QSignalSpy toasts(m_lives.get(), &LiveLocale::shortMessage);
        // Without an active account the save cannot be scoped: it fails and says so.
        awaitFuture(m_db->updateData("UPDATE users SET active = 0"));
        QVERIFY(!awaitFuture(m_lives->saveLiveByCaty({live("New", "2")})));
        // The message is waited for with a running event loop, because the finished future alone
        // does not promise that the signal has already been delivered.
        QVERIFY(spinUntil([&] { return toasts.count() == 1; }));
        QCOMPARE(toasts.at(0).at(0).toString(), QString("Error: could not save live channels"));
        // With no active account the reads return nothing instead of rows from every account.
        // "Kept" is still stored, and it shows again once alpha is active.
        QVERIFY(awaitFuture(m_lives->getAllLives()).isEmpty());
        QCOMPARE(awaitFuture(m_lives->getLiveCount()), 0);
        activate("alpha");
        QCOMPARE(names(awaitFuture(m_lives->getAllLives())), QStringList{"Kept"});
    }

    void marksSurviveRedownload()
    {
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty({live("A", "1"), live("B", "2"), live("C", "3")})));
        QVERIFY(awaitFuture(m_movies->saveAllMovies({movie("M1", "10"), movie("M2", "11", "1", "movies")})));
        QVERIFY(awaitFuture(m_series->saveAllSeries({serie("S1", "20")})));
        // Categories of their own: a lock or a hidden flag would take the channels of its
        // category out of the lists read below.
        QVERIFY(awaitFuture(m_categories->saveChannels({category("5", "News"), category("6", "Adult")}, "lives")));

        const auto lives = awaitFuture(m_lives->getAllLives());
        QVERIFY(awaitFuture(m_favourites->updateLiveFav(lives[0], true)));
        QVERIFY(awaitFuture(m_favourites->updateLiveFav(lives[2], true)));
        QVERIFY(awaitFuture(m_recent->updateLiveRecent(QString("2"))));
        const auto movies = awaitFuture(m_movies->getAllMovies());
        QVERIFY(awaitFuture(m_favourites->updateMovieFav(movies[1], true)));
        QVERIFY(awaitFuture(m_recent->updateVodRecent(movies[0].id)));
        QVERIFY(awaitFuture(m_favourites->updateSerieFav(awaitFuture(m_series->getAllSeries())[0], true)));
        const auto cats = awaitFuture(m_categories->getCategoriesByType("lives"));
        awaitFuture(m_categories->updateParentalItem("lives", QString::number(*cats[1].id), "1"));
        awaitFuture(m_categories->updateHideItem("lives", QString::number(*cats[0].id), "1"));

        // The provider drops channel "C" and adds "D"; everything else comes again.
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty({live("A", "1"), live("B", "2"), live("D", "4")})));
        QVERIFY(awaitFuture(m_movies->saveAllMovies({movie("M1", "10"), movie("M2", "11", "1", "movies")})));
        QVERIFY(awaitFuture(m_series->saveAllSeries({serie("S1", "20")})));
        QVERIFY(awaitFuture(m_categories->saveChannels({category("5", "News"), category("6", "Adult")}, "lives")));

        QCOMPARE(names(awaitFuture(m_favourites->getLives())), QStringList{"A"});
        QCOMPARE(names(awaitFuture(m_recent->getRecentLives())), QStringList{"B"});
        QCOMPARE(names(awaitFuture(m_favourites->getMovies())), QStringList{"M2"});
        QCOMPARE(names(awaitFuture(m_recent->getRecentMovies())), QStringList{"M1"});
        QCOMPARE(names(awaitFuture(m_favourites->getSeries())), QStringList{"S1"});
        const auto after = awaitFuture(m_categories->getCategoriesByType("lives"));
        QCOMPARE(after.size(), 2);
        QVERIFY(after[0].hidden() && !after[0].locked());
        QVERIFY(after[1].locked() && !after[1].hidden());
    }

    void moviesOfAnyKindAreStoredAsMovies()
    {
        // Rows that an older version stored under a kind that no movie query reads.
        awaitFuture(
            m_db->insertMapData("channels", {{"account_name", "alpha"}, {"name", "Stray"}, {"stream_type", "vod"}}));
        awaitFuture(
            m_db->insertMapData("channels", {{"account_name", "beta"}, {"name", "Theirs"}, {"stream_type", "vod"}}));
        // Saved before the movies, so the row counts below also show that refreshing movies leaves
        // the series in the shared table alone.
        QVERIFY(awaitFuture(m_series->saveAllSeries({serie("S1", "20")})));
        ChannelMovie noKind = movie("M5", "14");
        noKind.streamType.reset();
        // Covers five forms of the kind: "movie", "movies", one that movie queries do not read, an
        // empty text and no value at all.
        const QList<ChannelMovie> list{movie("M1", "10"), movie("M2", "11", "1", "movies"),
                                       movie("M3", "12", "1", "vod"), movie("M4", "13", "1", ""), noKind};
        for (int round = 0; round < 2; ++round) { // a refresh replaces them instead of piling up
            QVERIFY(awaitFuture(m_movies->saveAllMovies(list)));
            // Movies stored under an unread kind would be missing from this count, and they would
            // pile up on the second round because no movie save would find them to replace.
            QCOMPARE(awaitFuture(m_movies->getMovieCount()), 5);
            QStringList kinds;
            for (const ChannelMovie &m : awaitFuture(m_movies->getAllMovies()))
                kinds << m.name.value_or("") + "=" + m.streamType.value_or("<none>");
            // "movies" is kept as it came, while "vod", the empty text and the absent value become
            // "movie".
            QCOMPARE(kinds, QStringList({"M1=movie", "M2=movies", "M3=movie", "M4=movie", "M5=movie"}));
            // Counts alpha's rows of any kind: 5 movies and 1 series. A 7 would mean that "Stray"
            // had survived the first save.
            QCOMPARE(awaitFuture(m_db->getCount("channels", "account_name = ?", {"alpha"})), 6); // + the series
        }
        QCOMPARE(awaitFuture(m_movies->getMoviesByName("M3")).size(), 1);
        QCOMPARE(awaitFuture(m_series->getSeriesCount()), 1);
        // The answer read straight into rows is stored the same way.
        const QByteArray json = R"([{"name":"J1","stream_id":1,"stream_type":"live"},{"name":"J2","stream_id":2}])";
        // J1 comes with the kind "live" and J2 with none. Both must end up as movies and replace
        // the five stored before.
        QVERIFY(awaitFuture(m_movies->saveMoviesFromJson(json)).saved);
        QCOMPARE(names(awaitFuture(m_movies->getAllMovies())), QStringList({"J1", "J2"}));
        // Beta's row of the same unread kind is still there, so the clearing of such rows is
        // limited to the active account.
        QCOMPARE(awaitFuture(m_db->getCount("channels", "account_name = ? AND stream_type = ?", {"beta", "vod"})), 1);
    }

    void categories()
    {
        QVERIFY(awaitFuture(m_categories->saveChannels({category("1", "News"), category("2", "Kids")}, "lives")));
        QVERIFY(awaitFuture(m_categories->saveChannels({category("1001", "Action")}, "movies")));
        activate("beta");
        QVERIFY(awaitFuture(m_categories->saveChannels({category("5", "Beta only")}, "lives")));
        QVERIFY(!awaitFuture(m_categories->getCategoriesById("1"))); // alpha's, not beta's
        QCOMPARE(awaitFuture(m_categories->getCategoriesById("5"))->categoryName, QString("Beta only"));
        activate("alpha");
        QVERIFY(!awaitFuture(m_categories->getCategoriesById("5")));
        QCOMPARE(awaitFuture(m_categories->getCategoriesById("1001"))->categoryName, QString("Action"));

        const auto lives = awaitFuture(m_categories->getCategoriesByType("lives"));
        QCOMPARE(lives.size(), 2);
        QVERIFY(lives[0].id); // every stored category carries its row key
        // Handed over as "null" (as the provider's categories are read), stored as the unset flag.
        QCOMPARE(lives[0].parentalControl, QString("0"));
        QCOMPARE(lives[0].isHide, QString("0"));
        QVERIFY(!lives[0].locked());
        auto hidden = awaitFuture(m_categories->updateHideItem("lives", QString::number(*lives[1].id), "1"));
        QCOMPARE(hidden.size(), 2);
        QVERIFY(hidden[1].hidden());
        auto same = awaitFuture(m_categories->updateParentalItem("lives", "987654", "1"));
        QCOMPARE(same.size(), 2);
        QVERIFY(!same[0].locked() && !same[1].locked());
        QCOMPARE(awaitFuture(m_categories->getCategoriesByType("series")).size(), 0);
    }

    void favouritesAndRecent()
    {
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty({live("A", "1"), live("B", "2")})));
        QVERIFY(awaitFuture(
            m_movies->saveAllMovies({movie("M1", "10"), movie("M2", "11", "1", "movies"), movie("M3", "12")})));
        activate("beta");
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty({live("Beta A", "1")})));
        // Beta's mark is set before alpha clears its own, so the later check can show that
        // clearing does not reach the other account.
        QVERIFY(awaitFuture(m_recent->updateLiveRecent(QString("1"))));
        activate("alpha");

        // Marking by stream id touches only the active account's rows.
        QVERIFY(awaitFuture(m_recent->updateLiveRecent(QString("2"))));
        // Both accounts have a stream "1", and beta has marked it. Only B appears here, so that
        // mark does not show up for alpha.
        QCOMPARE(names(awaitFuture(m_recent->getRecentLives())), QStringList{"B"});
        // An absent stream id is accepted and reported as success.
        QVERIFY(awaitFuture(m_recent->updateLiveRecent(std::nullopt)));

        // Recent movies come in catalogue order, not in viewing order.
        const auto movies = awaitFuture(m_movies->getAllMovies());
        // M3 is viewed before M2, the reverse of their catalogue order, so the result M2, M3
        // cannot come from the time of viewing.
        QVERIFY(awaitFuture(m_recent->updateVodRecent(movies[2].id)));
        QVERIFY(awaitFuture(m_recent->updateVodRecent(movies[1].id)));
        QCOMPARE(names(awaitFuture(m_recent->getRecentMovies())), QStringList({"M2", "M3"}));

        QVERIFY(awaitFuture(m_recent->clearAllRecent()));
        QVERIFY(awaitFuture(m_recent->getRecentLives()).isEmpty());
        QVERIFY(awaitFuture(m_recent->getRecentMovies()).isEmpty());
        activate("beta");
        QCOMPARE(names(awaitFuture(m_recent->getRecentLives())), QStringList{"Beta A"});
        activate("alpha");

        // The same button adds and removes.
        const auto lives = awaitFuture(m_lives->getAllLives());
        QVERIFY(awaitFuture(m_favourites->updateLiveFav(lives[1], true)));
        QCOMPARE(names(awaitFuture(m_favourites->getLives())), QStringList{"B"});
        QVERIFY(awaitFuture(m_favourites->updateLiveFav(lives[1], false)));
        QVERIFY(awaitFuture(m_favourites->getLives()).isEmpty());
        // The records read earlier can still be used, because no movie save has replaced the rows
        // since and their ids remain valid.
        QVERIFY(awaitFuture(m_favourites->updateMovieFav(movies[1], true)));
        QCOMPARE(names(awaitFuture(m_favourites->getMovies())), QStringList{"M2"}); // stored as "movies"
    }

    // Checks that playback positions are kept once for each account and item, and listed by type.
    void watching()
    {
        // The last field is the account name. The store puts the active account in its place, as
        // the check for "alpha" below shows.
        WatchingModel m{"42", "http://h/movie/u/••/42.mkv", "Film", "NULL", TypeVOD::movie, 3600, 100, "ignored"};
        QVERIFY(awaitFuture(m_watching->saveWatching(m)));
        m.slideValue = 200;
        // The second save has the same id, so it updates the row: one entry remains, with its
        // position moved from 100 to 200.
        QVERIFY(awaitFuture(m_watching->saveWatching(m)));
        auto movies = awaitFuture(m_watching->getWatching(TypeVOD::movie));
        QCOMPARE(movies.size(), 1);
        QCOMPARE(movies[0].slideValue, 200.0);
        QCOMPARE(movies[0].accountName, QString("alpha"));
        QVERIFY(awaitFuture(m_watching->getWatching(TypeVOD::serie)).isEmpty());

        WatchingModel episode{"7001", "", "Ep", "", TypeVOD::serie, 1500, 30, ""};
        QVERIFY(awaitFuture(m_watching->saveWatching(episode)));
        QCOMPARE(awaitFuture(m_watching->getWatching(TypeVOD::serie)).size(), 1);
        QCOMPARE(awaitFuture(m_watching->getAllWatching()).size(), 2);

        activate("beta");
        QVERIFY(!awaitFuture(m_watching->getWatchingModel("42")));
        m.slideValue = 5;
        // The same id under another account is a separate row. Beta gets position 5, and alpha's
        // 200 is unchanged when it becomes active again.
        QVERIFY(awaitFuture(m_watching->saveWatching(m)));
        QCOMPARE(awaitFuture(m_watching->getWatchingModel("42"))->slideValue, 5.0);
        activate("alpha");
        QCOMPARE(awaitFuture(m_watching->getWatchingModel("42"))->slideValue, 200.0);
        // Counted without an account filter: alpha's film and episode plus beta's film make 3.
        QCOMPARE(awaitFuture(m_db->getCount("watching")), 3);
    }

    // A grid's title search that is no longer wanted ends without rows: before it runs, or
    // part-way through the scan, and without an error line (nothing went wrong).
    void gridSearchStopsWhenNoLongerWanted_data()
    {
        QTest::addColumn<int>("wantedChecks");
        QTest::newRow("never wanted") << 0;
        QTest::newRow("overtaken while it scans") << 1;
    }
    void gridSearchStopsWhenNoLongerWanted()
    {
        QFETCH(int, wantedChecks);
        QList<ChannelMovie> list;
        for (int i = 0; i < 20000; ++i)
            list << movie(QStringLiteral("Film %1").arg(i), QString::number(i));
        QVERIFY(awaitFuture(m_movies->saveAllMovies(list)));
        QCOMPARE(awaitFuture(m_movies->getMovieRowsByName("Film")).rowCount(), 20000);

        LogCapture log;
        std::atomic<int> checks = 0;
        const RowTable rows
            = awaitFuture(m_movies->getMovieRowsByName("Film", [&] { return checks.fetch_add(1) >= wantedChecks; }));
        QCOMPARE(rows.rowCount(), 0);
        // The scan was really entered and stopped from inside, not only skipped.
        QCOMPARE(checks.load() > 1, wantedChecks > 0);
        QCOMPARE(log.countStartingWith(QStringLiteral("Error Locale Get Movies")), 0);
        // The store still answers the next search in full.
        QCOMPARE(awaitFuture(m_movies->getMovieRowsByName("Film 19999")).rowCount(), 1);
    }

    // A long grid list hands over its first rows while the rest is read; a short one does not.
    void longGridListsHandOverTheirFirstRows()
    {
        QList<ChannelMovie> list;
        // Goes 50 rows over the size of the first batch, so there is a remainder left to read
        // after the hand-over.
        for (int i = 0; i < int(store::kFirstRows) + 50; ++i)
            list << movie(QStringLiteral("Film %1").arg(i), QString::number(i));
        QVERIFY(awaitFuture(m_movies->saveAllMovies(list)));
        QList<RowTable> firsts;
        // Guards the list so that the callback may be run from a thread other than the test's.
        QMutex lock;
        const auto collect = [&](const RowTable &rows) {
            QMutexLocker locked(&lock);
            firsts << rows;
        };
        const RowTable all = awaitFuture(m_movies->getAllMovieRows(collect));
        QCOMPARE(all.rowCount(), store::kFirstRows + 50);
        // The first rows are handed over once, and the final result contains them again. A
        // receiver has to replace them with the full list, since appending would show them twice.
        QCOMPARE(firsts.size(), 1);
        QCOMPARE(firsts[0].rowCount(), store::kFirstRows);
        // The same rows as the start of the whole list, in its order.
        const int name = all.columnOf("name");
        // Compares the first and last row of the batch. The column number comes from the full
        // table and is used on both, so the two must also have the same column layout.
        for (qsizetype row : {qsizetype(0), store::kFirstRows - 1})
            QCOMPARE(firsts[0].text(row, name), all.text(row, name));

        firsts.clear();
        QCOMPARE(awaitFuture(m_movies->getMovieRowsByCaty("1001", collect)).rowCount(), store::kFirstRows + 50);
        QCOMPARE(firsts.size(), 1);
        firsts.clear();
        // Saves exactly one batch of rows, the limit case: nothing is left to read, so there must
        // be no early hand-over.
        QVERIFY(awaitFuture(m_movies->saveAllMovies(list.mid(0, int(store::kFirstRows)))));
        QCOMPARE(awaitFuture(m_movies->getAllMovieRows(collect)).rowCount(), store::kFirstRows);
        QVERIFY(firsts.isEmpty());
    }

    // Without a database, saves must report failure and reads must come back empty, with the
    // futures still finishing; otherwise the waits here would not succeed.
    void withoutDatabaseNothingSucceeds()
    {
        // A folder that cannot exist (below a regular file): the database never opens.
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Declared before the two locale objects that point to it, so it is destroyed after them.
        SqlDb broken(m_dir.filePath("blocker/db"));
        WatchingLocale watching(&broken);
        LiveLocale lives(&broken);
        LogCapture log;
        QVERIFY(!awaitFuture(watching.saveWatching(WatchingModel{"1", "", "", "", TypeVOD::movie, 1, 1, ""})));
        QVERIFY(log.contains("DB is NULL"));
        QVERIFY(awaitFuture(watching.getAllWatching()).isEmpty());
        QCOMPARE(awaitFuture(lives.getLiveCount()), 0);
        QVERIFY(!awaitFuture(lives.saveLiveByCaty({live("A", "1")})));
    }
};

// Runs the test slots with an event loop but no GUI, so futures and signals are delivered without
// needing a display.
QTEST_GUILESS_MAIN(TstCatalogueStore)
#include "tst_catalogue_store.moc"
