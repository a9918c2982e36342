// The "live" list answer.
#include "fuzz_list.h"
#include "repository/models/channel_live.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readList<ChannelLive>(data, size);
}
