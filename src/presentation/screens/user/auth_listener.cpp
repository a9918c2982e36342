/*
 * Passes the result of a login on to the screen that asked for it. A subclass calls
 * expectOutcome(), which keeps the route and raises the waiting flag, then sends its login. The
 * account holder's state changes come back to onAuthStateChanged(), which answers the first
 * success or failure with navigate() or loginFailed() and lowers the flag; changes that find it
 * down are ignored.
 */
#include "presentation/screens/user/auth_listener.h"

#include "logic/blocs/auth/auth_bloc.h"
#include "repository/locale/auth_locale.h"
#include "presentation/screens/holder_slot.h"
#include "helpers/logging.h"
#include "logic/cubits/settings/settings_cubit.h"

AuthListener::AuthListener(QObject *parent)
    : QObject(parent)
{
}

AuthBloc *AuthListener::auth() const { return m_auth; }
SettingsCubit *AuthListener::settings() const { return m_settings; }
AuthLocale *AuthListener::accounts() const { return m_accounts; }

void AuthListener::setAuth(AuthBloc *auth)
{
    if (!viewmodel::swapHolder(this, m_auth, auth))
        return;
    if (m_auth) {
        connect(m_auth, &AuthBloc::stateChanged, this, &AuthListener::onAuthStateChanged);
        connect(m_auth, &AuthBloc::stateChanged, this, &AuthListener::loadingChanged);
    }
    Q_EMIT dependenciesChanged();
    // The new holder may differ from the old one in loading, and its own signal comes only at its
    // next state change.
    Q_EMIT loadingChanged();
}

void AuthListener::setSettings(SettingsCubit *settings)
{
    if (!viewmodel::swapHolder(this, m_settings, settings))
        return;
    Q_EMIT dependenciesChanged();
}

void AuthListener::setAccounts(AuthLocale *accounts)
{
    if (!viewmodel::swapHolder(this, m_accounts, accounts))
        return;
    Q_EMIT dependenciesChanged();
}

QString AuthListener::failureText(SignInFailure failure)
{
    switch (failure) {
    case SignInFailure::None: return QString();
    case SignInFailure::BadAddress: return qtTrId("signin_why_address");
    case SignInFailure::NoAnswer: return qtTrId("signin_why_no_answer");
    case SignInFailure::Refused: return qtTrId("signin_why_refused");
    case SignInFailure::NotProvider: return qtTrId("signin_why_not_provider");
    case SignInFailure::NotSaved: return qtTrId("signin_why_not_saved");
    }
    // Reached only for a value outside the cases above; without a default, compilers can warn when
    // a new enumerator is left out.
    return QString();
}

bool AuthListener::loading() const { return m_auth && m_auth->loading(); }

void AuthListener::expectOutcome(const QString &successRoute)
{
    m_successRoute = successRoute;
    m_waiting = true;
}

void AuthListener::onAuthStateChanged()
{
    if (!m_waiting || !m_auth)
        return;
    switch (m_auth->status()) {
    case AuthBloc::Status::Success:
        // Lowered before the signal, so that a slot which starts another login keeps the flag that
        // login raises.
        m_waiting = false;
        Q_EMIT navigate(m_successRoute);
        break;
    case AuthBloc::Status::Failed:
        m_waiting = false;
        qCDebug(lcUi).noquote() << m_auth->message();
        Q_EMIT loginFailed(failureText(m_auth->failure()));
        break;
    // Any other status leaves the wait open for a later one.
    default: break;
    }
}
