/*
 * Reads the server settings from a map or JSON text and writes them back to a map. fromJson only
 * parses and hands over to fromMap, which checks every member by type. toMap writes absent members
 * as null, which fromMap reads as absent again, so a round trip keeps the record equal.
 */
#include "repository/models/settings_model.h"

#include "repository/models/provider_json.h"
#include "repository/models/user_model.h"

namespace {
std::optional<bool> strictBool(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    // A missing key yields an invalid variant and a JSON null a null one; both count as absent.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // The type is tested first because toBool would convert: the number 1 would otherwise pass as
    // true.
    if (value.typeId() != QMetaType::Bool)
        throw RecordError(std::string(key) + " is not true or false");
    return value.toBool();
}

std::optional<QString> strictText(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() != QMetaType::QString)
        throw RecordError(std::string(key) + " is not a text");
    return value.toString();
}

QVariant optionalValue(const std::optional<QString> &value)
{
    // A nullptr variant keeps the key in the map with a null value.
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

QVariant optionalValue(const std::optional<bool> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}
} // namespace

SettingsModel SettingsModel::fromMap(const QVariantMap &map)
{
    SettingsModel model;
    model.isDemo = strictBool(map, "is_demo");
    model.showOffers = strictBool(map, "show_offers");
    model.admobId = strictText(map, "admob_id");
    model.bannerAndroid = strictText(map, "banner_android");
    model.bannerIos = strictText(map, "banner_ios");
    model.interstitialAndroid = strictText(map, "interstitial_android");
    model.interstitialIos = strictText(map, "interstitial_ios");
    return model;
}

SettingsModel SettingsModel::fromJson(std::string_view json) { return fromMap(parseProviderObject(json)); }

SettingsModel SettingsModel::defaults()
{
    SettingsModel model;
    // showOffers stays unset, which SettingsState::offers() reports as false.
    model.isDemo = false;
    return model;
}

QVariantMap SettingsModel::toMap() const
{
    return {
        {QStringLiteral("is_demo"), optionalValue(isDemo)},
        {QStringLiteral("show_offers"), optionalValue(showOffers)},
        {QStringLiteral("admob_id"), optionalValue(admobId)},
        {QStringLiteral("banner_android"), optionalValue(bannerAndroid)},
        {QStringLiteral("banner_ios"), optionalValue(bannerIos)},
        {QStringLiteral("interstitial_android"), optionalValue(interstitialAndroid)},
        {QStringLiteral("interstitial_ios"), optionalValue(interstitialIos)},
    };
}
