#pragma once
// PlaylistCatalogue: the entries of a playlist as the rows of the catalogue
// tables, so every screen reads a playlist account as it reads a provider's.
#include "repository/models/category_model.h"
#include "repository/models/channel_live.h"
#include "repository/models/channel_movie.h"
#include "repository/models/playlist_reader.h"

#include <QHash>

/// @brief Collects playlist entries into live channels, movies and their categories.
///
/// Ids are derived from the entries themselves, not from their place in the file,
/// so a refresh of a reordered playlist keeps the viewer's marks and the parent's
/// locks: a channel by its `tvg-id` and name (or by its address when it has no
/// id), a category by its name.
class PlaylistCatalogue {
public:
    void add(const PlaylistEntry &entry);

    const QList<CategoryModel> &liveCategories() const { return m_liveCategories; }
    const QList<CategoryModel> &movieCategories() const { return m_movieCategories; }
    const QList<ChannelLive> &lives() const { return m_lives; }
    const QList<ChannelMovie> &movies() const { return m_movies; }
    bool isEmpty() const { return m_lives.isEmpty() && m_movies.isEmpty(); }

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
    QList<ChannelLive> m_lives;
    QList<ChannelMovie> m_movies;
};
