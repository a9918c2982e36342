// A series' details ("get_series_info"), read as the seasons page reads them, with
// each season's episodes looked up and their durations formatted.
#include "fuzz_support.h"
#include "helpers/formatting.h"
#include "repository/models/json_list.h"
#include "repository/models/serie_details.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::run([&] {
        const SerieDetails details = reading::readObject<SerieDetails>(fuzz::body(data, size));
        for (const Season &season : details.seasons)
            (void)details.episodesOf(season.seasonNumber);
        if (details.episodes) {
            for (const auto &[season, episodes] : *details.episodes) {
                for (const Episode &episode : details.episodesOf(season)) {
                    if (episode.info)
                        (void)getDurationMovie(episode.info->duration);
                }
            }
        }
        if (details.info)
            (void)dateMovie(details.info->releaseDate, QLocale(QLocale::English));
    });
}
