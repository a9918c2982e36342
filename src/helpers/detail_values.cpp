/*
 * Turns the raw texts of a movie or series record into values fit for display. The two DetailFacts
 * builders pass each field through shown(), pictures() or the date and duration wrappers, which
 * all rely on isAbsent() to decide what counts as missing. stars() works apart from them, on the
 * rating texts alone.
 */
#include "helpers/detail_values.h"

#include "helpers/formatting.h"

#include <algorithm>
#include <cmath>

namespace detailvalues {
namespace {

std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Checked on both sides: an absent text never reaches the formatter, and the marker the formatter
// writes for an unreadable date is turned into an empty text.
QString date(const QString &text, const QLocale &language)
{
    return isAbsent(text) ? QString() : shown(dateMovie(text, language));
}

QString durationText(const QString &text) { return isAbsent(text) ? QString() : shown(getDurationMovie(text)); }

} // namespace

double stars(const QString &rating, const QString &rating5based)
{
    // A zero counts as a number: "0" here gives no stars even when rating holds "4". With both
    // unreadable the result is 1.5, and "-1" becomes 0.
    const auto value = number(rating5based) ? number(rating5based) : number(rating);
    return std::clamp(value.value_or(1.5), 0.0, 5.0);
}

bool isAbsent(const QString &value)
{
    const QString t = value.trimmed();
    // "null" matches in any case, "error" just in lower case. Trimming serves the test alone, so
    // shown() returns a present value with its spaces.
    return t.isEmpty() || t.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0 || t == QLatin1String("error");
}

QString shown(const QString &value, const QString &absent) { return isAbsent(value) ? absent : value; }

QStringList pictures(const QStringList &addresses)
{
    QStringList out;
    for (const QString &address : addresses) {
        if (!isAbsent(address))
            out << address.trimmed();
    }
    return out;
}

DetailFacts DetailFacts::ofMovie(const MovieDetail &detail, const QLocale &language)
{
    DetailFacts facts;
    // The name comes from movieData and the rest from info; either may be missing, so a movie
    // without info still keeps its name.
    if (detail.movieData)
        facts.name = shown(detail.movieData->name);
    if (!detail.info)
        return facts;
    const InfoMovie &info = *detail.info;
    facts.poster = shown(info.movieImage);
    facts.genre = shown(info.genre);
    facts.plot = shown(info.plot);
    facts.cast = shown(info.cast);
    facts.director = shown(info.director);
    facts.releaseDate = date(info.releasedate, language);
    facts.duration = durationText(info.duration);
    facts.rating = shown(info.rating);
    facts.trailerId = shown(info.youtubeTrailer.value_or(QString()));
    facts.backgrounds = pictures(info.backdropPath);
    return facts;
}

DetailFacts DetailFacts::ofSerie(const SerieDetails &detail, const QLocale &language)
{
    DetailFacts facts;
    if (!detail.info)
        return facts;
    const InfoSerie &info = *detail.info;
    facts.name = shown(info.name);
    facts.poster = shown(info.cover);
    facts.genre = shown(info.genre);
    facts.plot = shown(info.plot);
    facts.cast = shown(info.cast);
    facts.director = shown(info.director);
    facts.releaseDate = date(info.releaseDate, language);
    // Taken as the provider wrote it, unlike a movie's duration, which goes through the formatter.
    facts.duration = shown(info.episodeRunTime);
    facts.rating = shown(info.rating);
    facts.rating5based = shown(info.rating5based);
    facts.trailerId = shown(info.youtubeTrailer.value_or(QString()));
    facts.backgrounds = pictures(info.backdropPath);
    return facts;
}

} // namespace detailvalues
