// The one access rule of the catalogue: every list a store hands out leaves out the
// rows of hidden categories, and those of locked categories while the account has a
// code and the session is locked. One catalogue, every path, locked and unlocked.
#include "catalogue_fixture.h"
#include "repository/db/row_table.h"
#include "repository/db/sql_db.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/favorite_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/locale/visible_rows.h"
#include "repository/locale/watching_locale.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
CategoryModel category(const QString &id, const QString &name)
{
    CategoryModel c;
    c.categoryId = id;
    c.categoryName = name;
    c.parentId = "0";
    return c;
}

// Every kind has an open, a locked and a hidden category; its items are an open one, a
// locked one, a hidden one, one filed under the open and the locked category at once
// (locked too), and one without a category (open). Every item has an archive, is a
// favourite and was recently viewed, and every name holds " x" for the searches.
struct Kind {
    QString open, locked, hidden;
};
const Kind kLive{"1", "2", "3"};
const Kind kMovie{"101", "102", "103"};
const Kind kSerie{"201", "202", "203"};

template <class R>
R item(const QString &name, const QString &id, const std::optional<QString> &category,
       const std::optional<QString> &ids = std::nullopt)
{
    R r;
    r.name = name + " x";
    r.categoryId = category;
    r.categoryIds = ids;
    if constexpr (std::is_same_v<R, ChannelSerie>)
        r.seriesId = id;
    else
        r.streamId = id;
    if constexpr (std::is_same_v<R, ChannelLive>)
        r.tvArchive = "1";
    if constexpr (std::is_same_v<R, ChannelMovie>) {
        r.streamType = "movie";
        r.added = id;
    }
    r.isFavourite = "1";
    r.recentViewed = "1";
    return r;
}

template <class R> QList<R> items(const Kind &k, int firstId)
{
    auto id = [firstId](int n) { return QString::number(firstId + n); };
    return {item<R>("Open", id(0), k.open), item<R>("Locked", id(1), k.locked), item<R>("Hidden", id(2), k.hidden),
            item<R>("Both", id(3), k.open, "[" + k.open + ",\"" + k.locked + "\"]"),
            item<R>("Loose", id(4), std::nullopt)};
}

const QStringList kWhileLocked{"Loose x", "Open x"};
const QStringList kUnlocked{"Both x", "Locked x", "Loose x", "Open x"};

template <class R> QStringList names(const QList<R> &list)
{
    QStringList out;
    for (const R &r : list)
        out << r.name.value_or("<none>");
    out.sort();
    return out;
}
QStringList names(const RowTable &rows)
{
    QStringList out;
    const int column = rows.columnOf("name");
    for (qsizetype i = 0; i < rows.rowCount(); ++i)
        out << rows.text(i, column);
    out.sort();
    return out;
}
QStringList names(const QList<WatchingModel> &list)
{
    QStringList out;
    for (const WatchingModel &w : list)
        out << w.title;
    out.sort();
    return out;
}
} // namespace

class TstParentalRule : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<SqlDb> m_db;
    std::unique_ptr<LiveLocale> m_lives;
    std::unique_ptr<MoviesLocale> m_movies;
    std::unique_ptr<SerieLocale> m_series;
    std::unique_ptr<ChannelsLocale> m_categories;
    std::unique_ptr<FavoriteLocale> m_favourites;
    std::unique_ptr<RecentLocale> m_recent;
    std::unique_ptr<WatchingLocale> m_watching;

    using Path = std::function<QStringList(TstParentalRule &)>;
    // The lists of one category, each category of the kind in turn.
    template <class F> static QStringList perCategory(const Kind &k, F read)
    {
        QStringList out;
        for (const QString &id : {k.open, k.locked, k.hidden})
            out << read(id);
        out.sort();
        return out;
    }
    static const QList<std::pair<const char *, Path>> &paths()
    {
        static const QList<std::pair<const char *, Path>> list{
            {"all channels", [](auto &t) { return names(awaitFuture(t.m_lives->getAllLives())); }},
            {"channels of each category",
             [](auto &t) {
                 return perCategory(kLive,
                                    [&](const QString &id) { return names(awaitFuture(t.m_lives->getLiveById(id))); });
             }},
            {"channel search", [](auto &t) { return names(awaitFuture(t.m_lives->getLivesByName(" x"))); }},
            {"catch-up, all", [](auto &t) { return names(awaitFuture(t.m_lives->getCatchAll())); }},
            {"catch-up of each category",
             [](auto &t) {
                 return perCategory(
                     kLive, [&](const QString &id) { return names(awaitFuture(t.m_lives->getCatchUpByCaty(id))); });
             }},
            {"favourite channels", [](auto &t) { return names(awaitFuture(t.m_favourites->getLives())); }},
            {"recent channels", [](auto &t) { return names(awaitFuture(t.m_recent->getRecentLives())); }},
            {"all movies", [](auto &t) { return names(awaitFuture(t.m_movies->getAllMovies())); }},
            {"movie grid, all", [](auto &t) { return names(awaitFuture(t.m_movies->getAllMovieRows())); }},
            {"movies of each category",
             [](auto &t) {
                 return perCategory(
                     kMovie, [&](const QString &id) { return names(awaitFuture(t.m_movies->getMoviesByCaty(id))); });
             }},
            {"movie grid of each category",
             [](auto &t) {
                 return perCategory(
                     kMovie, [&](const QString &id) { return names(awaitFuture(t.m_movies->getMovieRowsByCaty(id))); });
             }},
            {"recently added movies", [](auto &t) { return names(awaitFuture(t.m_movies->getRecentAddedMovies())); }},
            {"recently added grid", [](auto &t) { return names(awaitFuture(t.m_movies->getRecentAddedMovieRows())); }},
            {"movie search", [](auto &t) { return names(awaitFuture(t.m_movies->getMoviesByName(" x"))); }},
            {"movie grid search", [](auto &t) { return names(awaitFuture(t.m_movies->getMovieRowsByName(" x"))); }},
            {"favourite movies", [](auto &t) { return names(awaitFuture(t.m_favourites->getMovies())); }},
            {"recent movies", [](auto &t) { return names(awaitFuture(t.m_recent->getRecentMovies())); }},
            {"continue watching movies",
             [](auto &t) { return names(awaitFuture(t.m_watching->getWatching(TypeVOD::movie))); }},
            {"continue watching, all", [](auto &t) { return names(awaitFuture(t.m_watching->getAllWatching())); }},
            {"continue watching episodes",
             [](auto &t) { return names(awaitFuture(t.m_watching->getWatching(TypeVOD::serie))); }},
            {"continue watching row",
             [](auto &t) { return names(awaitFuture(t.m_watching->getContinueWatching(50))); }},
            {"all series", [](auto &t) { return names(awaitFuture(t.m_series->getAllSeries())); }},
            {"series grid, all", [](auto &t) { return names(awaitFuture(t.m_series->getAllSerieRows())); }},
            {"series of each category",
             [](auto &t) {
                 return perCategory(
                     kSerie, [&](const QString &id) { return names(awaitFuture(t.m_series->getSeriesByCaty(id))); });
             }},
            {"series grid of each category",
             [](auto &t) {
                 return perCategory(
                     kSerie, [&](const QString &id) { return names(awaitFuture(t.m_series->getSerieRowsByCaty(id))); });
             }},
            {"series search", [](auto &t) { return names(awaitFuture(t.m_series->getSeriesByName(" x"))); }},
            {"series grid search", [](auto &t) { return names(awaitFuture(t.m_series->getSerieRowsByName(" x"))); }},
            {"favourite series", [](auto &t) { return names(awaitFuture(t.m_favourites->getSeries())); }},
            {"recent series", [](auto &t) { return names(awaitFuture(t.m_recent->getRecentSeries())); }},
        };
        return list;
    }

    void flag(const QString &type, const Kind &k)
    {
        const auto list = awaitFuture(m_categories->getCategoriesByType(type));
        for (const CategoryModel &c : list) {
            if (c.categoryId == k.locked)
                QVERIFY(!awaitFuture(m_categories->updateParentalItem(type, QString::number(*c.id), "1")).isEmpty());
            if (c.categoryId == k.hidden)
                QVERIFY(!awaitFuture(m_categories->updateHideItem(type, QString::number(*c.id), "1")).isEmpty());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_db = std::make_unique<SqlDb>(m_dir.path());
        awaitFuture(m_db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}}));
        m_lives = std::make_unique<LiveLocale>(m_db.get());
        m_movies = std::make_unique<MoviesLocale>(m_db.get());
        m_series = std::make_unique<SerieLocale>(m_db.get());
        m_categories = std::make_unique<ChannelsLocale>(m_db.get());
        m_favourites = std::make_unique<FavoriteLocale>(m_db.get());
        m_recent = std::make_unique<RecentLocale>(m_db.get());
        m_watching = std::make_unique<WatchingLocale>(m_db.get());

        for (const auto &[type, k] : {std::pair{"lives", kLive}, {"movies", kMovie}, {"series", kSerie}}) {
            QVERIFY(awaitFuture(m_categories->saveChannels(
                {category(k.open, "Open"), category(k.locked, "Kids"), category(k.hidden, "Hidden")}, type)));
            flag(type, k);
        }
        QVERIFY(awaitFuture(m_lives->saveLiveByCaty(items<ChannelLive>(kLive, 10))));
        QVERIFY(awaitFuture(m_movies->saveAllMovies(items<ChannelMovie>(kMovie, 110))));
        QVERIFY(awaitFuture(m_series->saveAllSeries(items<ChannelSerie>(kSerie, 210))));
        // A continue-watching entry for every movie (by its stream id), and one episode.
        for (const ChannelMovie &m : items<ChannelMovie>(kMovie, 110))
            QVERIFY(awaitFuture(m_watching->saveWatching({*m.streamId, "", *m.name, "", TypeVOD::movie, 100, 10, ""})));
        // An episode of every series, under the series' name (it follows the series' lock),
        // and one saved without its series (as entries of earlier versions are).
        for (const ChannelSerie &serie : items<ChannelSerie>(kSerie, 210)) {
            WatchingModel episode{"ep" + *serie.seriesId, "", *serie.name, "", TypeVOD::serie, 100, 10, ""};
            episode.seriesId = *serie.seriesId;
            episode.season = "1";
            episode.episodeIndex = 0;
            QVERIFY(awaitFuture(m_watching->saveWatching(episode)));
        }
        QVERIFY(awaitFuture(m_watching->saveWatching({"9001", "", "Episode x", "", TypeVOD::serie, 100, 10, ""})));
        m_db->parentalLock().setAccountsWithCode({"alpha"});
    }
    void cleanupTestCase()
    {
        m_watching.reset();
        m_recent.reset();
        m_favourites.reset();
        m_categories.reset();
        m_series.reset();
        m_movies.reset();
        m_lives.reset();
        m_db.reset();
    }

    void everyListFollowsTheRule_data()
    {
        QTest::addColumn<int>("path");
        for (int i = 0; i < paths().size(); ++i)
            QTest::newRow(paths().at(i).first) << i;
    }
    void everyListFollowsTheRule()
    {
        QFETCH(int, path);
        const Path &read = paths().at(path).second;
        const QByteArray name = paths().at(path).first;
        // The episode saved without its series has no category to follow (and is not
        // offered in the row, which could not reopen it); a category's list never holds
        // the item without one. Continue watching holds an episode of each series
        // beside the movies, under the same names.
        const bool oldEpisode = name == "continue watching, all" || name == "continue watching episodes";
        const bool twice = name == "continue watching, all" || name == "continue watching row";
        const bool oneCategory = name.contains("each category");
        auto expect = [oldEpisode, twice, oneCategory](QStringList list) {
            if (twice)
                list += list;
            if (oldEpisode)
                list << "Episode x";
            if (oneCategory)
                list.removeAll("Loose x");
            list.sort();
            return list;
        };
        ParentalLock &lock = m_db->parentalLock();

        lock.lock();
        QCOMPARE(read(*this), expect(kWhileLocked));
        lock.unlock("alpha");
        QCOMPARE(read(*this), expect(kUnlocked)); // hidden stays out, without a code
        // Unlocked for another account only: this one's locks hold.
        lock.unlock("beta");
        QCOMPARE(read(*this), expect(kWhileLocked));
        // Without a code there is nothing to unlock: only the hidden rows stay out.
        lock.lock();
        lock.setHasCode("alpha", false);
        QCOMPARE(read(*this), expect(kUnlocked));
        lock.setHasCode("alpha", true);
    }

    // The home screen's counts are of what the viewer may reach.
    void countsFollowTheRule()
    {
        ParentalLock &lock = m_db->parentalLock();
        const auto counts = [this] {
            return QList<int>{awaitFuture(m_lives->getLiveCount()), awaitFuture(m_movies->getMovieCount()),
                              awaitFuture(m_series->getSeriesCount())};
        };
        lock.lock();
        QCOMPARE(counts(), QList<int>({2, 2, 2}));
        lock.unlock("alpha");
        QCOMPARE(counts(), QList<int>({4, 4, 4})); // the hidden row is never counted
        lock.lock();
    }

    // A row keeps the provider's list of its categories only when it names more than its
    // own category: only those rows are looked into.
    void furtherCategoriesAreKept_data()
    {
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("kept");
        QTest::newRow("its own only") << "[5]"
                                      << "5" << false;
        QTest::newRow("its own, as text") << "[ \"5\" ]"
                                          << "5" << false;
        QTest::newRow("empty list") << "[]"
                                    << "5" << false;
        QTest::newRow("another") << "[6]"
                                 << "5" << true;
        QTest::newRow("its own and another") << "[5,6]"
                                             << "5" << true;
        QTest::newRow("not a list") << "5"
                                    << "5" << true;
    }
    void furtherCategoriesAreKept()
    {
        QFETCH(QString, ids);
        QFETCH(QString, category);
        QFETCH(bool, kept);
        QCOMPARE(store::furtherCategories(ids, category).has_value(), kept);
        QCOMPARE(store::furtherCategories(std::nullopt, category).has_value(), false);
    }

    // Before the preferences have said which accounts have a code, locked rows stay out.
    void unknownCodesCountAsSet()
    {
        ParentalLock fresh;
        QVERIFY(fresh.hidesLocked("anyone"));
        fresh.setAccountsWithCode({});
        QVERIFY(!fresh.hidesLocked("anyone"));
        fresh.setHasCode("anyone", true);
        QVERIFY(fresh.hidesLocked("anyone"));
        fresh.unlock("anyone");
        QVERIFY(!fresh.hidesLocked("anyone"));
    }
};

QTEST_GUILESS_MAIN(TstParentalRule)
#include "tst_parental_rule.moc"
