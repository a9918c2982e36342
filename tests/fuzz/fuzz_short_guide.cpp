// The short guide answer ("get_short_epg").
#include "fuzz_guide.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) { return fuzz::readGuide(data, size); }
