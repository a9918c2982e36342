#pragma once
// Small answers of the provider (login, server settings) read with simdjson,
// the one JSON reader for provider answers, into Qt values.
#include <QByteArray>
#include <QVariant>
#include <string_view>

/// Decodes a JSON object text into a map: numbers stay numbers (integers as
/// qint64, others as double), null becomes a null QVariant, nested objects and
/// arrays become maps and lists. Throws RecordError when the text is not valid
/// JSON or not an object.
QVariantMap parseProviderObject(std::string_view json);

/// The body of an answer re-encoded as UTF-8, using the charset of its
/// Content-Type header (UTF-8 when none or unknown is named).
QByteArray bodyAsUtf8(const QByteArray &body, const QByteArray &contentType);
