#pragma once
// The short and the archive guide: walked as the provider client walks them (an object
// with an `epg_listings` array of objects), each entry read, and its times read as the
// guide card and the catch-up screen read them.
#include "fuzz_support.h"
#include "helpers/formatting.h"
#include "repository/models/epg_model.h"

namespace fuzz {
inline int readGuide(const uint8_t *data, size_t size)
{
    return run([&] {
        const QByteArray json = body(data, size);
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(json.constData(), size_t(json.size())).get(root) || !root.is_object())
            return;
        simdjson::dom::element listings;
        if (root["epg_listings"].get(listings) || !listings.is_array())
            return;
        const simdjson::dom::array entries = listings.get_array().value_unsafe();
        for (simdjson::dom::element entry : entries) {
            if (!entry.is_object())
                return;
            const EpgModel epg = EpgModel::fromJson(entry.get_object().value_unsafe());
            (void)parseDateTime(epg.start);
            (void)getTimeFromDate(epg.start, true);
            (void)checkEpgTimeIsNow(epg.start, epg.end);
            (void)epg.archived();
        }
    });
}
} // namespace fuzz
