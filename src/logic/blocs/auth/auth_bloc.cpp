#include "logic/blocs/auth/auth_bloc.h"

#include "repository/api/auth_api.h"
#include "repository/locale/auth_locale.h"
#include "repository/models/playlist_account.h"
#include "helpers/logging.h"

#include <QTimer>

AuthBloc::AuthBloc(AuthApi *api, AuthLocale *locale, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_locale(locale)
{
}

void AuthBloc::emitState(AuthState state)
{
    // The state is replaced before the signal, so a slot that calls the getters sees the new one.
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

AuthBloc::Status AuthBloc::status() const
{
    // The numbers are positions in the AuthState variant; reordering its alternatives means
    // changing these cases too.
    switch (m_state.index()) {
    case 1: return Status::Loading;
    case 2: return Status::Success;
    case 3: return Status::Failed;
    default: return Status::Initial;
    }
}

QString AuthBloc::message() const
{
    if (const auto *failed = std::get_if<AuthFailed>(&m_state))
        return failed->message;
    return QString();
}

SignInFailure AuthBloc::failure() const
{
    if (const auto *failed = std::get_if<AuthFailed>(&m_state))
        return failed->reason;
    return SignInFailure::None;
}

QString AuthBloc::accountName() const
{
    if (const auto *success = std::get_if<AuthSuccess>(&m_state))
        return success->user.accountName;
    return QString();
}

std::optional<UserModel> AuthBloc::user() const
{
    if (const auto *success = std::get_if<AuthSuccess>(&m_state))
        return success->user;
    return std::nullopt;
}

void AuthBloc::add(const AuthEvent &event)
{
    std::visit(
        [this](const auto &e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, AuthGetUser>)
                onGetUser();
            else if constexpr (std::is_same_v<E, AuthRegister>)
                onRegister(e);
            else if constexpr (std::is_same_v<E, AuthLoginUser>)
                onLoginUser(e);
            else if constexpr (std::is_same_v<E, AuthLogOut>)
                onLogOut();
            else if constexpr (std::is_same_v<E, AuthAddPlaylist>)
                onAddPlaylist(e);
            else
                onClearCache();
        },
        event);
}

void AuthBloc::onGetUser()
{
    emitState(AuthLoading{});
    // Loading has already been emitted, so listeners see Loading and then Failed here too.
    if (!m_locale) {
        emitState(AuthFailed{QString::fromLatin1(kCouldNotLogin)});
        return;
    }
    m_locale->getUser().then(this, [this](const std::optional<UserModel> &user) {
        if (user)
            emitState(AuthSuccess{*user});
        else
            emitState(AuthFailed{QString::fromLatin1(kCouldNotLogin)});
    });
}

void AuthBloc::onRegister(const AuthRegister &event)
{
    emitState(AuthLoading{});
    if (!m_api) {
        emitState(AuthFailed{QString::fromLatin1(kCouldNotLogin)});
        return;
    }
    m_api->signIn(event.username, event.password, event.url, event.accountName)
        .then(this, [this](const SignInResult &result) {
            // This failure also carries the API's reason, which failure() passes on. On success
            // the account is copied into the timer's callback, because result does not outlive
            // this continuation; the timer is bound to this object and does not fire after its
            // destruction.
            if (!result.user) {
                emitState(AuthFailed{QString::fromLatin1(kCouldNotLogin), result.failure});
                return;
            }
            // A short pause so the sign-in screen's loading state is seen before it leaves.
            QTimer::singleShot(kRegisterSettleMs, this,
                               [this, account = *result.user] { emitState(AuthSuccess{account}); });
        });
}

void AuthBloc::onAddPlaylist(const AuthAddPlaylist &event)
{
    emitState(AuthLoading{});
    const QString why = PlaylistAccount::refusal(event.playlist);
    if (!m_locale || !why.isEmpty() || event.accountName.trimmed().isEmpty()) {
        qCDebug(lcLogic).noquote() << "Playlist account refused: " + (why.isEmpty() ? QStringLiteral("no name") : why);
        emitState(AuthFailed{QString::fromLatin1(kCouldNotLogin), SignInFailure::BadAddress});
        return;
    }
    const UserModel user = PlaylistAccount::make(event.accountName.trimmed(),
                                                 {event.playlist.trimmed(), event.guide.trimmed(), {}});
    m_locale->saveActiveUser(user).then(this, [this, user](const std::optional<qint64> &id) {
        if (!id) {
            emitState(AuthFailed{QString::fromLatin1(kCouldNotLogin), SignInFailure::NotSaved});
            return;
        }
        UserModel saved = user;
        saved.id = *id;
        saved.active = 1;
        emitState(AuthSuccess{saved});
    });
}

void AuthBloc::onLoginUser(const AuthLoginUser &event)
{
    emitState(AuthLoading{});
    // With no store there is nothing to record, so the account is accepted at once.
    if (!m_locale) {
        emitState(AuthSuccess{event.user});
        return;
    }
    // Copied because the event may be a temporary, as in loginMatching, and is gone before the
    // futures finish.
    const UserModel user = event.user;
    // The log-out must finish before the chosen account's status is updated, so the two store
    // steps cannot overlap. Neither bool decides the outcome: Success follows for true and false
    // alike.
    m_locale->logOut()
        .then(this,
              [this, user](bool) {
                  // The store is tested again because it may have changed since the first step
                  // began. Both branches must give a QFuture<bool>, and unwrap() flattens the
                  // nested future for the next step.
                  return m_locale ? m_locale->updateStatusUser(user.accountName) : QtFuture::makeReadyFuture(false);
              })
        .unwrap()
        .then(this, [this, user](bool) { emitState(AuthSuccess{user}); });
}

void AuthBloc::onLogOut()
{
    if (!m_locale) {
        emitState(AuthFailed{QString::fromLatin1(kLogOut)});
        return;
    }
    // Being logged out is expressed as AuthFailed with the kLogOut text, so status() is Failed
    // after an ordinary log-out; no Loading comes first.
    m_locale->logOut().then(this, [this](bool) { emitState(AuthFailed{QString::fromLatin1(kLogOut)}); });
}

void AuthBloc::onClearCache()
{
    if (!m_locale)
        return;
    m_locale->getUser()
        .then(this,
              [this](const std::optional<UserModel> &user) {
                  // Without a saved user the chain still completes and cacheCleared(false) is
                  // sent, unlike the early return above, which sends nothing.
                  if (!user || !m_locale)
                      return QtFuture::makeReadyFuture(false);
                  return m_locale->deleteChannels(*user);
              })
        .unwrap()
        .then(this, [this](bool ok) { Q_EMIT cacheCleared(ok); });
}

void AuthBloc::loginMatching(const std::function<bool(const UserModel &)> &match)
{
    if (!m_locale)
        return;
    // The first match in the store's order wins and goes through add() like any other sign-in.
    // With no match the state stays as it was.
    m_locale->getAllPlaylists().then(this, [this, match](const QList<UserModel> &users) {
        for (const UserModel &user : users) {
            if (match(user)) {
                add(AuthLoginUser{user});
                return;
            }
        }
        qCDebug(lcLogic) << "No saved account to switch to";
    });
}

void AuthBloc::loginUser(qint64 rowId)
{
    // The id is optional, and an account without one never matches. rowId is captured by value
    // because the test runs after this call has returned.
    loginMatching([rowId](const UserModel &user) { return user.id && *user.id == rowId; });
}

void AuthBloc::loginUserByName(const QString &accountName)
{
    // The comparison is exact, including case; if two accounts share a name, the earlier one in
    // the list is used.
    loginMatching([accountName](const UserModel &user) { return user.accountName == accountName; });
}
