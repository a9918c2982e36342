#pragma once
// The four stream address forms (live, time-shifted live, movie, episode), the
// checks that keep provider data from steering the player, and the masking of
// the password in addresses. Every address the program plays is built here.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>

struct UserModel;

/// @brief The pieces of the active account that every stream address is made of.
///
/// Kept apart from the account record so the address forms do not depend on how
/// the account is stored. Values are used exactly as stored: no trimming, no encoding.
struct StreamAccount {
    QString domain; ///< scheme, "://" and host, without port or path
    QString port; ///< the port the provider reported; empty when it reported none
    QString username;
    QString password;
    /// The provider's own clock (`server_info.timezone`, an IANA name such as
    /// "Europe/Paris"); empty or unknown: the local clock.
    QString timeZone;
    /// A playlist account: every entry carries its own address (the row's
    /// `direct_source`), and the forms below are not used.
    bool directAddresses = false;
    /// A playlist account's secrets (the password and tokens of its own address), which its
    /// stored entry addresses hold as markers (PlaylistAccount::hideSecrets).
    QStringList secrets = {};

    /// The pieces of an account record; a missing piece is empty.
    static StreamAccount fromUser(const UserModel &user);
    /// A stored entry address of a playlist account as it is played: its secrets put back.
    QString direct(const std::optional<QString> &stored) const;

    friend bool operator==(const StreamAccount &, const StreamAccount &) = default;
};

/// @brief Builds the stream addresses of an account and decides which addresses may be opened.
namespace StreamAddresses {

/// The container used for a movie or an episode that came without a container extension.
inline constexpr const char *kFallbackContainer = "mp4";

/// The live stream formats the settings offer ("" is the default: no format suffix).
const QStringList &streamFormats();

/// Local time in ISO 8601 extended form without a zone: milliseconds always,
/// three more digits of microseconds only when they are not zero.
QString buildTime(std::chrono::system_clock::time_point when);
QString buildTimeNow();

/// The start of a time-shifted stream as "yyyy-MM-dd:HH-mm", on the provider's
/// clock: the instant in `timeZone` when that names a zone this system knows,
/// else in local time.
QString timeShiftStart(const QDateTime &instant, const QString &timeZone = QString());

/// The archive length the time-shift form sends: providers read it in minutes
/// while channels state it in days, so a whole number of days is sent as
/// minutes (days x 1440); anything else is sent as stored.
QString archiveMinutes(const QString &archiveDays);

/// "<domain>:<port>" — or just the domain when the provider reported no port,
/// so the scheme's own port is used.
QString origin(const StreamAccount &account);

QString live(const StreamAccount &account, const QString &streamId, const QString &streamFormat,
             const QString &buildTime);
/// One live address per channel, all carrying the same build time, taken once here.
QStringList livePlaylist(const StreamAccount &account, const QStringList &streamIds, const QString &streamFormat);
QStringList livePlaylist(const StreamAccount &account, const QStringList &streamIds, const QString &streamFormat,
                         const QString &buildTime);
/// The user name and password are percent-encoded here (they sit in a query,
/// where "&", "#", "+" and "%" would otherwise change what the provider reads);
/// the path forms keep them as stored.
QString timeShift(const StreamAccount &account, const QString &streamId, const QString &archiveDuration,
                  const QDateTime &now = QDateTime::currentDateTime());
/// A time-shifted stream of one past programme: from `start` (written on the
/// provider's clock) for `minutes`, the programme's own length.
QString timeShiftAt(const StreamAccount &account, const QString &streamId, const QDateTime &start, qint64 minutes);
/// One time-shift address per channel (ids and archive lengths in step), all
/// starting at the same instant.
QStringList timeShiftPlaylist(const StreamAccount &account, const QStringList &streamIds,
                              const QStringList &archiveDurations, const QDateTime &now);
/// An empty container gives kFallbackContainer.
QString movie(const StreamAccount &account, const QString &streamId, const QString &container);
/// An empty container gives kFallbackContainer.
QString episode(const StreamAccount &account, const QString &episodeId, const QString &container);

/// The address with the account's password masked, for log lines and error texts.
/// Also masks the password place of the known forms when the password is not known
/// (an error text may name an address of an account the caller does not hold).
QString masked(const QString &address, const QString &password = QString());

/// @brief An address and the request headers it must be opened with (a playlist entry's
/// `|User-Agent=…&Referer=…` suffix, the playlists' own notation, which is also how it is stored).
struct AddressWithHeaders {
    QString url;
    QString userAgent;
    QString referrer;
};
/// Splits the suffix off; an address without one comes back whole.
AddressWithHeaders splitHeaders(const QString &address);
/// The stored form: the address, then the suffix when there are headers (values percent-encoded).
QString withHeaders(const AddressWithHeaders &address);
/// The player's per-file options for the headers ("user-agent=…,referrer=…"), each value
/// quoted by its length so that no character of it can start another option; empty when none.
QByteArray headerOptions(const AddressWithHeaders &address);

/// Why an address may not be opened, or an empty text when it may.
/// Only http and https are played; control characters (line breaks above all,
/// which would add entries to a playlist or options to a command) are refused.
QString refusal(const QString &address);
inline bool isSafe(const QString &address) { return refusal(address).isEmpty(); }

/// A YouTube video id is letters, digits, "-" and "_" only (and not empty).
bool isPlainVideoId(const QString &videoId);

} // namespace StreamAddresses
