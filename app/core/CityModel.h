#pragma once

#include "net/JsonNode.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A city. isChecked is a local selection mark of list screens, never sent or read.
struct CityModel {
    std::optional<QString> nameLT;
    std::optional<QString> name;
    std::optional<qint64> countryId;
    std::optional<qint64> id;
    bool isChecked = false;

    static std::optional<CityModel> fromJson(const JsonNode& value);
    QJsonObject toJson() const;

    bool operator==(const CityModel&) const = default;
};
size_t qHash(const CityModel& city, size_t seed = 0);
