#include "repository/db/sql_db.h"
#include "catalogue_fixture.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TstSqlDb : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createsFiveTablesOnceAndPrintsTheLineOnce()
    {
        QTemporaryDir dir;
        int createdLines = 0;
        static int *counter = nullptr;
        counter = &createdLines;
        auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &msg) {
            if (msg.contains(QLatin1String(SqlDb::kCreatedLine)))
                ++*counter;
        });
        {
            SqlDb db(dir.path());
            const auto rows = await(db.run([](SqlConnection &c) {
                return c.query(
                    "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
            }));
            QStringList names;
            for (const auto &r : rows)
                names << r.value("name").toString();
            QCOMPARE(names, SqlDb::tableNames() + SqlDb::guideTableNames() + SqlDb::viewerTableNames());
        }
        {
            SqlDb again(dir.path());
            QCOMPARE(await(again.getCount("users")), 0);
        }
        qInstallMessageHandler(previous);
        QCOMPARE(createdLines, 1);
        QVERIFY(QFile::exists(dir.filePath("kovel_db.db")));
    }

    void defaultsAndBoundValues()
    {
        QTemporaryDir dir;
        SqlDb db(dir.path());
        // The quote would end the string if the value were pasted into the statement. As a bound
        // value it's stored and read back character for character.
        const qint64 id = await(db.insertMapData("users", {{"account_name", "a'; DROP TABLE users;--"}}));
        QVERIFY(id > 0);
        const auto users = await(db.readDataQuery("users", "id = ?", {id}));
        QCOMPARE(users.size(), 1);
        QCOMPARE(users[0].value("account_name").toString(), QString("a'; DROP TABLE users;--"));
        // Neither active nor created_at was given, so both values come from the table's defaults.
        QCOMPARE(users[0].value("active").toInt(), 0);
        QVERIFY(!users[0].value("created_at").toString().isEmpty());

        await(db.insertMapData("lives", {{"account_name", "a"}, {"name", "One"}}));
        await(db.insertMapData("channels", {{"account_name", "a"}, {"name", "Film"}}));
        for (const QString table : {"lives", "channels"}) {
            const auto rows = await(db.readDataQuery(table));
            // Compared as text because a NULL would read as an empty string, while toInt() would
            // turn it into 0 and hide the difference.
            QCOMPARE(rows[0].value("is_favourite").toString(), QString("0"));
            QCOMPARE(rows[0].value("recent_viewed").toString(), QString("0"));
        }
        QCOMPARE(await(db.getCount("lives", "account_name = ?", {"nobody"})), 0);
    }

    // A file written by the first version holds SQL NULL and "null" where a flag was
    // not set: the first open mends them to "0" (and keeps every "1"), once; a flag
    // handed over as none or "null" is stored as "0" too.
    void flagsOfAnOlderFileAreMendedOnOpen()
    {
        QTemporaryDir dir;
        {
            SqlDb db(dir.path());
            await(db.run([](SqlConnection &c) {
                c.exec("INSERT INTO lives (account_name, name, is_favourite, recent_viewed) VALUES "
                       "('a', 'plain', NULL, NULL), ('a', 'marked', '1', 'null'), ('a', 'empty', '', '0')");
                c.exec("INSERT INTO channels (account_name, name, is_favourite, recent_viewed) VALUES "
                       "('a', 'plain', NULL, NULL), ('a', 'marked', NULL, '1')");
                c.exec("INSERT INTO categories (account_name, type, category_id, parental_control, is_hide) VALUES "
                       "('a', 'lives', '1', 'null', 'null'), ('a', 'lives', '2', '1', NULL)");
                c.exec("PRAGMA user_version=1");
            }));
        }
        SqlDb db(dir.path());
        const auto flags = [&](const QString &table, const QString &column) {
            QStringList out;
            for (const auto &row : await(db.readDataQuery(table, QString(), {}, "id")))
                out << (row.value(column).isNull() ? QStringLiteral("NULL") : row.value(column).toString());
            return out;
        };
        QCOMPARE(flags("lives", "is_favourite"), QStringList({"0", "1", "0"}));
        QCOMPARE(flags("lives", "recent_viewed"), QStringList({"0", "0", "0"}));
        QCOMPARE(flags("channels", "is_favourite"), QStringList({"0", "0"}));
        QCOMPARE(flags("channels", "recent_viewed"), QStringList({"0", "1"}));
        QCOMPARE(flags("categories", "parental_control"), QStringList({"0", "1"}));
        QCOMPARE(flags("categories", "is_hide"), QStringList({"0", "0"}));
        QCOMPARE(await(db.run([](SqlConnection &c) {
                     return c.query("PRAGMA user_version").value(0).value("user_version").toInt();
                 })),
                 SqlDb::kVersion);

        await(db.insertMapData(
            "categories",
            {{"account_name", "a"}, {"type", "movies"}, {"parental_control", QVariant()}, {"is_hide", "null"}}));
        QCOMPARE(flags("categories", "parental_control").last(), QString("0"));
        QCOMPARE(flags("categories", "is_hide").last(), QString("0"));
        // Once: a row written "null" by hand after the upgrade stays as it is at the next open.
        await(db.updateData("UPDATE lives SET is_favourite = 'null' WHERE name = 'plain'"));
        SqlDb again(dir.path());
        QCOMPARE(await(again.getCount("lives", "is_favourite = 'null'")), 1);
    }

    // A version 3 file has no channel numbers: the upgrade gives each channel its place
    // in its own account's list, and leaves a number already there as it is.
    void channelsOfAVersion3FileAreNumberedByPlace()
    {
        QTemporaryDir dir;
        {
            SqlDb db(dir.path());
            await(db.run([](SqlConnection &c) {
                c.exec("ALTER TABLE lives DROP COLUMN num");
                c.exec("INSERT INTO lives (account_name, name) VALUES ('a', 'One'), ('b', 'Other'), ('a', 'Two'), "
                       "('b', 'Else'), ('a', 'Three')");
                c.exec("PRAGMA user_version=3");
            }));
        }
        SqlDb db(dir.path());
        QStringList numbered;
        for (const auto &row : await(db.readDataQuery("lives", QString(), {}, "id")))
            numbered << row.value("account_name").toString() + row.value("num").toString();
        QCOMPARE(numbered, QStringList({"a1", "b1", "a2", "b2", "a3"}));
        await(db.updateData("UPDATE lives SET num = '70' WHERE name = 'Two'"));
        SqlDb again(dir.path());
        QCOMPARE(await(again.getCount("lives", "num = '70'")), 1);
    }

    // A file of an earlier version has no search keys: the first open fills them for the
    // rows it holds, so its names are found without regard to case and accents at once.
    void searchKeysOfAnOlderFileAreFilledOnOpen()
    {
        QTemporaryDir dir;
        {
            SqlDb db(dir.path());
            await(db.run([](SqlConnection &c) {
                c.exec("DROP INDEX channels_account_kind_browse_keys");
                c.exec("ALTER TABLE lives DROP COLUMN name_key");
                c.exec("ALTER TABLE channels DROP COLUMN name_key");
                c.exec("INSERT INTO lives (account_name, name) VALUES ('a', 'ÉCLAIR TV'), ('a', NULL)");
                c.exec("INSERT INTO channels (account_name, name, stream_type) VALUES ('a', 'Amélie', 'movie')");
                c.exec("PRAGMA user_version=3");
            }));
        }
        SqlDb db(dir.path());
        const auto keys = [&](const QString &table) {
            QStringList out;
            for (const auto &row : await(db.readDataQuery(table, QString(), {}, "id")))
                out << (row.value("name_key").isNull() ? QStringLiteral("NULL") : row.value("name_key").toString());
            return out;
        };
        QCOMPARE(keys("lives"), QStringList({"eclair tv", "NULL"}));
        QCOMPARE(keys("channels"), QStringList({"amelie"}));
        QCOMPARE(await(db.run([](SqlConnection &c) {
                     return c.query("PRAGMA user_version").value(0).value("user_version").toInt();
                 })),
                 SqlDb::kVersion);
    }

    // A file of version 6 keeps its series; they have no date until the next download
    // writes one beside them.
    void seriesOfAnOlderFileGetADateColumn()
    {
        QTemporaryDir dir;
        {
            SqlDb db(dir.path());
            await(db.run([](SqlConnection &c) {
                c.exec("ALTER TABLE channels DROP COLUMN last_modified");
                c.exec("INSERT INTO channels (account_name, name, stream_type) VALUES ('a', 'Old', 'series')");
                c.exec("PRAGMA user_version=6");
            }));
        }
        SqlDb db(dir.path());
        QVERIFY(
            await(db.insertMapData(
                "channels",
                {{"account_name", "a"}, {"name", "New"}, {"stream_type", "series"}, {"last_modified", "1700000000"}}))
            > 0);
        QStringList dates;
        for (const auto &row : await(db.readDataQuery("channels", QString(), {}, "id")))
            dates << row.value("name").toString() + "=" + row.value("last_modified").toString();
        QCOMPARE(dates, QStringList({"Old=", "New=1700000000"}));
        QCOMPARE(await(db.run([](SqlConnection &c) {
                     return c.query("PRAGMA user_version").value(0).value("user_version").toInt();
                 })),
                 SqlDb::kVersion);
    }

    void deleteRowDataTouchesOneAccountOnly()
    {
        QTemporaryDir dir;
        SqlDb db(dir.path());
        for (const QString account : {"a", "b", "a"})
            await(db.insertMapData("lives", {{"account_name", account}}));
        // The result is the number of rows removed: a was inserted twice and b once.
        QCOMPARE(await(db.deleteRowData("lives", "a")), 2);
        QCOMPARE(await(db.getCount("lives", "account_name = ?", {"b"})), 1);
    }

    void failuresReachTheCaller()
    {
        QTemporaryDir dir;
        SqlDb db(dir.path());
        // account_name is NOT NULL: the constraint failure comes back as the future's exception.
        bool failed = false;
        // The first handler returns false on success and is skipped on failure, when onFailed()
        // receives the exception. Both return bool because they belong to one chain.
        auto f = db.insertMapData("users", {{"domain", "x"}})
                     .then([](qint64) { return false; })
                     .onFailed([&](const SqlError &e) {
                         failed = QString::fromUtf8(e.what()).contains("NOT NULL");
                         return true;
                     });
        await(f);
        QVERIFY(failed);
        QVERIFY_THROWS_EXCEPTION(SqlError, await(db.readDataQuery("nosuchtable")));
        // A failed open leaves no connection behind: the next call tries again.
        SqlDb broken("/proc/no-such-folder");
        // The constructor has already returned without an error; the folder that can't be made is
        // only noticed by the first call.
        QVERIFY_THROWS_EXCEPTION(SqlError, await(broken.getCount("users")));
    }

    void transactionRollsBackAsAWhole()
    {
        QTemporaryDir dir;
        SqlDb db(dir.path());
        await(db.insertMapData("lives", {{"account_name", "a"}, {"name", "kept"}}));
        // The DELETE and the first INSERT succeed, then the second INSERT breaks the NOT NULL
        // rule. Its exception leaves transaction(), which must undo the two earlier steps as well.
        auto replace = db.run([](SqlConnection &c) {
            c.transaction([&] {
                c.execute("DELETE FROM lives WHERE account_name = ?", {"a"});
                c.execute("INSERT INTO lives (account_name, name) VALUES (?, ?)", {"a", "new"});
                c.execute("INSERT INTO lives (name) VALUES (?)", {"no account"}); // fails
            });
        });
        // The function returns nothing, so there's no value to fetch; waiting for the future is
        // enough to rethrow its exception.
        QVERIFY_THROWS_EXCEPTION(SqlError, replace.waitForFinished());
        const auto rows = await(db.readDataQuery("lives"));
        // One row named "kept" means that the delete was undone and "new" was not left behind.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].value("name").toString(), QString("kept"));
    }

    // The database holds account names, provider addresses and password
    // ciphertexts: the file, its journal files and its folder are the owner's only.
    void filesAreTheOwnersOnly_data()
    {
        QTest::addColumn<bool>("olderFiles"); // files left readable by all by an older start
        QTest::newRow("fresh folder") << false;
        QTest::newRow("older files readable by all") << true;
    }
    void filesAreTheOwnersOnly()
    {
        QFETCH(bool, olderFiles);
        // Fixes the umask for the whole test; the 0644 and 0755 checked below depend on it.
        const UsualMask mask;
        QTemporaryDir dir;
        const QString parent = dir.filePath("data");
        const QString folder = parent + "/inner";
        const QString file = folder + "/" + SqlDb::kFileName;
        if (olderFiles) {
            QVERIFY(QDir().mkpath(folder));
            // Empty files will do, because SQLite treats an empty file as a new database.
            for (const QString &path : {file, file + "-wal", file + "-shm"}) {
                QFile made(path);
                QVERIFY(made.open(QIODevice::WriteOnly));
            }
            for (const QString &path : {file, file + "-wal", file + "-shm"})
                QCOMPARE(modeOf(path), 0644);
            QCOMPARE(modeOf(folder), 0755);
        }
        {
            SqlDb db(folder);
            QVERIFY(await(db.insertMapData("users", {{"account_name", "a"}, {"domain", "http://h.tv"}})) > 0);
            QCOMPARE(await(db.getCount("users")), 1);
            // Open and written: the journal files exist now.
            QVERIFY(QFile::exists(file + "-wal"));
            QVERIFY(QFile::exists(file + "-shm"));
            for (const QString &path : {file, file + "-wal", file + "-shm"})
                QCOMPARE(modeOf(path), 0600);
            // The database's own folder is tightened in both rows, although it was 0755 in the
            // second.
            QCOMPARE(modeOf(folder), 0700);
            if (!olderFiles)
                QCOMPARE(modeOf(parent), 0700); // made by the program too
        }
        // SQLite normally removes the journal files when the last connection closes, so only the
        // main file is checked here.
        QCOMPARE(modeOf(file), 0600);
    }

    // A large save fills the write-ahead log. It is copied back into the file while the
    // program runs (on a connection of its own, beside the database thread), and at close
    // the file holds every row with no log left behind.
    void logIsCopiedBackAndRemovedAtClose()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(SqlDb::kFileName);
        auto bigSave = [](SqlDb &db, int round) {
            return db.run([round](SqlConnection &c) {
                c.transaction([&] {
                    SqlStatement insert = c.prepare("INSERT INTO users (account_name, user_info) VALUES (?, ?)");
                    for (int i = 0; i < 4000; ++i) {
                        insert.bindAll({QString("r%1-%2").arg(round).arg(i), QString(1000, QChar('a' + i % 26))});
                        insert.exec();
                    }
                });
                return true;
            });
        };
        {
            SqlDb db(dir.path());
            QVERIFY(await(bigSave(db, 0))); // about 4 MB: over a thousand pages
            QVERIFY2(spinUntil([&] { return QFileInfo(file).size() > 4'000'000; }),
                     qPrintable(QString::number(QFileInfo(file).size())));
            QVERIFY(await(bigSave(db, 1)));
            QCOMPARE(await(db.getCount("users")), 8000);
        }
        QVERIFY(!QFile::exists(file + "-wal"));
        QVERIFY(!QFile::exists(file + "-shm"));
        SqlDb again(dir.path());
        QCOMPARE(await(again.getCount("users")), 8000);
        QCOMPARE(await(again.getCount("users", "account_name = ?", {"r1-3999"})), 1);
    }

    void completesOnTheCallersThread()
    {
        QTemporaryDir dir;
        SqlDb db(dir.path());
        QThread *seen = nullptr;
        QThread *worker = nullptr;
        // Passing this as the context brings the continuation back to the test's thread. Without
        // it, the continuation could run on the worker.
        auto f = db.run([&](SqlConnection &) {
                       worker = QThread::currentThread();
                       return 1;
                   }).then(this, [&](int) { seen = QThread::currentThread(); });
        // The continuation arrives as an event for this thread, so the loop has to process events;
        // simply blocking on the future would wait forever.
        while (!f.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCOMPARE(seen, QThread::currentThread());
        QVERIFY(worker != QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(TstSqlDb)
#include "tst_sql_db.moc"
