#pragma once
// The settings records: the program's server settings, the subtitle look, and
// the whole settings state that SettingsCubit publishes.
#include <QColor>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <string_view>

/// @brief The program's server settings. Read strictly: a member of the wrong type fails the whole read.
struct SettingsModel {
    std::optional<bool> isDemo;
    std::optional<bool> showOffers;
    std::optional<QString> admobId;
    std::optional<QString> bannerAndroid;
    std::optional<QString> bannerIos;
    std::optional<QString> interstitialAndroid;
    std::optional<QString> interstitialIos;

    /// Throws RecordError when a member has the wrong type (null counts as absent).
    static SettingsModel fromMap(const QVariantMap &map);
    /// Reads an answer with the provider-answer reader; throws RecordError.
    static SettingsModel fromJson(std::string_view json);
    /// What is used when the settings cannot be fetched: not a demo, nothing else.
    static SettingsModel defaults();
    /// The seven keys (absent members as null).
    QVariantMap toMap() const;
    bool operator==(const SettingsModel &) const = default;
};

/// @brief The subtitle look of the players: size in the players' text units and colour.
struct SubSettModel {
    Q_GADGET
    Q_PROPERTY(int size MEMBER size FINAL)
    Q_PROPERTY(QColor color MEMBER color FINAL)
public:
    int size = 35;
    QColor color = QColor(Qt::white);

    SubSettModel copyWith(std::optional<QColor> newColor = std::nullopt,
                          std::optional<int> newSize = std::nullopt) const
    {
        SubSettModel copy = *this;
        if (newColor)
            copy.color = *newColor;
        if (newSize)
            copy.size = *newSize;
        return copy;
    }
    bool operator==(const SubSettModel &) const = default;
};

/// @brief The settings a screen reads: layout, stream format, clock, subtitles and server settings.
/// The fields a copy of SettingsState changes (designated initialisers name only those).
struct SettingsChange {
    std::optional<bool> isTV = std::nullopt;
    std::optional<QString> streamFormat = std::nullopt;
    std::optional<bool> is12H = std::nullopt;
    std::optional<SubSettModel> subtitle = std::nullopt;
    std::optional<SettingsModel> settingsModel = std::nullopt;
};

struct SettingsState {
    Q_GADGET
    Q_PROPERTY(bool isTV READ tv FINAL)
    Q_PROPERTY(QString streamFormat MEMBER streamFormat FINAL)
    Q_PROPERTY(bool is12H MEMBER is12H FINAL)
    Q_PROPERTY(SubSettModel subtitle MEMBER subtitle FINAL)
    Q_PROPERTY(bool showOffers READ offers FINAL)
    Q_PROPERTY(bool isDemo READ demo FINAL)
public:
    bool isTV = false;
    QString streamFormat;
    bool is12H = true;
    SubSettModel subtitle;
    std::optional<SettingsModel> settingsModel;

    /// The fields to change; every field left empty keeps its value.
    using Change = SettingsChange;
    SettingsState copyWith(const Change &change = {}) const
    {
        SettingsState copy = *this;
        if (change.isTV)
            copy.isTV = *change.isTV;
        if (change.streamFormat)
            copy.streamFormat = *change.streamFormat;
        if (change.is12H)
            copy.is12H = *change.is12H;
        if (change.subtitle)
            copy.subtitle = *change.subtitle;
        if (change.settingsModel)
            copy.settingsModel = change.settingsModel;
        return copy;
    }

    bool tv() const { return isTV; }
    bool offers() const { return settingsModel && settingsModel->showOffers.value_or(false); }
    bool demo() const { return settingsModel && settingsModel->isDemo.value_or(false); }
    bool operator==(const SettingsState &) const = default;
};

Q_DECLARE_METATYPE(SettingsModel)
