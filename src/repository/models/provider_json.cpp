/*
 * Reads provider answers in two independent steps: one re-encodes a body as UTF-8 after the
 * charset in its content type, the other parses the text and copies the JSON tree into QVariants.
 * simdjson accepts UTF-8 only, so a body in another charset has to go through the first step
 * before the second. Nothing is kept between calls, and the resulting map holds no pointer into
 * the parsed text.
 */
#include "repository/models/provider_json.h"

#include "repository/models/user_model.h"

#include <QStringDecoder>
#include <simdjson.h>

namespace {
QVariant toVariant(simdjson::dom::element element)
{
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::OBJECT: {
        QVariantMap map;
        // The map keeps one value per key, so a repeated key ends with its last value:
        // {"a":1,"a":2} gives a = 2.
        for (auto field : simdjson::dom::object(element)) {
            map.insert(QString::fromUtf8(field.key.data(), qsizetype(field.key.size())), toVariant(field.value));
        }
        return map;
    }
    case element_type::ARRAY: {
        QVariantList list;
        for (auto item : simdjson::dom::array(element))
            list.append(toVariant(item));
        return list;
    }
    case element_type::INT64: return QVariant::fromValue<qint64>(int64_t(element));
    // simdjson reports this type only for integers above the qint64 maximum, 9223372036854775807.
    case element_type::UINT64: return QVariant::fromValue<quint64>(uint64_t(element));
    case element_type::DOUBLE: return double(element);
    case element_type::STRING: {
        const std::string_view text(element);
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    case element_type::BOOL: return bool(element);
    case element_type::NULL_VALUE: return QVariant::fromValue(nullptr);
    }
    return {};
}
} // namespace

QVariantMap parseProviderObject(std::string_view json)
{
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    const auto error = parser.parse(json.data(), json.size()).get(root);
    if (error)
        throw RecordError(std::string("invalid JSON: ") + simdjson::error_message(error));
    // Valid JSON such as [] or 5 parses without an error, so it has to be turned away here.
    if (root.type() != simdjson::dom::element_type::OBJECT)
        throw RecordError("the answer is not a JSON object");
    return toVariant(root).toMap();
}

QByteArray bodyAsUtf8(const QByteArray &body, const QByteArray &contentType)
{
    const QByteArray lower = contentType.toLower();
    const int at = lower.indexOf("charset=");
    if (at < 0)
        return body;
    // The 8 is the length of "charset=". For text/html; charset="ISO-8859-1"; x=1 this leaves
    // "iso-8859-1"; x=1, the cut at the semicolon drops the last parameter, and the quotes go
    // next.
    QByteArray charset = lower.mid(at + 8);
    const int end = charset.indexOf(';');
    if (end >= 0)
        charset.truncate(end);
    charset = charset.trimmed();
    if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
        charset = charset.mid(1, charset.size() - 2);
    if (charset.isEmpty() || charset == "utf-8" || charset == "utf8")
        return body;
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid()) {
        // Qt decodes the common charsets without ICU; anything else most
        // likely means "Latin-1" on the providers seen so far.
        if (charset == "windows-1252" || charset == "cp1252" || charset == "us-ascii" || charset == "ascii")
            decoder = QStringDecoder(QStringDecoder::Latin1);
        else
            return body;
    }
    const QString text = decoder(body);
    return text.toUtf8();
}
