#pragma once
// PlaylistCatalogue: the entries of a playlist as the rows of the catalogue
// tables, so every screen reads a playlist account as it reads a provider's.
#include "repository/models/category_model.h"
#include "repository/models/channel_live.h"
#include "repository/models/channel_movie.h"
#include "repository/models/playlist_reader.h"

#include <QHash>
#include <functional>

/// @brief Collects playlist entries into live channels, movies and their categories.
///
/// Ids are derived from the entries themselves, not from their place in the file,
/// so a refresh of a reordered playlist keeps the viewer's marks and the parent's
/// locks: a channel by its `tvg-id` and name (or by its address when it has no
/// id), a category by its name.
///
/// A live channel's `custom_sid` (which a playlist has no use for) keeps its entry's
/// catch-up form (PlaylistCatchup::storedForm), so the catch-up screen and the guide
/// build its past programmes' addresses from the stored row.
///
/// The rows are kept packed (their texts as UTF-8, one buffer per section) and made
/// into records only as they are stored: a playlist of 100,000 entries would
/// otherwise be held as a million separate strings.
class PlaylistCatalogue {
public:
    /// The playlist address's secrets (PlaylistAccount::secretsOf): every stored address and
    /// catch-up form holds them as markers, never in the clear. Set before the first add().
    void setSecrets(const QStringList &secrets);
    void add(const PlaylistEntry &entry);

    /// Hands the packed live rows on in batches of `batch` channels as they are added (a save
    /// may write them while the rest of the playlist is still read); flushLiveRows() hands on
    /// the last. The catalogue then keeps none of them: forEachLive() sees nothing, while
    /// liveCount() still counts them all. Set before the first add().
    void setLiveRowsSink(std::function<void(QByteArray &&rows)> sink, qsizetype batch);
    void flushLiveRows();

    const QList<CategoryModel> &liveCategories() const { return m_liveCategories; }
    const QList<CategoryModel> &movieCategories() const { return m_movieCategories; }
    qsizetype liveCount() const { return m_liveCount; }
    qsizetype movieCount() const { return m_movieCount; }
    bool isEmpty() const { return m_liveCount == 0 && m_movieCount == 0; }

    /// Hands each live channel (movie) to `add`, in the playlist's order; gives how many.
    qsizetype forEachLive(const std::function<void(ChannelLive &&)> &add) const;
    /// The same over rows a sink was handed.
    static qsizetype forEachLiveIn(const QByteArray &rows, const std::function<void(ChannelLive &&)> &add);
    qsizetype forEachMovie(const std::function<void(ChannelMovie &&)> &add) const;
    /// Every live channel (movie) at once, for small playlists and checks.
    QList<ChannelLive> lives() const;
    QList<ChannelMovie> movies() const;

    /// A stable decimal id of a text (FNV-1a over its UTF-8, 53 bits).
    static QString stableId(const QString &text);
    /// The key that carries an entry's marks across refreshes.
    static QString entryKey(const PlaylistEntry &entry);

private:
    QString categoryOf(const QString &group, QList<CategoryModel> &into, QHash<QString, QString> &ids);

    QList<CategoryModel> m_liveCategories;
    QList<CategoryModel> m_movieCategories;
    QHash<QString, QString> m_liveCategoryIds;
    QHash<QString, QString> m_movieCategoryIds;
    QList<std::pair<QString, QString>> m_secretMarkers;
    QByteArray m_liveRows;
    QByteArray m_movieRows;
    qsizetype m_liveCount = 0;
    std::function<void(QByteArray &&rows)> m_liveSink;
    qsizetype m_liveBatch = 0;
    qsizetype m_liveUnsent = 0;
    qsizetype m_movieCount = 0;
};
