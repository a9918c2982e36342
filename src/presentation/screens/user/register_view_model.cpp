#include "presentation/screens/user/register_view_model.h"

#include "logic/blocs/auth/auth_bloc.h"
#include "repository/locale/auth_locale.h"
#include "helpers/logging.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "presentation/screens/user/sign_in_rules.h"

void SignInFields::set(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT fieldsChanged();
}

void SignInFields::clearFields()
{
    m_accountName.clear();
    m_username.clear();
    m_password.clear();
    m_serverAddress.clear();
    Q_EMIT fieldsChanged();
}

void SignInFields::sendRegister(const QString &username, const QString &password, const QString &server,
                                const QString &accountName, const QString &successRoute)
{
    if (!auth())
        return;
    expectOutcome(successRoute);
    auth()->registerUser(username, password, server, accountName);
}

bool RegisterTvViewModel::submit()
{
    if (loading() || accountName().isEmpty() || username().isEmpty() || password().isEmpty()
        || serverAddress().isEmpty())
        return false;
    sendRegister(username(), password(), serverAddress(), accountName(), QStringLiteral("welcome"));
    return true;
}

RegisterViewModel::RegisterViewModel(QObject *parent)
    : SignInFields(parent)
{
}

void RegisterViewModel::setForm(Form form)
{
    clearFields();
    if (m_form == form)
        return;
    m_form = form;
    Q_EMIT formChanged();
}

void RegisterViewModel::load()
{
    if (!accounts())
        return;
    accounts()->getAllPlaylists().then(this, [this](const QList<UserModel> &list) { m_saved.setAccounts(list); });
}

bool RegisterViewModel::submit()
{
    if (loading())
        return false;
    switch (m_form) {
    case FullLink: {
        if (serverAddress().isEmpty() && accountName().isEmpty())
            return false;
        const auto link = SignInRules::parseFullLink(serverAddress());
        if (!link) {
            qCDebug(lcUi).noquote() << SignInRules::kNotUrlLine;
            return false;
        }
        if (settings())
            settings()->statusAccount();
        sendRegister(link->username, link->password, link->server, accountName(), QStringLiteral("welcome"));
        return true;
    }
    case Xtream:
        if (username().isEmpty() && password().isEmpty() && serverAddress().isEmpty())
            return false;
        if (settings())
            settings()->statusAccount();
        sendRegister(username(), password(), serverAddress(), accountName(), QStringLiteral("welcome"));
        return true;
    case SavedAccounts: return false;
    }
    return false;
}

void RegisterViewModel::loginSaved(int row)
{
    const auto user = m_saved.at(row);
    if (!user || !auth() || loading())
        return;
    if (settings())
        settings()->statusAccount();
    expectOutcome(QStringLiteral("welcome"));
    auth()->add(AuthLoginUser{*user});
}
