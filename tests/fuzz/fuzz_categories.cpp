// The "categories" list answer.
#include "fuzz_list.h"
#include "repository/models/category_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::readList<CategoryModel>(data, size);
}
