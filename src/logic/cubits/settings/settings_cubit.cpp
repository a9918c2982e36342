/*
 * Changes the settings by copying the current state with some fields replaced and passing the copy
 * to emitState, the one place that stores and signals it. Simple updates do this at once, while
 * the server settings and the saved layout arrive through futures and are published when they
 * complete. Only updateDevice writes to the preferences store.
 */
#include "logic/cubits/settings/settings_cubit.h"

#include "repository/api/auth_api.h"
#include "helpers/logging.h"
#include "repository/db/shared_prefer_service.h"

SettingsCubit::SettingsCubit(SharedPreferService *prefs, AuthApi *api, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_api(api)
{
}

void SettingsCubit::emitState(const SettingsState &state)
{
    m_state = state;
    Q_EMIT stateChanged();
}

void SettingsCubit::getSettings()
{
    // Without an API object the defaults are published before this call returns; otherwise the
    // result comes later, through the future.
    if (!m_api) {
        emitState(m_state.copyWith({.settingsModel = SettingsModel::defaults()}));
        return;
    }
    m_api->getServerSettings().then(this, [this](const SettingsModel &model) {
        // isDemo is optional, so the log tells three cases apart: true, false and not given.
        const QString demo = model.isDemo ? (*model.isDemo ? QStringLiteral("true") : QStringLiteral("false"))
                                          : QStringLiteral("null");
        qCDebug(lcLogic).noquote() << "SETTINGS: SERVER IS DEMO :" + demo;
        // The copy is made from the state at the time the answer arrives, so settings changed
        // while waiting are kept.
        emitState(m_state.copyWith({.settingsModel = model}));
    });
}

void SettingsCubit::checkDevice()
{
    if (!m_prefs) {
        qCDebug(lcLogic).noquote() << "Failed to get TV status: 'no preferences store'.";
        emitState(m_state.copyWith({.isTV = false}));
        return;
    }
    // A stored value is published as it is, no stored value means a first start, and an exception
    // while reading falls back to isTV false without saving it, so the next start reads again.
    m_prefs->getDevice()
        .then(this,
              [this](std::optional<bool> stored) {
                  if (!stored) {
                      qCDebug(lcLogic).noquote() << kDesktopLine;
                      // Publishes and also saves the choice, so that a later start finds a stored
                      // value.
                      updateDevice(true);
                  } else {
                      emitState(m_state.copyWith({.isTV = *stored}));
                  }
              })
        .onFailed(this,
                  [this](const std::exception &e) {
                      qCDebug(lcLogic).noquote()
                          << QStringLiteral("Failed to get TV status: '%1'.").arg(QString::fromUtf8(e.what()));
                      emitState(m_state.copyWith({.isTV = false}));
                  });
}

// The state is published before the save is started, so the screens do not wait for it. Without a
// preferences store the choice lasts only for this run.
void SettingsCubit::updateDevice(bool isTV)
{
    emitState(m_state.copyWith({.isTV = isTV}));
    if (m_prefs)
        m_prefs->saveDevice(isTV);
}

void SettingsCubit::updateStreamFormat(const QString &format) { emitState(m_state.copyWith({.streamFormat = format})); }

void SettingsCubit::updateSubtitleColor(const SubSettModel &subtitle)
{
    emitState(m_state.copyWith({.subtitle = subtitle}));
}

void SettingsCubit::updateSubtitle(const QColor &color, int size)
{
    // Builds a full subtitle record from the current one, then takes the same path as any other
    // subtitle change.
    updateSubtitleColor(m_state.subtitle.copyWith(color, size));
}

void SettingsCubit::updateTimeShifting(bool is12H) { emitState(m_state.copyWith({.is12H = is12H})); }

void SettingsCubit::statusAccount() { emitState(m_state.copyWith()); }
