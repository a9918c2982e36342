#pragma once
// The reading rules shared by every catalogue record. A provider answer (read
// with simdjson) and a database row (a QVariantMap) both come down to one
// RawValue per key, and the rules turn that into the record's field.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <simdjson.h>

// RecordError (a record that cannot be read) is shared with the account records.
#include "repository/models/user_model.h"

enum class RawKind { Absent, Null, String, Number, Bool, Array, Object };

/// @brief One member as read from JSON or a row, before a rule decides what it becomes.
struct RawValue {
    RawKind kind = RawKind::Absent;
    QString text; // the string, the number's text, "true"/"false", or the raw JSON of a container
};

namespace reading {

// IdText: the row key of a live channel: absent → none, otherwise the text form.
enum class Rule { OptionalText, TextForm, StrictText, IdText };

/// Absent, null or empty → none; anything else → its text.
std::optional<QString> optionalText(const RawValue &raw);
/// Absent or null → "null"; anything else → its text (an empty text stays empty).
QString textForm(const RawValue &raw);
/// Absent or null → none; a string → it; any other JSON type makes the reading fail.
std::optional<QString> strictText(const RawValue &raw, std::string_view key);

/// The text of a JSON number: integers keep their own digits (ids longer than a
/// double's precision survive), fractions print shortest with at least one
/// decimal (4.5 → "4.5", 5.0 → "5.0").
QString numberText(std::string_view token);
/// Shortest text of a double with at least one decimal: 4.5 → "4.5", 5.0 → "5.0".
QString doubleText(double value);

RawValue fromVariant(const QVariant &value);
/// Reads a member of an on-demand document. Containers are skipped over and
/// keep their raw JSON text.
RawValue fromOndemand(simdjson::ondemand::value value);
RawValue fromDom(simdjson::dom::element element);

inline QString utf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

/// Throws RecordError with the simdjson error text.
[[noreturn]] void fail(simdjson::error_code error);
[[noreturn]] void fail(const std::string &message);

template <class T> T check(simdjson::simdjson_result<T> &&result)
{
    T out;
    if (auto error = std::move(result).get(out))
        fail(error);
    return out;
}

// Flat records: a table of (key, member, rule). The same table reads from JSON
// and from rows and gives the written keys in order.
template <class R> struct FlatField {
    const char *key;
    std::optional<QString> R::*optional = nullptr; // OptionalText / StrictText members
    QString R::*text = nullptr; // TextForm members
    Rule rule = Rule::OptionalText;
};

template <class R> void apply(R &record, const FlatField<R> &field, const RawValue &raw)
{
    switch (field.rule) {
    case Rule::OptionalText: record.*field.optional = optionalText(raw); break;
    case Rule::StrictText: record.*field.optional = strictText(raw, field.key); break;
    case Rule::IdText:
        record.*field.optional = raw.kind == RawKind::Absent ? std::nullopt : std::optional<QString>(textForm(raw));
        break;
    case Rule::TextForm: record.*field.text = textForm(raw); break;
    }
}

template <class R, size_t N> int indexOf(const std::array<FlatField<R>, N> &fields, std::string_view key)
{
    for (size_t i = 0; i < N; ++i) {
        if (key == fields[i].key)
            return int(i);
    }
    return -1;
}

template <class R, size_t N> void finishAbsent(R &record, const std::array<FlatField<R>, N> &fields, quint64 seen)
{
    static_assert(N <= 64);
    for (size_t i = 0; i < N; ++i) {
        if (!(seen & (quint64(1) << i)))
            apply<R>(record, fields[i], RawValue{});
    }
}

/// A member's name read in place when it holds no escape (the usual case), so
/// the parser does not copy every name of a large list into its own buffer.
inline std::string_view memberName(simdjson::ondemand::field &member)
{
    const char *start = member.key().raw();
    const char *end = start;
    while (*end != '"' && *end != '\\')
        ++end; // the closing quote is there: the parser checked the text's strings
    if (*end == '"')
        return {start, size_t(end - start)};
    return check(member.unescaped_key());
}

template <class R, size_t N> R readFlat(const std::array<FlatField<R>, N> &fields, simdjson::ondemand::object object)
{
    R record;
    quint64 seen = 0;
    for (auto result : object) {
        simdjson::ondemand::field member = check(std::move(result));
        const int i = indexOf(fields, memberName(member));
        if (i < 0)
            continue; // unknown members are skipped by the iterator
        apply<R>(record, fields[i], fromOndemand(member.value()));
        seen |= quint64(1) << i;
    }
    finishAbsent(record, fields, seen);
    return record;
}

template <class R, size_t N> R readFlat(const std::array<FlatField<R>, N> &fields, simdjson::dom::object object)
{
    R record;
    quint64 seen = 0;
    for (auto member : object) {
        const int i = indexOf(fields, member.key);
        if (i < 0)
            continue;
        apply<R>(record, fields[i], fromDom(member.value));
        seen |= quint64(1) << i;
    }
    finishAbsent(record, fields, seen);
    return record;
}

template <class R, size_t N> R readFlat(const std::array<FlatField<R>, N> &fields, const QVariantMap &row)
{
    R record;
    for (size_t i = 0; i < N; ++i) {
        const auto it = row.constFind(QLatin1String(fields[i].key));
        apply<R>(record, fields[i], it == row.constEnd() ? RawValue{} : fromVariant(*it));
    }
    return record;
}

template <class R> QVariant fieldValue(const R &record, const FlatField<R> &field)
{
    if (field.text)
        return record.*field.text;
    const auto &value = record.*field.optional;
    return value ? QVariant(*value) : QVariant();
}

} // namespace reading

/// The flags of the catalogue rows count as set only when they hold "1".
inline bool isFlagSet(const std::optional<QString> &flag) { return flag && *flag == QLatin1String("1"); }
inline bool isFlagSet(const QString &flag) { return flag == QLatin1String("1"); }

/// A written record: keys in their written order with their values (none as a null QVariant).
using WrittenMap = QList<std::pair<QString, QVariant>>;

namespace reading {

/// The written keys of a record as column names, in their written order.
template <size_t N> QStringList keyList(const std::array<const char *, N> &keys)
{
    QStringList out;
    out.reserve(qsizetype(N));
    for (const char *key : keys)
        out << QLatin1String(key);
    return out;
}

/// The text of a plain field, whichever form the record keeps it in (none: NULL).
template <class R> std::optional<QString> fieldText(const R &record, const FlatField<R> &field)
{
    if (field.text)
        return record.*field.text;
    return record.*field.optional;
}

/// The record's written keys with their values (record.writtenValue(i)), none as a null QVariant.
template <class R, size_t N> WrittenMap writtenMap(const R &record, const std::array<const char *, N> &keys)
{
    WrittenMap out;
    out.reserve(qsizetype(N));
    for (size_t i = 0; i < N; ++i) {
        const auto value = record.writtenValue(int(i));
        out.append({QLatin1String(keys[i]), value ? QVariant(*value) : QVariant()});
    }
    return out;
}

} // namespace reading
