/*
 * Keeps the shown accounts in step with the store and carries out what the page asks for. Reads
 * are asynchronous: a serial number singles out the latest one, and a freshness flag spares a page
 * shown again a second read until it has been covered. Deleting ends in a reload.
 */
#include "presentation/screens/user/users_view_model.h"

#include "logic/blocs/auth/auth_bloc.h"
#include "repository/locale/auth_locale.h"
#include "logic/cubits/settings/settings_cubit.h"

UsersViewModel::UsersViewModel(QObject *parent)
    : AuthListener(parent)
{
}

void UsersViewModel::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    Q_EMIT loadedChanged();
}

void UsersViewModel::reload()
{
    if (!accounts())
        return;
    m_fresh = true;
    setLoaded(false);
    const quint64 serial = ++m_readSerial;
    accounts()->getAllPlaylists().then(this, [this, serial](const QList<UserModel> &list) {
        // With reads 1 and 2 under way, the answer to 1 is dropped even if it comes last, so
        // loaded stays false until read 2 fills the list.
        if (serial != m_readSerial)
            return;
        m_model.setAccounts(list);
        setLoaded(true);
    });
}

void UsersViewModel::shown()
{
    if (!m_fresh)
        reload();
}

void UsersViewModel::covered() { m_fresh = false; }

void UsersViewModel::remove(int row)
{
    const auto user = m_model.at(row);
    if (!user || !accounts())
        return;
    // Held weakly, as the store may be gone once the row is deleted; unwrap() makes the reload
    // wait for the inner deletion too.
    QPointer<AuthLocale> store = accounts();
    store->deleteAccount(*user)
        .then(this,
              [this, store, user = *user](bool) {
                  if (!store)
                      return QtFuture::makeReadyFuture(false);
                  return store->deleteChannels(user);
              })
        .unwrap()
        .then(this, [this](bool) { reload(); });
}

void UsersViewModel::login(int row)
{
    const auto user = m_model.at(row);
    if (!user || !auth())
        return;
    if (settings())
        settings()->statusAccount();
    auth()->add(AuthLoginUser{*user});
    Q_EMIT navigate(QStringLiteral("/"));
}

QString UsersViewModel::addRoute() const
{
    return settings() && !settings()->isTV() ? QStringLiteral("register") : QStringLiteral("register-tv");
}

void IntroViewModel::choose(int index)
{
    if (index < 0 || index >= offerCount() || index == m_chosen)
        return;
    m_chosen = index;
    Q_EMIT chosenChanged();
}
