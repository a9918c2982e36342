#pragma once
// Whether there is an active account, and which one. Screens send events and
// redraw from the published state.
#include "repository/api/sign_in_failure.h"
#include "repository/models/user_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <variant>

class AuthApi;
class AuthLocale;

// Events.
struct AuthGetUser { };
struct AuthRegister {
    QString username;
    QString password;
    QString url;
    QString accountName;
};
struct AuthLoginUser {
    UserModel user;
};
/// A playlist account: saved and made the active one (its catalogue downloads on the home screen).
struct AuthAddPlaylist {
    QString accountName;
    QString playlist;
    QString guide;
};
struct AuthLogOut { };
struct AuthClearCache { };
using AuthEvent = std::variant<AuthGetUser, AuthRegister, AuthLoginUser, AuthLogOut, AuthClearCache, AuthAddPlaylist>;

// States.
struct AuthInitial { };
struct AuthLoading { };
struct AuthSuccess {
    UserModel user;
};
struct AuthFailed {
    QString message;
    SignInFailure reason = SignInFailure::None;
};
using AuthState = std::variant<AuthInitial, AuthLoading, AuthSuccess, AuthFailed>;

/// @brief State holder of the active account, driven by AuthEvent records.
class AuthBloc : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AuthBloc is created by the application")
    Q_PROPERTY(Status status READ status NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString accountName READ accountName NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged FINAL)
public:
    enum class Status { Initial, Loading, Success, Failed };
    Q_ENUM(Status)

    static constexpr const char *kCouldNotLogin = "could not login!!";
    static constexpr const char *kLogOut = "LogOut";
    static constexpr int kRegisterSettleMs = 300;

    AuthBloc(AuthApi *api, AuthLocale *locale, QObject *parent = nullptr);

    /// Handles one event; every state it publishes reaches the listeners.
    void add(const AuthEvent &event);
    const AuthState &state() const { return m_state; }

    Status status() const;
    /// The failure message (empty unless the state is AuthFailed).
    QString message() const;
    /// Why the last sign-in failed (None unless the state is AuthFailed after a sign-in).
    SignInFailure failure() const;
    /// The active account's name (empty unless the state is AuthSuccess).
    QString accountName() const;
    bool loading() const { return status() == Status::Loading; }
    /// The account of AuthSuccess.
    std::optional<UserModel> user() const;

    // Entry points for the screens.
    Q_INVOKABLE void getUser() { add(AuthGetUser{}); }
    Q_INVOKABLE void registerUser(const QString &username, const QString &password, const QString &url,
                                  const QString &accountName)
    {
        add(AuthRegister{username, password, url, accountName});
    }
    /// Switches to the saved account with that row id.
    Q_INVOKABLE void loginUser(qint64 rowId);
    /// Switches to the (oldest) saved account with that name.
    Q_INVOKABLE void loginUserByName(const QString &accountName);
    Q_INVOKABLE void logOut() { add(AuthLogOut{}); }
    Q_INVOKABLE void addPlaylist(const QString &accountName, const QString &playlist, const QString &guide)
    {
        add(AuthAddPlaylist{accountName, playlist, guide});
    }
    Q_INVOKABLE void clearCache() { add(AuthClearCache{}); }

Q_SIGNALS:
    /// Every publication, equal to the previous state or not.
    void stateChanged();
    /// After AuthClearCache: whether the active account's catalogue was deleted
    /// (no state is published for it; the settings screen shows its banner on this).
    void cacheCleared(bool ok);

private:
    void emitState(AuthState state);
    void onGetUser();
    void onRegister(const AuthRegister &event);
    void onAddPlaylist(const AuthAddPlaylist &event);
    void onLoginUser(const AuthLoginUser &event);
    void onLogOut();
    void onClearCache();
    void loginMatching(const std::function<bool(const UserModel &)> &match);

    QPointer<AuthApi> m_api;
    QPointer<AuthLocale> m_locale;
    AuthState m_state = AuthInitial{};
};
