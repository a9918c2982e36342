#include "repository/models/playlist_account.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace

QString PlaylistSources::guideToFetch() const
{
    if (!guide.trimmed().isEmpty())
        return guide.trimmed();
    for (const QString &address : headerGuides) {
        if (isWebAddress(QUrl(address.trimmed())))
            return address.trimmed();
    }
    return QString();
}

namespace PlaylistAccount {

QString maskedSource(const QString &source)
{
    const QUrl url = QUrl::fromUserInput(source);
    if (!isWebAddress(url))
        return QFileInfo(source).fileName();
    QString out = url.scheme() + QLatin1String("://") + url.host();
    if (url.port() >= 0)
        out += QLatin1Char(':') + QString::number(url.port());
    const QStringList segments = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.size() > 1)
        out += QStringLiteral("/…");
    if (!segments.isEmpty())
        out += QLatin1Char('/') + segments.last();
    if (url.hasQuery())
        out += QStringLiteral("?…");
    return out;
}

QString secretOf(const PlaylistSources &sources)
{
    QJsonObject object{{QStringLiteral("playlist"), sources.playlist}, {QStringLiteral("guide"), sources.guide}};
    if (!sources.headerGuides.isEmpty())
        object.insert(QStringLiteral("header_guides"), QJsonArray::fromStringList(sources.headerGuides));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

UserModel make(const QString &accountName, const PlaylistSources &sources)
{
    UserModel user;
    user.accountName = accountName;
    user.domain = maskedSource(sources.playlist);
    UserInfo info;
    info.username = QString();
    info.password = secretOf(sources);
    info.auth = QStringLiteral("1");
    info.status = QStringLiteral("Active");
    // The home screen's "logged in" date: when the playlist was added.
    info.createdAt = QString::number(QDateTime::currentSecsSinceEpoch());
    user.userInfo = info;
    ServerInfo server;
    server.serverProtocol = QString::fromLatin1(kProtocol);
    user.serverInfo = server;
    return user;
}

bool isPlaylist(const UserModel &user)
{
    return user.serverInfo && user.serverInfo->serverProtocol == QLatin1String(kProtocol);
}

std::optional<PlaylistSources> sources(const UserModel &user)
{
    if (!isPlaylist(user) || !user.userInfo || !user.userInfo->password)
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(user.userInfo->password->toUtf8()).object();
    PlaylistSources out{
        object.value(QStringLiteral("playlist")).toString(), object.value(QStringLiteral("guide")).toString(), {}};
    for (const QJsonValue &guide : object.value(QStringLiteral("header_guides")).toArray())
        out.headerGuides << guide.toString();
    if (out.playlist.isEmpty())
        return std::nullopt;
    return out;
}

QString refusal(const QString &source)
{
    const QString text = source.trimmed();
    if (text.isEmpty())
        return QStringLiteral("no playlist address");
    const QUrl url(text);
    if (isWebAddress(url))
        return QString();
    const QString path = url.isLocalFile() ? url.toLocalFile() : text;
    if (url.scheme().size() > 1 && !url.isLocalFile())
        return QStringLiteral("only http and https addresses or files can be opened");
    if (!QFileInfo(path).isFile())
        return QStringLiteral("no such file");
    return QString();
}

QStringList secretsOf(const QString &source)
{
    static const QStringList kNames{
        QStringLiteral("password"), QStringLiteral("pass"),      QStringLiteral("pwd"),
        QStringLiteral("passwd"),   QStringLiteral("token"),     QStringLiteral("key"),
        QStringLiteral("auth"),     QStringLiteral("apikey"),    QStringLiteral("api_key"),
        QStringLiteral("sig"),      QStringLiteral("signature"), QStringLiteral("access_token")};
    const QUrl url(source.trimmed());
    if (!isWebAddress(url))
        return {};
    QStringList out;
    const auto keep = [&out](const QString &value) {
        // Short values ("1", "ts") would be found all over every address.
        if (value.size() >= 4 && !out.contains(value))
            out << value;
    };
    keep(url.password(QUrl::FullyDecoded));
    for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (kNames.contains(item.first, Qt::CaseInsensitive))
            keep(item.second);
    }
    // A secret inside another must go first, or the other would only be half hidden.
    std::stable_sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return out;
}

namespace {
QString marker(qsizetype index, bool encoded)
{
    return QStringLiteral("~secret%1%2~").arg(index + 1).arg(encoded ? QStringLiteral("e") : QString());
}
} // namespace

QList<std::pair<QString, QString>> secretMarkers(const QStringList &secrets)
{
    QList<std::pair<QString, QString>> out;
    for (qsizetype i = 0; i < secrets.size(); ++i) {
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secrets.at(i)));
        if (encoded != secrets.at(i))
            out.append({encoded, marker(i, true)});
        out.append({secrets.at(i), marker(i, false)});
    }
    return out;
}

QString hideSecrets(QString text, const QList<std::pair<QString, QString>> &markers)
{
    for (const auto &[secret, hidden] : markers) {
        if (text.contains(secret))
            text.replace(secret, hidden);
    }
    return text;
}

QString hideSecrets(QString text, const QStringList &secrets)
{
    return hideSecrets(std::move(text), secretMarkers(secrets));
}

QString revealSecrets(QString text, const QStringList &secrets)
{
    if (!text.contains(QLatin1Char('~')))
        return text;
    for (qsizetype i = 0; i < secrets.size(); ++i) {
        text.replace(marker(i, true), QString::fromLatin1(QUrl::toPercentEncoding(secrets.at(i))));
        text.replace(marker(i, false), secrets.at(i));
    }
    return text;
}

QString absoluteSource(const QString &source)
{
    const QString text = source.trimmed();
    const QUrl url(text);
    if (isWebAddress(url))
        return text;
    return QFileInfo(url.isLocalFile() ? url.toLocalFile() : text).absoluteFilePath();
}

QString nameFor(const QString &source)
{
    const QUrl url(source.trimmed());
    const QString file
        = isWebAddress(url) ? url.fileName() : QFileInfo(url.isLocalFile() ? url.toLocalFile() : source).fileName();
    const QString base = QFileInfo(file).completeBaseName();
    if (!base.isEmpty() && base != QLatin1String("get"))
        return base;
    return isWebAddress(url) ? url.host() : QStringLiteral("Playlist");
}

} // namespace PlaylistAccount
