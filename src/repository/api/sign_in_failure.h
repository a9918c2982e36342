#pragma once
// Why a sign-in did not succeed: the provider client finds it out, the
// authentication flow keeps it with its failure, the sign-in screens say it.

/// Why a sign-in did not succeed, so the screen can say what to change.
enum class SignInFailure {
    None, ///< signed in (or the cause is not known)
    BadAddress, ///< the typed address is not an http:// or https:// address with a host
    NoAnswer, ///< nothing answered at the address (no server, no network, time-out)
    Refused, ///< the provider answered and refused the user name or password
    NotProvider, ///< something answered, but not as a provider does
    NotSaved, ///< the provider accepted the account, but it could not be stored here
};
