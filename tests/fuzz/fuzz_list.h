#pragma once
// The provider's list answers (live channels, movies, series, categories): walked one
// record at a time as the catalogue download reads them, and every record written out
// as the bulk save writes its columns.
#include "fuzz_support.h"
#include "repository/models/json_list.h"

namespace fuzz {
template <class R> int readList(const uint8_t *data, size_t size)
{
    return run([&] {
        QByteArray json = body(data, size);
        reading::forEachRecord<R>(json, [](R &&record) {
            for (int i = 0; i < int(R::kWrittenKeys.size()); ++i)
                touch(record.writtenValue(i));
            touch(record.toJson());
        });
    });
}
} // namespace fuzz
