#pragma once
// Walking a provider's list answer (a JSON array of objects) one record at a
// time, so a catalogue of any size never exists twice in memory: the caller
// decides whether to keep each record or to write it straight to the database.
#include "repository/models/record_reading.h"

#include <QByteArray>

namespace reading {

/// Grows the buffer's capacity so the parser may read its padding bytes past the
/// end without a copy of the whole answer.
inline void ensurePadding(QByteArray &json)
{
    if (json.capacity() < json.size() + qsizetype(simdjson::SIMDJSON_PADDING))
        json.reserve(json.size() + qsizetype(simdjson::SIMDJSON_PADDING));
}

/// Calls fn(record) for each element, in order; returns the number of elements.
/// Throws RecordError when the text is not JSON, not an array, an element is not
/// an object or a record cannot be read.
template <class R, class F> qsizetype forEachRecord(QByteArray &json, F &&fn)
{
    ensurePadding(json);
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document doc;
    if (auto error = parser.iterate(json.constData(), size_t(json.size()), size_t(json.capacity())).get(doc))
        fail(error);
    simdjson::ondemand::array array;
    if (auto error = doc.get_array().get(array))
        fail(error);
    qsizetype count = 0;
    for (auto element : array) {
        simdjson::ondemand::object object;
        if (auto error = element.get_object().get(object))
            fail(error);
        fn(R::fromJson(object));
        ++count;
    }
    // Trailing garbage after the array makes the answer unreadable too.
    qsizetype end = json.size();
    while (end > 0 && (json[end - 1] == ' ' || json[end - 1] == '\n' || json[end - 1] == '\r' || json[end - 1] == '\t'))
        --end;
    if (end == 0 || json[end - 1] != ']')
        fail("trailing content after the list");
    return count;
}

template <class R> QList<R> readList(QByteArray json)
{
    QList<R> out;
    forEachRecord<R>(json, [&](R &&record) { out.append(std::move(record)); });
    return out;
}

/// Parses a JSON object answer with the DOM reader (small answers: details, guide).
template <class R> R readObject(const QByteArray &json)
{
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (auto error = parser.parse(json.constData(), size_t(json.size())).get(root))
        fail(error);
    if (!root.is_object())
        fail("the answer is not an object");
    return R::fromJson(root.get_object().value_unsafe());
}

} // namespace reading
