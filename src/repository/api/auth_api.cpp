/*
 * Signs a viewer in at a provider and fetches the server settings, both through one GET helper
 * that turns a network reply into a future of a plain Response. A sign-in builds the login
 * address, sorts the answer into a failure reason or an account, fills in a missing port and has
 * the store save the account, which is returned only with the row id of that save. The steps are
 * chained with this object as context, so they run on its thread.
 */
#include "repository/api/auth_api.h"

#include "repository/locale/auth_locale.h"
#include "helpers/future_fallback.h"
#include "helpers/logging.h"
#include "helpers/masking.h"
#include "repository/models/provider_json.h"
#include "repository/api/user_agent.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QUrlQuery>

namespace {
void line(const QString &text) { qCDebug(lcApi).noquote() << text; }

// An `auth` of 0 means the provider refused the login; some providers write
// it as the text "0", which means the same.
bool refused(const QVariant &auth)
{
    // Numbers are compared as doubles and text is trimmed first, so 0, 0.0 and " 0 " are refusals
    // while "1" is not. A missing key arrives as an invalid QVariant and takes the default branch:
    // not refused.
    switch (auth.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::Double: return auth.toDouble() == 0.0;
    case QMetaType::QString: return auth.toString().trimmed() == QLatin1String("0");
    default: return false;
    }
}
} // namespace

// A manager made here is a child of this object and goes with it. An unset environment variable
// leaves the address empty, which getServerSettings() takes as not configured.
AuthApi::AuthApi(AuthLocale *locale, QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_locale(locale)
    , m_network(network ? network : new QNetworkAccessManager(this))
    , m_settingsUrl(qEnvironmentVariable("TAVOLIN_SERVER_SETTINGS_URL"))
{
}

QUrl AuthApi::loginAddress(const QString &url, const QString &username, const QString &password)
{
    QString base = url.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Strict parsing makes a malformed address invalid instead of mending it. "host/path" still
    // parses as a relative address, so scheme and host are tested too.
    QUrl address(base + QStringLiteral("/player_api.php"), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    // Percent-encode every reserved character ourselves: a "+" or "&" in a
    // password must reach the provider as written.
    const QString query = QStringLiteral("username=") + QString::fromLatin1(QUrl::toPercentEncoding(username))
                          + QStringLiteral("&password=") + QString::fromLatin1(QUrl::toPercentEncoding(password));
    // The password "a+b&c" is "a%2Bb%26c" by now, and setQuery() keeps those sequences.
    address.setQuery(query, QUrl::StrictMode);
    address.setFragment(QString());
    return address;
}

QFuture<AuthApi::Response> AuthApi::get(const QUrl &url)
{
    QNetworkRequest request(url);
    http::identify(request);
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_network->get(request);
    // QPromise can only be moved; the shared pointer lets the handler keep it alive after this
    // function has returned.
    auto promise = std::make_shared<QPromise<Response>>();
    promise->start();
    connect(reply, &QNetworkReply::finished, this, [reply, promise] {
        reply->deleteLater();
        Response response;
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        // HTTP error statuses are answers too; only a missing or broken answer is an error.
        const auto error = reply->error();
        // Codes below ContentAccessDenied are connection and proxy trouble; those that mirror an
        // HTTP status start there. So a 404 passes with an empty error, while a 200 whose
        // connection broke carries one.
        if (error != QNetworkReply::NoError && (response.status == 0 || error < QNetworkReply::ContentAccessDenied))
            response.error = reply->errorString();
        response.body = reply->readAll();
        promise->addResult(response);
        promise->finish();
    });
    return promise->future();
}

QFuture<std::optional<UserModel>> AuthApi::registerUser(const QString &username, const QString &password,
                                                        const QString &url, const QString &accountName)
{
    return signIn(username, password, url, accountName).then([](const SignInResult &result) { return result.user; });
}

QFuture<SignInResult> AuthApi::signIn(const QString &username, const QString &password, const QString &url,
                                      const QString &accountName)
{
    const auto failed = [](SignInFailure why) { return QtFuture::makeReadyFuture(SignInResult{std::nullopt, why}); };
    const QUrl address = loginAddress(url, username, password);
    if (!address.isValid()) {
        line(QStringLiteral("Error Auth: invalid address ") + maskPassword(url, password));
        return failed(SignInFailure::BadAddress);
    }
    const QString domain = address.scheme() + QStringLiteral("://") + address.host();
    const int typedPort = address.port();
    auto signIn
        = get(address)
              .then(this,
                    [this, password, domain, typedPort, accountName,
                     failed](const Response &response) -> QFuture<SignInResult> {
                        // Tested before the status, since a broken-off answer can carry an error
                        // together with a 200.
                        if (!response.error.isEmpty()) {
                            line(QStringLiteral("Error Auth: ") + maskPassword(response.error, password));
                            return failed(SignInFailure::NoAnswer);
                        }
                        // Some providers refuse a wrong password with an HTTP status instead of auth 0.
                        if (response.status == 401 || response.status == 403)
                            return failed(SignInFailure::Refused);
                        if (response.status != 200)
                            return failed(SignInFailure::NotProvider);
                        UserModel user;
                        try {
                            const QByteArray body = bodyAsUtf8(response.body, response.contentType);
                            const QVariantMap answer = parseProviderObject({body.constData(), size_t(body.size())});
                            const QVariant info = answer.value(QStringLiteral("user_info"));
                            // toMap() on another type would give an empty map, whose missing auth
                            // reads as not refused, so the type is checked before refused() is
                            // asked.
                            if (info.typeId() != QMetaType::QVariantMap)
                                throw RecordError("the answer has no user_info");
                            if (refused(info.toMap().value(QStringLiteral("auth")))) {
                                line(QStringLiteral("User did no login"));
                                return failed(SignInFailure::Refused);
                            }
                            user = UserModel::fromMap(answer, accountName, domain, 1);
                            // A provider that leaves its port out serves the catalogue where the
                            // viewer reached it: keep the typed port (none typed: the scheme's own
                            // port is used when the requests are made).
                            if ((!user.serverInfo || !user.serverInfo->port) && typedPort != -1) {
                                // Typed port 8080 and none in the answer: the account gets "8080".
                                // Without server info an empty record is made first to hold it.
                                if (!user.serverInfo)
                                    user.serverInfo = ServerInfo();
                                user.serverInfo->port = QString::number(typedPort);
                            }
                        } catch (const std::exception &e) {
                            line(QStringLiteral("Error Auth: ") + maskPassword(QString::fromUtf8(e.what()), password));
                            return failed(SignInFailure::NotProvider);
                        }
                        // A QPointer reads null once its object is destroyed, which can happen
                        // while the provider is answering.
                        if (!m_locale) {
                            line(QStringLiteral("Error Auth: no accounts store"));
                            return failed(SignInFailure::NotSaved);
                        }
                        // This future sits inside another; unwrap() flattens the two, so the
                        // caller waits for the provider and the save as one.
                        return m_locale->saveActiveUser(user).then(
                            this, [user](std::optional<qint64> id) mutable -> SignInResult {
                                // Not saved: the viewer must not land on an account that is not there.
                                if (!id)
                                    return {std::nullopt, SignInFailure::NotSaved};
                                user.id = id;
                                user.active = 1;
                                return {user, SignInFailure::None};
                            });
                    })
              .unwrap();
    // The fallback value has no user and SignInFailure::None, so a caller has to look at user, not
    // only at failure.
    return futures::orFallback(std::move(signIn), SignInResult(),
                               [](const QString &error) { line(QStringLiteral("Error Auth: ") + error); });
}

QFuture<SettingsModel> AuthApi::getServerSettings()
{
    const QUrl url(m_settingsUrl, QUrl::StrictMode);
    // Text such as "settings.json" is a valid relative address, so the scheme is tested as well
    // before a request is made.
    if (m_settingsUrl.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        // Not a failure: a build without server settings runs on the defaults.
        qCInfo(lcApi).noquote() << QStringLiteral("Server settings: no server-settings address is configured, "
                                                  "using the defaults");
        return QtFuture::makeReadyFuture(SettingsModel::defaults());
    }
    auto settings = get(url).then(this, [](const Response &response) {
        if (!response.error.isEmpty()) {
            line(QStringLiteral("Error Server Settings: ") + response.error);
            return SettingsModel::defaults();
        }
        if (response.status != 200)
            return SettingsModel::defaults();
        // The parser is given a pointer and a length into body, so body must stay a named local
        // until the record is built.
        try {
            const QByteArray body = bodyAsUtf8(response.body, response.contentType);
            return SettingsModel::fromJson({body.constData(), size_t(body.size())});
        } catch (const std::exception &e) {
            line(QStringLiteral("Error Server Settings: ") + QString::fromUtf8(e.what()));
            return SettingsModel::defaults();
        }
    });
    return futures::orFallback(std::move(settings), SettingsModel::defaults());
}
