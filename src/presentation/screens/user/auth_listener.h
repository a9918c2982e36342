#pragma once
// Shared plumbing of the account screens' view-models: the state holders and
// the accounts store they are given from QML, and the outcome of their own
// login (a screen reacts to the login it started, not to one started by
// another screen while it waits underneath).
#include "repository/api/sign_in_failure.h"

#include <QObject>
#include <QPointer>

class AuthBloc;
class SettingsCubit;
class AuthLocale;
// The properties' types, whole, for the meta-object code.
Q_MOC_INCLUDE("logic/blocs/auth/auth_bloc.h")
Q_MOC_INCLUDE("logic/cubits/settings/settings_cubit.h")
Q_MOC_INCLUDE("repository/locale/auth_locale.h")

/// @brief Base of the account screens' view-models: injected holders and the outcome of their own login.
class AuthListener : public QObject {
    Q_OBJECT
    Q_PROPERTY(AuthBloc *auth READ auth WRITE setAuth NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(SettingsCubit *settings READ settings WRITE setSettings NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(AuthLocale *accounts READ accounts WRITE setAccounts NOTIFY dependenciesChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
public:
    explicit AuthListener(QObject *parent = nullptr);

    void setAuth(AuthBloc *auth);
    void setSettings(SettingsCubit *settings);
    void setAccounts(AuthLocale *accounts);
    AuthBloc *auth() const;
    SettingsCubit *settings() const;
    AuthLocale *accounts() const;

    /// A login is running (input is blocked meanwhile).
    bool loading() const;
    /// Why a sign-in failed, in the viewer's words (empty when it is not known).
    static QString failureText(SignInFailure failure);

Q_SIGNALS:
    void dependenciesChanged();
    void loadingChanged();
    /// The login this screen started succeeded: open this route.
    void navigate(const QString &route);
    /// The login this screen started failed; `reason` says why, in words (empty when not known).
    void loginFailed(const QString &reason);

protected:
    /// Call right before sending a login event.
    void expectOutcome(const QString &successRoute);
    virtual void onAuthStateChanged();

private:
    QPointer<AuthBloc> m_auth;
    QPointer<SettingsCubit> m_settings;
    QPointer<AuthLocale> m_accounts;
    QString m_successRoute;
    bool m_waiting = false;
};
