/*
 * Reads a category from a database row or from either kind of simdjson object, and gives its
 * values back for writing. One field table serves the three readers and writtenValue, while the
 * row key is read apart from it because it must be an integer and may be missing.
 */
#include "repository/models/category_model.h"

namespace {
using Field = reading::FlatField<CategoryModel>;
// The order must match kWrittenKeys: a bulk insert takes the column name from writtenKeys() and
// the value from writtenValue() by the same index.
const std::array<Field, 5> kFields{{
    {"category_id", nullptr, &CategoryModel::categoryId, reading::Rule::TextForm},
    {"category_name", nullptr, &CategoryModel::categoryName, reading::Rule::TextForm},
    {"parent_id", nullptr, &CategoryModel::parentId, reading::Rule::TextForm},
    {"parental_control", nullptr, &CategoryModel::parentalControl, reading::Rule::TextForm},
    {"is_hide", nullptr, &CategoryModel::isHide, reading::Rule::TextForm},
}};
} // namespace

namespace {
// The row key must be an integer when present: anything else is a broken row or answer.
std::optional<qint64> rowKey(const RawValue &raw)
{
    if (raw.kind == RawKind::Absent || raw.kind == RawKind::Null)
        return std::nullopt;
    bool ok = false;
    const qint64 id = raw.text.toLongLong(&ok);
    // A value that is not of the number kind is refused even if its text converts, and a number
    // such as 1.5 fails the conversion.
    if (raw.kind != RawKind::Number || !ok)
        reading::fail("member 'id' is not an integer");
    return id;
}
} // namespace

CategoryModel CategoryModel::fromJson(const QVariantMap &row)
{
    CategoryModel out = reading::readFlat(kFields, row);
    const auto it = row.constFind(QStringLiteral("id"));
    out.id = rowKey(it == row.constEnd() ? RawValue{} : reading::fromVariant(*it));
    return out;
}

CategoryModel CategoryModel::fromJson(simdjson::ondemand::object object)
{
    // The on-demand reader walks members once, so the row key is read in the same pass.
    CategoryModel out;
    // One bit per entry of kFields: reading category_name, index 1, sets the bit of value 2.
    // finishAbsent uses the mask to tell which fields did not come.
    quint64 seen = 0;
    for (auto result : object) {
        simdjson::ondemand::field member = reading::check(std::move(result));
        const std::string_view key = reading::memberName(member);
        if (key == "id") {
            out.id = rowKey(reading::fromOndemand(member.value()));
            continue;
        }
        const int i = reading::indexOf(kFields, key);
        if (i < 0)
            continue;
        reading::apply(out, kFields[size_t(i)], reading::fromOndemand(member.value()));
        seen |= quint64(1) << i;
    }
    reading::finishAbsent(out, kFields, seen);
    return out;
}

CategoryModel CategoryModel::fromJson(simdjson::dom::object object)
{
    CategoryModel out = reading::readFlat(kFields, object);
    simdjson::dom::element id;
    // get() returns an error code, so the true branch is the one where the member could not be
    // read.
    out.id = rowKey(object["id"].get(id) ? RawValue{} : reading::fromDom(id));
    return out;
}

const QStringList &CategoryModel::writtenKeys()
{
    static const QStringList keys = reading::keyList(kWrittenKeys);
    return keys;
}

// Expects an index from 0 to 4; index 1 gives categoryName.
std::optional<QString> CategoryModel::writtenValue(int index) const
{
    const Field &field = kFields[size_t(index)];
    return this->*field.text;
}

WrittenMap CategoryModel::toJson() const { return reading::writtenMap(*this, kWrittenKeys); }
