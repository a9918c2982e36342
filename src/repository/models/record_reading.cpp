/*
 * Brings JSON values and database values down to one RawValue, a kind with its text, and turns
 * that into the values of record fields. fromVariant, fromOndemand and fromDom produce it;
 * optionalText, textForm and strictText then decide what a missing, null or empty value becomes.
 * Fractions from all three sources are printed by doubleText, so that a stored 4.5 and a received
 * 4.50 give the same text. Errors leave as RecordError through fail.
 */
#include "repository/models/record_reading.h"

#include <QLocale>
#include <charconv>

namespace reading {

std::optional<QString> optionalText(const RawValue &raw)
{
    switch (raw.kind) {
    case RawKind::Absent:
    case RawKind::Null: return std::nullopt;
    // Numbers, booleans and containers land here too, so an optional text field accepts the number
    // 12 as "12".
    default:
        if (raw.text.isEmpty())
            return std::nullopt;
        return raw.text;
    }
}

QString textForm(const RawValue &raw)
{
    if (raw.kind == RawKind::Absent || raw.kind == RawKind::Null)
        return QStringLiteral("null");
    return raw.text;
}

std::optional<QString> strictText(const RawValue &raw, std::string_view key)
{
    switch (raw.kind) {
    case RawKind::Absent:
    case RawKind::Null: return std::nullopt;
    case RawKind::String: return raw.text;
    // fail throws and does not return, so this branch needs no value.
    default: fail("member '" + std::string(key) + "' is not a text");
    }
}

QString numberText(std::string_view token)
{
    // The raw token of simdjson can run on to the next token and so end in whitespace, which would
    // otherwise become part of the field's text.
    while (!token.empty()
           && (token.back() == ' ' || token.back() == '\n' || token.back() == '\r' || token.back() == '\t'))
        token.remove_suffix(1);
    const bool fraction = token.find_first_of(".eE") != std::string_view::npos;
    if (!fraction)
        return QString::fromLatin1(token.data(), qsizetype(token.size()));
    double d = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), d);
    // A number outside the range of a double, such as 1e999, keeps the digits it was sent with and
    // does not fail the record.
    if (ec != std::errc())
        return QString::fromLatin1(token.data(), qsizetype(token.size()));
    return doubleText(d);
}

QString doubleText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // The 'g' format prints 5.0 as "5", so the decimal is added back. Texts with an exponent, inf
    // and nan are left alone, since 1e+300.0 would not be a number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf"))
        && !text.contains(QLatin1String("nan")))
        text += QLatin1String(".0");
    return text;
}

RawValue fromVariant(const QVariant &value)
{
    // isNull also catches a QVariant that holds nullptr, so both forms of no value become Null.
    // Absent does not come from here; readFlat supplies it for a key the row lacks.
    if (!value.isValid() || value.isNull())
        return {RawKind::Null, {}};
    switch (value.typeId()) {
    case QMetaType::QString: return {RawKind::String, value.toString()};
    case QMetaType::Bool: return {RawKind::Bool, value.toBool() ? QStringLiteral("true") : QStringLiteral("false")};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return {RawKind::Number, value.toString()};
    case QMetaType::Double:
    case QMetaType::Float: return {RawKind::Number, doubleText(value.toDouble())};
    case QMetaType::QVariantList: return {RawKind::Array, value.toString()};
    case QMetaType::QVariantMap: return {RawKind::Object, value.toString()};
    default: return {RawKind::String, value.toString()};
    }
}

RawValue fromOndemand(simdjson::ondemand::value value)
{
    using simdjson::ondemand::json_type;
    switch (check(value.type())) {
    case json_type::string: {
        // Most texts hold no escapes: take them straight from the answer, so the
        // parser never writes a second copy of every text of a large list.
        std::string_view token = value.raw_json_token();
        // Whitespace may follow the closing quote. A token of "abc" and a space is cut back to
        // five characters, and substr(1, 3) then gives abc.
        while (!token.empty() && token.back() != '"')
            token.remove_suffix(1);
        if (token.size() >= 2 && token.find('\\') == std::string_view::npos)
            return {RawKind::String, utf8(token.substr(1, token.size() - 2))};
        return {RawKind::String, utf8(check(value.get_string()))};
    }
    case json_type::number: return {RawKind::Number, numberText(value.raw_json_token())};
    case json_type::boolean:
        return {RawKind::Bool, check(value.get_bool()) ? QStringLiteral("true") : QStringLiteral("false")};
    case json_type::null: (void)value.is_null(); return {RawKind::Null, {}};
    // The raw text keeps the sender's spacing, while fromDom minifies: [1, 2] stays as it is here
    // and becomes [1,2] there, so container texts from the two paths can differ for equal data.
    case json_type::array: return {RawKind::Array, utf8(check(check(value.get_array()).raw_json()))};
    case json_type::object: return {RawKind::Object, utf8(check(check(value.get_object()).raw_json()))};
    }
    return {};
}

RawValue fromDom(simdjson::dom::element element)
{
    using simdjson::dom::element_type;
    switch (element.type()) {
    // value_unsafe skips the error test, which holds here because the switch has just established
    // the type.
    case element_type::STRING: return {RawKind::String, utf8(element.get_string().value_unsafe())};
    case element_type::INT64: return {RawKind::Number, QString::number(element.get_int64().value_unsafe())};
    case element_type::UINT64: return {RawKind::Number, QString::number(element.get_uint64().value_unsafe())};
    case element_type::DOUBLE: return {RawKind::Number, doubleText(element.get_double().value_unsafe())};
    case element_type::BOOL:
        return {RawKind::Bool, element.get_bool().value_unsafe() ? QStringLiteral("true") : QStringLiteral("false")};
    case element_type::NULL_VALUE: return {RawKind::Null, {}};
    case element_type::ARRAY: return {RawKind::Array, QString::fromStdString(simdjson::minify(element))};
    case element_type::OBJECT: return {RawKind::Object, QString::fromStdString(simdjson::minify(element))};
    }
    return {};
}

void fail(simdjson::error_code error) { throw RecordError(simdjson::error_message(error)); }

void fail(const std::string &message) { throw RecordError(message); }

} // namespace reading
