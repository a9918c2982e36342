// The "movies" list answer.
#include "fuzz_list.h"
#include "repository/models/channel_movie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readList<ChannelMovie>(data, size);
}
