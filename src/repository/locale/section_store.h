#pragma once
// One catalogue section of the active account (live channels, movies or series):
// replacing it in bulk, reading it, counting it. The three catalogue stores keep
// only what tells their section apart and their own log lines.
#include "helpers/logging.h"
#include "repository/db/sql_db.h"
#include "repository/locale/store_support.h"
#include "repository/locale/visible_rows.h"

#include <QPointer>
#include <functional>

namespace store {

/// @brief What sets a section apart from the other rows of its table.
template <class R> struct SectionRows {
    const char *table = nullptr; ///< "lives" or "channels"
    /// The `categories` type of the section's categories: every list read leaves out the
    /// rows of its hidden categories, and of its locked ones while the lock holds.
    const char *categoryType = nullptr;
    QString where; ///< the rows of the section, the account first ("account_name = ? AND ...")
    SqlArgs kinds; ///< values bound after the account
    const char *keyColumn = nullptr; ///< the provider's id that carries viewer marks across a re-download
    std::function<std::optional<QString>(const R &)> keyOf;
    std::function<void(R &)> setKind; ///< what the store writes itself besides the account (may be empty)
    /// Told each saved record's place in the list, from 1 (may be empty): live channels
    /// take it as their number when the provider numbers none.
    std::function<void(R &, qsizetype place)> setPlace;
    /// An index holding (account, kind, name): a name search reads the names there
    /// instead of walking every row of the table. Empty: no such index.
    QString nameIndex;
    QByteArray nameIndexCreate; ///< its CREATE INDEX statement (re-made after a large replace)
    /// The rows a replace removes, when more than the section's own (rows of the
    /// section stored under a kind that no query reads any more). Empty: where/kinds.
    QString replaceWhere;
    SqlArgs replaceKinds;
    /// The columns a poster grid reads ("id, name, ..."): what it draws and what opening a
    /// tile needs, without the long texts (a grid over a whole catalogue would otherwise
    /// hold every plot and cast list in memory).
    QByteArray browseColumns;
    QString toast; ///< shown when a save fails
    QString saveErrorLine; ///< "Error save ...: " followed by the error
    std::function<void(const QString &account, qsizetype count)> saved; ///< the store's lines after a save
};

/// @brief Bulk saves and reads of one section, all on the database thread.
template <class R> class SectionStore {
public:
    SectionStore(SqlDb *db, QObject *owner, SectionRows<R> section)
        : m_db(db)
        , m_owner(owner)
        , m_section(std::make_shared<const SectionRows<R>>(std::move(section)))
    {
    }

    /// Replaces the section with list in one transaction.
    QFuture<bool> saveList(const QList<R> &list) const
    {
        return run(m_db, [section = m_section, owner = m_owner, list](SqlConnection &c) {
            try {
                const QString account = requireAccount(c);
                replace(c, *section, account, listFeed(list), false, list.size());
                if (section->saved)
                    section->saved(account, list.size());
                return true;
            } catch (const std::exception &e) {
                qCDebug(lcStore).noquote() << section->saveErrorLine + QString::fromUtf8(e.what());
                postMessage(owner, section->toast);
                return false;
            }
        });
    }

    /// Hands each record of a feed to `add`; gives how many it handed over.
    using RecordFeed = std::function<qsizetype(const std::function<void(R &&)> &add)>;

    /// Replaces the section with the records a feed makes on the database thread, in one
    /// transaction: a large list kept in a compact form of its own is never held as records.
    /// `rows` is about how many it makes.
    QFuture<bool> saveFeed(RecordFeed feed, qsizetype rows) const
    {
        return run(m_db, [section = m_section, owner = m_owner, feed = std::move(feed), rows](SqlConnection &c) {
            try {
                const QString account = requireAccount(c);
                const qsizetype count = replace(
                    c, *section, account,
                    [&feed](auto &&add) { return feed([&add](R &&record) { add(std::move(record)); }); }, false, rows);
                if (section->saved)
                    section->saved(account, count);
                return true;
            } catch (const std::exception &e) {
                qCDebug(lcStore).noquote() << section->saveErrorLine + QString::fromUtf8(e.what());
                postMessage(owner, section->toast);
                return false;
            }
        });
    }

    /// Replaces the section of account (none: the active account) with the records of
    /// a provider's answer, read as they are written. An unreadable answer changes
    /// nothing; so does an empty list while the section holds rows (a provider that
    /// answers [] for a moment must not wipe the viewer's marks), and an account
    /// that was removed meanwhile gets nothing.
    QFuture<BulkResult> saveJson(QByteArray json, const std::optional<QString> &forAccount = std::nullopt,
                                 RowProgress onRows = {}) const
    {
        return run(m_db, [section = m_section, owner = m_owner, forAccount, onRows = std::move(onRows),
                          json = std::move(json)](SqlConnection &c) mutable {
            BulkResult result;
            try {
                if (forAccount && !accountExists(c, *forAccount)) {
                    result.dropped = true;
                    result.error = QStringLiteral("the account ") + *forAccount + QStringLiteral(" no longer exists");
                    return result;
                }
                const QString account = forAccount ? *forAccount : requireAccount(c);
                // About the size of a catalogue row in a provider's answer: a guess is enough
                // to tell a refresh of a few rows from a whole catalogue.
                constexpr qsizetype kBytesPerRow = 400;
                result.count
                    = replace(c, *section, account, jsonFeed<R>(json), true, json.size() / kBytesPerRow, onRows);
                json = QByteArray(); // free the answer before anything else runs
                result.saved = true;
                if (section->saved)
                    section->saved(account, result.count);
            } catch (const RecordError &e) {
                result.unreadable = true;
                result.error = QString::fromUtf8(e.what());
            } catch (const EmptyAnswer &e) {
                result.keptEmpty = true;
                result.error = QString::fromUtf8(e.what());
            } catch (const std::exception &e) {
                result.error = QString::fromUtf8(e.what());
                qCDebug(lcStore).noquote() << section->saveErrorLine + result.error;
                postMessage(owner, section->toast);
            }
            return result;
        });
    }

    /// The name of the active account, read on the database thread.
    QFuture<std::optional<QString>> activeAccountName() const
    {
        return run(m_db, [](SqlConnection &c) -> std::optional<QString> {
            try {
                return activeAccount(c);
            } catch (const std::exception &) {
                return std::nullopt;
            }
        });
    }

    /// The section's rows that also match where (bound to args), in the provider's order
    /// unless orderLimit says otherwise. okLine (with "%account" replaced) is followed by
    /// the number of rows; errorLine by the error.
    QFuture<QList<R>> query(const QString &where, const SqlArgs &args, const QString &orderLimit = QString(),
                            const QString &okLine = QString(), const QString &errorLine = QString()) const
    {
        return select<QList<R>>(QString::fromLatin1(m_section->table), where, args, orderLimit, okLine, errorLine, "*",
                                {}, readRecords<R>);
    }

    /// The same rows as a poster grid reads them: the grid's columns as text. A long list
    /// hands its first rows to `first` while the rest is read.
    QFuture<RowTable> queryRows(const QString &where, const SqlArgs &args, const QString &orderLimit = QString(),
                                const QString &okLine = QString(), const QString &errorLine = QString(),
                                FirstRows first = {}) const
    {
        // The whole section in its stored order is read straight down the table: through an
        // index its rows would have to be sorted first, and none would come before the last.
        QString from = QString::fromLatin1(m_section->table);
        if (where.isEmpty() && orderLimit.isEmpty())
            from += QStringLiteral(" NOT INDEXED");
        return select<RowTable>(
            from, where, args, orderLimit, okLine, errorLine, gridColumns(), {},
            [first = std::move(first)](const SqlConnection &c, std::string_view sql, const SqlArgs &all) {
                return readRowTable(c, sql, all, first);
            });
    }

    /// The section's rows whose name contains text, in any case of any script, and without
    /// regard to accents unless the text has some (helpers/search_fold.h). Every character
    /// is plain: "%" and "_" are no wildcards.
    QFuture<QList<R>> searchName(const QString &text, const QString &okLine, const QString &errorLine,
                                 const QString &orderLimit = QString()) const
    {
        return select<QList<R>>(searchFrom(), nameWhere(text), nameArguments(text), orderLimit, okLine, errorLine, "*",
                                {}, readRecords<R>);
    }

    /// The same search as a poster grid reads it. Once `stop` says true the search ends
    /// at once with no rows, before or while it runs (a viewer typed on meanwhile).
    QFuture<RowTable> searchNameRows(const QString &text, const QString &okLine, const QString &errorLine,
                                     std::function<bool()> stop = {}, const QString &orderLimit = QString(),
                                     FirstRows first = {}) const
    {
        return select<RowTable>(
            searchFrom(), nameWhere(text), nameArguments(text), orderLimit, okLine, errorLine, gridColumns(),
            std::move(stop),
            [first = std::move(first)](const SqlConnection &c, std::string_view sql, const SqlArgs &all) {
                return readRowTable(c, sql, all, first);
            });
    }

    /// The number of rows of the section; countLine (with "%account") is followed by it.
    QFuture<int> count(const QString &countLine) const
    {
        return run(m_db, [section = m_section, lock = &m_db->parentalLock(), countLine](SqlConnection &c) {
            try {
                const QString account = requireAccount(c);
                // What the viewer may reach: the rows of hidden categories, and of locked
                // ones while the lock holds, are not counted either.
                SqlArgs args = sectionArgs(*section, account);
                QByteArray where = section->where.toUtf8();
                if (section->categoryType) {
                    const RowFilter visible
                        = visibleRows(c, *lock, account, QString::fromLatin1(section->categoryType));
                    where += visible.sql.toUtf8();
                    args.append(visible.args);
                }
                const QByteArray sql = "SELECT COUNT(*) FROM " + QByteArray(section->table) + " WHERE " + where;
                const int n = store::count(c, sql.toStdString(), args);
                qCDebug(lcStore).noquote()
                    << QString(countLine).replace(QLatin1String("%account"), account) + QString::number(n);
                return n;
            } catch (const std::exception &) {
                return 0;
            }
        });
    }

private:
    static SqlArgs sectionArgs(const SectionRows<R> &section, const QString &account)
    {
        SqlArgs args{account};
        args.append(section.kinds);
        return args;
    }

    template <class Feed>
    static qsizetype replace(const SqlConnection &c, const SectionRows<R> &section, const QString &account, Feed &&feed,
                             bool keepWhenEmpty, qsizetype rows, const RowProgress &onRows = {})
    {
        SqlArgs args{account};
        args.append(section.replaceWhere.isEmpty() ? section.kinds : section.replaceKinds);
        const IndexRebuild index{section.nameIndex.toUtf8(), section.nameIndexCreate, rows};
        qsizetype place = 0;
        return replaceSection<R>(
            c, section.table, section.replaceWhere.isEmpty() ? section.where : section.replaceWhere, args,
            section.keyColumn, section.keyOf,
            [&](R &r) {
                r.accountName = account;
                if (section.setKind)
                    section.setKind(r);
                if (section.setPlace)
                    section.setPlace(r, ++place);
                r.categoryIds = furtherCategories(r.categoryIds, r.categoryId);
            },
            feed, keepWhenEmpty, index, onRows);
    }

    static inline const QString kKeyContains = QStringLiteral(" AND instr(name_key, ?) > 0");
    static constexpr qsizetype kShortText = 2;
    // Only a text with accents of its own compares them: on the rows the key found.
    static inline const QString kCaseContains = QStringLiteral(" AND instr(search_case(name), ?) > 0");
    // Stands for the section's own condition inside a where text; its arguments are bound
    // there a second time.
    static inline const QString kSectionWhere = QStringLiteral("%section");
    static SqlArgs nameArguments(const QString &text)
    {
        SqlArgs args{search::foldKey(text)};
        if (search::hasAccents(text))
            args.append(search::foldCase(text));
        return args;
    }
    // The rows found through the name index are read by their keys only: through an index
    // of their own the whole section would be walked and then sorted.
    QString searchFrom() const
    {
        QString from = QString::fromLatin1(m_section->table);
        if (!m_section->nameIndex.isEmpty())
            from += QStringLiteral(" NOT INDEXED");
        return from;
    }
    // The names are matched in the name index, which holds them without the rest of the
    // row; the rows found are then read by their keys in stored order. Matching in the
    // table reads every row, and reading the rows in index order then sorting them costs
    // more than both once many names match.
    QString nameWhere(const QString &text) const
    {
        const QString accents = search::hasAccents(text) ? kCaseContains : QString();
        // A first letter or two is in most names: the rows are then read straight down the
        // table, so the first of them show at once instead of after every key was matched.
        if (m_section->nameIndex.isEmpty() || search::foldKey(text).size() <= kShortText)
            return kKeyContains + accents;
        return QStringLiteral(" AND id IN (SELECT id FROM ") + QString::fromLatin1(m_section->table)
               + QStringLiteral(" INDEXED BY ") + m_section->nameIndex + QStringLiteral(" WHERE ") + kSectionWhere
               + kKeyContains + QLatin1Char(')') + accents;
    }
    QByteArray gridColumns() const { return m_section->browseColumns.isEmpty() ? "*" : m_section->browseColumns; }
    static qsizetype rowsIn(const QList<R> &list) { return list.size(); }
    static qsizetype rowsIn(const RowTable &rows) { return rows.rowCount(); }

    template <class Out, class Read>
    QFuture<Out> select(const QString &from, const QString &where, const SqlArgs &args, const QString &orderLimit,
                        const QString &okLine, const QString &errorLine, const QByteArray &columns,
                        std::function<bool()> stop, Read read) const
    {
        return run(m_db, [section = m_section, lock = &m_db->parentalLock(), from, where, args, orderLimit, okLine,
                          errorLine, columns, stop = std::move(stop), read](SqlConnection &c) {
            if (stop && stop())
                return Out();
            try {
                const QString account = requireAccount(c);
                SqlArgs all = sectionArgs(*section, account);
                QString condition = where;
                if (condition.contains(kSectionWhere)) {
                    condition.replace(kSectionWhere, section->where);
                    all.append(sectionArgs(*section, account));
                }
                all.append(args);
                if (section->categoryType) {
                    const RowFilter visible
                        = visibleRows(c, *lock, account, QString::fromLatin1(section->categoryType));
                    condition += visible.sql;
                    all.append(visible.args);
                }
                const QByteArray sql = "SELECT " + columns + " FROM " + from.toUtf8() + " WHERE "
                                       + section->where.toUtf8() + condition.toUtf8()
                                       + (orderLimit.isEmpty() ? QByteArray(" ORDER BY id") : orderLimit.toUtf8());
                std::optional<SqlConnection::Interrupt> interrupt;
                if (stop)
                    interrupt.emplace(c, stop);
                Out out = read(c, sql.toStdString(), all);
                if (!okLine.isEmpty())
                    qCDebug(lcStore).noquote()
                        << QString(okLine).replace(QLatin1String("%account"), account) + QString::number(rowsIn(out));
                return out;
            } catch (const std::exception &e) {
                // A read stopped on purpose is no error.
                if (!stop || !stop())
                    qCDebug(lcStore).noquote() << errorLine + QString::fromUtf8(e.what());
                return Out();
            }
        });
    }

    SqlDb *m_db;
    QPointer<QObject> m_owner;
    std::shared_ptr<const SectionRows<R>> m_section;
};

} // namespace store
