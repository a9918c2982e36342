/*
 * Keeps the four sign-in fields and the names of those found empty, and turns a filled form into a
 * register call. set() takes a name off the missing list when its field is filled, while
 * requireFilled() rebuilds the list at submit(). RegisterViewModel chooses by its form between a
 * full link and separate fields; saved accounts log in through loginSaved() instead. Both ways
 * call expectOutcome() before the login is sent, so that its result comes back to this screen.
 */
#include "presentation/screens/user/register_view_model.h"

#include "logic/blocs/auth/auth_bloc.h"
#include "repository/locale/auth_locale.h"
#include "helpers/logging.h"
#include "logic/cubits/settings/settings_cubit.h"
#include "presentation/screens/user/sign_in_rules.h"

namespace {
const QString kAccountName = QStringLiteral("accountName");
const QString kUsername = QStringLiteral("username");
const QString kPassword = QStringLiteral("password");
const QString kServerAddress = QStringLiteral("serverAddress");
} // namespace

void SignInFields::set(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT fieldsChanged();
    // A field typed in is no longer missing.
    if (!value.isEmpty() && !m_missing.isEmpty()) {
        QStringList still = m_missing;
        // The field is told by its address, not its text, since two fields may hold equal texts.
        // Anything but the first three counts as the server address, so `field` has to be one of
        // the four members.
        still.removeAll(&field == &m_accountName ? kAccountName
                        : &field == &m_username  ? kUsername
                        : &field == &m_password  ? kPassword
                                                 : kServerAddress);
        setMissing(still);
    }
}

void SignInFields::clearFields()
{
    m_accountName.clear();
    m_username.clear();
    m_password.clear();
    m_serverAddress.clear();
    // One signal for all four fields, sent after the last is cleared, so a listener never sees a
    // half-cleared form.
    Q_EMIT fieldsChanged();
    setMissing({});
}

void SignInFields::setMissing(const QStringList &missing)
{
    if (m_missing == missing)
        return;
    m_missing = missing;
    Q_EMIT missingChanged();
}

bool SignInFields::requireFilled(const QStringList &required)
{
    const QHash<QString, const QString *> values{{kAccountName, &m_accountName},
                                                 {kUsername, &m_username},
                                                 {kPassword, &m_password},
                                                 {kServerAddress, &m_serverAddress}};
    QStringList empty;
    for (const QString &name : required) {
        // A name outside the four would give a null pointer here, so callers pass only the
        // constants above.
        if (values.value(name)->isEmpty())
            empty.append(name);
    }
    // The loop gathers every empty field first, so with username and password both empty the two
    // are marked together; a filled form clears the marks.
    setMissing(empty);
    return empty.isEmpty();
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
    // While a login runs the fields are not even tested, so the marks stay as they are.
    if (loading() || !requireFilled({kAccountName, kUsername, kPassword, kServerAddress}))
        return false;
    sendRegister(username(), password(), serverAddress(), accountName(), QStringLiteral("welcome"));
    return true;
}

RegisterViewModel::RegisterViewModel(QObject *parent)
    : SignInFields(parent)
{
    // The note about an unreadable link goes once the link is changed.
    connect(this, &SignInFields::fieldsChanged, this, [this] {
        // fieldsChanged comes for every field: typing an account name leaves the link equal to the
        // one checked, and the note stays.
        if (m_linkUnreadable && serverAddress() != m_checkedLink)
            setLinkUnreadable(false);
    });
}

void RegisterViewModel::setForm(Form form)
{
    // Done before the comparison, so choosing the current form again also empties it.
    clearFields();
    setLinkUnreadable(false);
    if (m_form == form)
        return;
    m_form = form;
    Q_EMIT formChanged();
}

void RegisterViewModel::setLinkUnreadable(bool unreadable)
{
    if (m_linkUnreadable == unreadable)
        return;
    m_linkUnreadable = unreadable;
    Q_EMIT linkUnreadableChanged();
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
        // The account name may stay empty; the link may not.
        if (!requireFilled({kServerAddress}))
            return false;
        const auto link = SignInRules::parseFullLink(serverAddress());
        m_checkedLink = serverAddress();
        setLinkUnreadable(!link);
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
        // The account name may stay empty; no provider takes a login without the other three.
        if (!requireFilled({kUsername, kPassword, kServerAddress}))
            return false;
        if (settings())
            settings()->statusAccount();
        sendRegister(username(), password(), serverAddress(), accountName(), QStringLiteral("welcome"));
        return true;
    // Nothing is typed in this form; loginSaved() does its work.
    case SavedAccounts: return false;
    }
    return false;
}

void RegisterViewModel::loginSaved(int row)
{
    const auto user = m_saved.at(row);
    // at() gives no account for a row outside the list, such as -1, and the call then ends without
    // a login.
    if (!user || !auth() || loading())
        return;
    if (settings())
        settings()->statusAccount();
    expectOutcome(QStringLiteral("welcome"));
    auth()->add(AuthLoginUser{*user});
}
