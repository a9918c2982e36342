#pragma once
// A playlist named on the command line (or handed over by a file manager)
// becomes the active account before the first screen asks for one.
#include <QFuture>
#include <QString>

class AuthLocale;

namespace PlaylistStart {

/// Makes the saved playlist account with this address the active one, or saves a
/// new one named after the file (or the host) and makes it active. True on success.
QFuture<bool> activate(AuthLocale *accounts, const QString &source);

} // namespace PlaylistStart
