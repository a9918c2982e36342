#pragma once
// How the detail pieces read the provider's detail values: absent and "null"
// values show as absent (never "null", "NULL" or "error" on screen), pictures
// without an address stay out of the background cycle, and the stars follow
// the five-point rating where the provider gives one.
#include "repository/models/movie_detail.h"
#include "repository/models/serie_details.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace detailvalues {

/// The stars filled for a rating: `rating5based` when it is a number, else the number read
/// from `rating`, else 1.5. Clamped to 0..5.
double stars(const QString &rating, const QString &rating5based = QString());
/// The value as shown: absent (`absent`) for an empty text and for "null" in any case, and
/// for the "error" and "NULL" that the formatting helpers write for values they cannot read.
QString shown(const QString &value, const QString &absent = QString());
/// Whether the value stands for nothing (see shown()).
bool isAbsent(const QString &value);
/// The picture addresses worth showing: without empty or "null" ones, in order.
QStringList pictures(const QStringList &addresses);

/// @brief What a detail page shows of a movie or a series, every absent value empty.
struct DetailFacts {
    QString name;
    QString poster;
    QString genre;
    QString plot;
    QString cast;
    QString director;
    QString releaseDate; ///< "dd MMM, yyyy" in the interface language
    QString duration; ///< "01h 30m " as the duration helper writes it
    QString rating;
    QString rating5based;
    QString trailerId;
    QStringList backgrounds;

    static DetailFacts ofMovie(const MovieDetail &detail, const QLocale &language);
    static DetailFacts ofSerie(const SerieDetails &detail, const QLocale &language);
};

} // namespace detailvalues
