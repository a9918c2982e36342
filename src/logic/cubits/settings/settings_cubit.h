#pragma once
// The viewer's settings: layout (television or phone), live stream format,
// clock, subtitles and the program's server settings. Only the layout is
// saved; everything else starts from its default at every run.
#include "repository/models/settings_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SharedPreferService;
class AuthApi;

/// @brief State holder of the settings; publishes a whole SettingsState on every change.
class SettingsCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SettingsCubit is created by the application")
    Q_PROPERTY(SettingsState state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isTV READ isTV NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString streamFormat READ streamFormat NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool is12H READ is12H NOTIFY stateChanged FINAL)
    Q_PROPERTY(int subtitleSize READ subtitleSize NOTIFY stateChanged FINAL)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showOffers READ showOffers NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool settingsLoaded READ settingsLoaded NOTIFY stateChanged FINAL)
public:
    static constexpr const char *kDesktopLine = "IS DESK OR WEB true";

    SettingsCubit(SharedPreferService *prefs, AuthApi *api, QObject *parent = nullptr);

    const SettingsState &state() const { return m_state; }
    bool isTV() const { return m_state.isTV; }
    QString streamFormat() const { return m_state.streamFormat; }
    bool is12H() const { return m_state.is12H; }
    int subtitleSize() const { return m_state.subtitle.size; }
    QColor subtitleColor() const { return m_state.subtitle.color; }
    bool showOffers() const { return m_state.offers(); }
    bool settingsLoaded() const { return m_state.settingsModel.has_value(); }

    /// Fetches the server settings and publishes them (the default record on failure).
    Q_INVOKABLE void getSettings();
    /// Reads the saved layout; on a first start chooses the television layout and saves it.
    Q_INVOKABLE void checkDevice();
    Q_INVOKABLE void updateDevice(bool isTV);
    Q_INVOKABLE void updateStreamFormat(const QString &format);
    /// Used for colour and size changes alike.
    void updateSubtitleColor(const SubSettModel &subtitle);
    Q_INVOKABLE void updateSubtitle(const QColor &color, int size);
    Q_INVOKABLE void updateTimeShifting(bool is12H);
    /// Publishes the current state again (the sign-in screens call it before a login).
    Q_INVOKABLE void statusAccount();

    // Screen queries every layout decision goes through.
    /// A short screen (below 600 logical pixels) takes the compact layout.
    Q_INVOKABLE static bool isWebMobile(qreal height) { return height < 600; }
    /// Only the bare language code "ar" counts (a tag with a country part does not).
    Q_INVOKABLE static bool isArabic(const QString &languageCode) { return languageCode == QLatin1String("ar"); }

Q_SIGNALS:
    /// Every publication, equal to the previous state or not.
    void stateChanged();

private:
    void emitState(const SettingsState &state);

    QPointer<SharedPreferService> m_prefs;
    QPointer<AuthApi> m_api;
    SettingsState m_state;
};
