#pragma once
#include "repository/models/record_reading.h"

#include <QStringList>
#include <QMetaType>

/// @brief One category of live channels, movies or series (a row of `categories`).
struct CategoryModel {
    QString categoryId;
    QString categoryName;
    QString parentId;
    QString parentalControl;
    QString isHide;
    /// The row key; only rows read from the database carry one.
    std::optional<qint64> id;

    bool locked() const { return isFlagSet(parentalControl); }
    bool hidden() const { return isFlagSet(isHide); }

    static CategoryModel fromJson(const QVariantMap &row);
    static CategoryModel fromJson(simdjson::ondemand::object object);
    static CategoryModel fromJson(simdjson::dom::object object);

    /// Keys in the order the record writes them (the columns of a bulk insert).
    static constexpr std::array<const char *, 5> kWrittenKeys{
        {"category_id", "category_name", "parent_id", "parental_control", "is_hide"}};
    static const QStringList &writtenKeys();
    /// The value written under kWrittenKeys[index]; none is written as NULL.
    std::optional<QString> writtenValue(int index) const;
    WrittenMap toJson() const;
};

Q_DECLARE_METATYPE(CategoryModel)
