#pragma once
// The search across sections: the active account's live channels, movies and series
// whose names hold a text, and the stored guide's programmes whose titles do. Names are
// compared as the title searches of the sections compare them (helpers/search_fold.h),
// and every list keeps to the parental rule (visible_rows.h).
#include "repository/db/sql_db.h"
#include "repository/models/search_hit.h"

#include <QFuture>
#include <QObject>
#include <functional>
#include <QtQml/qqmlregistration.h>

/// @brief Finds a text in every section of the active account's catalogue at once.
class CatalogueSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CatalogueSearch is created by the application")
public:
    /// How far ahead of now programmes are looked through: what a viewer can still
    /// catch today, without folding every title of a week's guide at each key.
    static constexpr qint64 kProgrammesAhead = qint64(12) * 3600;

    explicit CatalogueSearch(SqlDb *db, QObject *parent = nullptr);

    /// Channels, then movies, then series whose name holds text, each in the provider's
    /// order, at most perSection of each. Ends early with no hits once stop() says true.
    QFuture<QList<SearchHit>> searchCatalogue(const QString &text, int perSection, std::function<bool()> stop = {});
    /// Programmes of the stored guide whose title holds text, on now or starting within
    /// kProgrammesAhead of `now` (UTC seconds), by start, at most `limit`; each with the
    /// channel that shows it (programmes of channels the viewer may not reach are left out).
    QFuture<QList<SearchHit>> searchProgrammes(const QString &text, qint64 now, int limit,
                                               std::function<bool()> stop = {});

private:
    SqlDb *m_db;
};
