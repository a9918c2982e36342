#pragma once
#include "repository/models/serie_details.h"
#include <QMetaType>

/// @brief Argument of the episode player page.
struct VideoSerieModel {
    /// Position of the first episode in the season's episode list, from 0.
    int episodeIndex = 0;
    int season = 0;
    SerieDetails serieDetails;
};

Q_DECLARE_METATYPE(VideoSerieModel)
