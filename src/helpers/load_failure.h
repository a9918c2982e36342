#pragma once
// A failed request in the viewer's words: "Could not load the guide: the provider
// did not answer".
#include "repository/api/fetched.h"

#include <QString>

namespace loadfailure {
/// What could not be loaded.
enum class What { Guide, Details, Seasons };
/// The sentence for a failure; empty for FetchFailure::None.
QString text(What what, FetchFailure failure, int status);
} // namespace loadfailure
