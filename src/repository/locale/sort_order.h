#pragma once
// The orders a viewer can put a catalogue list in (poster grids, the live channel list).
#include <QString>
#include <QStringList>

namespace store {

/// @brief How a list is ordered. Kept as its number in the preferences: append, never renumber.
enum class SortOrder {
    Provider = 0, ///< the order the provider sent (the order the rows were stored in)
    NameAscending = 1, ///< A to Z, by the name's search key (accents and case do not move a name)
    NameDescending = 2, ///< Z to A
    NewestAdded = 3, ///< the newest date first (seconds since 1970; undated rows last)
    Rating = 4, ///< the best rated first (movies and series)
};

/// The ORDER BY clause of a list in that order, ties in the provider's order; empty for
/// the provider's own order (the stores then order by row). Nameless rows come last in
/// both name orders, unrated ones last by rating, undated ones last by date. dateColumn is
/// the column holding a row's date: `added` for channels and movies, `last_modified` for
/// series (the provider's series list says when a series last changed, not when it came).
QString orderClause(SortOrder order, const char *dateColumn = "added");

/// The text key the order is offered under ("sort_name_az").
QString sortKey(SortOrder order);

} // namespace store
