#pragma once
// What a catalogue request needs of the active account. The accounts store
// gives the whole UserModel; the catalogue only reads these values, so its
// client takes a function that yields them and stays testable on its own.
#include <QFuture>
#include <QString>
#include <functional>
#include <optional>

/// @brief The active account as the catalogue client uses it.
struct CatalogueAccount {
    QString accountName;
    QString domain; ///< scheme "://" host, without port or path
    std::optional<QString> port; ///< server_info.port; none → the scheme's own port (80, 443)
    QString username;
    QString password;
    /// A playlist account: it has no provider lists, only its playlist and its guide.
    bool playlist = false;
    /// A playlist account's guide address (its own, else the one its playlist's header
    /// names); empty when it has none.
    QString guideAddress;
};

/// Reads the active account; none when no account is active.
using ActiveAccountSource = std::function<QFuture<std::optional<CatalogueAccount>>()>;

class AuthLocale;
/// The active account as AuthLocale::getUser() gives it, password revealed for the request.
ActiveAccountSource activeAccountOf(AuthLocale *authLocale);
