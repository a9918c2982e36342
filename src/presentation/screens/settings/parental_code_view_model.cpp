/*
 * Keeps the text of the code field, hands it to the preferences store on submit() and turns the
 * store's later answer into accepted() or refused(). The checking flag is raised before the
 * request and lowered when its answer arrives.
 */
#include "presentation/screens/settings/parental_code_view_model.h"

#include "repository/db/shared_prefer_service.h"

ParentalCodeViewModel::ParentalCodeViewModel(QObject *parent)
    : QObject(parent)
{
}

void ParentalCodeViewModel::setPrefs(SharedPreferService *prefs)
{
    if (prefs == m_prefs)
        return;
    m_prefs = prefs;
    Q_EMIT prefsChanged();
}

bool ParentalCodeViewModel::isValidCode(const QString &text)
{
    if (text.size() > kCodeLength)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void ParentalCodeViewModel::setCode(const QString &code)
{
    // A text that is not allowed leaves the old code standing and emits nothing: with "12" held,
    // "12a" changes nothing.
    if (code == m_code || !isValidCode(code))
        return;
    m_code = code;
    Q_EMIT codeChanged();
}

void ParentalCodeViewModel::submit()
{
    if (m_code.isEmpty() || m_checking || !m_prefs)
        return;
    setChecking(true);
    // With `this` as the context, an answer for a dialog that has gone runs nothing.
    m_prefs->checkParentalCode(m_code).then(this, [this](const std::optional<bool> &ok) {
        // Lowered before the outcome is told, so a slot of refused() can submit again at once.
        setChecking(false);
        // An answer without a value counts as refused.
        if (ok.value_or(false))
            Q_EMIT accepted();
        else
            Q_EMIT refused();
    });
}

void ParentalCodeViewModel::setChecking(bool checking)
{
    if (checking == m_checking)
        return;
    m_checking = checking;
    Q_EMIT checkingChanged();
}
