/*
 * Converts saved accounts between records and maps, for both database rows and the provider's
 * login answer. Both sources go through UserModel::fromMap; the answer is first parsed by
 * fromProviderJson. nestedMap evens out the difference between them, since the two inner objects
 * are maps in an answer but JSON texts in a row. toMap produces the row form, and its keys and its
 * "null" text must stay in step with what fromMap and nestedMap accept.
 */
#include "repository/models/user_model.h"

#include "helpers/formatting.h"
#include "repository/models/provider_json.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
QVariant optionalValue(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

// `user_info` and `server_info` arrive as maps (an answer) or as JSON texts (a row).
std::optional<QVariantMap> nestedMap(const QVariantMap &map, const QString &key)
{
    // Three outcomes: no value when the member is absent, a map when it can be read, and a
    // RecordError otherwise. An empty object is not absent; it gives an empty map and so a record
    // whose fields were all missing.
    const QVariant value = map.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QVariantMap)
        return value.toMap();
    if (value.typeId() == QMetaType::QString) {
        const QByteArray text = value.toString().toUtf8().trimmed();
        // UserModel::toMap writes the text "null" for an absent object, so it has to be caught
        // here; parsed as a document it would not be an object and would throw.
        if (text.isEmpty() || text == "null")
            return std::nullopt;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError)
            throw RecordError(QStringLiteral("%1 is not JSON: %2").arg(key, error.errorString()).toStdString());
        // Valid JSON is not enough: the text "[]" parses but is an array, so it is rejected here.
        if (!doc.isObject())
            throw RecordError(QStringLiteral("%1 is not a JSON object").arg(key).toStdString());
        return doc.object().toVariantMap();
    }
    throw RecordError(QStringLiteral("%1 is neither an object nor a JSON text").arg(key).toStdString());
}

QString jsonText(const QVariantMap &map)
{
    // Null variants become JSON null, so absent fields keep their keys in the stored text.
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}
} // namespace

// A key missing from the map reaches sanitizeString as an invalid variant. The keys must match
// those in toMap, because a stored row is read back through this method.
UserInfo UserInfo::fromMap(const QVariantMap &map)
{
    UserInfo info;
    info.username = sanitizeString(map.value(QStringLiteral("username")));
    info.password = sanitizeString(map.value(QStringLiteral("password")));
    info.message = sanitizeString(map.value(QStringLiteral("message")));
    info.auth = sanitizeString(map.value(QStringLiteral("auth")));
    info.status = sanitizeString(map.value(QStringLiteral("status")));
    info.expDate = sanitizeString(map.value(QStringLiteral("exp_date")));
    info.isTrial = sanitizeString(map.value(QStringLiteral("is_trial")));
    info.activeCons = sanitizeString(map.value(QStringLiteral("active_cons")));
    info.createdAt = sanitizeString(map.value(QStringLiteral("created_at")));
    info.maxConnections = sanitizeString(map.value(QStringLiteral("max_connections")));
    return info;
}

QVariantMap UserInfo::toMap() const
{
    return {
        {QStringLiteral("username"), optionalValue(username)},
        {QStringLiteral("password"), optionalValue(password)},
        {QStringLiteral("message"), optionalValue(message)},
        {QStringLiteral("auth"), optionalValue(auth)},
        {QStringLiteral("status"), optionalValue(status)},
        {QStringLiteral("exp_date"), optionalValue(expDate)},
        {QStringLiteral("is_trial"), optionalValue(isTrial)},
        {QStringLiteral("active_cons"), optionalValue(activeCons)},
        {QStringLiteral("created_at"), optionalValue(createdAt)},
        {QStringLiteral("max_connections"), optionalValue(maxConnections)},
    };
}

ServerInfo ServerInfo::fromMap(const QVariantMap &map)
{
    ServerInfo info;
    info.url = sanitizeString(map.value(QStringLiteral("url")));
    info.port = sanitizeString(map.value(QStringLiteral("port")));
    info.httpsPort = sanitizeString(map.value(QStringLiteral("https_port")));
    info.serverProtocol = sanitizeString(map.value(QStringLiteral("server_protocol")));
    info.rtmpPort = sanitizeString(map.value(QStringLiteral("rtmp_port")));
    info.timezone = sanitizeString(map.value(QStringLiteral("timezone")));
    info.timestampNow = sanitizeString(map.value(QStringLiteral("timestamp_now")));
    info.timeNow = sanitizeString(map.value(QStringLiteral("time_now")));
    info.process = sanitizeString(map.value(QStringLiteral("process")));
    return info;
}

QVariantMap ServerInfo::toMap() const
{
    return {
        {QStringLiteral("url"), optionalValue(url)},
        {QStringLiteral("port"), optionalValue(port)},
        {QStringLiteral("https_port"), optionalValue(httpsPort)},
        {QStringLiteral("server_protocol"), optionalValue(serverProtocol)},
        {QStringLiteral("rtmp_port"), optionalValue(rtmpPort)},
        {QStringLiteral("timezone"), optionalValue(timezone)},
        {QStringLiteral("timestamp_now"), optionalValue(timestampNow)},
        {QStringLiteral("time_now"), optionalValue(timeNow)},
        {QStringLiteral("process"), optionalValue(process)},
    };
}

UserModel UserModel::fromMap(const QVariantMap &map, const QString &accountName, const std::optional<QString> &domain,
                             int active)
{
    UserModel user;
    const QVariant id = map.value(QStringLiteral("id"));
    // A map without an id leaves the field empty, as with a login answer not yet saved. An id that
    // is present must convert: "12" gives 12, "abc" throws.
    if (id.isValid() && !id.isNull()) {
        bool ok = false;
        const qint64 value = id.toLongLong(&ok);
        if (!ok)
            throw RecordError("id is not a number");
        user.id = value;
    }
    if (const auto info = nestedMap(map, QStringLiteral("user_info")))
        user.userInfo = UserInfo::fromMap(*info);
    if (const auto info = nestedMap(map, QStringLiteral("server_info")))
        user.serverInfo = ServerInfo::fromMap(*info);

    const QVariant name = map.value(QStringLiteral("account_name"));
    // The fallback applies only to a missing or null name; an empty text in the map is kept as the
    // name.
    user.accountName = (name.isValid() && !name.isNull()) ? name.toString() : accountName;
    const auto ownDomain = sanitizeString(map.value(QStringLiteral("domain")));
    // The map's own domain wins, and the caller's is used only when sanitizeString returns
    // nothing.
    user.domain = ownDomain ? ownDomain : domain;
    user.avatar = sanitizeString(map.value(QStringLiteral("avatar")));
    const QVariant flag = map.value(QStringLiteral("active"));
    // The fallback is for a missing or null flag only. A flag that does not convert to a number
    // throws instead of quietly taking the caller's value.
    if (flag.isValid() && !flag.isNull()) {
        bool ok = false;
        user.active = flag.toInt(&ok);
        if (!ok)
            throw RecordError("active is not a number");
    } else {
        user.active = active;
    }
    user.createdAt = sanitizeString(map.value(QStringLiteral("created_at")));
    return user;
}

UserModel UserModel::fromProviderJson(std::string_view json, const QString &accountName,
                                      const std::optional<QString> &domain, int active)
{
    return fromMap(parseProviderObject(json), accountName, domain, active);
}

// Builds the row without touching the record itself. Reading such a row back with fromMap gives
// the password in its protected form, as nothing there reverses it.
QVariantMap UserModel::toMap(const std::function<QString(const QString &)> &protectPassword) const
{
    QVariantMap map;
    if (userInfo) {
        QVariantMap info = userInfo->toMap();
        // The replacement is made in the copied map and must come before jsonText, which turns the
        // whole map into one text. protectPassword is not called when there is no password.
        if (protectPassword && userInfo->password)
            info.insert(QStringLiteral("password"), protectPassword(*userInfo->password));
        map.insert(QStringLiteral("user_info"), jsonText(info));
    } else {
        map.insert(QStringLiteral("user_info"), QStringLiteral("null"));
    }
    // Stored as the four-letter text, not as a null variant; nestedMap reads it back as absent.
    map.insert(QStringLiteral("server_info"), serverInfo ? jsonText(serverInfo->toMap()) : QStringLiteral("null"));
    map.insert(QStringLiteral("account_name"), accountName);
    map.insert(QStringLiteral("domain"), optionalValue(domain));
    map.insert(QStringLiteral("avatar"), optionalValue(avatar));
    map.insert(QStringLiteral("active"), active);
    return map;
}
