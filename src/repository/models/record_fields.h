#pragma once
// The catalogue records seen as rows of named fields: the keys a record is read
// and written under, and the value of one field by its position among them.
// Lists and route pages reach a record's fields this way, without turning the
// record into a map.
#include "repository/models/category_model.h"
#include "repository/models/channel_live.h"
#include "repository/models/channel_movie.h"
#include "repository/models/channel_serie.h"
#include "repository/models/search_hit.h"
#include "repository/models/serie_details.h"
#include "repository/models/watching_model.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QVariant>

/// Specialised for each record a list can show.
template <class R> struct RecordFields;

/// The fields of a record type, read through plain function pointers so that
/// one untyped list can serve every record.
struct RecordFieldTable {
    /// The keys: "id" first where the record has a row key, then the record's own keys in order.
    QList<QByteArray> keys;
    /// The key a list is searched by and shown with when nothing else is asked ("name", "category_name", "title").
    int nameKey = 0;
};

#define TAVOLIN_RECORD_FIELDS(Record)                                                                                  \
    template <> struct RecordFields<Record> {                                                                          \
        static const RecordFieldTable &table();                                                                        \
        /** The field as a QML value: text (none as empty text), or a number where the record keeps one. */            \
        static QVariant value(const Record &record, int key);                                                          \
        /** The field as text, as a filter compares it (none: empty). */                                               \
        static QString text(const Record &record, int key);                                                            \
        /** The same text without touching the string's shared data: a view of the stored field, or of   */            \
        /** `scratch` for a field the record works out. Searching 150,000 rows reads each name only once. */           \
        static QStringView view(const Record &record, int key, QString &scratch);                                      \
    };

TAVOLIN_RECORD_FIELDS(ChannelLive)
TAVOLIN_RECORD_FIELDS(ChannelMovie)
TAVOLIN_RECORD_FIELDS(ChannelSerie)
TAVOLIN_RECORD_FIELDS(CategoryModel)
TAVOLIN_RECORD_FIELDS(Episode)
TAVOLIN_RECORD_FIELDS(WatchingModel)
TAVOLIN_RECORD_FIELDS(SearchHit)
#undef TAVOLIN_RECORD_FIELDS

/// The field under `key` of a record held in a QVariant (any record above);
/// an invalid QVariant when the value holds no such record or the record no such key.
QVariant recordFieldValue(const QVariant &record, QStringView key);
