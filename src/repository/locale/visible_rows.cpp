#include "repository/locale/visible_rows.h"

#include "repository/db/parental_lock.h"

namespace store {

std::optional<QString> furtherCategories(const std::optional<QString> &categoryIds,
                                         const std::optional<QString> &categoryId)
{
    if (!categoryIds)
        return std::nullopt;
    QString inner = categoryIds->trimmed();
    if (!inner.startsWith(QLatin1Char('[')) || !inner.endsWith(QLatin1Char(']')))
        return categoryIds; // not a list: kept as sent, the rule reads it as no list
    inner = inner.mid(1, inner.size() - 2);
    for (const QString &part : inner.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString id = part.trimmed();
        if (id.size() >= 2 && id.startsWith(QLatin1Char('"')) && id.endsWith(QLatin1Char('"')))
            id = id.mid(1, id.size() - 2);
        if (id != categoryId.value_or(QString()))
            return categoryIds;
    }
    return std::nullopt;
}

QStringList barredCategories(const SqlConnection &c, const ParentalLock &lock, const QString &account,
                             const QString &type)
{
    const bool locked = lock.hidesLocked(account);
    const char *sql = locked ? "SELECT category_id FROM categories WHERE account_name = ? AND type = ? "
                               "AND category_id IS NOT NULL AND (is_hide = '1' OR parental_control = '1')"
                             : "SELECT category_id FROM categories WHERE account_name = ? AND type = ? "
                               "AND category_id IS NOT NULL AND is_hide = '1'";
    SqlStatement statement = c.prepare(sql);
    statement.bindAll({account, type});
    QStringList ids;
    while (statement.step())
        ids << statement.column(0).toString();
    ids.removeDuplicates();
    return ids;
}

namespace {
QString placeholders(qsizetype n)
{
    QString out;
    out.reserve(n * 2);
    for (qsizetype i = 0; i < n; ++i)
        out += i ? QLatin1String(",?") : QLatin1String("?");
    return out;
}

// The rows of a barred category, over the columns of prefix. The ids are bound values
// (a category id comes from the provider); an id list that is not valid JSON counts as
// empty rather than failing the whole query.
QString barredCondition(const QString &prefix, qsizetype n)
{
    const QString list = placeholders(n);
    const QString ids = prefix + QLatin1String("category_ids");
    return QLatin1Char('(') + prefix + QLatin1String("category_id IN (") + list + QLatin1String(") OR (") + ids
           + QLatin1String(" IS NOT NULL AND EXISTS (SELECT 1 FROM json_each(CASE WHEN json_valid(") + ids
           + QLatin1String(") THEN ") + ids + QLatin1String(" ELSE '[]' END) AS j WHERE CAST(j.value AS TEXT) IN (")
           + list + QLatin1String("))))");
}

SqlArgs twice(const QStringList &ids)
{
    SqlArgs args;
    args.reserve(ids.size() * 2);
    for (int round = 0; round < 2; ++round) {
        for (const QString &id : ids)
            args.append(id);
    }
    return args;
}
} // namespace

RowFilter visibleRows(const SqlConnection &c, const ParentalLock &lock, const QString &account, const QString &type,
                      const QString &prefix)
{
    const QStringList ids = barredCategories(c, lock, account, type);
    if (ids.isEmpty())
        return {};
    // A row without a category is never barred: NOT over a NULL would drop it.
    return {QLatin1String(" AND NOT coalesce(") + barredCondition(prefix, ids.size()) + QLatin1String(", 0)"),
            twice(ids)};
}

RowFilter barredItemExists(const SqlConnection &c, const ParentalLock &lock, const QString &account,
                           const QString &type, const char *table, const char *keyColumn, const QString &keyExpression,
                           const QString &kindCondition)
{
    const QStringList ids = barredCategories(c, lock, account, type);
    if (ids.isEmpty())
        return {};
    const QString item = QStringLiteral("barred_item.");
    QString sql = QLatin1String(" AND NOT EXISTS (SELECT 1 FROM ") + QLatin1String(table)
                  + QLatin1String(" AS barred_item WHERE barred_item.account_name = ? AND barred_item.")
                  + QLatin1String(keyColumn) + QLatin1String(" = ") + keyExpression;
    if (!kindCondition.isEmpty())
        sql += QLatin1String(" AND ") + kindCondition;
    sql += QLatin1String(" AND coalesce(") + barredCondition(item, ids.size()) + QLatin1String(", 0))");
    SqlArgs args{account};
    args.append(twice(ids));
    return {sql, args};
}

} // namespace store
