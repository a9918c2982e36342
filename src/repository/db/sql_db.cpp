#include "repository/db/sql_db.h"

#include "helpers/logging.h"
#include "helpers/search_fold.h"
#include "repository/db/private_files.h"

#include <sqlite3.h>

#include <QDir>
#include <QStandardPaths>

namespace {
// The viewer's locks and hidden flags by the provider's category id, apart from the
// catalogue rows: clearing the catalogue (or a provider that drops a category for a
// while) must not quietly open what a parent locked.
constexpr const char *kCreateCategoryFlags = R"(CREATE TABLE IF NOT EXISTS category_flags (
        account_name TEXT NOT NULL,
        type TEXT NOT NULL,
        category_id TEXT NOT NULL,
        parental_control TEXT DEFAULT 0,
        is_hide TEXT DEFAULT 0,
        PRIMARY KEY (account_name, type, category_id)))";

// Column types and defaults are the stored file format: change them only
// together with a new version number and an upgrade step.
constexpr const char *kCreateTables[] = {
    R"(CREATE TABLE channels (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account_name TEXT NOT NULL,
        name TEXT, title TEXT, year TEXT, stream_type TEXT, series_id TEXT, cover TEXT, plot TEXT,
        "cast" TEXT, director TEXT, genre TEXT, release_date TEXT, releaseDate TEXT, rating TEXT,
        rating_5based TEXT, backdrop_path TEXT, youtube_trailer TEXT, episode_run_time TEXT,
        category_id TEXT, stream_id TEXT, stream_icon TEXT, added TEXT, container_extension TEXT,
        custom_sid TEXT, direct_source TEXT,
        is_favourite TEXT DEFAULT 0,
        recent_viewed TEXT DEFAULT 0,
        category_ids TEXT,
        name_key TEXT,
        last_modified TEXT))",
    R"(CREATE TABLE categories (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account_name TEXT NOT NULL,
        type TEXT NOT NULL,
        category_id TEXT, category_name TEXT, parent_id TEXT,
        parental_control TEXT DEFAULT 0,
        is_hide TEXT DEFAULT 0))",
    R"(CREATE TABLE users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account_name TEXT NOT NULL,
        avatar TEXT, domain TEXT,
        active INTEGER DEFAULT 0,
        user_info TEXT, server_info TEXT,
        created_at DATETIME DEFAULT CURRENT_TIMESTAMP))",
    R"(CREATE TABLE lives (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account_name TEXT NOT NULL,
        name TEXT, stream_type TEXT, stream_id TEXT, stream_icon TEXT, epg_channel_id TEXT, added TEXT,
        custom_sid TEXT, tv_archive TEXT, direct_source TEXT, tv_archive_duration TEXT, category_id TEXT,
        thumbnail TEXT,
        is_favourite TEXT DEFAULT 0,
        recent_viewed TEXT DEFAULT 0,
        category_ids TEXT,
        num TEXT,
        name_key TEXT))",
    R"(CREATE TABLE watching (
        id TEXT NOT NULL,
        account_name TEXT NOT NULL,
        url TEXT, title TEXT, image TEXT,
        type_vod INTEGER,
        duration REAL,
        slideValue REAL))",   kCreateCategoryFlags,
};

// Indexes the program keeps beside the stored format (see open()). The first three
// drop the name indexes of earlier versions, which the one over the search keys replaces.
constexpr const char *kBrowseIndexes[] = {
    "DROP INDEX IF EXISTS channels_account_kind_name",
    "DROP INDEX IF EXISTS channels_account_kind_browse",
    "DROP INDEX IF EXISTS channels_account_kind_browse_ids",
    SqlDb::kChannelsNameIndexCreate,
    "CREATE INDEX IF NOT EXISTS channels_favourite ON channels (account_name) WHERE is_favourite = '1'",
    "CREATE INDEX IF NOT EXISTS channels_recent ON channels (account_name) WHERE recent_viewed = '1'",
    "CREATE INDEX IF NOT EXISTS lives_favourite ON lives (account_name) WHERE is_favourite = '1'",
    "CREATE INDEX IF NOT EXISTS lives_recent ON lives (account_name) WHERE recent_viewed = '1'",
    // Every save looks its entry up by account and id, every 15 s while something plays.
    "CREATE INDEX IF NOT EXISTS watching_entry ON watching (account_name, id)",
};

// The stored programme guide. A file of an earlier version simply has no guide
// yet, so the tables are made at every open rather than by a version step.
// Programmes are clustered by (account, channel, start): now and next of a
// channel is one seek. There is no index by time: keeping one up to date cost a
// fifth of a whole guide's import, and the reads by time (the title search, the
// past dropped after a refresh) go through every programme of the account anyway.
constexpr const char *kGuideTables[] = {
    R"(CREATE TABLE IF NOT EXISTS epg_programmes (
        account_name TEXT NOT NULL,
        channel_key TEXT NOT NULL,
        start INTEGER NOT NULL,
        stop INTEGER,
        title TEXT, sub_title TEXT, description TEXT, category TEXT, episode_num TEXT, icon TEXT, rating TEXT,
        PRIMARY KEY (account_name, channel_key, start)) WITHOUT ROWID)",
    "DROP INDEX IF EXISTS epg_programmes_time",
    R"(CREATE TABLE IF NOT EXISTS epg_updates (
        account_name TEXT PRIMARY KEY,
        updated_at INTEGER NOT NULL,
        programmes INTEGER NOT NULL))",
};

// When the viewer last opened each movie and series, so "recent_view" lists the latest
// first. Keyed by the provider's id (a re-download gives the rows new row ids). A file
// of an earlier version has no such times yet: its recently viewed rows simply come
// after the ones opened from now on, so the table is made at every open.
constexpr const char *kViewerTables[] = {
    R"(CREATE TABLE IF NOT EXISTS vod_recent (
        account_name TEXT NOT NULL,
        kind TEXT NOT NULL,
        item_key TEXT NOT NULL,
        viewed_at INTEGER NOT NULL,
        PRIMARY KEY (account_name, kind, item_key)) WITHOUT ROWID)",
};

QByteArray utf8(const QString &s) { return s.toUtf8(); }

// The folds of a name as SQL functions, so the upgrade can fill the keys of stored rows
// and a search that names its accents can compare them (search_case(name)).
template <QString (*Fold)(QStringView)> void foldFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    const void *text = sqlite3_value_text16(values[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    const auto length = qsizetype(sqlite3_value_bytes16(values[0]) / 2);
    const QString folded = Fold(QStringView(static_cast<const char16_t *>(text), length));
    sqlite3_result_text16(context, folded.utf16(), int(folded.size() * 2), SQLITE_TRANSIENT);
}

void addFoldFunctions(const SqlConnection &connection)
{
    constexpr int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(connection.handle(), "search_key", 1, flags, nullptr, foldFunction<&search::foldKey>,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(connection.handle(), "search_case", 1, flags, nullptr, foldFunction<&search::foldCase>,
                               nullptr, nullptr, nullptr);
}

// Version 5: what continue watching needs beyond the position: an episode's series
// (so the entry follows that series' locks and leads back into it), its season and
// place, when it was saved (newest first) and whether it was watched to the end.
constexpr std::pair<const char *, const char *> kWatchingColumns[] = {
    {"series_id", "TEXT"},
    {"series_name", "TEXT"},
    {"season", "TEXT"},
    {"episode_index", "INTEGER"},
    {"updated_at", "INTEGER DEFAULT 0"},
    {"watched", "INTEGER DEFAULT 0"},
};

void addWatchingColumns(SqlConnection &connection)
{
    QStringList present;
    for (const SqlRow &column : connection.query("PRAGMA table_info(watching)"))
        present << column.value(QStringLiteral("name")).toString();
    for (const auto &[name, type] : kWatchingColumns) {
        if (!present.contains(QLatin1String(name)))
            connection.exec(std::string("ALTER TABLE watching ADD COLUMN ") + name + " " + type);
    }
}

// Where a flag column is kept, for the one mending of version 1 files.
constexpr std::pair<const char *, const char *> kFlagColumns[] = {
    {"channels", "is_favourite"}, {"channels", "recent_viewed"},      {"lives", "is_favourite"},
    {"lives", "recent_viewed"},   {"categories", "parental_control"}, {"categories", "is_hide"},
};
} // namespace

SqlDb::SqlDb(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? defaultFolder() : folder)
    , m_checkpointer(filePath())
{
    m_thread.setObjectName(QStringLiteral("database"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

SqlDb::~SqlDb()
{
    // Let every job already queued finish, so no caller's future is left cancelled
    // without a result (a failure handler would then read a result that is not there).
    if (m_thread.isRunning())
        QMetaObject::invokeMethod(
            m_worker, [] {}, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    m_checkpointer.stop(); // first, so the program's connection is the last and removes the log
    m_connection.reset(); // the worker is stopped: safe to close from here
}

QString SqlDb::defaultFolder()
{
    const QString env = qEnvironmentVariable("TAVOLIN_DATA_DIR");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SqlDb::filePath() const { return QDir(m_folder).filePath(QString::fromLatin1(kFileName)); }

const QStringList &SqlDb::tableNames()
{
    static const QStringList names{QStringLiteral("channels"), QStringLiteral("categories"),
                                   QStringLiteral("users"),    QStringLiteral("lives"),
                                   QStringLiteral("watching"), QStringLiteral("category_flags")};
    return names;
}

const QStringList &SqlDb::viewerTableNames()
{
    static const QStringList names{QStringLiteral("vod_recent")};
    return names;
}

const QStringList &SqlDb::guideTableNames()
{
    static const QStringList names{QStringLiteral("epg_programmes"), QStringLiteral("epg_updates")};
    return names;
}

void SqlDb::checkTable(const QString &table)
{
    if (!tableNames().contains(table))
        throw SqlError("no such table: " + table.toStdString());
}

SqlConnection &SqlDb::db()
{
    if (!m_connection)
        m_connection = initialDb();
    return *m_connection;
}

std::unique_ptr<SqlConnection> SqlDb::initialDb()
{
    // The file is made private before SQLite opens it: SQLite gives its journal
    // files the database file's mode. Files of an older start are narrowed too.
    private_files::makeFolder(m_folder);
    private_files::makeFile(filePath());
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        private_files::narrowIfPresent(filePath() + QLatin1String(suffix));
    auto connection = std::make_unique<SqlConnection>(filePath());
    connection->exec("PRAGMA journal_mode=WAL");
    connection->exec("PRAGMA synchronous=NORMAL");
    m_checkpointer.watch(connection->handle());
    addFoldFunctions(*connection);
    const int version = connection->query("PRAGMA user_version").value(0).value(QStringLiteral("user_version")).toInt();
    if (version == 0) {
        connection->transaction([&] {
            onCreate(*connection, kVersion);
            connection->exec("PRAGMA user_version=" + std::to_string(kVersion));
        });
        qCDebug(lcDb).noquote() << kCreatedLine;
    } else if (version < kVersion) {
        connection->transaction([&] {
            onUpgrade(*connection, version, kVersion);
            connection->exec("PRAGMA user_version=" + std::to_string(kVersion));
        });
    }
    // Not part of the stored format (a file without them reads the same), so they
    // are made on every open: the catalogue's counts, name searches and category
    // lists read the small index instead of every movie and series row, and the
    // viewer's favourites and recently viewed rows have an index of their own (a
    // partial one: only marked rows are in it, so a bulk save hardly feels it).
    for (const char *statement : kBrowseIndexes)
        connection->exec(statement);
    for (const char *statement : kGuideTables)
        connection->exec(statement);
    for (const char *statement : kViewerTables)
        connection->exec(statement);
    return connection;
}

void SqlDb::onCreate(SqlConnection &connection, int)
{
    for (const char *statement : kCreateTables)
        connection.exec(statement);
    addWatchingColumns(connection);
}

void SqlDb::onUpgrade(SqlConnection &connection, int oldVersion, int)
{
    if (oldVersion < 2) {
        // Downloads of version 1 left SQL NULL (is_favourite, recent_viewed) or the
        // text "null" (parental_control, is_hide) where a flag was not set.
        for (const auto &[table, column] : kFlagColumns)
            connection.exec(std::string("UPDATE ") + table + " SET " + column + " = '0' WHERE coalesce(" + column
                            + ", '') NOT IN ('0', '1')");
    }
    if (oldVersion < 3) {
        // Version 3: every category a channel, movie or series is filed under, and the
        // viewer's category flags kept apart from the catalogue (the flags set so far
        // move there, so no lock is lost on the way).
        for (const char *table : {"lives", "channels"}) {
            bool present = false;
            for (const SqlRow &column : connection.query("PRAGMA table_info(" + std::string(table) + ")"))
                present = present || column.value(QStringLiteral("name")).toString() == QLatin1String("category_ids");
            if (!present)
                connection.exec("ALTER TABLE " + std::string(table) + " ADD COLUMN category_ids TEXT");
        }
        connection.exec(kCreateCategoryFlags);
        connection.exec("INSERT OR REPLACE INTO category_flags (account_name, type, category_id, parental_control, "
                        "is_hide) SELECT account_name, type, category_id, max(parental_control = '1'), "
                        "max(is_hide = '1') FROM categories WHERE category_id IS NOT NULL AND "
                        "(parental_control = '1' OR is_hide = '1') GROUP BY account_name, type, category_id");
    }
    if (oldVersion < 4) {
        // Version 4: the channel's number. Channels saved before it get their place in
        // the account's list, as a download without the provider's `num` gives them.
        bool present = false;
        for (const SqlRow &column : connection.query("PRAGMA table_info(lives)"))
            present = present || column.value(QStringLiteral("name")).toString() == QLatin1String("num");
        if (!present)
            connection.exec("ALTER TABLE lives ADD COLUMN num TEXT");
        connection.exec("UPDATE lives SET num = placed.place FROM (SELECT id, row_number() OVER (PARTITION BY "
                        "account_name ORDER BY id) AS place FROM lives) AS placed WHERE lives.id = placed.id AND "
                        "lives.num IS NULL");
    }
    if (oldVersion < 5) {
        // Entries saved before keep their positions; they count as unwatched and as
        // saved at the epoch, so every new save comes before them.
        addWatchingColumns(connection);
    }
    if (oldVersion < 6) {
        // Version 6: the search key beside every name (see helpers/search_fold.h), filled
        // here for the rows stored before it existed; every save writes it from now on.
        for (const char *table : {"lives", "channels"}) {
            bool present = false;
            for (const SqlRow &column : connection.query("PRAGMA table_info(" + std::string(table) + ")"))
                present = present || column.value(QStringLiteral("name")).toString() == QLatin1String("name_key");
            if (!present)
                connection.exec("ALTER TABLE " + std::string(table) + " ADD COLUMN name_key TEXT");
            connection.exec("UPDATE " + std::string(table) + " SET name_key = search_key(name)");
        }
    }
    if (oldVersion < 7) {
        // Version 7: when the provider last changed a series, its "newest added". Series
        // stored before it have none until the next download and sort after the dated ones.
        bool present = false;
        for (const SqlRow &column : connection.query("PRAGMA table_info(channels)"))
            present = present || column.value(QStringLiteral("name")).toString() == QLatin1String("last_modified");
        if (!present)
            connection.exec("ALTER TABLE channels ADD COLUMN last_modified TEXT");
    }
}

bool SqlDb::isFlagColumn(QStringView column)
{
    return column == u"is_favourite" || column == u"recent_viewed" || column == u"parental_control"
           || column == u"is_hide";
}

QString SqlDb::storedFlag(const QVariant &value)
{
    return value.toString() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
}

QFuture<QList<SqlRow>> SqlDb::readDataQuery(const QString &table, const QString &where, const SqlArgs &whereArgs,
                                            const QString &orderBy, int limit)
{
    return run([=](SqlConnection &c) {
        checkTable(table);
        QString sql = QStringLiteral("SELECT * FROM ") + table;
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where;
        if (!orderBy.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + orderBy;
        SqlArgs args = whereArgs;
        if (limit >= 0) {
            sql += QStringLiteral(" LIMIT ?");
            args.append(limit);
        }
        return c.query(utf8(sql).toStdString(), args);
    });
}

QFuture<int> SqlDb::getCount(const QString &table, const QString &where, const SqlArgs &whereArgs)
{
    return run([=](SqlConnection &c) {
        checkTable(table);
        QString sql = QStringLiteral("SELECT COUNT(*) AS n FROM ") + table;
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where;
        const QList<SqlRow> rows = c.query(utf8(sql).toStdString(), whereArgs);
        bool ok = false;
        const int n = rows.value(0).value(QStringLiteral("n")).toInt(&ok);
        return ok ? n : 0;
    });
}

QFuture<qint64> SqlDb::insertMapData(const QString &table, const SqlRow &values)
{
    return run([=](SqlConnection &c) {
        checkTable(table);
        QStringList columns, marks;
        SqlArgs args;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            columns << QLatin1Char('"') + QString(it.key()).replace(QLatin1Char('"'), QLatin1String("\"\""))
                           + QLatin1Char('"');
            marks << QStringLiteral("?");
            args << (isFlagColumn(it.key()) ? QVariant(storedFlag(it.value())) : it.value());
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        c.execute(utf8(sql).toStdString(), args);
        return c.lastInsertRowId();
    });
}

QFuture<int> SqlDb::updateData(const QString &statement, const SqlArgs &arguments)
{
    return run([=](SqlConnection &c) { return c.execute(utf8(statement).toStdString(), arguments); });
}

QFuture<int> SqlDb::deleteData(const QString &statement, const SqlArgs &arguments)
{
    return run([=](SqlConnection &c) { return c.execute(utf8(statement).toStdString(), arguments); });
}

QFuture<int> SqlDb::deleteRowData(const QString &table, const QString &accountName)
{
    return run([=](SqlConnection &c) {
        checkTable(table);
        return c.execute(utf8(QStringLiteral("DELETE FROM %1 WHERE account_name = ?").arg(table)).toStdString(),
                         {accountName});
    });
}
