// The archive guide answer ("get_simple_data_table").
#include "fuzz_guide.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) { return fuzz::readGuide(data, size); }
