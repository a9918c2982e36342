#include "repository/models/catalogue_account.h"

#include "repository/locale/auth_locale.h"
#include "repository/models/playlist_account.h"

#include <QPointer>

ActiveAccountSource activeAccountOf(AuthLocale *authLocale)
{
    QPointer<AuthLocale> auth(authLocale);
    return [auth]() -> QFuture<std::optional<CatalogueAccount>> {
        if (!auth)
            return QtFuture::makeReadyFuture(std::optional<CatalogueAccount>());
        return auth->getUser().then([](const std::optional<UserModel> &user) -> std::optional<CatalogueAccount> {
            if (!user)
                return std::nullopt;
            CatalogueAccount account;
            account.accountName = user->accountName;
            account.domain = user->domain.value_or(QString());
            if (user->serverInfo)
                account.port = user->serverInfo->port;
            if (user->userInfo) {
                account.username = user->userInfo->username.value_or(QString());
                account.password = user->userInfo->password.value_or(QString());
            }
            if (PlaylistAccount::isPlaylist(*user)) {
                account.playlist = true;
                if (const auto sources = PlaylistAccount::sources(*user))
                    account.guideAddress = sources->guideToFetch();
            }
            return account;
        });
    };
}
