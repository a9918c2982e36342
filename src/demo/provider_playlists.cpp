#include "demo/provider_playlists.h"

#include <QDateTime>

namespace {

QByteArray utf8(const QString &s) { return s.toUtf8(); }

} // namespace

QString ProviderPlaylists::liveGroup(const ProviderCatalogue &catalogue, int index)
{
    const int groups = qMax(1, catalogue.liveCategoryCount());
    return QStringLiteral("Group ") + QString::number(1 + index % groups);
}

QByteArray ProviderPlaylists::providerPlaylist(const ProviderCatalogue &catalogue, const QString &baseUrl)
{
    const QByteArray base = utf8(baseUrl);
    const QByteArray user = QUrl::toPercentEncoding(catalogue.username());
    const QByteArray pass = QUrl::toPercentEncoding(catalogue.password());
    QByteArray out = "#EXTM3U url-tvg=\"" + base + "/xmltv.php?username=" + user + "&password=" + pass + "\"\n";
    const int lives = catalogue.size().lives;
    out.reserve(qsizetype(lives) * 220 + 64);
    for (int i = 0; i < lives; ++i) {
        const QByteArray name = utf8(catalogue.liveName(i));
        out += "#EXTINF:-1 tvg-id=\"" + (i % 4 == 0 ? QByteArray() : "ch" + QByteArray::number(i) + ".example")
               + "\" tvg-name=\"" + name + "\" tvg-logo=\"" + base + "/pictures/logo" + QByteArray::number(i)
               + ".png\" group-title=\"" + utf8(liveGroup(catalogue, i)) + "\"";
        if (ProviderCatalogue::liveHasArchive(i))
            out += " catchup=\"xc\" catchup-days=\"3\"";
        out += "," + name + "\n";
        out += base + "/live/" + user + "/" + pass + "/" + utf8(catalogue.liveStreamId(i)) + ".ts\n";
    }
    for (int i = 0; i < qMin(kMoviesListed, catalogue.size().movies); ++i) {
        const QByteArray name = utf8(catalogue.movieName(i));
        out += "#EXTINF:-1 tvg-id=\"\" tvg-name=\"" + name + "\" group-title=\"Films\"," + name + "\n";
        out += base + "/movie/" + user + "/" + pass + "/" + utf8(catalogue.movieStreamId(i)) + ".mp4\n";
    }
    return out;
}

QByteArray ProviderPlaylists::quirkyPlaylist(const QString &baseUrl)
{
    const QByteArray base = utf8(baseUrl);
    QByteArray out = "\xEF\xBB\xBF#EXTM3U x-tvg-url=\"" + base + kQuirksGuidePath + "\"\r\n\r\n";
    out += "#EXTINF:-1 TVG-ID=\"news.example\" group-title=\"News, World\" catchup=\"append\" "
           "catchup-days=\"2\" catchup-source=\"?from={utc}&to={utcend}\",World News, Live\r\n";
    out += "#EXTVLCOPT:http-user-agent=QuirkBox/2\r\n";
    out += "# a comment\r\n";
    out += base + "/live/demo/demo/1000.ts\r\n";
    out += "#EXTINF:-1 tvg-name=Kids group-title=Kids tvg-chno=7,Kids \x01"
           "Channel\r\n";
    out += "#EXTGRP:Ignored because group-title is set\r\n";
    out += "#KODIPROP:inputstream.adaptive.manifest_type=hls\r\n";
    out += "relative/1001.ts|User-Agent=Rel%20Agent&Referer=" + base + "/\r\n";
    out += "#EXTINF:-1,No Group\r\n";
    out += "#EXTGRP:Sport\r\n";
    out += base + "/live/demo/demo/1002.ts\r\n";
    out += base + "/live/demo/demo/1003.ts\r\n"; // an address without #EXTINF
    out += "#EXTINF:-1 TVG-ID=\"news.example\" group-title=\"News, World\",World News, Live\r\n";
    out += base + "/live/demo/demo/1000.ts\r\n"; // a duplicate
    out += "#EXTINF:-1 group-title=\"Films\",A Film\r\n";
    out += base + "/movie/demo/demo/500000.mp4\r\n";
    out += "#EXTINF:-1 group-title=\"Unsafe\",Local File\r\n";
    out += "file:///etc/hostname\r\n";
    out += "\r\n\r\n";
    return out;
}

QStringList ProviderPlaylists::quirkNames()
{
    return {QStringLiteral("World News, Live"), QStringLiteral("Kids Channel"), QStringLiteral("No Group"),
            QStringLiteral("1003.ts"),          QStringLiteral("A Film"),       QStringLiteral("Local File")};
}

QByteArray ProviderPlaylists::quirksGuide(qint64 now)
{
    const auto time = [](qint64 utc) {
        return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString("yyyyMMddHHmmss").toLatin1() + " +0000";
    };
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                     "<channel id=\"news.example\"><display-name>World News</display-name></channel>\n"
                     "<channel id=\"Kids\"><display-name>Kids</display-name></channel>\n";
    const qint64 first = now - now % 1800 - 3600;
    for (const char *channel : {"news.example", "Kids"}) {
        for (int n = 0; n < 4; ++n) {
            const qint64 start = first + qint64(n) * 1800;
            out += "<programme start=\"" + time(start) + "\" stop=\"" + time(start + 1800) + "\" channel=\"" + channel
                   + "\"><title>" + channel + " " + QByteArray::number(n) + "</title></programme>\n";
        }
    }
    return out + "</tv>\n";
}

namespace {
// The provider's address as the request reached it: routes are installed before it listens.
QString baseOf(const ProviderRequest &request)
{
    return QStringLiteral("http://") + QString::fromLatin1(request.headers.value("host"));
}
} // namespace

void ProviderPlaylists::install(TestProvider &provider, std::shared_ptr<const ProviderCatalogue> catalogue)
{
    provider.route(QString::fromLatin1(kGetPath), [catalogue](const ProviderRequest &request) {
        const QString baseUrl = baseOf(request);
        if (request.arg(QStringLiteral("username")) != catalogue->username()
            || request.arg(QStringLiteral("password")) != catalogue->password())
            return ProviderResponse::text("Unauthorized", "text/plain", 401);
        return ProviderResponse::text(providerPlaylist(*catalogue, baseUrl), "audio/x-mpegurl");
    });
    provider.route(QString::fromLatin1(kQuirksPath), [](const ProviderRequest &request) {
        return ProviderResponse::text(quirkyPlaylist(baseOf(request)), "audio/x-mpegurl");
    });
    provider.route(QString::fromLatin1(kQuirksGuidePath), [](const ProviderRequest &) {
        return ProviderResponse::text(quirksGuide(QDateTime::currentSecsSinceEpoch()), "application/xml");
    });
}
