// The "series" list answer.
#include "fuzz_list.h"
#include "repository/models/channel_serie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readList<ChannelSerie>(data, size);
}
