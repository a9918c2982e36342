#include "repository/locale/sort_order.h"

namespace store {

QString orderClause(SortOrder order, const char *dateColumn)
{
    switch (order) {
    case SortOrder::Provider: return QString();
    case SortOrder::NameAscending: return QStringLiteral(" ORDER BY coalesce(name_key, '') = '', name_key, id");
    case SortOrder::NameDescending: return QStringLiteral(" ORDER BY coalesce(name_key, '') = '', name_key DESC, id");
    case SortOrder::NewestAdded:
        // The date is text: compared as text, "999" would come before "1000". A missing
        // date is NULL, which a descending order puts last.
        return QStringLiteral(" ORDER BY CAST(%1 AS INTEGER) DESC, id").arg(QLatin1String(dateColumn));
    case SortOrder::Rating:
        // Some providers fill only the five-star rating; it counts double to be comparable.
        return QStringLiteral(" ORDER BY coalesce(nullif(CAST(rating AS REAL), 0), "
                              "CAST(rating_5based AS REAL) * 2) DESC, id");
    }
    return QString();
}

QString sortKey(SortOrder order)
{
    switch (order) {
    case SortOrder::Provider: return QStringLiteral("sort_provider");
    case SortOrder::NameAscending: return QStringLiteral("sort_name_az");
    case SortOrder::NameDescending: return QStringLiteral("sort_name_za");
    case SortOrder::NewestAdded: return QStringLiteral("sort_newest");
    case SortOrder::Rating: return QStringLiteral("sort_rating");
    }
    return QString();
}

} // namespace store
