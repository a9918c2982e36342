#include "player/stream_addresses.h"
#include "repository/models/playlist_account.h"

#include <QUrl>
#include <QUrlQuery>

#include "helpers/masking.h"
#include "repository/models/user_model.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>
#include <ctime>
#include <limits>

QString StreamAccount::direct(const std::optional<QString> &stored) const
{
    return PlaylistAccount::revealSecrets(stored.value_or(QString()), secrets);
}

StreamAccount StreamAccount::fromUser(const UserModel &user)
{
    StreamAccount account;
    account.domain = user.domain.value_or(QString());
    if (user.serverInfo) {
        account.port = user.serverInfo->port.value_or(QString());
        account.timeZone = user.serverInfo->timezone.value_or(QString());
    }
    if (const auto playlist = PlaylistAccount::sources(user)) {
        // Entry addresses of a provider's playlist carry the password of its
        // address in their paths: that is the secret the player's lines hide.
        account.directAddresses = true;
        account.password
            = QUrlQuery(QUrl(playlist->playlist)).queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
        account.secrets = PlaylistAccount::secretsOf(playlist->playlist);
        return account;
    }
    if (user.userInfo) {
        account.username = user.userInfo->username.value_or(QString());
        account.password = user.userInfo->password.value_or(QString());
    }
    return account;
}

namespace StreamAddresses {

const QStringList &streamFormats()
{
    static const QStringList formats{QString(), QStringLiteral(".mpegts"), QStringLiteral(".hls"),
                                     QStringLiteral(".m3u8"), QStringLiteral(".ts")};
    return formats;
}

QString buildTime(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    // Worked in whole microseconds so that seconds and remainder come from one number. One
    // microsecond before 1970 is -1: the division gives 0 seconds and a remainder of -1, which the
    // correction below turns into second -1 with 999999 microseconds.
    const auto micros = duration_cast<microseconds>(when.time_since_epoch()).count();
    // Floor division so times before 1970 still get a positive sub-second part.
    std::time_t seconds = std::time_t(micros / 1000000);
    qint64 rest = micros % 1000000;
    if (rest < 0) {
        rest += 1000000;
        --seconds;
    }
    std::tm local{};
    localtime_r(&seconds, &local);
    char head[80]; // wide enough for any year the formatter may see
    std::snprintf(head, sizeof head, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(rest / 1000));
    QString out = QString::fromLatin1(head);
    // The milliseconds are already written, so only the last three digits are added, padded with
    // zeros: a remainder of 1500 gives ".001" and then "500", and 2000 gives just ".002".
    if (rest % 1000 != 0)
        out += QStringLiteral("%1").arg(int(rest % 1000), 3, 10, QLatin1Char('0'));
    return out;
}

QString buildTimeNow() { return buildTime(std::chrono::system_clock::now()); }

QString timeShiftStart(const QDateTime &instant, const QString &timeZone)
{
    // An empty name and an unknown one both give an invalid zone, which selects local time in the
    // next line. Spaces around a stored name are dropped first, as they would make the lookup
    // fail.
    const QTimeZone zone = timeZone.isEmpty() ? QTimeZone() : QTimeZone(timeZone.trimmed().toUtf8());
    // Only the clock reading changes, not the instant: 12:30 UTC on 15 January 2024 in
    // "Europe/Paris" is written "2024-01-15:13-30".
    const QDateTime onProviderClock = zone.isValid() ? instant.toTimeZone(zone) : instant.toLocalTime();
    return onProviderClock.toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
}

QString archiveMinutes(const QString &archiveDays)
{
    // Only ASCII digits count as a whole number, so a sign, a space, a decimal point or an empty
    // text leaves the value as it was. "7" becomes "10080", while "1.5" stays "1.5".
    bool whole = !archiveDays.isEmpty();
    for (const QChar c : archiveDays)
        whole = whole && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!whole)
        return archiveDays;
    bool ok = false;
    const qint64 days = archiveDays.toLongLong(&ok);
    constexpr qint64 kMinutesPerDay = 1440;
    // The limit is checked by division before multiplying, because the product could overflow a
    // signed 64-bit number. Digits too long for toLongLong() are caught by ok.
    if (!ok || days > std::numeric_limits<qint64>::max() / kMinutesPerDay)
        return archiveDays;
    return QString::number(days * kMinutesPerDay);
}

QString origin(const StreamAccount &account)
{
    if (account.port.isEmpty())
        return account.domain;
    return account.domain + QLatin1Char(':') + account.port;
}

QString live(const StreamAccount &account, const QString &streamId, const QString &streamFormat, const QString &time)
{
    // The format goes between the id and the fixed ending: id 42 with ".ts" gives "42.ts.m3u8?t=",
    // and with the empty default "42.m3u8?t=".
    return origin(account) + QLatin1String("/live/") + account.username + QLatin1Char('/') + account.password
           + QLatin1Char('/') + streamId + streamFormat + QLatin1String(".m3u8?t=") + time;
}

QStringList livePlaylist(const StreamAccount &account, const QStringList &streamIds, const QString &streamFormat,
                         const QString &time)
{
    // Everything before the channel number is the same for every entry.
    const QString head = origin(account) + QLatin1String("/live/") + account.username + QLatin1Char('/')
                         + account.password + QLatin1Char('/');
    // Head and tail repeat the pieces of live(); a change to the live form has to be made in both
    // places.
    const QString tail = streamFormat + QLatin1String(".m3u8?t=") + time;
    QStringList out;
    out.reserve(streamIds.size());
    for (const QString &id : streamIds)
        out.append(head + id + tail);
    return out;
}

QStringList livePlaylist(const StreamAccount &account, const QStringList &streamIds, const QString &streamFormat)
{
    // The clock is read once for the whole list, so entries do not differ by the time it takes to
    // build them.
    return livePlaylist(account, streamIds, streamFormat, buildTimeNow());
}

namespace {
// Everything of the time-shift form up to the channel number, and the start.
QString timeShiftHead(const StreamAccount &account)
{
    // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing. A user name
    // "a&b" is sent as "a%26b" and cannot start a new query field.
    const auto query = [](const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    return origin(account) + QLatin1String("/streaming/timeshift.php?username=") + query(account.username)
           + QLatin1String("&password=") + query(account.password) + QLatin1String("&stream=");
}
} // namespace

QString timeShift(const StreamAccount &account, const QString &streamId, const QString &archiveDuration,
                  const QDateTime &now)
{
    return timeShiftHead(account) + streamId + QLatin1String("&start=") + timeShiftStart(now, account.timeZone)
           + QLatin1String("&duration=") + archiveMinutes(archiveDuration);
}

QString timeShiftAt(const StreamAccount &account, const QString &streamId, const QDateTime &start, qint64 minutes)
{
    // The length is already in minutes and must not pass through archiveMinutes(), which would
    // take 90 for days and send 129600.
    return timeShiftHead(account) + streamId + QLatin1String("&start=") + timeShiftStart(start, account.timeZone)
           + QLatin1String("&duration=") + QString::number(minutes);
}

QStringList timeShiftPlaylist(const StreamAccount &account, const QStringList &streamIds,
                              const QStringList &archiveDurations, const QDateTime &now)
{
    const QString head = timeShiftHead(account);
    const QString start
        = QLatin1String("&start=") + timeShiftStart(now, account.timeZone) + QLatin1String("&duration=");
    QStringList out;
    out.reserve(streamIds.size());
    // The two lists are matched by index. When the archive list is shorter, value() gives an empty
    // string instead of reading past the end, and that entry gets an empty duration.
    for (qsizetype i = 0; i < streamIds.size(); ++i)
        out.append(head + streamIds.at(i) + start + archiveMinutes(archiveDurations.value(i)));
    return out;
}

namespace {
QString onDemand(const StreamAccount &account, QLatin1String kind, const QString &id, const QString &container)
{
    // With no container, movie id 7 ends in "/7.mp4". The kind passed in carries its own slashes
    // on both sides.
    const QString extension = container.isEmpty() ? QString::fromLatin1(kFallbackContainer) : container;
    return origin(account) + kind + account.username + QLatin1Char('/') + account.password + QLatin1Char('/') + id
           + QLatin1Char('.') + extension;
}
} // namespace

QString movie(const StreamAccount &account, const QString &streamId, const QString &container)
{
    return onDemand(account, QLatin1String("/movie/"), streamId, container);
}

QString episode(const StreamAccount &account, const QString &episodeId, const QString &container)
{
    return onDemand(account, QLatin1String("/series/"), episodeId, container);
}

QString masked(const QString &address, const QString &password)
{
    // The known password is replaced first, wherever maskPassword() finds it; the patterns below
    // then go by position and need no password.
    QString out = maskPassword(address, password);
    // The password place of the path forms: /live|movie|series/<user>/<password>/...
    static const QRegularExpression pathForm(QStringLiteral("(/(?:live|movie|series)/[^/]*/)([^/]+)(/)"));
    // and of the time-shift form: password=<password>&...
    static const QRegularExpression queryForm(QStringLiteral("([?&]password=)([^&]*)"));
    for (const QRegularExpression *form : {&pathForm, &queryForm}) {
        QString result;
        qsizetype last = 0;
        auto it = form->globalMatch(out);
        while (it.hasNext()) {
            const auto m = it.next();
            // Copies the text between the previous match and this password unchanged, then writes
            // one bullet per character of the password. Moving last to the end of group 2 keeps
            // the closing slash or the next query field for the following copy.
            result += out.mid(last, m.capturedStart(2) - last);
            result += QString(m.capturedLength(2), QChar(0x2022));
            last = m.capturedEnd(2);
        }
        result += out.mid(last);
        out = result;
    }
    return out;
}

AddressWithHeaders splitHeaders(const QString &address)
{
    AddressWithHeaders out;
    const qsizetype bar = address.indexOf(QLatin1Char('|'));
    out.url = bar < 0 ? address : address.first(bar);
    if (bar < 0)
        return out;
    for (const QString &pair : address.sliced(bar + 1).split(QLatin1Char('&'))) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = pair.first(eq).trimmed().toLower();
        const QString value = QUrl::fromPercentEncoding(pair.sliced(eq + 1).toUtf8());
        if (key == QLatin1String("user-agent"))
            out.userAgent = value;
        else if (key == QLatin1String("referer") || key == QLatin1String("referrer"))
            out.referrer = value;
    }
    return out;
}

QString withHeaders(const AddressWithHeaders &address)
{
    QStringList pairs;
    if (!address.userAgent.isEmpty())
        pairs << QStringLiteral("User-Agent=") + QString::fromLatin1(QUrl::toPercentEncoding(address.userAgent));
    if (!address.referrer.isEmpty())
        pairs << QStringLiteral("Referer=") + QString::fromLatin1(QUrl::toPercentEncoding(address.referrer));
    return pairs.isEmpty() ? address.url : address.url + QLatin1Char('|') + pairs.join(QLatin1Char('&'));
}

QByteArray headerOptions(const AddressWithHeaders &address)
{
    QByteArrayList options;
    const auto quoted = [](const QString &value) {
        // Line breaks and other control characters never reach the player.
        QString clean = value;
        clean.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
        const QByteArray bytes = clean.toUtf8();
        return '%' + QByteArray::number(bytes.size()) + '%' + bytes;
    };
    if (!address.userAgent.isEmpty())
        options << "user-agent=" + quoted(address.userAgent);
    if (!address.referrer.isEmpty())
        options << "referrer=" + quoted(address.referrer);
    return options.join(',');
}

QString refusal(const QString &address)
{
    if (address.isEmpty())
        return QStringLiteral("empty address");
    for (const QChar c : address) {
        const char16_t u = c.unicode();
        // C0 and C1 controls, DEL, and the Unicode line and paragraph separators.
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u <= 0x9f) || u == 0x2028 || u == 0x2029)
            return QStringLiteral("control character in address");
    }
    // A text without "://" gives -1 and one that starts with it gives 0; both leave the scheme
    // empty and are refused below. Lowercasing lets "HTTP" through as well.
    const qsizetype colon = address.indexOf(QLatin1String("://"));
    const QString scheme = colon > 0 ? address.left(colon).toLower() : QString();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QStringLiteral("not an http or https address");
    return {};
}

bool isPlainVideoId(const QString &videoId)
{
    if (videoId.isEmpty() || videoId.size() > 64)
        return false;
    // Compared with ASCII ranges, not with Qt's letter test, which would also accept accented
    // letters and digits of other scripts.
    for (const QChar c : videoId) {
        const char16_t u = c.unicode();
        const bool ok
            = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace StreamAddresses
