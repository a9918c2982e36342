#pragma once
// PlaylistDownload: the catalogue download of a playlist account. The playlist
// is fetched and read off the UI thread, then its live channels, movies and
// their categories replace the account's rows like a provider's lists do, so
// every screen reads them the same way.
#include "repository/api/playlist_api.h"
#include "repository/locale/section_store.h"

#include <QFuture>
#include <QObject>
#include <QPointer>

class AuthLocale;
class ChannelsLocale;
struct UserModel;
class LiveLocale;
class MoviesLocale;

/// @brief What a playlist download came to.
struct PlaylistDownloadResult {
    bool ok = false;
    PlaylistAnswer::Failure failure = PlaylistAnswer::Failure::None;
    int status = 0;
    QString error; ///< why it failed, without any secret of the address
    int lives = 0;
    int movies = 0;
    QStringList guideUrls; ///< the guide addresses the playlist's header names
};

/// @brief Downloads and stores the playlist of the active account.
class PlaylistDownload : public QObject {
    Q_OBJECT
public:
    PlaylistDownload(PlaylistApi *api, ChannelsLocale *categories, LiveLocale *lives, MoviesLocale *movies,
                     QObject *parent = nullptr);

    /// Fetches source and replaces the active account's catalogue with it. A failed,
    /// empty or unreadable playlist keeps what is stored and says why.
    QFuture<PlaylistDownloadResult> download(const QString &source);

    /// Keeps the guide addresses a playlist's header named with its account (sealed with
    /// its other addresses, since a guide address may carry the same token); true when stored.
    static QFuture<bool> rememberHeaderGuides(AuthLocale *accounts, const UserModel &user, const QStringList &guides);

    /// The live channels of a row stream, for LiveLocale::saveLivesFrom: waits for each batch,
    /// and throws (rolling the save back) when the stream ends without the playlist read whole.
    static store::SectionStore<ChannelLive>::RecordFeed liveFeed(std::shared_ptr<PlaylistRowStream> rows);

private:
    /// The live channels' save of one download: begun while the body is read, or after.
    struct LiveSaving {
        std::shared_ptr<PlaylistRowStream> rows;
        bool begun = false;
        bool answered = false;
        QFuture<bool> saved;
    };
    /// rowsAbout: about how many channels it writes (a guess is fine).
    void beginLiveSave(const std::shared_ptr<LiveSaving> &saving, qsizetype rowsAbout);

    QPointer<PlaylistApi> m_api;
    QPointer<ChannelsLocale> m_categories;
    QPointer<LiveLocale> m_lives;
    QPointer<MoviesLocale> m_movies;
};
