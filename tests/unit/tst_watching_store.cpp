// Continue watching in a real SQLite file: the home screen's row (begun and not
// finished, newest first, reopenable), removal, marks of watched titles, what the
// grids read from the state holder, the upgrade of an older file, and the recently
// viewed lists with the latest opened first.
#include "logic/cubits/watch/watching_cubit.h"
#include "repository/db/sql_db.h"
#include "repository/locale/movies_locale.h"
#include "repository/locale/recent_locale.h"
#include "repository/locale/serie_locale.h"
#include "repository/locale/watching_locale.h"
#include "test_helpers.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
WatchingModel movie(const QString &id, double position, double duration)
{
    WatchingModel m;
    m.id = id;
    m.title = "Movie " + id;
    m.image = "NULL";
    m.typeVod = TypeVOD::movie;
    m.slideValue = position;
    m.duration = duration;
    return m;
}

WatchingModel episode(const QString &id, const QString &seriesId, double position, double duration)
{
    WatchingModel m = movie(id, position, duration);
    m.title = "Episode " + id;
    m.typeVod = TypeVOD::serie;
    m.seriesId = seriesId;
    m.seriesName = "Series " + seriesId;
    m.season = "2";
    m.episodeIndex = 4;
    return m;
}

QStringList ids(const QList<WatchingModel> &list)
{
    QStringList out;
    for (const WatchingModel &m : list)
        out << m.id;
    return out;
}
} // namespace

class TstWatchingStore : public QObject {
    Q_OBJECT

    struct Home {
        QTemporaryDir dir;
        std::unique_ptr<SqlDb> db = std::make_unique<SqlDb>(dir.path());
        WatchingLocale store{db.get()};
        WatchingCubit cubit{&store};
        Home() { await(db->insertMapData("users", {{"account_name", "alpha"}, {"active", 1}})); }
        // Saved one after another: each later save is newer.
        void save(const QList<WatchingModel> &models)
        {
            for (const WatchingModel &m : models) {
                QVERIFY(await(store.saveWatching(m)));
                QTest::qWait(3); // a later millisecond
            }
            await(cubit.initialWatching());
        }
    };

private Q_SLOTS:
    // Begun and not finished, newest first; what cannot be continued stays out: a title
    // at its end or marked watched, one left in its first second, an episode saved
    // without its series. Saving again brings a title to the front.
    void rowHoldsBegunTitlesNewestFirst()
    {
        Home h;
        h.save({movie("1", 754, 6000), episode("e1", "77", 100, 2400), movie("end", 5998, 6000), movie("zero", 0, 6000),
                episode("old", "", 100, 2400), movie("unknown", 30, 0), movie("2", 10, 6000)});
        QCOMPARE(ids(h.cubit.state().continueWatching), QStringList({"2", "unknown", "e1", "1"}));
        QCOMPARE(h.cubit.continueCount(), 4);
        const WatchingModel e = h.cubit.state().continueWatching.at(2);
        QCOMPARE(e.seriesId, QStringLiteral("77"));
        QCOMPARE(e.seriesName, QStringLiteral("Series 77"));
        QCOMPARE(e.season, QStringLiteral("2"));
        QCOMPARE(e.episodeIndex, 4);
        QVERIFY(e.updatedAt > 0);

        h.save({movie("1", 800, 6000)});
        QCOMPARE(ids(h.cubit.state().continueWatching), QStringList({"1", "2", "unknown", "e1"}));
        // Played to the end: out of the row, marked watched.
        WatchingModel done = movie("2", 6000, 6000);
        done.watched = true;
        h.save({done});
        QCOMPARE(ids(h.cubit.state().continueWatching), QStringList({"1", "unknown", "e1"}));
        QVERIFY(h.cubit.isWatched(false, "2"));

        await(h.cubit.removeWatching("unknown"));
        QCOMPARE(ids(h.cubit.state().continueWatching), QStringList({"1", "e1"}));
        QVERIFY(!await(h.store.getWatchingModel("unknown")).has_value());

        // The row is limited to the newest ones.
        QList<WatchingModel> many;
        for (int i = 0; i < WatchingCubit::kContinueLimit + 5; ++i)
            many << movie("m" + QString::number(i), 10, 6000);
        for (const WatchingModel &m : many)
            QVERIFY(await(h.store.saveWatching(m)));
        QCOMPARE(await(h.store.getContinueWatching(WatchingCubit::kContinueLimit)).size(),
                 WatchingCubit::kContinueLimit);
    }

    // Mark as watched makes entries where there are none and marks the others; mark as
    // unwatched forgets them. The grids read progress and marks through the holder.
    void marksAndProgress()
    {
        Home h;
        h.save({movie("1", 1500, 6000), episode("e1", "77", 600, 2400), episode("e2", "77", 100, 2400)});
        QCOMPARE(h.cubit.progressOf(false, "1"), 0.25);
        QCOMPARE(h.cubit.progressOf(false, "nothing"), -1.0);
        QCOMPARE(h.cubit.progressOf(true, "e1"), 0.25);
        // A series follows the episode saved last.
        QCOMPARE(h.cubit.seriesProgress("77"), 100.0 / 2400);
        QCOMPARE(h.cubit.seriesProgress("other"), -1.0);
        QCOMPARE(h.cubit.state().latestOfSeries("77")->id, QStringLiteral("e2"));

        await(h.cubit.markWatched({movie("1", 0, 0), movie("new", 0, 0)}, true));
        QVERIFY(h.cubit.isWatched(false, "1"));
        QVERIFY(h.cubit.isWatched(false, "new"));
        QCOMPARE(h.cubit.progressOf(false, "1"), -1.0); // a mark, not a bar
        QCOMPARE(await(h.store.getWatchingModel("1"))->slideValue, 1500.0); // its place is kept
        QVERIFY(!ids(h.cubit.state().continueWatching).contains("1"));

        await(h.cubit.markWatched({episode("e2", "77", 0, 0)}, true));
        QCOMPARE(h.cubit.seriesProgress("77"), 1.0); // the latest episode finished: a full bar

        await(h.cubit.markWatched({movie("1", 0, 0), movie("new", 0, 0)}, false));
        QVERIFY(!h.cubit.isWatched(false, "1"));
        QVERIFY(!await(h.store.getWatchingModel("1")).has_value());
        QVERIFY(!await(h.store.getWatchingModel("new")).has_value());

        // Resume at once is taken once, and only by the title it was set for.
        h.cubit.resumeAtOnce("e1");
        QVERIFY(!h.cubit.takeResumeAtOnce("e2"));
        QVERIFY(h.cubit.takeResumeAtOnce("e1"));
        QVERIFY(!h.cubit.takeResumeAtOnce("e1"));
    }

    // A file of an earlier version keeps its entries: they count as not watched and as
    // older than every new save.
    void olderFileIsUpgraded()
    {
        QTemporaryDir dir;
        {
            SqlDb db(dir.path());
            await(db.run([](SqlConnection &c) {
                c.exec("DROP TABLE watching");
                c.exec("CREATE TABLE watching (id TEXT NOT NULL, account_name TEXT NOT NULL, url TEXT, title TEXT,"
                       " image TEXT, type_vod INTEGER, duration REAL, slideValue REAL)");
                c.exec("INSERT INTO watching VALUES ('52', 'alpha', '', 'Night Train', 'NULL', 0, 6000, 754)");
                c.exec("INSERT INTO users (account_name, active) VALUES ('alpha', 1)");
                c.exec("PRAGMA user_version=3");
            }));
        }
        SqlDb db(dir.path());
        WatchingLocale store(&db);
        const auto old = await(store.getWatchingModel("52"));
        QVERIFY(old.has_value());
        QCOMPARE(old->slideValue, 754.0);
        QVERIFY(!old->watched);
        QCOMPARE(old->updatedAt, 0);
        QCOMPARE(old->episodeIndex, -1);
        QVERIFY(await(store.saveWatching(movie("53", 10, 6000))));
        QCOMPARE(ids(await(store.getContinueWatching(10))), QStringList({"53", "52"}));
        QCOMPARE(await(db.run([](SqlConnection &c) {
                     return c.query("PRAGMA user_version").value(0).value("user_version").toInt();
                 })),
                 SqlDb::kVersion);
    }

    // Recently viewed lists the title opened last first, for movies and series alike,
    // and clearing the list forgets the times too.
    void recentlyViewedLatestFirst()
    {
        Home h;
        MoviesLocale movies(h.db.get());
        SerieLocale series(h.db.get());
        RecentLocale recent(h.db.get());
        QList<ChannelMovie> movieRows;
        QList<ChannelSerie> serieRows;
        for (int i = 0; i < 3; ++i) {
            ChannelMovie m;
            m.streamId = QString::number(500 + i);
            m.name = "Film " + QString::number(i);
            m.streamType = "movie";
            movieRows << m;
            ChannelSerie s;
            s.seriesId = QString::number(900 + i);
            s.name = "Show " + QString::number(i);
            serieRows << s;
        }
        QVERIFY(await(movies.saveAllMovies(movieRows)));
        QVERIFY(await(series.saveAllSeries(serieRows)));
        const auto rowId = [](const auto &list, int i) { return *list.at(i).id; };
        const auto movieList = await(movies.getAllMovies());
        const auto serieList = await(series.getAllSeries());
        for (int i : {1, 0, 2, 1}) {
            QVERIFY(await(recent.updateVodRecent(rowId(movieList, i))));
            QVERIFY(await(recent.updateVodRecent(rowId(serieList, i))));
            QTest::qWait(3);
        }
        QStringList names;
        for (const ChannelMovie &m : await(recent.getRecentMovies()))
            names << *m.name;
        QCOMPARE(names, QStringList({"Film 1", "Film 2", "Film 0"}));
        names.clear();
        for (const ChannelSerie &s : await(recent.getRecentSeries()))
            names << *s.name;
        QCOMPARE(names, QStringList({"Show 1", "Show 2", "Show 0"}));
        QVERIFY(await(recent.clearAllRecent()));
        QVERIFY(await(recent.getRecentMovies()).isEmpty());
        QCOMPARE(await(h.db->run([](SqlConnection &c) { return c.query("SELECT * FROM vod_recent").size(); })), 0);
    }
};

QTEST_GUILESS_MAIN(TstWatchingStore)
#include "tst_watching_store.moc"
