#include "demo/provider_catalogue.h"

#include <QBuffer>
#include <QImage>
#include <QMutexLocker>

namespace {
// Names from several scripts, so every layer meets non-ASCII and right-to-left text.
const char *const kWords[]
    = {"News",    "Sport", "Cinema", "Kids", "Music",   "World", "Drama",          "Docu", "Télé",
       "Ünïcode", "Şahin", "España", "قناة", "الأخبار", "ערוץ",  "Κινηματογράφος", "Кино", "日本"};
// 18 at present. The count is the divisor that turns a hash into a word, so adding or removing a
// word changes most generated names, even with the same seed.
constexpr int kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));

// Escapes the quote, the backslash and the line feed, and copies other bytes as they are. Going
// byte by byte is fine for UTF-8, because the bytes of a multi-byte character are all 0x80 or
// above and can't be mistaken for one of these three.
void appendEscaped(QByteArray &out, const QByteArray &utf8)
{
    for (char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
}

// Appends one "key":"value" member to an object the caller has opened. The key goes out unescaped,
// so it must be a plain literal. The last member of an object passes comma = false, as JSON allows
// no comma before the closing brace. A null value comes out as an empty text.
void text(QByteArray &out, const char *key, const QByteArray &value, bool comma = true)
{
    out += '"';
    out += key;
    out += "\":\"";
    appendEscaped(out, value);
    out += comma ? "\"," : "\"";
}

// Writes value without quotes or checks, so it must already be valid JSON. Callers use this for
// more than numbers: "null" gives a JSON null, and a value with its own quotes gives a text.
void number(QByteArray &out, const char *key, const QByteArray &value, bool comma = true)
{
    out += '"';
    out += key;
    out += "\":";
    out += value;
    if (comma)
        out += ',';
}

// An id that some providers send as a number and others as a text.
void id(QByteArray &out, const char *key, const QString &value, bool asNumber)
{
    if (asNumber)
        number(out, key, value.toLatin1());
    else
        text(out, key, value.toLatin1());
}
} // namespace

// The credentials are kept as given and compared exactly, case included, with those of each
// request.
ProviderCatalogue::ProviderCatalogue(CatalogueSize size, QString username, QString password)
    : m_size(size)
    , m_username(std::move(username))
    , m_password(std::move(password))
{
}

// The handler holds a bare pointer to this catalogue, so the catalogue must stay alive and in
// place as long as the provider may call the route.
void ProviderCatalogue::install(TestProvider &provider)
{
    provider.route(QString::fromLatin1(kPath), [this](const ProviderRequest &request) { return answer(request); });
}

// The three counts add up to m_size.categories, with the remainder going to live first and then to
// movies: 12 gives 4, 4 and 4, 13 gives 5, 4 and 4, and 14 gives 5, 5 and 4. With fewer than three
// categories, series has none.
int ProviderCatalogue::liveCategoryCount() const { return (m_size.categories + 2) / 3; }
int ProviderCatalogue::movieCategoryCount() const { return (m_size.categories + 1) / 3; }
int ProviderCatalogue::seriesCategoryCount() const { return m_size.categories / 3; }

// The callers pass an entry's index as a and a letter for its kind as b, so channel 5 and movie 5
// get unrelated values. The products wrap at 32 bits, which is well defined for unsigned numbers.
// Changing a constant or a shift changes the generated names, categories, years and ratings for
// every seed.
quint32 ProviderCatalogue::mix(quint32 a, quint32 b) const
{
    // A small integer hash: deterministic for (seed, a, b) without any shared generator state.
    quint32 x = m_size.seed * 0x9E3779B1u ^ (a + 0x7F4A7C15u) * 0x85EBCA77u ^ (b + 0x165667B1u) * 0xC2B2AE3Du;
    // Shifting high bits down between the multiplications lets them reach the low bits, which
    // matter most here because callers take small remainders such as h % 6.
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return x;
}

// Gives two words, the kind and the index, such as "Kids World Film 12". The index at the end
// keeps names of one kind distinct even when the words repeat. The second word uses the hash from
// bit 8 up, so it varies apart from the first, though both can be the same word.
QString ProviderCatalogue::name(const char *kind, int index) const
{
    const quint32 h = mix(quint32(index), quint32(kind[0]));
    return QString::fromUtf8(kWords[h % kWordCount]) + QLatin1Char(' ')
           + QString::fromUtf8(kWords[(h >> 8) % kWordCount]) + QLatin1Char(' ') + QString::fromLatin1(kind)
           + QLatin1Char(' ') + QString::number(index);
}

QString ProviderCatalogue::liveName(int index) const { return name("Channel", index); }
QString ProviderCatalogue::movieName(int index) const { return name("Film", index); }
QString ProviderCatalogue::seriesName(int index) const { return name("Show", index); }

// Generates outside the lock, so a long list doesn't hold up other requests. Two callers may then
// build the same list at once; with unchanged settings both get equal bytes, and the later insert
// merely replaces the earlier one.
QByteArray ProviderCatalogue::body(const QString &action) const
{
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_bodies.constFind(action);
        // The result is copied before the lock is released, so a clear() from another thread can't
        // take it away from the caller.
        if (it != m_bodies.constEnd())
            return *it;
    }
    const QByteArray generated = generate(action);
    QMutexLocker lock(&m_mutex);
    // An action that generate() doesn't know is kept too, as a null array, so the isNull() test in
    // answer() gives the same result on later calls.
    m_bodies.insert(action, generated);
    return generated;
}

// The action must match the request's text exactly, and a second call for it replaces the first
// answer. An empty action replaces the login answer.
void ProviderCatalogue::setActionResponse(const QString &action, const ProviderResponse &response)
{
    QMutexLocker lock(&m_mutex);
    m_overrides.insert(action, response);
}

// Brings the built-in answer back from the next request on. Clearing an action that has no
// replacement does nothing.
void ProviderCatalogue::clearActionResponse(const QString &action)
{
    QMutexLocker lock(&m_mutex);
    m_overrides.remove(action);
}

// The order of the checks matters: replaced answers come first, then credentials, then the login
// answer, and the list lookup is last because it takes whatever action is left over.
ProviderResponse ProviderCatalogue::answer(const ProviderRequest &request) const
{
    const QString action = request.arg(QStringLiteral("action"));
    {
        // Looked up before the credentials, so a replaced answer is given whatever username and
        // password the request carries.
        QMutexLocker lock(&m_mutex);
        const auto it = m_overrides.constFind(action);
        if (it != m_overrides.constEnd())
            return *it;
    }
    if (request.arg(QStringLiteral("username")) != m_username || request.arg(QStringLiteral("password")) != m_password)
        return ProviderResponse::json(R"({"user_info":{"auth":0}})", 401);
    // A request without an action is a login, and gets the account and server data instead of a
    // list.
    if (action.isEmpty()) {
        return ProviderResponse::json(
            R"({"user_info":{"username":")" + m_username.toUtf8() + R"(","password":")" + m_password.toUtf8()
            + R"(","auth":1,"status":"Active","exp_date":"1893456000","created_at":"1609459200","max_connections":"1"},)"
            + R"("server_info":{"url":"127.0.0.1","port":"8080","server_protocol":"http","timezone":"UTC"}})");
    }
    if (action == QLatin1String("get_short_epg")) {
        // The lock stays held while guide() reads m_guide, so setGuide() can't swap the list
        // halfway. QMutex isn't recursive by default, so guide() must not lock it again.
        QMutexLocker lock(&m_mutex);
        // Tests whether a guide was set, not whether it has entries: an empty list gives an empty
        // guide, while no guide at all falls through to the fixed one from shortEpg() below.
        if (m_guide) {
            ProviderResponse response = ProviderResponse::json(guide(request.arg(QStringLiteral("stream_id"))));
            response.delayMs = m_guideDelayMs;
            return response;
        }
    }
    // Turns the id back into an index, undoing movieStreamId(): "500012" gives 12. An id that is
    // missing or no number reads as 0 and gives -500000, which movieInfo() answers with empty
    // arrays. Series work the same way from 900000.
    if (action == QLatin1String("get_vod_info"))
        return ProviderResponse::json(movieInfo(request.arg(QStringLiteral("vod_id")).toInt() - 500000));
    if (action == QLatin1String("get_series_info"))
        return ProviderResponse::json(seriesInfo(request.arg(QStringLiteral("series_id")).toInt() - 900000));
    if (action == QLatin1String("get_simple_data_table"))
        return ProviderResponse::json(archiveGuide(request.arg(QStringLiteral("stream_id"))));
    if (action == QLatin1String("get_short_epg"))
        return ProviderResponse::json(shortEpg(request.arg(QStringLiteral("stream_id"))));
    const QByteArray list = body(action);
    // Null means an unknown action. A known list without entries is "[]" already and not null, so
    // both cases reach the client as an empty array.
    if (list.isNull())
        return ProviderResponse::json("[]");
    return ProviderResponse::json(list);
}

// The first category ids 1, 1001 and 2001 must match the bases used in lives(), movies() and
// series(), or entries would point at categories that don't exist. The ranges stay apart up to
// 1000 categories of a kind.
QByteArray ProviderCatalogue::generate(const QString &action) const
{
    if (action == QLatin1String("get_live_categories"))
        return categories("Live", liveCategoryCount(), 1);
    if (action == QLatin1String("get_vod_categories"))
        return categories("Movies", movieCategoryCount(), 1001);
    if (action == QLatin1String("get_series_categories"))
        return categories("Series", seriesCategoryCount(), 2001);
    if (action == QLatin1String("get_live_streams"))
        return lives();
    if (action == QLatin1String("get_vod_streams"))
        return movies();
    if (action == QLatin1String("get_series"))
        return series();
    return QByteArray();
}

QByteArray ProviderCatalogue::categories(const char *base, int count, int firstId) const
{
    QByteArray out = "[";
    for (int i = 0; i < count + m_size.emptyCategories; ++i) {
        if (i)
            out += ',';
        out += '{';
        id(out, "category_id", QString::number(firstId + i), i % 4 == 1);
        text(out, "category_name", (QString::fromLatin1(base) + QLatin1Char(' ') + name("Group", i)).toUtf8());
        number(out, "parent_id", "0", false);
        out += '}';
    }
    out += ']';
    return out;
}

QByteArray ProviderCatalogue::lives() const
{
    QByteArray out;
    // About 420 bytes for each channel, plus the two brackets, to spare repeated copying while the
    // list grows. It is only an estimate, as the array still grows when needed. The cast to
    // qsizetype makes the product 64 bits wide on 64-bit systems, where an int would overflow at
    // some five million channels.
    out.reserve(qsizetype(m_size.lives) * 420 + 2);
    out += '[';
    // At least 1, because it is the divisor for the category below and a remainder by zero is
    // undefined. With a divisor of 1, each channel gets category 1.
    const int cats = qMax(1, liveCategoryCount());
    for (int i = 0; i < m_size.lives; ++i) {
        const quint32 h = mix(quint32(i), 'L');
        if (i)
            out += ',';
        out += '{';
        number(out, "num", QByteArray::number(i + 1));
        text(out, "name", liveName(i).toUtf8());
        text(out, "stream_type", "live");
        // Numbers and texts take turns: 1000 goes out as a number, 1001 as "1001". The category id
        // follows a rhythm of three instead, so all four combinations of the two occur.
        id(out, "stream_id", liveStreamId(i), i % 2 == 0);
        text(out, "stream_icon",
             i % 9 == 0 ? QByteArray() : listPicture("http://logos.example/", "logo/", h % 5000, ".png"));
        text(out, "epg_channel_id", i % 4 == 0 ? QByteArray() : "ch" + QByteArray::number(i) + ".example");
        text(out, "added", QByteArray::number(1600000000 + h % 100000000));
        number(out, "is_adult", "0");
        id(out, "category_id", QString::number(1 + int(h % quint32(cats))), i % 3 == 0);
        // The same category as in category_id, but in an array and as a number for every channel.
        out += "\"category_ids\":[" + QByteArray::number(1 + int(h % quint32(cats))) + "],";
        text(out, "custom_sid", "");
        // Both archive members follow liveHasArchive(), so they can't contradict each other.
        // Channels 3, 10 and 17 have an archive, which are stream ids 1003, 1010 and 1017.
        number(out, "tv_archive", liveHasArchive(i) ? "1" : "0");
        text(out, "direct_source", "");
        number(out, "tv_archive_duration", liveHasArchive(i) ? "3" : "0", false);
        out += '}';
    }
    out += ']';
    return out;
}

QByteArray ProviderCatalogue::movies() const
{
    // Each entry is raw JSON for number(): the third is an empty text and the fifth a text with a
    // number in it, while the others are plain numbers. The `h % 6` below must match the number of
    // entries.
    static const char *const kRatings[] = {"4.5", "5.0", "\"\"", "7", "\"6.8\"", "0"};
    QByteArray out;
    out.reserve(qsizetype(m_size.movies) * 720 + 2);
    out += '[';
    const int cats = qMax(1, movieCategoryCount());
    for (int i = 0; i < m_size.movies; ++i) {
        const quint32 h = mix(quint32(i), 'M');
        if (i)
            out += ',';
        out += '{';
        number(out, "num", QByteArray::number(i + 1));
        text(out, "name", movieName(i).toUtf8());
        text(out, "title", movieName(i).toUtf8());
        // Gives 1950 to 2024. The release date below repeats the same remainder, so year and date
        // agree.
        text(out, "year", QByteArray::number(1950 + h % 75));
        // Movies 7, 17, 27 and so on name their kind in the plural, so a reader that compares with
        // "movie" alone would miss them.
        text(out, "stream_type", i % 10 == 7 ? "movies" : "movie");
        id(out, "stream_id", movieStreamId(i), i % 2 == 1);
        text(out, "stream_icon", listPicture("https://images.example/poster/", "poster/", h, ".jpg"));
        number(out, "rating", kRatings[h % 6]);
        // Varies apart from the rating above and isn't half of it. For h = 4 the rating is the
        // text "6.8" and this is the number 0.4; when h divides by 3, it is a 3 without decimals.
        number(out, "rating_5based", (h % 3) ? QByteArray::number(double(h % 50) / 10.0, 'f', 1) : QByteArray("3"));
        text(out, "added", QByteArray::number(1500000000 + h % 200000000));
        // Every eighth plot is empty. The others contain quotes, which come out right only because
        // text() escapes them.
        text(out, "plot",
             i % 8 == 0 ? QByteArray() : "A story about " + movieName(i).toUtf8() + " and the \"long\" road home.");
        text(out, "cast", "Actor One, Actor Two, Actor Three");
        text(out, "director", "Director " + QByteArray::number(h % 300));
        text(out, "genre", "Drama / Action");
        text(out, "release_date", QByteArray::number(1950 + h % 75) + "-01-01");
        text(out, "youtube_trailer", i % 4 == 0 ? QByteArray() : "dQw4w9WgXc" + QByteArray::number(h % 10));
        text(out, "episode_run_time", "");
        id(out, "category_id", QString::number(1001 + int(h % quint32(cats))), i % 3 == 0);
        out += "\"category_ids\":[" + QByteArray::number(1001 + int(h % quint32(cats))) + "],";
        // movieInfo() uses the same rule, so the list and the details name the same file type.
        // Change both together.
        text(out, "container_extension", i % 5 == 0 ? "mp4" : "mkv");
        text(out, "custom_sid", "");
        text(out, "direct_source", "", false);
        out += '}';
    }
    out += ']';
    return out;
}

QByteArray ProviderCatalogue::series() const
{
    QByteArray out;
    out.reserve(qsizetype(m_size.series) * 800 + 2);
    out += '[';
    const int cats = qMax(1, seriesCategoryCount());
    for (int i = 0; i < m_size.series; ++i) {
        // name() hashes "Show" by its first letter, also an 'S', so a series' words and the fields
        // below come from the same hash value.
        const quint32 h = mix(quint32(i), 'S');
        if (i)
            out += ',';
        out += '{';
        number(out, "num", QByteArray::number(i + 1));
        text(out, "name", seriesName(i).toUtf8());
        text(out, "title", seriesName(i).toUtf8());
        text(out, "year", QByteArray::number(1980 + h % 45));
        if (i % 3 != 0) // many providers leave the kind out of the series list
            text(out, "stream_type", "series");
        id(out, "series_id", seriesId(i), i % 2 == 0);
        text(out, "cover", listPicture("https://images.example/cover/", "cover/", h, ".jpg"));
        text(out, "plot", "Seasons of " + seriesName(i).toUtf8() + ".");
        text(out, "cast", "Actor Four, Actor Five");
        text(out, "director", "");
        text(out, "genre", "Comedy");
        // The date goes out under two spellings of the key, with the same value, so a reader can
        // be tried with either.
        text(out, "release_date", QByteArray::number(1980 + h % 45) + "-06-01");
        text(out, "releaseDate", QByteArray::number(1980 + h % 45) + "-06-01");
        text(out, "last_modified", QByteArray::number(1600000000 + h % 1000000));
        number(out, "rating", QByteArray::number(h % 10));
        number(out, "rating_5based", QByteArray::number(double(h % 50) / 10.0, 'f', 1));
        out += "\"backdrop_path\":[\"https://images.example/back/" + QByteArray::number(h) + ".jpg\"],";
        text(out, "youtube_trailer", "");
        text(out, "episode_run_time", QByteArray::number(20 + h % 40));
        id(out, "category_id", QString::number(2001 + int(h % quint32(cats))), i % 3 == 1);
        // The last member, so no comma follows the bracket. A member added after it must bring its
        // own comma.
        out += "\"category_ids\":[" + QByteArray::number(2001 + int(h % quint32(cats))) + "]";
        out += '}';
    }
    out += ']';
    return out;
}

// `info` takes one of four forms: an object with only the name, one full of nulls, a complete one,
// or an empty array. The array depends on the index alone, so movies 5, 11 and 17 have it whatever
// the detail shape. `movie_data` is complete in every case.
QByteArray ProviderCatalogue::movieInfo(int index) const
{
    if (index < 0 || index >= m_size.movies)
        return "{\"info\":[],\"movie_data\":[]}";
    QByteArray out = "{\"info\":";
    if (movieHasInfo(index) && m_detailShape == DetailShape::Absent) {
        out += "{\"name\":\"" + movieName(index).toUtf8() + "\"}";
    } else if (movieHasInfo(index) && m_detailShape == DetailShape::Nulls) {
        out += '{';
        // text() with "null" writes the four letters in quotes, while number() with "null" writes
        // a real JSON null. The mix makes a reader treat both as missing.
        text(out, "movie_image", "null");
        number(out, "tmdb_id", "null");
        number(out, "youtube_trailer", "null");
        number(out, "genre", "null");
        text(out, "plot", "");
        text(out, "cast", "null");
        number(out, "director", "null");
        text(out, "rating", "null");
        text(out, "releasedate", "null");
        // The one usable address comes last, after an empty text, the text "null" and a null, so a
        // reader that takes the first element finds no picture.
        out += "\"backdrop_path\":[\"\",\"null\",null,\"" + picture("back/" + QByteArray::number(index)) + "\"],";
        number(out, "duration_secs", "null");
        text(out, "duration", "null");
        number(out, "video", "null");
        number(out, "bitrate", "null", false);
        out += '}';
    } else if (movieHasInfo(index)) {
        out += '{';
        text(out, "movie_image", picture("poster/" + QByteArray::number(index)));
        text(out, "tmdb_id", QByteArray::number(10000 + index));
        text(out, "youtube_trailer", "dQw4w9WgXcQ");
        text(out, "genre", "Drama");
        text(out, "plot", "A story about " + movieName(index).toUtf8());
        text(out, "cast", "Ann, Bob");
        text(out, "director", "Cleo");
        number(out, "rating", "7.5");
        text(out, "releasedate", "2001-01-01");
        out += "\"backdrop_path\":[\"" + picture("back/" + QByteArray::number(index)) + "\"],";
        // 5400 seconds is the same length as the 01:30:00 below; keep the two in step.
        number(out, "duration_secs", "5400");
        text(out, "duration", "01:30:00");
        // Odd movies send an empty array where even ones send an object, so a reader must check
        // the type before it looks for members.
        out += "\"video\":"
               + QByteArray(index % 2 ? "[]"
                                      : R"({"codec_name":"h264","width":1920,"height":1080,"tags":{"language":"eng"}})")
               + ',';
        number(out, "bitrate", "4000", false);
        out += '}';
    } else {
        out += "[]";
    }
    out += ",\"movie_data\":{";
    id(out, "stream_id", movieStreamId(index), true);
    text(out, "name", movieName(index).toUtf8());
    text(out, "added", "1600000000");
    text(out, "category_id", "1001");
    text(out, "container_extension", index % 5 == 0 ? "mp4" : "mkv");
    text(out, "custom_sid", "");
    text(out, "direct_source", "", false);
    out += "}}";
    return out;
}

QByteArray ProviderCatalogue::seriesInfo(int index) const
{
    if (index < 0 || index >= m_size.series)
        return "{\"seasons\":[],\"info\":[],\"episodes\":[]}";
    // One to three seasons, by index: series 0 has one, series 1 two, series 2 three, and series 3
    // one again. The season list and the episodes share this count.
    const int seasons = 1 + index % 3;
    QByteArray out = "{\"seasons\":[";
    for (int s = 1; s <= seasons; ++s) {
        if (s > 1)
            out += ',';
        out += '{';
        text(out, "air_date", "2010-01-01");
        // Must equal the number of rounds in the episode loop below.
        number(out, "episode_count", "3");
        number(out, "id", QByteArray::number(s));
        text(out, "name", "Season " + QByteArray::number(s));
        text(out, "overview", "");
        number(out, "season_number", QByteArray::number(s));
        text(out, "cover", "");
        text(out, "cover_big", "", false);
        out += '}';
    }
    out += "],\"info\":{";
    // With the Absent shape the name is the only member, so its comma is dropped; the other two
    // shapes go on with more members.
    text(out, "name", seriesName(index).toUtf8(), m_detailShape != DetailShape::Absent);
    if (m_detailShape == DetailShape::Nulls) {
        text(out, "cover", "null");
        number(out, "plot", "null");
        text(out, "cast", "null");
        text(out, "director", "");
        number(out, "genre", "null");
        text(out, "releaseDate", "null");
        text(out, "rating", "null");
        number(out, "rating_5based", "null");
        out += "\"backdrop_path\":[\"null\",\"\"],";
        number(out, "youtube_trailer", "null");
        text(out, "episode_run_time", "null");
        number(out, "category_id", "null", false);
    } else if (m_detailShape == DetailShape::Full) {
        text(out, "cover", picture("cover/" + QByteArray::number(index)));
        text(out, "plot", "Seasons of " + seriesName(index).toUtf8());
        text(out, "cast", "Dan, Eve");
        text(out, "director", "Fay");
        text(out, "genre", "Comedy");
        text(out, "releaseDate", "2010-01-01");
        number(out, "rating", "8");
        number(out, "rating_5based", "4.5");
        // Odd series send an empty text in place of the array, even ones an array of two pictures.
        out += "\"backdrop_path\":"
               + (index % 2 ? QByteArray("\"\"") : "[\"" + picture("b") + "\",\"" + picture("b2") + "\"]") + ',';
        text(out, "youtube_trailer", "");
        text(out, "episode_run_time", "45");
        text(out, "category_id", "2001", false);
    }
    out += '}';
    // Series 4, 9, 14 and so on leave the member out altogether, although their seasons above
    // still announce three episodes each.
    if (seriesHasEpisodes(index)) {
        out += ",\"episodes\":{";
        for (int s = 1; s <= seasons; ++s) {
            if (s > 1)
                out += ',';
            // The episodes are an object keyed by the season number as text, not an array, so
            // season 2 is found under "2".
            out += '"' + QByteArray::number(s) + "\":[";
            for (int e = 1; e <= 3; ++e) {
                if (e > 1)
                    out += ',';
                out += '{';
                // Unique across series, since season and episode are at most 3 and stay below the
                // hundreds: series 7, season 2, episode 3 gives 700000 + 700 + 20 + 3 = 700723.
                text(out, "id", QByteArray::number(700000 + index * 100 + s * 10 + e));
                number(out, "episode_num", QByteArray::number(e));
                text(out, "title",
                     seriesName(index).toUtf8() + " S" + QByteArray::number(s) + "E" + QByteArray::number(e));
                text(out, "container_extension", "mkv");
                out += "\"info\":"
                       + QByteArray(e == 3 ? "[]" : R"({"plot":"Episode","duration_secs":1500,"name":"Ep"})") + ',';
                text(out, "custom_sid", "");
                text(out, "added", "1600000000");
                number(out, "season", QByteArray::number(s));
                text(out, "direct_source", "", false);
                out += '}';
            }
            out += ']';
        }
        out += '}';
    }
    out += '}';
    return out;
}

// List and delay change under one lock, so an answer never pairs the new guide with the old delay.
// The kept lists can stay, because guides aren't stored among them.
void ProviderCatalogue::setGuide(const QList<GuideEntry> &entries, int delayMs)
{
    QMutexLocker lock(&m_mutex);
    m_guide = entries;
    m_guideDelayMs = delayMs;
}

// Details are built for each request, so the new shape shows in those that start after this call.
void ProviderCatalogue::setDetailShape(DetailShape shape)
{
    QMutexLocker lock(&m_mutex);
    m_detailShape = shape;
    m_bodies.clear();
}

// Give the base without a slash at its end, as picture() adds "/pictures/" itself. An empty text
// goes back to the outside addresses.
void ProviderCatalogue::setPictureBase(const QString &baseUrl)
{
    QMutexLocker lock(&m_mutex);
    m_pictureBase = baseUrl;
    m_bodies.clear(); // answers made before name pictures elsewhere
}

// The handler captures nothing, so it works without any catalogue object. The name is all that
// follows "/pictures/", including folder and extension, such as "poster/12.png".
void ProviderCatalogue::installPictures(TestProvider &provider)
{
    provider.routePrefix(QStringLiteral("/pictures/"), [](const ProviderRequest &request) {
        const QString name = request.path.mid(int(qstrlen("/pictures/")));
        if (name.startsWith(QLatin1String("missing")))
            return ProviderResponse::notFound();
        // A colour of its own per name, so a test can tell the pictures apart.
        const uint h = qHash(name);
        QImage image(32, 48, QImage::Format_RGB32);
        // The three low bytes of the hash become red, green and blue: 0x804020 gives red 32, green
        // 64 and blue 128.
        image.fill(QColor::fromRgb(h & 0xff, (h >> 8) & 0xff, (h >> 16) & 0xff));
        QByteArray png;
        QBuffer buffer(&png);
        // The image can only be saved into an open device. The buffer writes straight into png, so
        // the bytes are complete once save() returns.
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return ProviderResponse::text(png, "image/png");
    });
}

// For number 42 and the name "poster/", the result ends in "poster/42.jpg" elsewhere or in
// "/pictures/poster/42.png" here. The suffix counts only for the outside address, as picture()
// adds its own.
QByteArray ProviderCatalogue::listPicture(const char *elsewhere, const char *name, quint32 number,
                                          const char *suffix) const
{
    // The lists point at pictures elsewhere unless this provider serves its own (the demo).
    if (m_pictureBase.isEmpty())
        return elsewhere + QByteArray::number(number) + suffix;
    return picture(name + QByteArray::number(number));
}

QByteArray ProviderCatalogue::picture(const QByteArray &name) const
{
    if (m_pictureBase.isEmpty())
        return "https://images.example/" + name + ".jpg";
    return m_pictureBase.toUtf8() + "/pictures/" + name + ".png";
}

// Call this only with m_mutex held and m_guide set, as it reads the list without checking either.
QByteArray ProviderCatalogue::guide(const QString &streamId) const
{
    // The offset moves only the texts, never the timestamps. With 3600, a programme at 20:00 local
    // time is written as 21:00, while start_timestamp still means 20:00.
    auto local = [](const QDateTime &at, int offset) {
        return at.toLocalTime().addSecs(offset).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    };
    QByteArray out = "{\"epg_listings\":[";
    for (int i = 0; i < m_guide->size(); ++i) {
        const GuideEntry &entry = m_guide->at(i);
        if (i)
            out += ',';
        out += '{';
        text(out, "id", QByteArray::number(i + 1));
        text(out, "epg_id", "1");
        text(out, "title", entry.title.toUtf8().toBase64());
        text(out, "lang", "en");
        text(out, "start", local(entry.start, entry.textOffsetSecs));
        text(out, "end", local(entry.end, entry.textOffsetSecs));
        text(out, "description", entry.description.toUtf8().toBase64());
        // Ends the object when no timestamps follow, hence the comma that depends on the entry.
        text(out, "channel_id", streamId.toUtf8(), entry.timestamps);
        if (entry.timestamps) {
            text(out, "start_timestamp", QByteArray::number(entry.start.toSecsSinceEpoch()));
            text(out, "stop_timestamp", QByteArray::number(entry.end.toSecsSinceEpoch()), false);
        }
        out += '}';
    }
    out += "]}";
    return out;
}

QList<GuideEntry> ProviderCatalogue::archiveProgrammes(const QDateTime &now)
{
    // The integer division drops the minutes, so 14:25 becomes 14:00. It counts hours in UTC, so
    // in a time zone with a half-hour offset the programmes start at half past.
    const qint64 hour = now.toSecsSinceEpoch() / 3600 * 3600;
    QList<GuideEntry> out;
    // 78 hours in steps of two give 39 programmes, numbered 0 to 38. Number 36 starts at the
    // current hour and is the one running at `now`.
    for (qint64 start = hour - 72 * 3600; start < hour + 6 * 3600; start += 2 * 3600) {
        GuideEntry entry;
        entry.title = QStringLiteral("Programme %1").arg(out.size());
        entry.description = QStringLiteral("From the archive");
        entry.start = QDateTime::fromSecsSinceEpoch(start);
        entry.end = QDateTime::fromSecsSinceEpoch(start + 2 * 3600);
        out.append(entry);
    }
    return out;
}

QByteArray ProviderCatalogue::archiveGuide(const QString &streamId) const
{
    // Read once and used for both the programmes and their flags. With a second reading, the hour
    // could turn in between and the flags no longer fit the list.
    const QDateTime now = QDateTime::currentDateTime();
    const QList<GuideEntry> entries = archiveProgrammes(now);
    QByteArray out = "{\"epg_listings\":[";
    for (int i = 0; i < entries.size(); ++i) {
        const GuideEntry &entry = entries.at(i);
        if (i)
            out += ',';
        out += '{';
        text(out, "id", QByteArray::number(i + 1));
        text(out, "epg_id", "1");
        // The stream id in the title: a test sees whose guide it got.
        text(out, "title", (entry.title + QStringLiteral(" · ") + streamId).toUtf8().toBase64());
        text(out, "lang", "en");
        text(out, "start", entry.start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8());
        text(out, "end", entry.end.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8());
        text(out, "description", entry.description.toUtf8().toBase64());
        text(out, "channel_id", streamId.toUtf8());
        text(out, "start_timestamp", QByteArray::number(entry.start.toSecsSinceEpoch()));
        text(out, "stop_timestamp", QByteArray::number(entry.end.toSecsSinceEpoch()));
        // Some providers send the flag as a number, others as text.
        number(out, "now_playing", entry.start <= now && now < entry.end ? "1" : "0");
        if (i % 2)
            number(out, "has_archive", entry.end <= now ? "1" : "0", false);
        else
            text(out, "has_archive", entry.end <= now ? "1" : "0", false);
        out += '}';
    }
    out += "]}";
    return out;
}

// The fixed guide for as long as none was set: four one-hour programmes that don't depend on the
// clock or the channel, apart from the channel_id. The accent in the titles shows whether a reader
// decodes the Base64 content as UTF-8.
QByteArray ProviderCatalogue::shortEpg(const QString &streamId) const
{
    QByteArray out = "{\"epg_listings\":[";
    for (int i = 0; i < 4; ++i) {
        if (i)
            out += ',';
        out += '{';
        text(out, "id", QByteArray::number(i + 1));
        text(out, "epg_id", "1");
        text(out, "title", ("Show " + QString::number(i) + QStringLiteral(" é")).toUtf8().toBase64());
        text(out, "lang", "en");
        // The "0" in front makes a two-digit hour only while i + 1 stays below 10.
        text(out, "start", "2026-12-15 0" + QByteArray::number(i) + ":00:00");
        text(out, "end", "2026-12-15 0" + QByteArray::number(i + 1) + ":00:00");
        text(out, "description", QByteArray("About it").toBase64());
        text(out, "channel_id", streamId.toUtf8());
        text(out, "start_timestamp", QByteArray::number(1765756800 + i * 3600));
        // One hour after the start above, so each programme stops at the second the next one
        // starts.
        text(out, "stop_timestamp", QByteArray::number(1765760400 + i * 3600), false);
        out += '}';
    }
    out += "]}";
    return out;
}
