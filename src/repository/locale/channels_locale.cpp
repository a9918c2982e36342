#include "repository/locale/channels_locale.h"

#include "helpers/logging.h"

#include <QPointer>

namespace {
// Has no ORDER BY, so callers should not rely on the order of the list.
QList<CategoryModel> readType(const SqlConnection &c, const QString &account, const QString &type)
{
    return store::readRecords<CategoryModel>(c, "SELECT * FROM categories WHERE type = ? AND account_name = ?",
                                             {type, account});
}

// Gives text such as "[12:News, 7:Sport]" for the log, and "[]" for an empty list.
QString describe(const QList<CategoryModel> &list)
{
    QStringList items;
    items.reserve(list.size());
    for (const CategoryModel &category : list)
        items << category.categoryId + QLatin1Char(':') + category.categoryName;
    return QLatin1Char('[') + items.join(QLatin1String(", ")) + QLatin1Char(']');
}
} // namespace

ChannelsLocale::ChannelsLocale(SqlDb *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
{
}

namespace {
// Replaces the categories of one type of an account in one transaction; locks and
// hidden flags of categories still there are carried over by the provider's id.
// keepWhenEmpty: an empty list leaves stored categories as they were (EmptyAnswer).
void replaceType(const SqlConnection &c, const QList<CategoryModel> &categories, const QString &type,
                 const QString &account, bool keepWhenEmpty)
{
    c.transaction([&] {
        // The flags kept apart from the rows outlive a cleared catalogue; the rows' own
        // flags cover a file whose flags were never copied there.
        QHash<QString, std::pair<bool, bool>> kept;
        for (const char *sql :
             {"SELECT category_id, parental_control, is_hide FROM categories WHERE type = ? AND account_name = ?"
              " AND (parental_control = '1' OR is_hide = '1')",
              "SELECT category_id, parental_control, is_hide FROM category_flags WHERE type = ? AND account_name = ?"
              " AND (parental_control = '1' OR is_hide = '1')"}) {
            SqlStatement marks = c.prepare(sql);
            marks.bindAll({type, account});
            while (marks.step()) {
                auto &flags = kept[marks.column(0).toString()];
                flags.first = flags.first || marks.column(1).toString() == QLatin1String("1");
                flags.second = flags.second || marks.column(2).toString() == QLatin1String("1");
            }
        }
        const int deleted = c.execute("DELETE FROM categories WHERE type = ? AND account_name = ?", {type, account});
        if (categories.isEmpty() && deleted > 0 && keepWhenEmpty)
            throw store::EmptyAnswer(); // rolls the deletion back
        QStringList columns = CategoryModel::writtenKeys();
        columns << QStringLiteral("account_name") << QStringLiteral("type");
        store::BulkInsert insert(c, QStringLiteral("categories"), columns);
        for (CategoryModel category : categories) {
            const auto it = kept.constFind(category.categoryId);
            if (it != kept.constEnd()) {
                if (it->first)
                    category.parentalControl = QStringLiteral("1");
                if (it->second)
                    category.isHide = QStringLiteral("1");
            }
            insert.add([&](int i) -> std::optional<QString> {
                if (i < int(CategoryModel::kWrittenKeys.size()))
                    return category.writtenValue(i);
                return i == int(CategoryModel::kWrittenKeys.size()) ? account : type;
            });
        }
        insert.finish();
    });
}

// Called from the database job, by which time the store may have been destroyed; the QPointer
// makes that detectable.
void reportSaveError(const QPointer<QObject> &store, const QString &type, const char *what)
{
    const QString line = "Error save channels " + type + ": " + QString::fromUtf8(what);
    qCDebug(lcStore).noquote() << line;
    store::postMessage(store, line);
}
} // namespace

QFuture<bool> ChannelsLocale::saveChannels(const QList<CategoryModel> &categories, const QString &type)
{
    QPointer<QObject> self(this);
    return store::run(m_db, [self, categories, type](SqlConnection &c) {
        try {
            // The account is looked up when the job runs, not when saveChannels was called.
            // Passing false lets an empty list clear the type.
            replaceType(c, categories, type, store::requireAccount(c), false);
            qCDebug(lcStore).noquote() << "Batch save channels " + type + " completed";
            return true;
        } catch (const std::exception &e) {
            reportSaveError(self, type, e.what());
            return false;
        }
    });
}

QFuture<store::BulkResult> ChannelsLocale::replaceFromProvider(const QList<CategoryModel> &categories,
                                                               const QString &type, const QString &account)
{
    QPointer<QObject> self(this);
    return store::run(m_db, [self, categories, type, account](SqlConnection &c) {
        store::BulkResult result;
        try {
            // The check shares one job with the write, so no other job on this connection can
            // remove the account in between. A dropped result is returned without a message to the
            // viewer.
            if (!store::accountExists(c, account)) {
                result.dropped = true;
                result.error = QStringLiteral("the account ") + account + QStringLiteral(" no longer exists");
                return result;
            }
            replaceType(c, categories, type, account, true);
            qCDebug(lcStore).noquote() << "Batch save channels " + type + " completed";
            // Set only after replaceType has returned, so saved is never true for a replacement
            // that was rolled back.
            result.saved = true;
            result.count = categories.size();
        } catch (const store::EmptyAnswer &e) {
            // This handler has to come before the general one. Keeping the old list is an expected
            // outcome, so it is recorded in the result but not passed to reportSaveError.
            result.keptEmpty = true;
            result.error = QString::fromUtf8(e.what());
        } catch (const std::exception &e) {
            result.error = QString::fromUtf8(e.what());
            reportSaveError(self, type, e.what());
        }
        return result;
    });
}

QFuture<std::optional<QString>> ChannelsLocale::activeAccountName() const
{
    return store::run(m_db, [](SqlConnection &c) -> std::optional<QString> {
        try {
            return store::activeAccount(c);
        } catch (const std::exception &) {
            // A failed lookup is answered like having no active account.
            return std::nullopt;
        }
    });
}

QFuture<QList<CategoryModel>> ChannelsLocale::getCategoriesByType(const QString &type)
{
    return store::run(m_db, [type](SqlConnection &c) {
        try {
            const QList<CategoryModel> list = readType(c, store::requireAccount(c), type);
            qCDebug(lcStore).noquote() << "Data: " + describe(list);
            return list;
        } catch (const std::exception &) {
            return QList<CategoryModel>();
        }
    });
}

QFuture<std::optional<CategoryModel>> ChannelsLocale::getCategoriesById(const QString &categoryId)
{
    return store::run(m_db, [categoryId](SqlConnection &c) -> std::optional<CategoryModel> {
        try {
            // Searches by category_id, the provider's id, whereas updateFlag works with the row
            // key `id`; the two are not interchangeable.
            const auto rows = store::readRecords<CategoryModel>(
                c, "SELECT * FROM categories WHERE category_id = ? AND account_name = ? LIMIT 1",
                {categoryId, store::requireAccount(c)});
            if (rows.isEmpty())
                return std::nullopt;
            return rows.first();
        } catch (const std::exception &) {
            return std::nullopt;
        }
    });
}

QFuture<QList<CategoryModel>> ChannelsLocale::updateFlag(const char *column, const QString &type, const QString &id,
                                                         const QString &value, const QString &errorLine)
{
    const QByteArray sql = QByteArray("UPDATE categories SET ") + column + " = ? WHERE id = ?";
    // The same flag kept apart from the row, by the provider's id, so it survives the row.
    const QByteArray keep = QByteArray("INSERT INTO category_flags (account_name, type, category_id, ") + column
                            + ") SELECT account_name, type, category_id, ? FROM categories WHERE id = ? AND "
                              "category_id IS NOT NULL ON CONFLICT (account_name, type, category_id) DO UPDATE SET "
                            + column + " = excluded." + column;
    return store::run(m_db, [=](SqlConnection &c) {
        try {
            c.transaction([&] {
                c.execute(sql.toStdString(), {SqlDb::storedFlag(value), id});
                c.execute(keep.toStdString(), {SqlDb::storedFlag(value), id});
            });
            return readType(c, store::requireAccount(c), type);
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << errorLine + QString::fromUtf8(e.what());
            return QList<CategoryModel>();
        }
    });
}

QFuture<QList<CategoryModel>> ChannelsLocale::updateParentalItem(const QString &type, const QString &id,
                                                                 const QString &value)
{
    // The value is stored as given, but only "1" counts as locked when replaceType carries flags
    // over.
    return updateFlag("parental_control", type, id, value, "Error get channels " + type + ": ");
}

QFuture<QList<CategoryModel>> ChannelsLocale::updateHideItem(const QString &type, const QString &id,
                                                             const QString &value)
{
    return updateFlag("is_hide", type, id, value, "Error Update is_hide " + type + ": ");
}

QFuture<bool> ChannelsLocale::clearLocks()
{
    return store::run(m_db, [](SqlConnection &c) {
        try {
            const QString account = store::requireAccount(c);
            c.transaction([&] {
                c.execute(
                    "UPDATE categories SET parental_control = '0' WHERE account_name = ? AND parental_control = '1'",
                    {account});
                c.execute("UPDATE category_flags SET parental_control = '0' WHERE account_name = ?", {account});
                c.execute("DELETE FROM category_flags WHERE account_name = ? AND parental_control = '0' AND "
                          "(is_hide IS NULL OR is_hide <> '1')",
                          {account});
            });
            qCDebug(lcStore).noquote() << "Parental locks cleared: " + account;
            return true;
        } catch (const std::exception &e) {
            qCDebug(lcStore).noquote() << "Error clear locks: " + QString::fromUtf8(e.what());
            return false;
        }
    });
}
