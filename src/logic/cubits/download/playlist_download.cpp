#include "logic/cubits/download/playlist_download.h"

#include "helpers/logging.h"
#include "repository/locale/auth_locale.h"
#include "repository/models/playlist_account.h"
#include "repository/locale/channels_locale.h"
#include "repository/locale/live_locale.h"
#include "repository/locale/movies_locale.h"

#include <stdexcept>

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
    // The live channels are written as they are read once the whole body is in (see
    // PlaylistRowStream): the save's time then hides behind the reading's.
    auto saving = std::make_shared<LiveSaving>();
    QPointer<PlaylistDownload> self(this);
    saving->rows = std::make_shared<PlaylistRowStream>([self, saving] {
        QMetaObject::invokeMethod(self.data(), [self, saving] {
            // A body that failed after all is not written.
            if (self && !saving->answered) {
                qCDebug(lcLogic).noquote() << "Playlist: saving the live channels while the rest is read";
                self->beginLiveSave(saving, PlaylistRowStream::kBatch);
            }
        });
    });
    return m_api->fetch(source, saving->rows)
        .then(this,
              [this, saving](PlaylistAnswer answer) -> QFuture<PlaylistDownloadResult> {
                  saving->answered = true;
                  PlaylistDownloadResult result;
                  result.failure = answer.failure;
                  result.status = answer.status;
                  result.error = answer.error;
                  result.guideUrls = answer.header.guideUrls;
                  if (!answer.ok || !m_categories || !m_lives || !m_movies) {
                      if (!saving->begun)
                          return QtFuture::makeReadyFuture(result);
                      // A save begun while the body was read rolls back on the stream's end.
                      return saving->saved.then(this, [result](bool) { return result; });
                  }
                  result.lives = int(answer.catalogue.liveCount());
                  result.movies = int(answer.catalogue.movieCount());
                  auto catalogue = std::make_shared<const PlaylistCatalogue>(std::move(answer.catalogue));
                  return m_lives->activeAccountName()
                      .then(this,
                            [this, catalogue, result, saving](const std::optional<QString> &account) {
                                if (!account || !m_categories || !m_lives || !m_movies) {
                                    PlaylistDownloadResult failed = result;
                                    failed.error = QStringLiteral("no active account");
                                    return saving->begun ? saving->saved.then([failed](bool) { return failed; })
                                                         : QtFuture::makeReadyFuture(failed);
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
                                // A playlist read before its save could begin is written now, from the
                                // batches the stream kept.
                                beginLiveSave(saving, catalogue->liveCount());
                                saves << saving->saved;
                                // The records are made from the packed rows as they are written.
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

store::SectionStore<ChannelLive>::RecordFeed PlaylistDownload::liveFeed(std::shared_ptr<PlaylistRowStream> rows)
{
    return [rows = std::move(rows)](const std::function<void(ChannelLive &&)> &add) {
        qsizetype n = 0;
        QByteArray batch;
        while (rows->pop(batch))
            n += PlaylistCatalogue::forEachLiveIn(batch, add);
        if (!rows->read())
            throw std::runtime_error("the playlist was not read whole"); // rolls the save back
        return n;
    };
}

void PlaylistDownload::beginLiveSave(const std::shared_ptr<LiveSaving> &saving, qsizetype rowsAbout)
{
    if (saving->begun || !m_lives)
        return;
    saving->begun = true;
    saving->saved = m_lives->saveLivesFrom(liveFeed(saving->rows), rowsAbout);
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
