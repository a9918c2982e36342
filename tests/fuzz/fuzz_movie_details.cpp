// A movie's details ("get_vod_info"), read as the details page reads them, with the
// release date and the duration formatted as the page shows them.
#include "fuzz_support.h"
#include "helpers/formatting.h"
#include "repository/models/json_list.h"
#include "repository/models/movie_detail.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::run([&] {
        const MovieDetail detail = reading::readObject<MovieDetail>(fuzz::body(data, size));
        if (detail.info) {
            (void)dateMovie(detail.info->releasedate, QLocale(QLocale::English));
            (void)getDurationMovie(detail.info->duration);
        }
    });
}
