#pragma once
// The one rule of what a viewer may reach in the catalogue: the rows of hidden
// categories are left out of every list, and so are the rows of locked categories
// while the account has a parental code and the session is locked. Every store that
// hands out channels, movies or series adds this condition to its query, so no
// screen can forget it; a screen that reads rows of its own (a guide grid, channel
// numbers) adds it too. Runs on the database thread, inside SqlDb::run.
#include "repository/db/sql_connection.h"

#include <QString>

class ParentalLock;

namespace store {

/// @brief A condition to append to a WHERE clause, with its bound values.
struct RowFilter {
    QString sql; ///< " AND (...)", or empty when nothing is left out
    SqlArgs args;
    bool isEmpty() const { return sql.isEmpty(); }
};

/// What a row keeps of the provider's list of its categories: nothing when the list
/// names no category beyond the row's own category_id (most rows), so only the rows
/// filed under several categories carry a list to look into.
std::optional<QString> furtherCategories(const std::optional<QString> &categoryIds,
                                         const std::optional<QString> &categoryId);

/// The `categories` type of a catalogue kind.
inline constexpr const char *kLiveCategories = "lives";
inline constexpr const char *kMovieCategories = "movies";
inline constexpr const char *kSeriesCategories = "series";

/// The category ids of account's type ("lives", "movies", "series") whose rows are left
/// out now: the hidden ones, and the locked ones while the lock holds.
QStringList barredCategories(const SqlConnection &c, const ParentalLock &lock, const QString &account,
                             const QString &type);

/// The condition that keeps only the rows a viewer may reach. prefix names the table
/// of the rows in a join ("l." for `lives AS l`); their category_id and category_ids
/// columns are the ones tested. A row counts as barred when its category_id, or any id
/// of its category_ids list, is a barred category.
RowFilter visibleRows(const SqlConnection &c, const ParentalLock &lock, const QString &account, const QString &type,
                      const QString &prefix = QString());

/// The same condition for rows whose own columns do not say their category: true for
/// the rows of table (`lives` or `channels`) found by keyColumn = keyExpression (an
/// expression of the outer query, e.g. "watching.id") that are barred. Wrapped in NOT
/// EXISTS, it leaves out entries that point at a barred item.
RowFilter barredItemExists(const SqlConnection &c, const ParentalLock &lock, const QString &account,
                           const QString &type, const char *table, const char *keyColumn, const QString &keyExpression,
                           const QString &kindCondition = QString());

} // namespace store
