#pragma once
// The one place that hides passwords before anything is logged or shown.
#include <QString>

/// Replaces every occurrence of password in text (as typed and percent-encoded)
/// with one "•" per character of the password. An empty password changes nothing.
QString maskPassword(const QString &text, const QString &password);
