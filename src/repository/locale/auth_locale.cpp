#include "repository/locale/auth_locale.h"

#include "helpers/future_fallback.h"
#include "helpers/logging.h"
#include "repository/db/secret_vault.h"
#include "repository/db/shared_prefer_service.h"
#include "repository/db/sql_db.h"

namespace {
// Stores never throw to their callers: any failure becomes one line and the fallback.
template <class T> QFuture<T> orFallback(QFuture<T> future, const QString &what, T fallback)
{
    // The error text is appended directly to `what`, so each caller's text ends with its own
    // separator, as in "Error get User: ".
    return futures::orFallback(std::move(future), std::move(fallback),
                               [what](const QString &error) { qCDebug(lcStore).noquote() << what + error; });
}

void line(const QString &text) { qCDebug(lcStore).noquote() << text; }

// The map's keys are joined into the SQL text, so they must be column names of `users`; the values
// are bound. One pass fills all three lists, which keeps the nth name, mark and argument together:
// a map with account_name and domain gives INSERT INTO users (account_name,domain) VALUES (?,?).
qint64 insertRow(SqlConnection &c, const QVariantMap &values)
{
    QStringList columns, marks;
    SqlArgs args;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        marks << QStringLiteral("?");
        args << it.value();
    }
    const QString sql = QStringLiteral("INSERT INTO users (%1) VALUES (%2)")
                            .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    c.execute(sql.toUtf8().toStdString(), args);
    // Has to follow the INSERT on the same connection, because a later insert would replace the
    // value.
    return c.lastInsertRowId();
}

// The map form written to `users`, with the password protected. A vault that
// could not load a key stores nothing rather than the password in the clear.
QVariantMap storedForm(const UserModel &user, const std::shared_ptr<const SecretBox> &box, bool hasVault)
{
    // A null box can mean either no vault or a key that did not load; hasVault tells the two
    // apart, and only the second is an error.
    if (!hasVault)
        return user.toMap();
    if (!box)
        throw RecordError("no key to protect the password");
    return user.toMap([&box](const QString &plain) { return box->protect(plain); });
}

// Deactivates every active row, one statement per row, printing each.
void deactivateAll(SqlConnection &c)
{
    line(QStringLiteral("LogOut all users"));
    // The rows are read first so that each account can be named in the log. No transaction is
    // opened here, which lets saveActiveUser run this inside its own.
    const QList<SqlRow> rows = c.query("SELECT id, account_name FROM users WHERE active = ?", {1});
    for (const SqlRow &row : rows) {
        const int changed = c.execute("UPDATE users SET active = ? WHERE id = ?", {0, row.value(QStringLiteral("id"))});
        line(QStringLiteral("RESPONSE user: %1 is %2")
                 .arg(row.value(QStringLiteral("account_name")).toString())
                 .arg(changed));
    }
}
} // namespace

AuthLocale::AuthLocale(SqlDb *db, SecretVault *vault, SharedPreferService *prefs, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_vault(vault)
    , m_prefs(prefs)
{
    if (m_prefs)
        m_prefs->setAuthLocale(this);
    if (m_vault)
        m_vault->box(); // start loading the key now, before the first read needs it
}

// Without a vault the result is a ready future holding null, so callers build the same chain in
// both cases. m_vault is a QPointer, so a vault destroyed later also counts as absent.
QFuture<std::shared_ptr<const SecretBox>> AuthLocale::box()
{
    if (!m_vault)
        return QtFuture::makeReadyFuture(std::shared_ptr<const SecretBox>());
    return m_vault->box();
}

UserModel AuthLocale::readRow(const QVariantMap &row, const SecretBox *box, bool reveal)
{
    const QVariant name = row.value(QStringLiteral("account_name"));
    const QVariant domain = row.value(QStringLiteral("domain"));
    const QVariant active = row.value(QStringLiteral("active"));
    if (name.typeId() != QMetaType::QString)
        throw RecordError("account_name is not a text");
    if (domain.typeId() != QMetaType::QString)
        throw RecordError("domain is not a text");
    if (active.typeId() != QMetaType::LongLong)
        throw RecordError("active is not an integer");
    UserModel user = UserModel::fromMap(row, name.toString(), domain.toString(), active.toInt());
    if (reveal && user.userInfo && user.userInfo->password && SecretBox::isProtected(*user.userInfo->password)) {
        const std::optional<QString> plain = box ? box->reveal(*user.userInfo->password) : std::nullopt;
        if (!plain)
            line(
                QStringLiteral("Error get password of %1: the stored password cannot be opened").arg(user.accountName));
        user.userInfo->password = plain;
    }
    return user;
}

QFuture<std::optional<UserModel>> AuthLocale::getUser()
{
    SqlDb *db = m_db;
    // With Launch::Sync the continuation runs on whichever thread completes the key, or at once if
    // it is ready, so it captures db and not `this`. It returns a future of its own, which
    // unwrap() flattens so that errors from both stages reach orFallback.
    auto read = box()
                    .then(QtFuture::Launch::Sync,
                          [db](std::shared_ptr<const SecretBox> box) {
                              return db->run([box](SqlConnection &c) -> std::optional<UserModel> {
                                  // The lowest id wins when several rows are active: with rows 3
                                  // and 7 active, row 3 is returned.
                                  const QList<SqlRow> rows
                                      = c.query("SELECT * FROM users WHERE active = ? ORDER BY id", {1});
                                  // No active account gives the same empty result as a failure;
                                  // only the log line differs.
                                  if (rows.isEmpty())
                                      return std::nullopt;
                                  return readRow(rows.first(), box.get());
                              });
                          })
                    .unwrap();
    return orFallback(read, QStringLiteral("Error get User: "), std::optional<UserModel>());
}

QFuture<bool> AuthLocale::saveUser(const UserModel &user)
{
    SqlDb *db = m_db;
    // Taken here so that the continuation, which may run on another thread, needs neither `this`
    // nor the QPointer.
    const bool hasVault = m_vault;
    auto save = box()
                    .then(QtFuture::Launch::Sync,
                          [db, user, hasVault](std::shared_ptr<const SecretBox> box) {
                              // If this throws, nothing has been posted to the database yet; the
                              // exception passes through unwrap() and the caller gets false.
                              const QVariantMap values = storedForm(user, box, hasVault);
                              return db->run([values, name = user.accountName](SqlConnection &c) {
                                  const qint64 id = insertRow(c, values);
                                  line(QStringLiteral("Created USER: %1 || RES:%2").arg(name).arg(id));
                                  return true;
                              });
                          })
                    .unwrap();
    return orFallback(save, QStringLiteral("Error save User: "), false);
}

QFuture<std::optional<qint64>> AuthLocale::saveActiveUser(const UserModel &user)
{
    SqlDb *db = m_db;
    const bool hasVault = m_vault;
    auto save = box()
                    .then(QtFuture::Launch::Sync,
                          [db, user, hasVault](std::shared_ptr<const SecretBox> box) {
                              QVariantMap values = storedForm(user, box, hasVault);
                              // Replaces whatever active value the given record carried, since a
                              // login always produces an active row.
                              values.insert(QStringLiteral("active"), 1);
                              return db->run([values, name = user.accountName](SqlConnection &c) {
                                  // The order matters: deactivateAll picks up every row with
                                  // active = 1, so inserting first would switch the new account
                                  // off again. The id is logged only after the transaction has
                                  // returned.
                                  const qint64 id = c.transaction([&] {
                                      deactivateAll(c);
                                      return insertRow(c, values);
                                  });
                                  line(QStringLiteral("Created USER: %1 || RES:%2").arg(name).arg(id));
                                  return std::optional<qint64>(id);
                              });
                          })
                    .unwrap()
                    .then(this, [this](std::optional<qint64> id) {
                        // Reached only when the row was written; after a failed login the
                        // exception skips this step and the preference stays as it was.
                        if (m_prefs)
                            m_prefs->removeFirstTimeDownload();
                        return id;
                    });
    return orFallback(save, QStringLiteral("Error save User: "), std::optional<qint64>());
}

QFuture<QList<UserModel>> AuthLocale::getAllPlaylists()
{
    SqlDb *db = m_db;
    auto read = box()
                    .then(QtFuture::Launch::Sync,
                          [db](std::shared_ptr<const SecretBox> box) {
                              return db->run([box](SqlConnection &c) {
                                  QList<UserModel> users;
                                  // A row that readRow refuses throws out of the loop, so the
                                  // caller then gets the empty fallback list, not a partial one.
                                  for (const SqlRow &row : c.query("SELECT * FROM users ORDER BY id"))
                                      users.append(readRow(row, box.get()));
                                  return users;
                              });
                          })
                    .unwrap();
    return orFallback(read, QStringLiteral("Error getPlayList: "), QList<UserModel>());
}

QFuture<QList<UserModel>> AuthLocale::getAllPlaylistsSealed()
{
    auto read = m_db->run([](SqlConnection &c) {
        QList<UserModel> users;
        for (const SqlRow &row : c.query("SELECT * FROM users ORDER BY id"))
            users.append(readRow(row, nullptr, false));
        return users;
    });
    return orFallback(read, QStringLiteral("Error getPlayList: "), QList<UserModel>());
}

QFuture<bool> AuthLocale::updateStatusUser(const QString &accountName)
{
    auto update = m_db->run([accountName](SqlConnection &c) {
        // Several rows may carry the same account name, so their ids are collected and each row is
        // updated by id. A name that matches nothing still gives true.
        const QList<SqlRow> rows = c.query("SELECT id FROM users WHERE account_name = ? ORDER BY id", {accountName});
        for (const SqlRow &row : rows)
            c.execute("UPDATE users SET active = ? WHERE id = ?", {1, row.value(QStringLiteral("id"))});
        return true;
    });
    return orFallback(update, QStringLiteral("Error update status User: "), false);
}

QFuture<bool> AuthLocale::updateServerInfo(qint64 id, const ServerInfo &server)
{
    // This temporary record exists only for its toMap(), so that server_info is written in the
    // same form as in a full insert.
    UserModel holder;
    holder.serverInfo = server;
    const QVariant stored = holder.toMap().value(QStringLiteral("server_info"));
    auto update = m_db->run([id, stored](SqlConnection &c) {
        // An id that matches no row changes 0 rows and gives false without an error line.
        return c.execute("UPDATE users SET server_info = ? WHERE id = ?", {stored, id}) == 1;
    });
    return orFallback(update, QStringLiteral("Error update server of User: "), false);
}

QFuture<bool> AuthLocale::updateUserInfo(qint64 id, const UserInfo &info)
{
    SqlDb *db = m_db;
    const bool hasVault = m_vault;
    UserModel holder;
    holder.userInfo = info;
    auto update = box()
                      .then(QtFuture::Launch::Sync,
                            [db, holder, hasVault, id](std::shared_ptr<const SecretBox> box) {
                                const QVariant stored
                                    = storedForm(holder, box, hasVault).value(QStringLiteral("user_info"));
                                return db->run([id, stored](SqlConnection &c) {
                                    return c.execute("UPDATE users SET user_info = ? WHERE id = ?", {stored, id}) == 1;
                                });
                            })
                      .unwrap();
    return orFallback(update, QStringLiteral("Error update User: "), false);
}

QFuture<bool> AuthLocale::logOut()
{
    auto update = m_db->run([](SqlConnection &c) {
                          deactivateAll(c);
                          return true;
                      })
                      .then(this, [this](bool ok) {
                          // Skipped when the update failed. With no active account the update
                          // still succeeds, so the preference is removed then too.
                          if (m_prefs)
                              m_prefs->removeFirstTimeDownload();
                          return ok;
                      });
    return orFallback(update, QStringLiteral("Error LogOut User: "), false);
}

QFuture<bool> AuthLocale::deleteAccount(const UserModel &user)
{
    // A record without a row id cannot be matched to a row, so the answer is false and the
    // database is not touched.
    if (!user.id) {
        line(QStringLiteral("Error Delete User: the account has no row id"));
        return QtFuture::makeReadyFuture(false);
    }
    auto remove = m_db->run([id = *user.id, name = user.accountName](SqlConnection &c) {
        const int deleted = c.execute("DELETE FROM users WHERE id = ?", {id});
        line(QStringLiteral("RESPONSE delete user: %1 is %2").arg(name).arg(deleted));
        // True means the statement ran; the number of rows removed, possibly 0, appears only in
        // the log.
        return true;
    });
    return orFallback(remove, QStringLiteral("Error Delete User: "), false);
}

QFuture<bool> AuthLocale::deleteChannels(const UserModel &user)
{
    const QString name = user.accountName;
    line(QStringLiteral("DELETE ALL USER DATA: ") + name);
    auto remove = m_db->run([name](SqlConnection &c) {
        // One transaction: a failure part-way must not leave an account with
        // categories but no channels (or the other way round).
        const auto counts = c.transaction([&] {
            const int lives = c.execute("DELETE FROM lives WHERE account_name = ?", {name});
            const int channels = c.execute("DELETE FROM channels WHERE account_name = ?", {name});
            const int categories = c.execute("DELETE FROM categories WHERE account_name = ?", {name});
            c.execute("DELETE FROM epg_programmes WHERE account_name = ?", {name});
            c.execute("DELETE FROM epg_updates WHERE account_name = ?", {name});
            return std::array<int, 3>{lives, channels, categories};
        });
        line(QStringLiteral("DEL: Lives - RES: %1").arg(counts[0]));
        line(QStringLiteral("DEL: Chanl - RES: %1").arg(counts[1]));
        line(QStringLiteral("DEL: Caty - RES: %1").arg(counts[2]));
        return true;
    });
    return orFallback(remove, QStringLiteral("Error delete all data: "), false);
}
