#include "catalogue_fixture.h"
#include "test_helpers.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "presentation/screens/browse/movies_view_model.h"
#include "presentation/screens/browse/series_view_model.h"
#include "repository/api/iptv_api.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"

#include <QSignalSpy>
#include <algorithm>
#include <QTemporaryDir>
#include <QTest>

// The movies and series screens' state over a real database: the fixed
// entries, categories, the title search, and only the latest request shown.
namespace {

ChannelMovie movie(const QString &name, const QString &id, const QString &category, const QString &added)
{
    ChannelMovie m;
    if (!name.isEmpty())
        m.name = name;
    m.streamId = id;
    m.categoryId = category;
    m.added = added;
    m.streamType = QStringLiteral("movie");
    return m;
}

ChannelSerie serie(const QString &name, const QString &id, const QString &category)
{
    ChannelSerie s;
    if (!name.isEmpty())
        s.name = name;
    s.seriesId = id;
    s.categoryId = category;
    return s;
}

CategoryModel category(const QString &id, const QString &name, const QString &flags = QString())
{
    CategoryModel c;
    c.categoryId = id;
    c.categoryName = name;
    c.parentId = QStringLiteral("0");
    c.parentalControl = flags.contains(u'l') ? QStringLiteral("1") : QStringLiteral("0");
    c.isHide = flags.contains(u'h') ? QStringLiteral("1") : QStringLiteral("0");
    return c;
}

QStringList titles(const VodBrowseViewModel &vm)
{
    QStringList out;
    for (int row = 0; row < vm.grid()->count(); ++row)
        out << vm.titleAt(row);
    return out;
}

} // namespace

class TstVodBrowseViewModel : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<IpTvApi> m_api;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<CatyBloc> m_caty;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<SerieLocale> m_series;
    std::unique_ptr<FavoriteLocale> m_favourites;
    std::unique_ptr<RecentLocale> m_recent;
    int m_dbIndex = 0;

    void wire(VodBrowseViewModel &vm)
    {
        vm.setCaty(m_caty.get());
        vm.setFavoriteLocale(m_favourites.get());
        vm.setRecentLocale(m_recent.get());
    }
    // Makes a request and runs the event loop until its answer is the grid (an
    // answer that is ready at once may be shown before the call returns).
    template <class Act> static bool shows(VodBrowseViewModel &vm, Act act)
    {
        QSignalSpy spy(&vm, &VodBrowseViewModel::gridShown);
        act();
        return !spy.isEmpty() || spy.wait(5000);
    }

private Q_SLOTS:
    void init()
    {
        m_db = std::make_unique<SqlDb>(m_dir.filePath(QString::number(++m_dbIndex)));
        // The account has no parental code: its locked categories open with the first code typed.
        m_db->parentalLock().setAccountsWithCode({});
        awaitFuture(m_db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        m_api = std::make_unique<IpTvApi>(fixedAccount(std::nullopt));
        m_categories = std::make_unique<ChannelsLocale>(m_db.get());
        m_caty = std::make_unique<CatyBloc>(m_api.get(), m_categories.get());
        m_movies = std::make_unique<MoviesLocale>(m_db.get());
        m_series = std::make_unique<SerieLocale>(m_db.get());
        m_favourites = std::make_unique<FavoriteLocale>(m_db.get());
        m_recent = std::make_unique<RecentLocale>(m_db.get());
    }
    void cleanup()
    {
        m_recent.reset();
        m_favourites.reset();
        m_series.reset();
        m_movies.reset();
        m_caty.reset();
        m_categories.reset();
        m_api.reset();
        m_db.reset();
    }

    // Each order of the grid over "all", a category and a title search, for both sections;
    // names sort as the search compares them (accents and case do not move a name), the
    // nameless last, `added` as a number, the five-star rating where the rating is missing.
    void sortOrders_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("all");
        QTest::addColumn<QStringList>("inCategory");
        QTest::addColumn<QStringList>("searched");
        const QString alpha = QString::fromUtf8("Álpha");
        for (const bool series : {false, true}) {
            const QString nameless = series ? QStringLiteral("Serie ") : QStringLiteral("Movie ");
            const QByteArray kind = series ? "series " : "movies ";
            QTest::newRow(kind + "provider's order")
                << series << int(store::SortOrder::Provider)
                << QStringList{"beta", alpha, "gamma", nameless + "4", "Delta"}
                << QStringList{"beta", alpha, "gamma", nameless + "4"} << QStringList{"beta", alpha, "gamma", "Delta"};
            QTest::newRow(kind + "A-Z") << series << int(store::SortOrder::NameAscending)
                                        << QStringList{alpha, "beta", "Delta", "gamma", nameless + "5"}
                                        << QStringList{alpha, "beta", "gamma", nameless + "4"}
                                        << QStringList{alpha, "beta", "Delta", "gamma"};
            QTest::newRow(kind + "Z-A") << series << int(store::SortOrder::NameDescending)
                                        << QStringList{"gamma", "Delta", "beta", alpha, nameless + "5"}
                                        << QStringList{"gamma", "beta", alpha, nameless + "4"}
                                        << QStringList{"gamma", "Delta", "beta", alpha};
            QTest::newRow(kind + "rating")
                << series << int(store::SortOrder::Rating)
                << QStringList{alpha, "gamma", "beta", nameless + "4", "Delta"}
                << QStringList{alpha, "gamma", "beta", nameless + "4"} << QStringList{alpha, "gamma", "beta", "Delta"};
        }
        QTest::newRow("movies newest added")
            << false << int(store::SortOrder::NewestAdded) << QStringList{"gamma", "beta", "Movie 3", alpha, "Delta"}
            << QStringList{"gamma", "beta", "Movie 3", alpha} << QStringList{"gamma", "beta", alpha, "Delta"};
        // A series' date is when the provider last changed it; "beta" and the nameless one
        // have none (stored by an older version) and follow, in the provider's order.
        QTest::newRow("series newest added")
            << true << int(store::SortOrder::NewestAdded) << QStringList{"gamma", alpha, "Delta", "beta", "Serie 5"}
            << QStringList{"gamma", alpha, "beta", "Serie 4"} << QStringList{"gamma", alpha, "Delta", "beta"};
    }
    void sortOrders()
    {
        QFETCH(bool, series);
        QFETCH(int, order);
        QFETCH(QStringList, all);
        QFETCH(QStringList, inCategory);
        QFETCH(QStringList, searched);
        // name, category, added (a series' last change), rating, five-star rating
        const QList<QStringList> rows{{"beta", "10", "300", "7", "3.5"},
                                      {QString::fromUtf8("Álpha"), "10", "100", "9.5", "4.5"},
                                      {"gamma", "10", "1000", "", "4"},
                                      {"", "10", "200", "5", "2.5"},
                                      {"Delta", "20", "50", "2", "1"}};
        QList<ChannelMovie> movies;
        QList<ChannelSerie> serieRows;
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList &r = rows.at(i);
            ChannelMovie m = movie(r[0], QString::number(i + 1), r[1], r[2]);
            m.rating = r[3];
            m.rating5based = r[4];
            movies << m;
            ChannelSerie s = serie(r[0], QString::number(i + 1), r[1]);
            s.rating = r[3];
            s.rating5based = r[4];
            if (i != 0 && i != 3)
                s.lastModified = r[2];
            serieRows << s;
        }
        QVERIFY(awaitFuture(m_movies->saveAllMovies(movies)));
        QVERIFY(awaitFuture(m_series->saveAllSeries(serieRows)));
        const QList<CategoryModel> categories{category("10", "Ten"), category("20", "Twenty")};
        QVERIFY(awaitFuture(m_categories->saveChannels(categories, QStringLiteral("movies"))));
        QVERIFY(awaitFuture(m_categories->saveChannels(categories, QStringLiteral("series"))));
        awaitFuture(m_caty->add(InitialCatyEvent{}));

        MoviesViewModel moviesVm;
        SeriesViewModel seriesVm;
        moviesVm.setMoviesLocale(m_movies.get());
        seriesVm.setSerieLocale(m_series.get());
        VodBrowseViewModel &vm = series ? static_cast<VodBrowseViewModel &>(seriesVm) : moviesVm;
        wire(vm);
        QVERIFY(shows(vm, [&] { vm.start(); }));
        if (order != vm.sortOrder())
            QVERIFY(shows(vm, [&] { vm.chooseSort(order); }));
        QCOMPARE(vm.sortOrder(), order);
        QCOMPARE(titles(vm), all);
        QVERIFY(shows(vm, [&] { vm.openCategory(0); }));
        QCOMPARE(titles(vm), inCategory);
        QVERIFY(shows(vm, [&] { vm.search(QStringLiteral("a")); }));
        QCOMPARE(titles(vm), searched);
        // A new order asks the shown list again: the search, here.
        QVERIFY(shows(vm, [&] { vm.chooseSort(order == 1 ? 2 : 1); }));
        QCOMPARE(vm.grid()->count(), searched.size());
        QVERIFY(titles(vm) != searched);
    }

    // The order is kept per section and per account, across a restart of the program.
    void sortOrderIsKept()
    {
        QVERIFY(awaitFuture(m_movies->saveAllMovies({movie("b", "1", "10", "1"), movie("a", "2", "10", "2")})));
        QVERIFY(awaitFuture(m_series->saveAllSeries({serie("b", "1", "10"), serie("a", "2", "10")})));
        QVERIFY(awaitFuture(m_categories->saveChannels({category("10", "Ten")}, QStringLiteral("movies"))));
        QVERIFY(awaitFuture(m_categories->saveChannels({category("10", "Ten")}, QStringLiteral("series"))));
        awaitFuture(m_caty->add(InitialCatyEvent{}));
        const QString file = m_dir.filePath(QStringLiteral("prefs-%1.ini").arg(m_dbIndex));
        const auto opened = [&](VodBrowseViewModel &vm, SharedPreferService &prefs) {
            wire(vm);
            vm.setPrefs(&prefs);
            return shows(vm, [&] { vm.start(); });
        };
        {
            SharedPreferService prefs(file, SharedPreferService::HashCost::Minimum);
            awaitFuture(prefs.initial());
            MoviesViewModel movies;
            movies.setMoviesLocale(m_movies.get());
            QVERIFY(opened(movies, prefs));
            QCOMPARE(titles(movies), QStringList({"b", "a"}));
            QVERIFY(shows(movies, [&] { movies.chooseSort(int(store::SortOrder::NameAscending)); }));
            QCOMPARE(titles(movies), QStringList({"a", "b"}));

            // Another screen of movies opens in that order; the series keep theirs.
            MoviesViewModel again;
            again.setMoviesLocale(m_movies.get());
            QVERIFY(opened(again, prefs));
            QCOMPARE(again.sortOrder(), int(store::SortOrder::NameAscending));
            QCOMPARE(titles(again), QStringList({"a", "b"}));
            SeriesViewModel series;
            series.setSerieLocale(m_series.get());
            QVERIFY(opened(series, prefs));
            QCOMPARE(series.sortOrder(), int(store::SortOrder::Provider));
            QCOMPARE(titles(series), QStringList({"b", "a"}));
            QVERIFY(shows(series, [&] { series.chooseSort(int(store::SortOrder::NameDescending)); }));

            // Another account has an order of its own.
            awaitFuture(m_db->insertMapData("users", {{"account_name", "beta"}, {"active", 0}}));
            awaitFuture(m_db->updateData("UPDATE users SET active = (account_name = 'beta')"));
            MoviesViewModel other;
            other.setMoviesLocale(m_movies.get());
            wire(other);
            other.setPrefs(&prefs);
            other.start();
            QTRY_VERIFY(other.requests() > 0 || other.column()->allCategories().isEmpty());
            QCOMPARE(other.sortOrder(), int(store::SortOrder::Provider));
            awaitFuture(m_db->updateData("UPDATE users SET active = (account_name = 'alpha')"));
        }
        // A new start reads what was kept.
        SharedPreferService prefs(file, SharedPreferService::HashCost::Minimum);
        awaitFuture(prefs.initial());
        MoviesViewModel movies;
        movies.setMoviesLocale(m_movies.get());
        QVERIFY(opened(movies, prefs));
        QCOMPARE(movies.sortOrder(), int(store::SortOrder::NameAscending));
        QCOMPARE(titles(movies), QStringList({"a", "b"}));
        SeriesViewModel series;
        series.setSerieLocale(m_series.get());
        QVERIFY(opened(series, prefs));
        QCOMPARE(series.sortOrder(), int(store::SortOrder::NameDescending));
        QCOMPARE(titles(series), QStringList({"b", "a"}));
    }

    void emptyAccountLoadsNothing()
    {
        MoviesViewModel vm;
        wire(vm);
        vm.setMoviesLocale(m_movies.get());
        vm.start();
        QCOMPARE(vm.requests(), quint64(0));
        QCOMPARE(vm.column()->selectedItem(), -1);
        QVERIFY(!vm.loaded());
    }

    void moviesEntriesCategoriesAndSearch()
    {
        QList<ChannelMovie> list;
        // 60 movies in two categories, "added" rising with the number; the third has no name.
        for (int i = 1; i <= 60; ++i)
            list << movie(i == 3 ? QString() : QStringLiteral("Film %1").arg(i), QString::number(i),
                          i % 2 ? QStringLiteral("10") : QStringLiteral("20"), QString::number(1000 + i));
        list << movie(QStringLiteral("Night News"), QStringLiteral("61"), QStringLiteral("30"), QStringLiteral("1000"));
        QVERIFY(awaitFuture(m_movies->saveAllMovies(list)));
        QVERIFY(awaitFuture(m_categories->saveChannels(
            {category("10", "Odd", "l"), category("15", "Gone", "h"), category("20", "Even"), category("30", "News")},
            QStringLiteral("movies"))));
        awaitFuture(m_caty->add(InitialCatyEvent{}));

        MoviesViewModel vm;
        wire(vm);
        vm.setMoviesLocale(m_movies.get());
        QCOMPARE(vm.column()->count(), 4);
        QCOMPARE(vm.column()->categories()->numberAt(3), 3); // News follows the hidden one as 3

        QVERIFY(shows(vm, [&] { vm.start(); }));
        QCOMPARE(vm.column()->selectedItem(), 1);
        QCOMPARE(vm.grid()->count(), 61);
        QCOMPARE(vm.titleAt(2), QStringLiteral("Movie 3"));

        QVERIFY(shows(vm, [&] { vm.chooseItem(MoviesViewModel::RecentlyAdded); }));
        QCOMPARE(vm.column()->selectedItem(), 3);
        QCOMPARE(vm.grid()->count(), 50);
        QCOMPARE(vm.titleAt(0), QStringLiteral("Film 60"));
        QCOMPARE(vm.titleAt(49), QStringLiteral("Film 11"));

        QVERIFY(vm.needsCode(0));
        QVERIFY(!vm.needsCode(2));
        QVERIFY(shows(vm, [&] { vm.openCategory(2); }));
        QCOMPARE(vm.column()->selectedItem(), -1);
        QCOMPARE(vm.column()->selectedCaty(), 2);
        QCOMPARE(vm.grid()->count(), 30);

        QVERIFY(shows(vm, [&] { vm.search(QStringLiteral("news")); }));
        QCOMPARE(titles(vm), QStringList{QStringLiteral("Night News")});
        QCOMPARE(vm.column()->selectedItem(), 0);
        QCOMPARE(vm.column()->selectedCaty(), -1);
        QVERIFY(!vm.column()->catyFocus());
        QVERIFY(shows(vm, [&] { vm.search(QStringLiteral("zzz")); }));
        QCOMPARE(vm.grid()->count(), 0);
        QVERIFY(vm.loaded());
        // The bar's search closed: every movie again, the highlight untouched.
        QVERIFY(shows(vm, [&] { vm.search(QString()); }));
        QCOMPARE(vm.grid()->count(), 61);
        QCOMPARE(vm.column()->selectedItem(), 0);
    }

    // The viewer types faster than "all" answers: the answers arrive in the
    // order asked, and only the last one may become the grid.
    void onlyTheLatestRequestIsShown()
    {
        QList<ChannelMovie> list;
        for (int i = 1; i <= 2000; ++i)
            list << movie(QStringLiteral("Film %1").arg(i), QString::number(i), QStringLiteral("10"),
                          QString::number(i));
        QVERIFY(awaitFuture(m_movies->saveAllMovies(list)));
        QVERIFY(awaitFuture(m_categories->saveChannels({category("10", "All of them")}, QStringLiteral("movies"))));
        awaitFuture(m_caty->add(InitialCatyEvent{}));
        MoviesViewModel vm;
        wire(vm);
        vm.setMoviesLocale(m_movies.get());
        // What the grid held each time it changed, after the last request was made.
        QList<int> countsAfterLast;
        bool allAsked = false;
        connect(&vm, &VodBrowseViewModel::gridShown, this, [&] {
            if (allAsked)
                countsAfterLast << vm.grid()->count();
        });
        vm.start();
        vm.search(QStringLiteral("Film 1"));
        vm.search(QStringLiteral("Film 19"));
        vm.search(QStringLiteral("Film 199"));
        allAsked = true;
        QVERIFY(spinUntil([&] { return !countsAfterLast.isEmpty(); }, 5000));
        spin(200); // the earlier answers have all come back by now
        QCOMPARE(countsAfterLast, QList<int>{11});
        QCOMPARE(titles(vm), (QStringList{"Film 199", "Film 1990", "Film 1991", "Film 1992", "Film 1993", "Film 1994",
                                          "Film 1995", "Film 1996", "Film 1997", "Film 1998", "Film 1999"}));
    }

    // Typed key by key, each text is asked at once; a search overtaken by the next key
    // stops, and only an answer still wanted reaches the grid, so the last key's answer
    // is the grid and no earlier answer lands over it.
    void typingShowsOnlyTheLastText()
    {
        QList<ChannelMovie> list;
        for (int i = 1; i <= 200; ++i)
            list << movie(QStringLiteral("Film %1").arg(i), QString::number(i), QStringLiteral("10"),
                          QString::number(i));
        QVERIFY(awaitFuture(m_movies->saveAllMovies(list)));
        MoviesViewModel vm;
        wire(vm);
        vm.setMoviesLocale(m_movies.get());
        QList<int> shown;
        connect(&vm, &VodBrowseViewModel::gridShown, this, [&] { shown << vm.grid()->count(); });
        // Keys faster than any answer (no event is handled in between).
        for (const char *text : {"F", "Fi", "Fil", "Film", "Film ", "Film 1"})
            vm.search(QString::fromLatin1(text));
        vm.search(QStringLiteral("Film 19"));
        QVERIFY(spinUntil([&] { return !shown.isEmpty() && shown.last() == 11; }, 5000));
        spin(300); // the earlier searches have all ended by now
        // An answer that came before the next key may have been shown (each text narrows the
        // one before), but none lands after a later one.
        QCOMPARE(shown.last(), 11);
        QVERIFY2(std::is_sorted(shown.rbegin(), shown.rend()), qPrintable(QDebug::toString(shown)));
        QCOMPARE(vm.grid()->count(), 11);
        QCOMPARE(vm.column()->selectedItem(), 0);

        // Another choice right after a search: the choice's list is the grid, whenever the
        // search's answer comes.
        shown.clear();
        vm.search(QStringLiteral("Film 2"));
        vm.chooseItem(MoviesViewModel::All);
        QVERIFY(spinUntil([&] { return !shown.isEmpty() && shown.last() == 200; }, 5000));
        spin(300);
        QCOMPARE(shown.last(), 200);
        QCOMPARE(vm.grid()->count(), 200);
        QCOMPARE(vm.column()->selectedItem(), 1);
    }

    // A long list shows its first rows at once and the rest joins them below: the grid
    // never resets under the viewer for the rest, and never shrinks back to the first rows.
    void longListGrowsBelowItsFirstRows()
    {
        const int total = int(store::kFirstRows) + 300;
        QList<ChannelMovie> list;
        for (int i = 1; i <= total; ++i)
            list << movie(QStringLiteral("Film %1").arg(i), QString::number(i), QStringLiteral("10"),
                          QString::number(i));
        QVERIFY(awaitFuture(m_movies->saveAllMovies(list)));
        QVERIFY(awaitFuture(m_categories->saveChannels({category("10", "Drama")}, QStringLiteral("movies"))));
        awaitFuture(m_caty->add(InitialCatyEvent{}));
        MoviesViewModel vm;
        wire(vm);
        vm.setMoviesLocale(m_movies.get());
        RecordListModel *grid = vm.grid();
        QList<int> counts;
        int inserted = 0;
        connect(grid, &QAbstractItemModel::modelReset, this, [&] { counts << grid->count(); });
        connect(grid, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
            ++inserted;
            QCOMPARE(first, int(store::kFirstRows));
            QCOMPARE(last, total - 1);
            counts << grid->count();
        });
        for (int round = 0; round < 5; ++round) {
            counts.clear();
            inserted = 0;
            vm.chooseItem(MoviesViewModel::All);
            QVERIFY(spinUntil([&] { return !counts.isEmpty() && counts.last() == total; }, 5000));
            spin(100);
            QCOMPARE(counts.last(), total);
            if (inserted)
                QCOMPARE(counts, (QList<int>{int(store::kFirstRows), total}));
            else
                QCOMPARE(counts, QList<int>{total}); // the whole list was ready before its first rows were shown
            QCOMPARE(vm.titleAt(0), QStringLiteral("Film 1"));
            QCOMPARE(vm.titleAt(total - 1), QStringLiteral("Film %1").arg(total));
        }
    }

    void seriesFavouritesAndNameless()
    {
        QVERIFY(awaitFuture(m_series->saveAllSeries(
            {serie(QString(), "1", "7"), serie("Dark Tide", "2", "7"), serie("Other", "3", "8")})));
        QVERIFY(awaitFuture(
            m_categories->saveChannels({category("7", "Drama"), category("8", "Kids")}, QStringLiteral("series"))));
        awaitFuture(m_caty->add(InitialCatyEvent{}));
        const auto stored = awaitFuture(m_series->getAllSeries());
        QVERIFY(awaitFuture(m_favourites->updateSerieFav(stored[1], true)));

        SeriesViewModel vm;
        wire(vm);
        vm.setSerieLocale(m_series.get());
        QCOMPARE(vm.fixedEntries().size(), 3);
        QVERIFY(shows(vm, [&] { vm.start(); }));
        QCOMPARE(titles(vm), (QStringList{"Serie 1", "Dark Tide", "Other"}));

        QVERIFY(shows(vm, [&] { vm.chooseItem(SeriesViewModel::Favourite); }));
        QCOMPARE(vm.column()->selectedItem(), 3);
        QCOMPARE(titles(vm), QStringList{QStringLiteral("Dark Tide")});
        QVERIFY(shows(vm, [&] { vm.openCategory(1); }));
        QCOMPARE(vm.column()->selectedItem(), -1); // the favourite highlight is gone
        QCOMPARE(vm.column()->selectedCaty(), 1);
        QCOMPARE(titles(vm), QStringList{QStringLiteral("Other")});
        QCOMPARE(vm.recordAt(0).value<ChannelSerie>().seriesId, std::optional<QString>(QStringLiteral("3")));
    }
};

QTEST_GUILESS_MAIN(TstVodBrowseViewModel)
#include "tst_vod_browse_view_model.moc"
