#pragma once
// Members of the detail answers that hold other records or lists.
#include "repository/models/record_reading.h"

#include <QStringList>

namespace detail {

/// Absent or null → none; an object → the nested record; anything else fails the reading.
template <class R> std::optional<R> nested(simdjson::dom::object object, const char *key)
{
    simdjson::dom::element value;
    if (object[key].get(value) || value.is_null())
        return std::nullopt;
    if (!value.is_object())
        reading::fail(std::string("member '") + key + "' is not an object");
    return R::fromJson(value.get_object().value_unsafe());
}

/// Absent or null → empty; a list → each element's text form; a text → empty when
/// textIsEmpty, else the reading fails; anything else fails the reading.
inline QStringList textList(simdjson::dom::object object, const char *key, bool textIsEmpty)
{
    simdjson::dom::element value;
    if (object[key].get(value) || value.is_null())
        return {};
    if (value.is_string() && textIsEmpty)
        return {};
    if (!value.is_array())
        reading::fail(std::string("member '") + key + "' is not a list");
    QStringList out;
    const simdjson::dom::array itemList = value.get_array().value_unsafe();
    for (simdjson::dom::element item : itemList)
        out << reading::textForm(reading::fromDom(item));
    return out;
}

} // namespace detail
