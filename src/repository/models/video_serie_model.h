#pragma once
#include "repository/models/serie_details.h"
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief Argument of the episode player page (a QML value type, its typed property).
struct VideoSerieModel {
    Q_GADGET
    QML_VALUE_TYPE(videoSerieModel)

public:
    /// Position of the first episode in the season's episode list, from 0.
    int episodeIndex = 0;
    /// The season's key as the provider gave it ("1", "01", "S1"): its episodes are found under it.
    QString season;
    SerieDetails serieDetails;
    /// The series' `series_id` in the catalogue: continue watching keeps it with each episode.
    QString seriesId;
};

/// @brief Where the episode page ended: the result it hands back to the seasons page,
/// which puts the focus on that episode.
struct EpisodePlace {
    Q_GADGET
    QML_VALUE_TYPE(episodePlace)
    Q_PROPERTY(QString season MEMBER season FINAL)
    Q_PROPERTY(int episodeIndex MEMBER episodeIndex FINAL)
public:
    QString season;
    int episodeIndex = -1;
};

Q_DECLARE_METATYPE(VideoSerieModel)
Q_DECLARE_METATYPE(EpisodePlace)
