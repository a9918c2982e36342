#include "repository/models/category_model.h"
#include "repository/models/channel_live.h"
#include "repository/models/channel_movie.h"
#include "repository/models/channel_serie.h"
#include "repository/models/epg_model.h"
#include "repository/models/json_list.h"
#include "repository/models/movie_detail.h"
#include "repository/models/serie_details.h"
#include "repository/models/watching_model.h"

#include <QTest>

namespace {
// Stands for a missing value, so that it cannot be confused with an empty text, which several rows
// expect.
const QString kNone = QStringLiteral("<none>");
const QString kFail = QStringLiteral("<fail>");

QString show(const std::optional<QString> &value) { return value ? *value : kNone; }
QString show(const QString &value) { return value; }
QString show(const QStringList &value) { return QLatin1Char('[') + value.join(QLatin1Char('|')) + QLatin1Char(']'); }

template <class R> QString written(const R &record, const QString &key)
{
    for (const auto &[k, v] : record.toJson()) {
        if (k == key)
            return v.isNull() ? kNone : v.toString();
    }
    return QStringLiteral("<not written>");
}

// Reads one record of the given kind from a JSON object through the list reader
// (the path every catalogue list takes) and returns the probed member.
QString probe(const QString &kind, const QByteArray &json, const QString &path)
{
    // The whole reading sits inside the try because a RecordError may come from any level of the
    // JSON. Other exceptions are not caught and would end the test as an error.
    try {
        // Lists are read from an array, so the single object is wrapped in one. The epg and detail
        // kinds below take the bare object through readObject() instead.
        QByteArray list = "[" + json + "]";
        if (kind == QLatin1String("live")) {
            const auto r = reading::readList<ChannelLive>(list).value(0);
            // The row key is taken from the member itself; other paths go through toJson().
            return path == QLatin1String("id") ? show(r.id) : written(r, path);
        }
        if (kind == QLatin1String("movie")) {
            const auto r = reading::readList<ChannelMovie>(list).value(0);
            return path == QLatin1String("id") ? show(r.id) : written(r, path);
        }
        if (kind == QLatin1String("serie"))
            return written(reading::readList<ChannelSerie>(list).value(0), path);
        if (kind == QLatin1String("category")) {
            const auto r = reading::readList<CategoryModel>(list).value(0);
            // Here the row key is an optional integer, so it is turned into text for the
            // comparison.
            if (path == QLatin1String("id"))
                return r.id ? QString::number(*r.id) : kNone;
            if (path == QLatin1String("locked"))
                return r.locked() ? "yes" : "no";
            return written(r, path);
        }
        if (kind == QLatin1String("epg"))
            return reading::readObject<EpgModel>(json).title;
        if (kind == QLatin1String("movieDetail")) {
            const auto d = reading::readObject<MovieDetail>(json);
            // Answers only whether the block was read, which separates an absent "info" from an
            // empty object.
            if (path == QLatin1String("info"))
                return d.info ? "yes" : kNone;
            if (path == QLatin1String("rating"))
                return d.info ? d.info->rating : kNone;
            if (path == QLatin1String("trailer"))
                return d.info ? show(d.info->youtubeTrailer) : kNone;
            if (path == QLatin1String("backdrop"))
                return d.info ? show(d.info->backdropPath) : kNone;
            if (path == QLatin1String("video"))
                return d.info && d.info->video ? d.info->video->codecName : kNone;
            // The details, the video and its tags can each be absent, so every level is tested
            // before the next is touched.
            if (path == QLatin1String("tags"))
                return d.info && d.info->video && d.info->video->tags ? d.info->video->tags->language : kNone;
            if (path == QLatin1String("data"))
                return d.movieData ? d.movieData->streamId : kNone;
        }
        if (kind == QLatin1String("serieDetail")) {
            const auto d = reading::readObject<SerieDetails>(json);
            if (path == QLatin1String("seasons"))
                return QString::number(d.seasons.size());
            if (path == QLatin1String("backdrop"))
                return d.info ? show(d.info->backdropPath) : kNone;
            if (path == QLatin1String("episodes")) {
                if (!d.episodes)
                    return kNone;
                // Seasons are listed in the order the record holds them, as "name:count", so a row
                // can check order and sizes in one text.
                QStringList seasons;
                for (const auto &[season, list] : *d.episodes)
                    seasons << season + QLatin1Char(':') + QString::number(list.size());
                return seasons.join(QLatin1Char(','));
            }
            // The remaining paths look at the first episode of season "1", so their JSON has to
            // use that season.
            const Episode e = d.episodesOf(QStringLiteral("1")).value(0);
            if (path == QLatin1String("episodeInfo"))
                return e.info ? "yes" : kNone;
            if (path == QLatin1String("plot"))
                return e.info ? e.info->plot : kNone;
            if (path == QLatin1String("title"))
                return show(e.title);
        }
        // Reached for an unknown kind, and for an unknown path of the two detail kinds. A misspelt
        // row then fails on the comparison instead of passing by chance.
        return QStringLiteral("<unknown probe>");
    } catch (const RecordError &) {
        // A failed reading becomes an ordinary expected value, so refusals can stand in the same
        // table as successes.
        return kFail;
    }
}
} // namespace

class TstCatalogueRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the kind, the JSON, the member to probe and the text expected. A new kind or
    // a special path also needs a branch in probe().
    void rules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // Optional text: numbers keep the text the provider wrote.
        QTest::newRow("id as number") << "live" << QByteArray(R"({"stream_id": 5})") << "stream_id"
                                      << "5";
        QTest::newRow("id as text") << "live" << QByteArray(R"({"stream_id": "5"})") << "stream_id"
                                    << "5";
        QTest::newRow("4.5") << "movie" << QByteArray(R"({"rating": 4.5})") << "rating"
                             << "4.5";
        // Going through a double would give "5"; the decimal written by the provider has to
        // survive.
        QTest::newRow("5.0") << "movie" << QByteArray(R"({"rating": 5.0})") << "rating"
                             << "5.0";
        QTest::newRow("negative") << "movie" << QByteArray(R"({"rating": -2})") << "rating"
                                  << "-2";
        // The 21 digits exceed what a double can hold exactly, so the id must be taken from the
        // text of the answer.
        QTest::newRow("id beyond a double")
            << "movie" << QByteArray(R"({"stream_id": 123456789012345678901})") << "stream_id"
            << "123456789012345678901";
        // Empty text, null and an absent member all come out as no value for optional text.
        QTest::newRow("empty text is none") << "movie" << QByteArray(R"({"rating": ""})") << "rating" << kNone;
        QTest::newRow("null is none") << "movie" << QByteArray(R"({"rating": null})") << "rating" << kNone;
        QTest::newRow("absent is none") << "movie" << QByteArray(R"({})") << "rating" << kNone;
        QTest::newRow("bool text") << "live" << QByteArray(R"({"tv_archive": true})") << "tv_archive"
                                   << "true";
        QTest::newRow("escaped RTL text")
            << "live" << QByteArray("{\"name\": \"\\u0642\\u0646\\u0627\\u0629 \\\"1\\\"\"}") << "name"
            << QString::fromUtf8("قناة \"1\"");
        QTest::newRow("raw UTF-8 text") << "live" << QByteArray("{\"name\": \"Télé Ünïcode\"}") << "name"
                                        << QString::fromUtf8("Télé Ünïcode");
        // The nested value has to be skipped up to its matching bracket, or the name after it
        // would be missed.
        QTest::newRow("unknown members skipped")
            << "live" << QByteArray(R"({"x": {"a": [1, 2]}, "name": "A"})") << "name"
            << "A";
        // Member names are usually read in place; escaped ones still match or are skipped.
        QTest::newRow("escaped member name") << "live" << QByteArray("{\"na\\u006de\": \"A\"}") << "name"
                                             << "A";
        // The escaped quote must not end the member name early; finding "rating" afterwards shows
        // that the reader kept its place.
        QTest::newRow("quote inside an unknown name")
            << "movie" << QByteArray("{\"a\\\"b\": 1, \"rating\": 3}") << "rating"
            << "3";
        // A value of the wrong kind is not refused here: its JSON text is kept as sent, including
        // the blank after the colon.
        QTest::newRow("object value as text") << "live" << QByteArray(R"({"name": {"a": 1}})") << "name"
                                              << R"({"a": 1})";
        // Live row key: not through the optional rule.
        QTest::newRow("live id empty stays empty") << "live" << QByteArray(R"({"id": ""})") << "id"
                                                   << "";
        // An absent id is no value even for live channels; only the empty text is kept, whereas
        // the movie row below turns it into none.
        QTest::newRow("live id absent") << "live" << QByteArray(R"({})") << "id" << kNone;
        QTest::newRow("movie id empty is none") << "movie" << QByteArray(R"({"id": ""})") << "id" << kNone;
        QTest::newRow("provider flags write null")
            << "live" << QByteArray(R"({"name": "A"})") << "is_favourite" << kNone;
        // Series: stream_type written as read, backdrop list always "[]".
        QTest::newRow("serie backdrop") << "serie" << QByteArray(R"({"backdrop_path": ["x"]})") << "backdrop_path"
                                        << "[]";
        // The input carries an id, yet toJson() leaves the key out altogether, which differs from
        // writing it with null.
        QTest::newRow("serie id not written") << "serie" << QByteArray(R"({"id": 3})") << "id"
                                              << "<not written>";
        // Categories: text form, and an integer-only row key.
        QTest::newRow("category flags null")
            << "category" << QByteArray(R"({"category_id": "1"})") << "parental_control"
            << "null";
        // The absent flag is held as the text "null", which must not count as locked.
        QTest::newRow("category null not locked") << "category" << QByteArray(R"({"category_id": "1"})") << "locked"
                                                  << "no";
        QTest::newRow("category number id") << "category" << QByteArray(R"({"category_id": 7})") << "category_id"
                                            << "7";
        // Category texts keep an empty value, unlike the optional texts of channels, where it
        // becomes none.
        QTest::newRow("category empty name") << "category" << QByteArray(R"({"category_name": ""})") << "category_name"
                                             << "";
        QTest::newRow("category row key") << "category" << QByteArray(R"({"id": 12})") << "id"
                                          << "12";
        // The row key accepts the number 12 but refuses the text "12", although category_id takes
        // either form.
        QTest::newRow("category text row key") << "category" << QByteArray(R"({"id": "12"})") << "id" << kFail;
        QTest::newRow("epg text form") << "epg" << QByteArray(R"({"title": null})") << "title"
                                       << "null";
        // Movie details.
        QTest::newRow("detail rating absent") << "movieDetail" << QByteArray(R"({"info": {}})") << "rating"
                                              << "null";
        // An empty array in place of the info object is refused, while the same thing in place of
        // "video" further down counts as absent.
        QTest::newRow("detail info empty array") << "movieDetail" << QByteArray(R"({"info": []})") << "info" << kFail;
        QTest::newRow("detail info absent")
            << "movieDetail" << QByteArray(R"({"movie_data": {"stream_id": 4}})") << "info" << kNone;
        QTest::newRow("detail movie data")
            << "movieDetail" << QByteArray(R"({"movie_data": {"stream_id": 4}})") << "data"
            << "4";
        // The trailer takes text only: a number is refused instead of being converted, and an
        // empty text stays empty.
        QTest::newRow("trailer number fails")
            << "movieDetail" << QByteArray(R"({"info": {"youtube_trailer": 5}})") << "trailer" << kFail;
        QTest::newRow("trailer empty text")
            << "movieDetail" << QByteArray(R"({"info": {"youtube_trailer": ""}})") << "trailer"
            << "";
        // An empty array means no video, but a text such as "x" makes the whole answer fail.
        QTest::newRow("video empty array")
            << "movieDetail" << QByteArray(R"({"info": {"video": []}})") << "video" << kNone;
        QTest::newRow("video object")
            << "movieDetail"
            << QByteArray(R"({"info": {"video": {"codec_name": "h264", "tags": {"language": "eng"}}}})") << "tags"
            << "eng";
        QTest::newRow("video text fails")
            << "movieDetail" << QByteArray(R"({"info": {"video": "x"}})") << "video" << kFail;
        // Elements are converted one by one: the number 2 becomes "2" and null becomes the text
        // "null", so the list keeps its length of three.
        QTest::newRow("backdrop list") << "movieDetail" << QByteArray(R"({"info": {"backdrop_path": ["a", 2, null]}})")
                                       << "backdrop"
                                       << "[a|2|null]";
        // Movies refuse a text where the backdrop list belongs. Series are more lenient and read
        // it as an empty list, though a number fails there too.
        QTest::newRow("backdrop text fails")
            << "movieDetail" << QByteArray(R"({"info": {"backdrop_path": "a"}})") << "backdrop" << kFail;
        // Series details.
        QTest::newRow("serie backdrop text empty")
            << "serieDetail" << QByteArray(R"({"info": {"backdrop_path": "a"}})") << "backdrop"
            << "[]";
        QTest::newRow("serie backdrop number fails")
            << "serieDetail" << QByteArray(R"({"info": {"backdrop_path": 3}})") << "backdrop" << kFail;
        // Without the member there are no episodes at all, which is distinct from an array in its
        // place, which fails.
        QTest::newRow("no episodes") << "serieDetail" << QByteArray(R"({"seasons": []})") << "episodes" << kNone;
        QTest::newRow("episodes array fails")
            << "serieDetail" << QByteArray(R"({"episodes": []})") << "episodes" << kFail;
        // Season "2" stands first in the JSON and must stay first, so the expected text would
        // change if the seasons were sorted.
        QTest::newRow("episodes in order")
            << "serieDetail" << QByteArray(R"({"episodes": {"2": [{"id": "9"}], "1": [{}, {}]}})") << "episodes"
            << "2:1,1:2";
        // One season of the wrong shape fails the whole record; it is not skipped.
        QTest::newRow("season not a list fails")
            << "serieDetail" << QByteArray(R"({"episodes": {"1": {}}})") << "episodes" << kFail;
        // An object in place of the season list gives an empty list and no failure.
        QTest::newRow("seasons object") << "serieDetail" << QByteArray(R"({"seasons": {"a": 1}})") << "seasons"
                                        << "0";
        // The second element has no members but still counts as a season.
        QTest::newRow("seasons list") << "serieDetail" << QByteArray(R"({"seasons": [{"id": 1}, {}]})") << "seasons"
                                      << "2";
        // An empty array or an empty text for the episode info reads as absent, while a number is
        // refused.
        QTest::newRow("episode info array")
            << "serieDetail" << QByteArray(R"({"episodes": {"1": [{"info": []}]}})") << "episodeInfo" << kNone;
        QTest::newRow("episode info text")
            << "serieDetail" << QByteArray(R"({"episodes": {"1": [{"info": ""}]}})") << "episodeInfo" << kNone;
        QTest::newRow("episode info number fails")
            << "serieDetail" << QByteArray(R"({"episodes": {"1": [{"info": 4}]}})") << "episodeInfo" << kFail;
        QTest::newRow("episode plot absent")
            << "serieDetail" << QByteArray(R"({"episodes": {"1": [{"info": {}}]}})") << "plot"
            << "";
        QTest::newRow("episode plot number")
            << "serieDetail" << QByteArray(R"({"episodes": {"1": [{"info": {"plot": 2}}]}})") << "plot"
            << "2";
        // The title accepts text only, whereas the plot in the row above turns the number 2 into
        // "2".
        QTest::newRow("episode title number fails")
            << "serieDetail" << QByteArray(R"({"episodes": {"1": [{"title": 1}]}})") << "title" << kFail;
    }
    void rules()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(probe(kind, json, path), expected);
    }

    // An empty list is a valid answer with count 0 and must stay distinct from a failed reading,
    // marked by -1. Reading is all or nothing: a single bad element loses the good ones before it
    // as well.
    void listShapes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count"); // -1: the reading fails
        QTest::newRow("empty list") << QByteArray("[]") << 0;
        QTest::newRow("two") << QByteArray(R"([{"name":"a"},{"name":"b"}])") << 2;
        QTest::newRow("object instead of list") << QByteArray(R"({"name":"a"})") << -1;
        QTest::newRow("element not an object") << QByteArray(R"([{"name":"a"}, 3])") << -1;
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << -1;
        // The first record is complete, yet no partial list may come back from an answer that
        // breaks off.
        QTest::newRow("cut short") << QByteArray(R"([{"name":"a"},{"na)") << -1;
        // The reader has to look beyond the closing bracket, since the list itself is valid.
        QTest::newRow("trailing garbage") << QByteArray(R"([{"name":"a"}] x)") << -1;
        // No bytes at all is a failure, not an empty list.
        QTest::newRow("empty body") << QByteArray() << -1;
    }
    void listShapes()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        // A size is never negative, so -1 cannot be mistaken for a count.
        int read = -1;
        try {
            read = int(reading::readList<ChannelLive>(json).size());
        } catch (const RecordError &) {
            read = -1;
        }
        QCOMPARE(read, count);
    }

    void rowsReadLikeAnswers()
    {
        // A database row carries integers for the row key and texts elsewhere.
        const QVariantMap row{{"id", qint64(12)},    {"name", "News"},       {"stream_id", "5"},
                              {"is_favourite", "1"}, {"recent_viewed", "0"}, {"tv_archive", QVariant()}};
        const ChannelLive live = ChannelLive::fromJson(row);
        QCOMPARE(show(live.id), QString("12"));
        QVERIFY(live.favourite());
        QVERIFY(!live.recent());
        QVERIFY(!live.hasArchive());
        QCOMPARE(show(live.tvArchive), kNone);

        const CategoryModel cat = CategoryModel::fromJson(
            QVariantMap{{"id", qint64(3)}, {"category_id", "9"}, {"parental_control", "1"}, {"is_hide", "0"}});
        QCOMPARE(cat.id, std::optional<qint64>(3));
        QVERIFY(cat.locked());
        QVERIFY(!cat.hidden());
        QCOMPARE(cat.parentId, QString("null"));

        QCOMPARE(ChannelLive::kWrittenKeys.size(), size_t(16));
        QCOMPARE(ChannelMovie::kWrittenKeys.size(), size_t(23));
        QCOMPARE(ChannelSerie::kWrittenKeys.size(), size_t(21));
        QCOMPARE(ChannelMovie{}.toJson().first().first, QString("name"));
    }

    // Writes an entry to a map and reads it back; the result must equal the original, including
    // the text "NULL", which has to stay a text.
    void watchingRoundTrip()
    {
        WatchingModel m{"42", "http://h/movie/u/•••/42.mkv", "Film", "NULL", TypeVOD::serie, 3600, 125, "acc"};
        QCOMPARE(WatchingModel::fromJson(m.toMap()), m);
        // The map holds the kind as a number, 1 for a series. Reordering the enumeration would
        // alter the meaning of entries written that way.
        QCOMPARE(m.toMap().value("type_vod").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TstCatalogueRecords)
#include "tst_catalogue_records.moc"
