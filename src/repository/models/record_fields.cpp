#include "repository/models/record_fields.h"

namespace {

// Putting "id" at position 0 moves the written keys up by one: written key i sits at position i +
// 1. The calls to writtenValue(key - 1) below undo that shift.
QList<QByteArray> withId(const auto &writtenKeys)
{
    QList<QByteArray> keys{QByteArrayLiteral("id")};
    for (const char *key : writtenKeys)
        keys.append(QByteArray(key));
    return keys;
}

int keyIndex(const RecordFieldTable &table, const char *key) { return int(table.keys.indexOf(QByteArray(key))); }

// The three channel records: "id", then the written keys, every one of them text.
// The members in the same order, so a field is read in place; nullptr for the
// one the record works out when it writes it (a series' backdrop list).
template <class R> using Member = std::optional<QString> R::*;

const std::array<Member<ChannelLive>, 17> kLiveMembers{{
    &ChannelLive::id,
    &ChannelLive::name,
    &ChannelLive::accountName,
    &ChannelLive::streamType,
    &ChannelLive::streamId,
    &ChannelLive::streamIcon,
    &ChannelLive::epgChannelId,
    &ChannelLive::added,
    &ChannelLive::categoryId,
    &ChannelLive::customSid,
    &ChannelLive::tvArchive,
    &ChannelLive::tvArchiveDuration,
    &ChannelLive::directSource,
    &ChannelLive::isFavourite,
    &ChannelLive::recentViewed,
    &ChannelLive::categoryIds,
    &ChannelLive::num,
}};
const std::array<Member<ChannelMovie>, 24> kMovieMembers{{
    &ChannelMovie::id,
    &ChannelMovie::name,
    &ChannelMovie::accountName,
    &ChannelMovie::title,
    &ChannelMovie::year,
    &ChannelMovie::streamType,
    &ChannelMovie::streamId,
    &ChannelMovie::streamIcon,
    &ChannelMovie::rating,
    &ChannelMovie::rating5based,
    &ChannelMovie::added,
    &ChannelMovie::plot,
    &ChannelMovie::cast,
    &ChannelMovie::director,
    &ChannelMovie::genre,
    &ChannelMovie::releaseDate,
    &ChannelMovie::youtubeTrailer,
    &ChannelMovie::categoryId,
    &ChannelMovie::containerExtension,
    &ChannelMovie::customSid,
    &ChannelMovie::directSource,
    &ChannelMovie::isFavourite,
    &ChannelMovie::recentViewed,
    &ChannelMovie::categoryIds,
}};
const std::array<Member<ChannelSerie>, 23> kSerieMembers{{
    &ChannelSerie::id,           &ChannelSerie::name,           &ChannelSerie::accountName,
    &ChannelSerie::title,        &ChannelSerie::year,           &ChannelSerie::streamType,
    &ChannelSerie::seriesId,     &ChannelSerie::cover,          &ChannelSerie::plot,
    &ChannelSerie::cast,         &ChannelSerie::director,       &ChannelSerie::genre,
    &ChannelSerie::releaseDate,  &ChannelSerie::rating,         &ChannelSerie::rating5based,
    nullptr /* backdrop_path */, &ChannelSerie::youtubeTrailer, &ChannelSerie::episodeRunTime,
    &ChannelSerie::categoryId,   &ChannelSerie::isFavourite,    &ChannelSerie::recentViewed,
    &ChannelSerie::categoryIds,  &ChannelSerie::lastModified,
}};
// These checks compare sizes only: a forgotten member stops the build, but two members in the
// wrong order still compile and would be read under each other's keys. The + 1 stands for "id".
static_assert(kLiveMembers.size() == ChannelLive::kWrittenKeys.size() + 1);
static_assert(kMovieMembers.size() == ChannelMovie::kWrittenKeys.size() + 1);
static_assert(kSerieMembers.size() == ChannelSerie::kWrittenKeys.size() + 1);

// The view points into the record, or into scratch for a computed field, so it holds only while
// the record is unchanged and scratch is not reused. A missing value and a position out of range
// both give a null view.
template <class R, size_t N>
QStringView channelView(const std::array<Member<R>, N> &members, const R &record, int key, QString &scratch)
{
    if (key < 0 || key >= int(N))
        return {};
    if (const Member<R> member = members[size_t(key)]) {
        const std::optional<QString> &value = record.*member;
        return value ? QStringView(*value) : QStringView();
    }
    scratch = record.writtenValue(key - 1).value_or(QString());
    return scratch;
}

// Returns a QString of its own, so unlike a view the result may outlive the record. A missing
// value and a position out of range both come back as empty text.
template <class R, size_t N> QString channelText(const std::array<Member<R>, N> &members, const R &record, int key)
{
    if (key < 0 || key >= int(N))
        return {};
    if (const Member<R> member = members[size_t(key)])
        return (record.*member).value_or(QString());
    return record.writtenValue(key - 1).value_or(QString());
}

template <class R> const RecordFieldTable &channelTable()
{
    // Each record type has its own static here, because each instantiation of the template does.
    // C++ runs the initialiser once even when several threads make the first call.
    static const RecordFieldTable table = [] {
        RecordFieldTable t{withId(R::kWrittenKeys), 0};
        t.nameKey = keyIndex(t, "name");
        return t;
    }();
    return table;
}

// Records without a written-keys list: one row per key with how to read it.
template <class R> struct Field {
    const char *key;
    QString (*text)(const R &);
    QVariant (*number)(const R &) = nullptr; // fields the record keeps as numbers
};

// The order of the rows defines the positions. The list name comes from "title" at position 2, not
// from "name" at position 12, which belongs to the optional info.
const std::array<Field<Episode>, 16> kEpisodeFields{{
    {"id", [](const Episode &e) { return e.id; }},
    {"episode_num", [](const Episode &e) { return e.episodeNum; }},
    {"title", [](const Episode &e) { return e.title.value_or(QString()); }},
    {"container_extension", [](const Episode &e) { return e.containerExtension; }},
    {"custom_sid", [](const Episode &e) { return e.customSid; }},
    {"added", [](const Episode &e) { return e.added; }},
    {"season", [](const Episode &e) { return e.season; }},
    {"direct_source", [](const Episode &e) { return e.directSource; }},
    // The keys of the episode's `info`, empty when the provider sent none.
    {"movie_image", [](const Episode &e) { return e.info ? e.info->movieImage : QString(); }},
    {"plot", [](const Episode &e) { return e.info ? e.info->plot : QString(); }},
    {"releasedate", [](const Episode &e) { return e.info ? e.info->releasedate : QString(); }},
    {"rating", [](const Episode &e) { return e.info ? e.info->rating : QString(); }},
    {"name", [](const Episode &e) { return e.info ? e.info->name.value_or(QString()) : QString(); }},
    {"duration_secs", [](const Episode &e) { return e.info ? e.info->durationSecs : QString(); }},
    {"duration", [](const Episode &e) { return e.info ? e.info->duration : QString(); }},
    {"bitrate", [](const Episode &e) { return e.info ? e.info->bitrate : QString(); }},
}};

// The rows with a second reader keep their number in value() while text() prints it: a duration of
// 90 is the number 90 in one and "90" in the other.
const std::array<Field<WatchingModel>, 8> kWatchingFields{{
    {"id", [](const WatchingModel &w) { return w.id; }},
    {"url", [](const WatchingModel &w) { return w.url; }},
    {"title", [](const WatchingModel &w) { return w.title; }},
    {"image", [](const WatchingModel &w) { return w.image; }},
    {"type_vod", [](const WatchingModel &w) { return QString::number(int(w.typeVod)); },
     [](const WatchingModel &w) { return QVariant(int(w.typeVod)); }},
    {"duration", [](const WatchingModel &w) { return QString::number(w.duration); },
     [](const WatchingModel &w) { return QVariant(w.duration); }},
    {"slideValue", [](const WatchingModel &w) { return QString::number(w.slideValue); },
     [](const WatchingModel &w) { return QVariant(w.slideValue); }},
    {"account_name", [](const WatchingModel &w) { return w.accountName; }},
}};

const std::array<Field<SearchHit>, 7> kSearchHitFields{{
    {"section", [](const SearchHit &h) { return h.section; }},
    {"title", [](const SearchHit &h) { return h.title; }},
    {"category", [](const SearchHit &h) { return h.category; }},
    {"picture", [](const SearchHit &h) { return h.picture; }},
    {"channel", [](const SearchHit &h) { return h.channel; }},
    {"start", [](const SearchHit &h) { return QString::number(h.start); },
     [](const SearchHit &h) { return QVariant(h.start); }},
    {"stop", [](const SearchHit &h) { return QString::number(h.stop); },
     [](const SearchHit &h) { return QVariant(h.stop); }},
}};

template <class R, size_t N> const RecordFieldTable &tableOf(const std::array<Field<R>, N> &fields, const char *nameKey)
{
    // There is one static per record type and array size, not per argument: the first call fills
    // it and the arguments of later calls are ignored. This works because each record type here
    // passes a single array and name key; a second array of the same type and size would get the
    // first one's table.
    static const RecordFieldTable table = [&] {
        RecordFieldTable t;
        for (const Field<R> &field : fields)
            t.keys.append(QByteArray(field.key));
        t.nameKey = keyIndex(t, nameKey);
        return t;
    }();
    return table;
}

template <class R, size_t N> QString textOf(const std::array<Field<R>, N> &fields, const R &record, int key)
{
    return key >= 0 && key < int(N) ? fields[size_t(key)].text(record) : QString();
}

template <class R, size_t N> QVariant valueOf(const std::array<Field<R>, N> &fields, const R &record, int key)
{
    if (key < 0 || key >= int(N))
        return {};
    const Field<R> &field = fields[size_t(key)];
    return field.number ? field.number(record) : QVariant(field.text(record));
}

// The cast below is unchecked: the holder must contain exactly an R, which recordFieldValue
// establishes by comparing meta types before it calls this.
template <class R> QVariant fieldOf(const QVariant &holder, QStringView key)
{
    const int index = int(RecordFields<R>::table().keys.indexOf(key.toUtf8()));
    // Without this test an unknown key of a channel record would come back as a valid empty text,
    // because channelText answers -1 that way, and not as an invalid QVariant.
    if (index < 0)
        return {};
    return RecordFields<R>::value(*static_cast<const R *>(holder.constData()), index);
}

} // namespace

// The channel fields are all text, so value() only wraps the text, and a missing field arrives as
// an empty string rather than an invalid QVariant.
#define TAVOLIN_CHANNEL_FIELDS(Record, members)                                                                        \
    const RecordFieldTable &RecordFields<Record>::table() { return channelTable<Record>(); }                           \
    QString RecordFields<Record>::text(const Record &record, int key) { return channelText(members, record, key); }    \
    QVariant RecordFields<Record>::value(const Record &record, int key) { return channelText(members, record, key); }  \
    QStringView RecordFields<Record>::view(const Record &record, int key, QString &scratch)                            \
    {                                                                                                                  \
        return channelView(members, record, key, scratch);                                                             \
    }

TAVOLIN_CHANNEL_FIELDS(ChannelLive, kLiveMembers)
TAVOLIN_CHANNEL_FIELDS(ChannelMovie, kMovieMembers)
TAVOLIN_CHANNEL_FIELDS(ChannelSerie, kSerieMembers)
#undef TAVOLIN_CHANNEL_FIELDS

const RecordFieldTable &RecordFields<CategoryModel>::table()
{
    static const RecordFieldTable table = [] {
        RecordFieldTable t{withId(CategoryModel::kWrittenKeys), 0};
        t.nameKey = keyIndex(t, "category_name");
        return t;
    }();
    return table;
}

QString RecordFields<CategoryModel>::text(const CategoryModel &record, int key)
{
    if (key == 0)
        return record.id ? QString::number(*record.id) : QString();
    // The upper bound is inclusive because of "id": with n written keys the valid positions are 0
    // to n.
    if (key < 0 || key > int(CategoryModel::kWrittenKeys.size()))
        return {};
    return record.writtenValue(key - 1).value_or(QString());
}

QStringView RecordFields<CategoryModel>::view(const CategoryModel &record, int key, QString &scratch)
{
    // Cases 1 to 5 must follow the order of the written keys, or view() and text() would disagree.
    // They point at stored members without a copy; the id, which has to be formatted, and
    // positions out of range go through text() into scratch.
    switch (key) {
    case 1: return record.categoryId;
    case 2: return record.categoryName;
    case 3: return record.parentId;
    case 4: return record.parentalControl;
    case 5: return record.isHide;
    default: scratch = text(record, key); return scratch;
    }
}

QVariant RecordFields<CategoryModel>::value(const CategoryModel &record, int key)
{
    // The id stays a number here, and a missing one is an invalid QVariant, while the other fields
    // are text.
    if (key == 0)
        return record.id ? QVariant(*record.id) : QVariant();
    return text(record, key);
}

const RecordFieldTable &RecordFields<Episode>::table() { return tableOf(kEpisodeFields, "title"); }
QString RecordFields<Episode>::text(const Episode &record, int key) { return textOf(kEpisodeFields, record, key); }
QVariant RecordFields<Episode>::value(const Episode &record, int key) { return valueOf(kEpisodeFields, record, key); }
// The row readers return their text by value, so there is no stored string to point at. Scratch
// keeps the text alive, and the view ends with the next use of scratch.
QStringView RecordFields<Episode>::view(const Episode &record, int key, QString &scratch)
{
    scratch = text(record, key);
    return scratch;
}

const RecordFieldTable &RecordFields<WatchingModel>::table() { return tableOf(kWatchingFields, "title"); }
QString RecordFields<WatchingModel>::text(const WatchingModel &record, int key)
{
    return textOf(kWatchingFields, record, key);
}
QVariant RecordFields<WatchingModel>::value(const WatchingModel &record, int key)
{
    return valueOf(kWatchingFields, record, key);
}
QStringView RecordFields<WatchingModel>::view(const WatchingModel &record, int key, QString &scratch)
{
    scratch = text(record, key);
    return scratch;
}

const RecordFieldTable &RecordFields<SearchHit>::table() { return tableOf(kSearchHitFields, "title"); }
QString RecordFields<SearchHit>::text(const SearchHit &record, int key)
{
    return textOf(kSearchHitFields, record, key);
}
QVariant RecordFields<SearchHit>::value(const SearchHit &record, int key)
{
    return valueOf(kSearchHitFields, record, key);
}
QStringView RecordFields<SearchHit>::view(const SearchHit &record, int key, QString &scratch)
{
    scratch = text(record, key);
    return scratch;
}

QVariant recordFieldValue(const QVariant &record, QStringView key)
{
    const QMetaType type = record.metaType();
    if (type == QMetaType::fromType<ChannelLive>())
        return fieldOf<ChannelLive>(record, key);
    if (type == QMetaType::fromType<ChannelMovie>())
        return fieldOf<ChannelMovie>(record, key);
    if (type == QMetaType::fromType<ChannelSerie>())
        return fieldOf<ChannelSerie>(record, key);
    if (type == QMetaType::fromType<CategoryModel>())
        return fieldOf<CategoryModel>(record, key);
    if (type == QMetaType::fromType<Episode>())
        return fieldOf<Episode>(record, key);
    if (type == QMetaType::fromType<WatchingModel>())
        return fieldOf<WatchingModel>(record, key);
    if (type == QMetaType::fromType<SearchHit>())
        return fieldOf<SearchHit>(record, key);
    return {};
}
