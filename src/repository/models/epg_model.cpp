/*
 * Reads one guide entry from a variant map or either kind of simdjson object, using a single table
 * for the three forms. Entries are only read here: there is no list of written keys, and no code
 * in it picks a row by its position.
 */
#include "repository/models/epg_model.h"

namespace {
using Field = reading::FlatField<EpgModel>;
// The second slot takes std::optional members and the third plain QString members, so the second
// is nullptr throughout.
const std::array<Field, 11> kFields{{
    {"id", nullptr, &EpgModel::id, reading::Rule::TextForm},
    {"epg_id", nullptr, &EpgModel::epgId, reading::Rule::TextForm},
    {"title", nullptr, &EpgModel::title, reading::Rule::TextForm},
    {"lang", nullptr, &EpgModel::lang, reading::Rule::TextForm},
    {"start", nullptr, &EpgModel::start, reading::Rule::TextForm},
    {"end", nullptr, &EpgModel::end, reading::Rule::TextForm},
    {"description", nullptr, &EpgModel::description, reading::Rule::TextForm},
    {"channel_id", nullptr, &EpgModel::channelId, reading::Rule::TextForm},
    {"start_timestamp", nullptr, &EpgModel::startTimestamp, reading::Rule::TextForm},
    {"stop_timestamp", nullptr, &EpgModel::stopTimestamp, reading::Rule::TextForm},
    {"has_archive", nullptr, &EpgModel::hasArchive, reading::Rule::TextForm},
}};
} // namespace

EpgModel EpgModel::fromJson(const QVariantMap &row) { return reading::readFlat(kFields, row); }

EpgModel EpgModel::fromJson(simdjson::ondemand::object object) { return reading::readFlat(kFields, object); }

EpgModel EpgModel::fromJson(simdjson::dom::object object) { return reading::readFlat(kFields, object); }
