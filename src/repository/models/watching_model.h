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

    static WatchingModel fromJson(const QVariantMap &map);
    QVariantMap toMap() const;
    bool operator==(const WatchingModel &) const = default;
};

Q_DECLARE_METATYPE(WatchingModel)
