#pragma once
// The answer of a detail or guide request as the screens need it: the records, or
// why there are none, so "the provider did not answer" never reads as "nothing there".
// Like every client operation it never throws: a failure is a value.
#include <QtGlobal>
#include <optional>

/// Why a request gave no records (None: it was answered, possibly with nothing).
enum class FetchFailure {
    None,
    NoAnswer, ///< no answer (no connection, a time-out, no account to ask with)
    Refused, ///< a 4xx status
    ServerError, ///< a 5xx status (or another status than 200)
    Unreadable, ///< an answer that is not what the provider should send
};

/// @brief The value of a request, or why it has none.
template <class T> struct Fetched {
    std::optional<T> value;
    FetchFailure failure = FetchFailure::None;
    int status = 0; ///< the provider's HTTP status when one came

    bool ok() const { return failure == FetchFailure::None; }
    static Fetched failed(FetchFailure why, int status = 0) { return Fetched{std::nullopt, why, status}; }
};
