#pragma once
// How a typed search text and a stored name are compared. SQLite's own LIKE knows the
// case of ASCII letters only, and takes "%" and "_" as wildcards; a viewer expects
// "amelie" to find "Amélie", "σ" to find "Σ" and "ς", "istanbul" to find "İstanbul",
// and "50%" to mean those three characters. Names are stored with a folded key beside
// them (`name_key`), and a search looks for the folded text inside it.
#include <QString>
#include <QStringView>
#include <optional>

namespace search {

/// The key a name is stored and searched under: case folded in every script, compatibility
/// forms unified (ligatures, full-width letters), accents and other marks dropped, and the
/// letters that carry their accent inside them spelt plain ("ø" as "o", "ß" as "ss").
QString foldKey(QStringView text);
inline QString foldKey(const QString &text) { return foldKey(QStringView(text)); }
std::optional<QString> foldKey(const std::optional<QString> &text);

/// Case folded only, accents kept: what a search that names its accents compares.
QString foldCase(QStringView text);
inline QString foldCase(const QString &text) { return foldCase(QStringView(text)); }

/// Whether the viewer typed accents (or a letter that carries one): then the accents must
/// match as typed, and only the case is ignored.
bool hasAccents(QStringView text);
inline bool hasAccents(const QString &text) { return hasAccents(QStringView(text)); }

} // namespace search
