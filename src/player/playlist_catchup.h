#pragma once
// Catch-up addresses of playlist entries. A playlist says how its channels'
// archives are reached with a `catchup` mode and a `catchup-source` template;
// this turns one past programme into the address to play.
#include <QDateTime>
#include <QString>

struct PlaylistEntry;
struct ChannelLive;

/// @brief The catch-up address forms of playlist entries.
namespace PlaylistCatchup {

/// True when the entry declares an archive that can be asked for.
bool available(const PlaylistEntry &entry);

/// The days an archive reaches when an entry names its form but not its days.
inline constexpr int kDefaultDays = 7;
/// The days of the entry's archive (0: none).
int days(const PlaylistEntry &entry);

/// How a stored channel keeps its entry's catch-up form (its mode and source; the
/// days are the channel's archive days): a small JSON text, empty without an archive.
QString storedForm(const PlaylistEntry &entry);

/// Expands the specifiers of a catch-up template for the programme [start, end)
/// seen at `now`: {utc} ${start} {utcend} ${end} {lutc} ${now} ${timestamp}
/// {Y} {m} {d} {H} {M} {S} (the start, in UTC) {duration} {duration:N} {offset:N}.
/// Unknown specifiers are left as they are.
QString expand(const QString &pattern, const QDateTime &start, const QDateTime &end, const QDateTime &now);

/// The address of a past programme for an entry, or empty when the entry has no
/// archive or its mode is not one the program knows:
/// - default: the catch-up source is the whole address;
/// - append: the source is added to the entry's address;
/// - shift: `utc` and `lutc` are added to the address's query;
/// - xc: the provider's time-shift form built from a `/live/user/pass/id.ext` or `/user/pass/id` address;
/// - flussonic (fs): the `index-{utc}-{duration}` or `timeshift_abs-{utc}` forms.
/// The result is refused (empty) when it is not an http or https address.
QString address(const PlaylistEntry &entry, const QDateTime &start, const QDateTime &end,
                const QDateTime &now = QDateTime::currentDateTimeUtc());

/// The same for a stored channel of a playlist account (its stored form and its own
/// address), with the entry's request headers kept on the result; empty like above.
QString address(const ChannelLive &channel, const QDateTime &start, const QDateTime &end,
                const QDateTime &now = QDateTime::currentDateTimeUtc());

} // namespace PlaylistCatchup
