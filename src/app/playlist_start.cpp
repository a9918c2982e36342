#include "app/playlist_start.h"

#include "helpers/logging.h"
#include "repository/locale/auth_locale.h"
#include "repository/models/playlist_account.h"

#include <QPointer>

namespace PlaylistStart {

QFuture<bool> activate(AuthLocale *accounts, const QString &source)
{
    QPointer<AuthLocale> locale(accounts);
    if (!locale)
        return QtFuture::makeReadyFuture(false);
    return locale->getAllPlaylists()
        .then(locale,
              [locale, source](const QList<UserModel> &users) -> QFuture<bool> {
                  if (!locale)
                      return QtFuture::makeReadyFuture(false);
                  QStringList names;
                  for (const UserModel &user : users) {
                      names << user.accountName;
                      const auto sources = PlaylistAccount::sources(user);
                      if (sources && sources->playlist == source) {
                          qCDebug(lcApp).noquote() << "Playlist account " + user.accountName + " made active";
                          const QString name = user.accountName;
                          return locale->logOut()
                              .then(locale,
                                    [locale, name](bool) {
                                        return locale ? locale->updateStatusUser(name)
                                                      : QtFuture::makeReadyFuture(false);
                                    })
                              .unwrap();
                      }
                  }
                  const QString base = PlaylistAccount::nameFor(source);
                  QString name = base;
                  for (int n = 2; names.contains(name); ++n)
                      name = base + QLatin1Char(' ') + QString::number(n);
                  qCDebug(lcApp).noquote()
                      << "Playlist account " + name + " added for " + PlaylistAccount::maskedSource(source);
                  return locale->saveActiveUser(PlaylistAccount::make(name, {source, QString(), {}}))
                      .then([](const std::optional<qint64> &id) { return id.has_value(); });
              })
        .unwrap();
}

} // namespace PlaylistStart
