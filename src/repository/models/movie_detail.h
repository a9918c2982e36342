#pragma once
// The answer to a movie-details request; never stored.
#include "repository/models/record_reading.h"

#include <QStringList>

/// @brief Tags of the movie's video stream.
struct Tags {
    QString language;
    QString handlerName;
    static Tags fromJson(simdjson::dom::object object);
};

/// @brief The provider's technical description of the movie's video stream.
struct Video {
    QString index;
    QString codecName;
    QString codecLongName;
    QString profile;
    QString codecType;
    QString codecTimeBase;
    QString codecTagString;
    QString codecTag;
    QString width;
    QString height;
    QString codedWidth;
    QString codedHeight;
    QString hasBFrames;
    QString sampleAspectRatio;
    QString displayAspectRatio;
    QString pixFmt;
    QString level;
    QString colorRange;
    QString colorSpace;
    QString colorTransfer;
    QString colorPrimaries;
    QString chromaLocation;
    QString refs;
    QString isAvc;
    QString nalLengthSize;
    QString rFrameRate;
    QString avgFrameRate;
    QString timeBase;
    QString startPts;
    QString startTime;
    QString durationTs;
    QString duration;
    QString bitRate;
    QString bitsPerRawSample;
    QString nbFrames;
    std::optional<Tags> tags;
    static Video fromJson(simdjson::dom::object object);
};

/// @brief The stream part of a movie's details.
struct MovieData {
    QString streamId;
    QString name;
    QString added;
    QString categoryId;
    QString containerExtension;
    QString customSid;
    QString directSource;
    static MovieData fromJson(simdjson::dom::object object);
};

/// @brief The descriptive part of a movie's details.
struct InfoMovie {
    QString movieImage;
    QString coverBig;
    QString tmdbId;
    QString backdrop;
    std::optional<QString> youtubeTrailer;
    QString genre;
    QString plot;
    QString cast;
    QString rating;
    QString director;
    QString releasedate;
    QString durationSecs;
    QString duration;
    QString bitrate;
    QStringList backdropPath;
    std::optional<Video> video;
    static InfoMovie fromJson(simdjson::dom::object object);
};

/// @brief A movie's details as the provider answers them.
struct MovieDetail {
    std::optional<InfoMovie> info;
    std::optional<MovieData> movieData;
    static MovieDetail fromJson(simdjson::dom::object object);
};
