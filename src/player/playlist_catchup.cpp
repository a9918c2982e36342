#include "player/playlist_catchup.h"

#include "player/stream_addresses.h"
#include "repository/models/channel_live.h"
#include "repository/models/playlist_reader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString number(qint64 value) { return QString::number(value); }

bool isWebAddress(const QString &address)
{
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString xtreamForm(const QString &address, const QDateTime &start, const QDateTime &end)
{
    QUrl url(address);
    QStringList parts = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.first() == QLatin1String("live"))
        parts.removeFirst();
    if (parts.size() != 3)
        return {};
    QString id = parts.at(2);
    QString extension = QStringLiteral("ts");
    const qsizetype dot = id.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        extension = id.sliced(dot + 1);
        id.truncate(dot);
    }
    const qint64 minutes = std::max<qint64>(1, (start.secsTo(end) + 59) / 60);
    const QString when = start.toUTC().toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
    url.setPath(QStringLiteral("/timeshift/%1/%2/%3/%4/%5.%6")
                    .arg(parts.at(0), parts.at(1), number(minutes), when, id, extension));
    url.setQuery(QString());
    return url.toString();
}

QString flussonicForm(const QString &address, const QDateTime &start, const QDateTime &end)
{
    QUrl url(address);
    QString path = url.path();
    const qint64 utc = start.toSecsSinceEpoch();
    const qint64 duration = start.secsTo(end);
    static const QRegularExpression playlistName(QStringLiteral("/([^/]*)\\.m3u8$"));
    const QRegularExpressionMatch match = playlistName.match(path);
    if (match.hasMatch()) {
        const QString name = match.captured(1) == QLatin1String("index") || match.captured(1).isEmpty()
                                 ? QStringLiteral("index")
                                 : match.captured(1);
        path.replace(match.capturedStart(0), match.capturedLength(0),
                     QStringLiteral("/%1-%2-%3.m3u8").arg(name, number(utc), number(duration)));
    } else if (path.endsWith(QLatin1String("/mpegts"))) {
        path.chop(7);
        path += QStringLiteral("/timeshift_abs-%1.ts").arg(utc);
    } else {
        return {};
    }
    url.setPath(path);
    return url.toString();
}

} // namespace

namespace PlaylistCatchup {

bool available(const PlaylistEntry &entry) { return entry.catchupDays > 0 || !entry.catchup.isEmpty(); }

int days(const PlaylistEntry &entry)
{
    if (!available(entry))
        return 0;
    return entry.catchupDays > 0 ? entry.catchupDays : kDefaultDays;
}

QString storedForm(const PlaylistEntry &entry)
{
    if (!available(entry))
        return {};
    QJsonObject form{{QStringLiteral("catchup"), entry.catchup}};
    if (!entry.catchupSource.isEmpty())
        form.insert(QStringLiteral("source"), entry.catchupSource);
    return QString::fromUtf8(QJsonDocument(form).toJson(QJsonDocument::Compact));
}

QString address(const ChannelLive &channel, const QDateTime &start, const QDateTime &end, const QDateTime &now)
{
    if (!channel.hasArchive() || !channel.customSid || channel.customSid->isEmpty())
        return {};
    const QJsonObject form = QJsonDocument::fromJson(channel.customSid->toUtf8()).object();
    if (!form.contains(QStringLiteral("catchup")))
        return {};
    const StreamAddresses::AddressWithHeaders own
        = StreamAddresses::splitHeaders(channel.directSource.value_or(QString()));
    PlaylistEntry entry;
    entry.url = own.url;
    entry.catchup = form.value(QStringLiteral("catchup")).toString();
    entry.catchupSource = form.value(QStringLiteral("source")).toString();
    entry.catchupDays = std::max(1, channel.tvArchiveDuration.value_or(QString()).toInt());
    const QString past = address(entry, start, end, now);
    if (past.isEmpty())
        return {};
    return StreamAddresses::withHeaders({past, own.userAgent, own.referrer});
}

QString expand(const QString &pattern, const QDateTime &start, const QDateTime &end, const QDateTime &now)
{
    const QDateTime utcStart = start.toUTC();
    const qint64 duration = std::max<qint64>(0, start.secsTo(end));
    const qint64 offset = std::max<qint64>(0, start.secsTo(now));
    static const QRegularExpression specifier(QStringLiteral("\\$?\\{([a-zA-Z]+)(?::(\\d+))?\\}"));
    QString out;
    out.reserve(pattern.size() + 32);
    qsizetype last = 0;
    auto it = specifier.globalMatch(pattern);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        const bool dollar = m.captured(0).startsWith(QLatin1Char('$'));
        const qint64 divisor = m.captured(2).isEmpty() ? 1 : std::max<qint64>(1, m.captured(2).toLongLong());
        QString value;
        if (!dollar && name == QLatin1String("utc"))
            value = number(start.toSecsSinceEpoch());
        else if (dollar && name == QLatin1String("start"))
            value = number(start.toSecsSinceEpoch());
        else if ((!dollar && name == QLatin1String("utcend")) || (dollar && name == QLatin1String("end")))
            value = number(end.toSecsSinceEpoch());
        else if ((!dollar && name == QLatin1String("lutc"))
                 || (dollar && (name == QLatin1String("now") || name == QLatin1String("timestamp"))))
            value = number(now.toSecsSinceEpoch());
        else if (!dollar && name == QLatin1String("Y"))
            value = utcStart.toString(QStringLiteral("yyyy"));
        else if (!dollar && name == QLatin1String("m"))
            value = utcStart.toString(QStringLiteral("MM"));
        else if (!dollar && name == QLatin1String("d"))
            value = utcStart.toString(QStringLiteral("dd"));
        else if (!dollar && name == QLatin1String("H"))
            value = utcStart.toString(QStringLiteral("HH"));
        else if (!dollar && name == QLatin1String("M"))
            value = utcStart.toString(QStringLiteral("mm"));
        else if (!dollar && name == QLatin1String("S"))
            value = utcStart.toString(QStringLiteral("ss"));
        else if (name == QLatin1String("duration"))
            value = number(duration / divisor);
        else if (name == QLatin1String("offset"))
            value = number(offset / divisor);
        else
            continue; // not ours: left as it stands
        out += QStringView(pattern).sliced(last, m.capturedStart(0) - last);
        out += value;
        last = m.capturedEnd(0);
    }
    out += QStringView(pattern).sliced(last);
    return out;
}

QString address(const PlaylistEntry &entry, const QDateTime &start, const QDateTime &end, const QDateTime &now)
{
    if (!available(entry) || !start.isValid() || !end.isValid() || end <= start)
        return {};
    const QString mode = entry.catchup.isEmpty() ? QStringLiteral("shift") : entry.catchup;
    QString out;
    if (mode == QLatin1String("default")) {
        out = entry.catchupSource.isEmpty() ? QString() : expand(entry.catchupSource, start, end, now);
    } else if (mode == QLatin1String("append")) {
        out = entry.catchupSource.isEmpty() ? QString() : entry.url + expand(entry.catchupSource, start, end, now);
    } else if (mode == QLatin1String("shift") || mode == QLatin1String("timeshift")) {
        QUrl url(entry.url);
        QUrlQuery query(url);
        query.removeAllQueryItems(QStringLiteral("utc"));
        query.removeAllQueryItems(QStringLiteral("lutc"));
        query.addQueryItem(QStringLiteral("utc"), number(start.toSecsSinceEpoch()));
        query.addQueryItem(QStringLiteral("lutc"), number(now.toSecsSinceEpoch()));
        url.setQuery(query);
        out = url.toString();
    } else if (mode == QLatin1String("xc")) {
        out = xtreamForm(entry.url, start, end);
    } else if (mode == QLatin1String("flussonic") || mode == QLatin1String("fs")
               || mode == QLatin1String("flussonic-hls") || mode == QLatin1String("flussonic-ts")) {
        out = flussonicForm(entry.url, start, end);
    }
    return isWebAddress(out) ? out : QString();
}

} // namespace PlaylistCatchup
