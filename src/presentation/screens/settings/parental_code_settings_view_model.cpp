#include "presentation/screens/settings/parental_code_settings_view_model.h"

#include "helpers/logging.h"
#include "logic/blocs/categories/caty_bloc.h"
#include "logic/cubits/parental/parental_session.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/locale/auth_locale.h"

#include <sodium.h>

ParentalCodeSettingsViewModel::ParentalCodeSettingsViewModel(QObject *parent)
    : QObject(parent)
{
}

void ParentalCodeSettingsViewModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void ParentalCodeSettingsViewModel::setHasCode(bool has)
{
    if (has == m_hasCode)
        return;
    m_hasCode = has;
    Q_EMIT hasCodeChanged();
}

void ParentalCodeSettingsViewModel::setPrefs(SharedPreferService *prefs)
{
    if (prefs == m_prefs)
        return;
    if (m_prefs)
        disconnect(m_prefs, nullptr, this, nullptr);
    m_prefs = prefs;
    if (m_prefs)
        connect(m_prefs, &SharedPreferService::parentalCodeChanged, this, &ParentalCodeSettingsViewModel::refresh);
    refresh();
    Q_EMIT dependenciesChanged();
}

void ParentalCodeSettingsViewModel::askClear()
{
    if (!m_prefs) {
        Q_EMIT clearAsked(false);
        return;
    }
    // Asked now, not from what was last known: a code may have been set meanwhile.
    m_prefs->hasParentalCode().then(this, [this](bool has) {
        setHasCode(has);
        Q_EMIT clearAsked(has);
    });
}

void ParentalCodeSettingsViewModel::refresh()
{
    if (!m_prefs)
        return;
    m_prefs->hasParentalCode().then(this, [this](bool has) { setHasCode(has); });
}

void ParentalCodeSettingsViewModel::changeCode(const QString &code)
{
    if (!m_prefs || m_busy || code.isEmpty())
        return;
    setBusy(true);
    m_prefs->saveParentalControl(code).then(this, [this](bool ok) {
        setBusy(false);
        setHasCode(m_hasCode || ok);
        Q_EMIT done(ok ? QStringLiteral("code_changed") : QStringLiteral("action_failed"));
    });
}

void ParentalCodeSettingsViewModel::removeCode()
{
    if (!m_prefs || m_busy)
        return;
    setBusy(true);
    m_prefs->removeParentalControl().then(this, [this](bool ok) {
        setBusy(false);
        if (ok)
            setHasCode(false);
        Q_EMIT done(ok ? QStringLiteral("code_removed") : QStringLiteral("action_failed"));
    });
}

void ParentalCodeSettingsViewModel::checkPassword(const QString &password)
{
    if (!m_accounts || !m_prefs || m_busy || password.isEmpty())
        return;
    setBusy(true);
    m_passwordGivenFor.clear();
    // The stored password is read (and revealed) on the database thread.
    m_accounts->getUser().then(this, [this, password](const std::optional<UserModel> &user) {
        setBusy(false);
        if (!user || !m_prefs) {
            Q_EMIT passwordChecked(false, 0);
            return;
        }
        const QString account = user->accountName;
        if (const qint64 wait = m_prefs->resetWaitMs(account); wait > 0) {
            Q_EMIT passwordChecked(false, int((wait + 999) / 1000));
            return;
        }
        const QByteArray typed = password.toUtf8();
        const QByteArray stored = user->userInfo ? user->userInfo->password.value_or(QString()).toUtf8() : QByteArray();
        // Compared in constant time; an account without a stored password matches nothing.
        const bool ok = !stored.isEmpty() && typed.size() == stored.size()
                        && sodium_memcmp(typed.constData(), stored.constData(), size_t(typed.size())) == 0;
        const qint64 wait = m_prefs->noteResetAttempt(account, !ok);
        qCDebug(lcLogic).noquote() << (ok ? "Provider password is Correct" : "Provider password is Not Correct!!");
        if (ok)
            m_passwordGivenFor = account;
        Q_EMIT passwordChecked(ok, int((wait + 999) / 1000));
    });
}

void ParentalCodeSettingsViewModel::resetCode()
{
    if (!m_prefs || m_busy || m_passwordGivenFor.isEmpty())
        return;
    setBusy(true);
    m_passwordGivenFor.clear();
    m_prefs->removeParentalControl().then(this, [this](bool removed) {
        auto finish = [this, removed](bool unlocked) {
            setBusy(false);
            if (removed)
                setHasCode(false);
            if (m_session)
                m_session->lock();
            Q_EMIT done(removed && unlocked ? QStringLiteral("code_reset") : QStringLiteral("action_failed"));
        };
        if (!m_caty) {
            finish(false);
            return;
        }
        m_caty->clearLocks().then(this, finish);
    });
}
