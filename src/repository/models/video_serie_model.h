#pragma once
#include "repository/models/serie_details.h"
#include <QMetaType>
#include <QString>

/// @brief Argument of the episode player page.
struct VideoSerieModel {
    /// Position of the first episode in the season's episode list, from 0.
    int episodeIndex = 0;
    /// The season's key as the provider gave it ("1", "01", "S1"): its episodes are found under it.
    QString season;
    SerieDetails serieDetails;
};

Q_DECLARE_METATYPE(VideoSerieModel)
