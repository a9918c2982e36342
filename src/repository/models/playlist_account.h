#pragma once
// A playlist account is kept in `users` like a provider login, so switching,
// deleting and the secret's protection work the same way. Its addresses are
// its secret: both ride in the password field (which is stored encrypted) and
// the row's domain only holds the playlist address as it may be shown.
#include "repository/models/user_model.h"

#include <QString>
#include <QStringList>
#include <utility>

/// @brief The addresses of a playlist account.
struct PlaylistSources {
    QString playlist; ///< an http(s) address or a local file
    QString guide; ///< an XMLTV address, or empty (the playlist's own header then names it)
    QStringList headerGuides; ///< the guide addresses the playlist's header named at its last download

    /// The guide to fetch: the account's own, else the first web address the header names; empty: none.
    QString guideToFetch() const;
};

namespace PlaylistAccount {

/// What server_info.server_protocol holds for a playlist account.
inline constexpr const char *kProtocol = "m3u";

/// The account record of a new playlist account (not active).
UserModel make(const QString &accountName, const PlaylistSources &sources);
/// The password field's text that holds these addresses (sealed with it).
QString secretOf(const PlaylistSources &sources);
bool isPlaylist(const UserModel &user);
/// The addresses of a playlist account whose password is revealed; none for any other account.
std::optional<PlaylistSources> sources(const UserModel &user);

/// Why a playlist address cannot be used (empty when it can): neither http(s) nor an existing file.
QString refusal(const QString &source);
/// The address as debug lines and screens may show it: scheme, host and port, and the
/// file's name; the user part, the other path segments and the query are hidden, since
/// playlist addresses carry their credentials in any of them.
QString maskedSource(const QString &source);
/// The secrets of a playlist address: the password of its user part and the values of
/// its query's password and token items (names such as password, pass, token, key,
/// auth, sig), each of at least 4 characters, longest first. A provider's playlist
/// repeats them in every entry's address.
QStringList secretsOf(const QString &source);
/// The text with each secret (as written and percent-encoded) replaced by a marker of
/// plain URL characters, so stored entry addresses hold no secret in the clear.
QString hideSecrets(QString text, const QStringList &secrets);
/// What hideSecrets replaces, in order: each secret's written forms and their markers
/// (made once for a whole playlist, whose every entry is hidden with them).
QList<std::pair<QString, QString>> secretMarkers(const QStringList &secrets);
QString hideSecrets(QString text, const QList<std::pair<QString, QString>> &markers);
/// The text with its markers replaced by the secrets again.
QString revealSecrets(QString text, const QStringList &secrets);
/// A web address as it stands (trimmed); a file (a path or a file: address) as its absolute path.
QString absoluteSource(const QString &source);
/// The name a playlist named on the command line gets: its file name without the extension, else its host.
QString nameFor(const QString &source);

} // namespace PlaylistAccount
