#pragma once
// The store over `users`: saved accounts and which one is active. Nearly every
// other store asks getUser() first, since the active account's name keys all
// of its rows.
#include "repository/models/user_model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SqlDb;
class SecretVault;
class SecretBox;
class SharedPreferService;

/// @brief Accounts store: never throws; every failure prints one line and returns its fallback.
class AuthLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AuthLocale is created by the application")
public:
    /// vault protects the stored password (a null vault keeps it as given: test
    /// fixtures only); prefs is told when the active account goes away (and is
    /// given this store to find the active account for the parental code).
    AuthLocale(SqlDb *db, SecretVault *vault, SharedPreferService *prefs, QObject *parent = nullptr);

    /// The active account (the oldest row with active = 1), or nothing.
    QFuture<std::optional<UserModel>> getUser();
    /// Inserts the account as a new row; false on failure.
    QFuture<bool> saveUser(const UserModel &user);
    /// Every saved account, oldest first.
    QFuture<QList<UserModel>> getAllPlaylists();
    /// The same, with each password left as stored (sealed): it needs no key, so it answers
    /// at once even while the desktop's keyring still asks the viewer to unlock it.
    QFuture<QList<UserModel>> getAllPlaylistsSealed();
    /// Activates every row with that account name.
    QFuture<bool> updateStatusUser(const QString &accountName);
    /// Deactivates every account and removes "first_time_download".
    QFuture<bool> logOut();
    /// Replaces the stored `server_info` of the account with that row id (a provider
    /// that moved to another port); false on failure.
    QFuture<bool> updateServerInfo(qint64 id, const ServerInfo &server);
    /// Replaces the stored `user_info` of the account with that row id, its password
    /// protected like a new account's (a playlist account whose header named new guide
    /// addresses); false on failure.
    QFuture<bool> updateUserInfo(qint64 id, const UserInfo &info);
    /// Deletes the account's row (by id); its catalogue and preferences stay.
    QFuture<bool> deleteAccount(const UserModel &user);
    /// Deletes the account's lives, movies and series, and categories together:
    /// either all three kinds go or none does (then false).
    QFuture<bool> deleteChannels(const UserModel &user);

    /// A login: deactivates every account and inserts this one as the active one
    /// in one transaction, so a failure leaves the previous active account as it
    /// was. Gives the new row id, or nothing on failure.
    QFuture<std::optional<qint64>> saveActiveUser(const UserModel &user);

    /// A `users` row as a record, with the stored password revealed. The row's
    /// account_name and domain must be texts and active an integer (else RecordError).
    static UserModel readRow(const QVariantMap &row, const SecretBox *box, bool reveal = true);

private:
    QFuture<std::shared_ptr<const SecretBox>> box();

    SqlDb *m_db;
    QPointer<SecretVault> m_vault;
    QPointer<SharedPreferService> m_prefs;
};
