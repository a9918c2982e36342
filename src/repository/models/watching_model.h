#pragma once
#include <QString>
#include <QVariantMap>
#include <QMetaType>

/// Stored as its position number.
enum class TypeVOD { movie = 0, serie = 1 };

/// @brief How far the viewer got in one movie or episode (a row of `watching`).
struct WatchingModel {
    QString id; ///< a movie's stream_id, an episode's id
    QString url; ///< the stream address with the password masked; never opened
    QString title;
    QString image;
    TypeVOD typeVod = TypeVOD::movie;
    double duration = 0; ///< whole seconds
    double slideValue = 0; ///< whole seconds reached
    QString accountName;
    /// An episode's series (its `series_id` in the catalogue): the entry follows that
    /// series' categories for the parental rule and leads back into it. Empty for a movie.
    QString seriesId;
    QString seriesName;
    /// The episode's season key as the provider gave it, and its place in that season from 0.
    QString season;
    int episodeIndex = -1;
    /// When the entry was last saved (ms since the epoch, set by the store): newest first.
    qint64 updatedAt = 0;
    /// Played to its end, or marked so by the viewer: no longer "continue watching".
    bool watched = false;

    static WatchingModel fromJson(const QVariantMap &map);
    QVariantMap toMap() const;
    bool operator==(const WatchingModel &) const = default;
};

Q_DECLARE_METATYPE(WatchingModel)
