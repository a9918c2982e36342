#include "logic/cubits/download/playlist_download.h"

#include "helpers/logging.h"
#include "repository/locale/auth_locale.h"
#include "repository/models/playlist_account.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"

PlaylistDownload::PlaylistDownload(PlaylistApi *api, ChannelsLocale *categories, LiveLocale *lives,
                                   MoviesLocale *movies, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_categories(categories)
    , m_lives(lives)
    , m_movies(movies)
{
}

QFuture<PlaylistDownloadResult> PlaylistDownload::download(const QString &source)
{
    if (!m_api || !m_categories || !m_lives || !m_movies) {
        PlaylistDownloadResult none;
        none.error = QStringLiteral("the program is closing");
        return QtFuture::makeReadyFuture(none);
    }
    return m_api->fetch(source)
        .then(this,
              [this](PlaylistAnswer answer) -> QFuture<PlaylistDownloadResult> {
                  PlaylistDownloadResult result;
                  result.failure = answer.failure;
                  result.status = answer.status;
                  result.error = answer.error;
                  result.guideUrls = answer.header.guideUrls;
                  if (!answer.ok || !m_categories || !m_lives || !m_movies)
                      return QtFuture::makeReadyFuture(result);
                  result.lives = int(answer.catalogue.liveCount());
                  result.movies = int(answer.catalogue.movieCount());
                  auto catalogue = std::make_shared<const PlaylistCatalogue>(std::move(answer.catalogue));
                  // Categories first: a list shown while the channels are saved then finds its groups.
                  return m_lives->activeAccountName()
                      .then(this,
                            [this, catalogue, result](const std::optional<QString> &account) {
                                if (!account || !m_categories || !m_lives || !m_movies) {
                                    PlaylistDownloadResult failed = result;
                                    failed.error = QStringLiteral("no active account");
                                    return QtFuture::makeReadyFuture(failed);
                                }
                                QList<QFuture<bool>> saves;
                                saves << m_categories
                                             ->replaceFromProvider(catalogue->liveCategories(), QStringLiteral("lives"),
                                                                   *account)
                                             .then([](const store::BulkResult &r) { return r.saved || r.keptEmpty; });
                                saves << m_categories
                                             ->replaceFromProvider(catalogue->movieCategories(),
                                                                   QStringLiteral("movies"), *account)
                                             .then([](const store::BulkResult &r) { return r.saved || r.keptEmpty; });
                                // The records are made from the packed rows as they are written.
                                saves << m_lives->saveLivesFrom(
                                    [catalogue](const std::function<void(ChannelLive &&)> &add) {
                                        return catalogue->forEachLive(add);
                                    },
                                    catalogue->liveCount());
                                saves << m_movies->saveMoviesFrom(
                                    [catalogue](const std::function<void(ChannelMovie &&)> &add) {
                                        return catalogue->forEachMovie(add);
                                    },
                                    catalogue->movieCount());
                                return QtFuture::whenAll(saves.begin(), saves.end())
                                    .then(this, [result](const QList<QFuture<bool>> &done) {
                                        PlaylistDownloadResult out = result;
                                        out.ok = std::all_of(done.begin(), done.end(),
                                                             [](const QFuture<bool> &f) { return f.result(); });
                                        if (!out.ok)
                                            out.error = QStringLiteral("the playlist could not be saved");
                                        qCDebug(lcLogic).noquote() << "Playlist saved: " + QString::number(out.lives)
                                                                          + " live, " + QString::number(out.movies)
                                                                          + " movies";
                                        return out;
                                    });
                            })
                      .unwrap();
              })
        .unwrap();
}

QFuture<bool> PlaylistDownload::rememberHeaderGuides(AuthLocale *accounts, const UserModel &user,
                                                     const QStringList &guides)
{
    auto sources = PlaylistAccount::sources(user);
    if (!accounts || !sources || !user.id || !user.userInfo)
        return QtFuture::makeReadyFuture(false);
    sources->headerGuides = guides;
    UserInfo info = *user.userInfo;
    info.password = PlaylistAccount::secretOf(*sources);
    qCDebug(lcLogic).noquote() << "Playlist guides of " + user.accountName + ": " + QString::number(guides.size())
                                      + " named by the playlist";
    return accounts->updateUserInfo(*user.id, info);
}
