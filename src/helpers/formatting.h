#pragma once
// Formatting and parsing helpers shared by records and screens.
#include <QString>
#include <QVariant>
#include <optional>

/// The value's text form when the value is present and its text is not empty; otherwise nothing.
/// Numbers keep their written form (0 gives "0"); null and invalid values give nothing.
std::optional<QString> sanitizeString(const QVariant &value);
