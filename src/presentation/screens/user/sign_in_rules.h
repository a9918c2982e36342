#pragma once
// The rules of the first screens that need no window: where the splash screen
// goes, and how a full provider link is read on the phone sign-in screen.
#include <QString>
#include <optional>

namespace SignInRules {

/// The account's user name, password and server address taken from a full provider link.
struct LinkAccount {
    QString username;
    QString password;
    QString server;
    bool operator==(const LinkAccount &) const = default;
};

/// Reads "https://host:port/path?username=..&password=..". Nothing when the text is not an
/// address with a scheme, a host and an absolute path. A missing key reads as "null"; the
/// server keeps the port only when the link names one.
std::optional<LinkAccount> parseFullLink(const QString &link);

/// The text printed when a full link cannot be read.
inline constexpr const char *kNotUrlLine = "this text is not url!!";

/// Where the splash screen goes once the account check has answered.
/// hasAccount: the check found an active account.
QString splashRoute(bool hasAccount, bool isTV, bool showOffers);

} // namespace SignInRules
